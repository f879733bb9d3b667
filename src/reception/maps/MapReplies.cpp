#include "reception/maps/MapReplies.h"

#include "core/Formatters.h"

#include <QStringList>

#include <optional>

namespace {

/// A value that begins past the colon after `key` and an opening quote, and ends before a quote followed by a comma,
/// or at the end of the text.
struct Cut
{
    QString value;
    qsizetype start = -1;
};

Cut QuotedValue(const QString& text, qsizetype key)
{
    const qsizetype colon = text.indexOf(':', key);
    if (colon < 0)
        return {{}, text.size()};
    const qsizetype start = std::min(colon + 2, text.size());
    qsizetype end = text.indexOf("\",", start);
    if (end < 0)
        end = text.size();
    return {text.mid(start, end - start), start};
}

/// A number's value: past the colon, up to the next comma.
Cut BareValue(const QString& text, qsizetype key)
{
    const qsizetype colon = text.indexOf(':', key);
    if (colon < 0)
        return {{}, text.size()};
    const qsizetype start = colon + 1;
    qsizetype end = text.indexOf(',', start);
    if (end < 0)
        end = text.size();
    return {text.mid(start, end - start), start};
}

/// The quoted value of the first `key` at or after `from`; none when the key is not there.
std::optional<Cut> ValueAfter(const QString& text, const QString& key, qsizetype from)
{
    const qsizetype at = text.indexOf(key, from);
    if (at < 0)
        return std::nullopt;
    return QuotedValue(text, at);
}

PlaceHit Place(QString name, QString address, QString region, const QString& x, const QString& y)
{
    return {std::move(name), std::move(address), std::move(region), static_cast<float>(ParseDouble(x)),
            static_cast<float>(ParseDouble(y))};
}

} // namespace

std::vector<PlaceHit> ParseAddressReply(const QString& reply)
{
    std::vector<PlaceHit> hits;
    // The first three pieces are the reply, its "meta" and the first hit's own brace.
    const QStringList pieces = reply.split('{');
    for (qsizetype i = 3; i < pieces.size() && !pieces[i].isEmpty(); ++i) {
        const QString& piece = pieces[i];
        const auto address = ValueAfter(piece, "address_name", 0);
        if (!address)
            continue;
        const auto building = ValueAfter(piece, "\"building_name\"", address->start);
        const auto region = ValueAfter(piece, "region_3depth_name", (building ? building : address)->start);
        const auto x = region ? ValueAfter(piece, "\"x\":", region->start) : std::nullopt;
        const auto y = x ? ValueAfter(piece, "\"y\":", x->start) : std::nullopt;
        if (y)
            hits.push_back(
                Place(building ? building->value : QString(), address->value, region->value, x->value, y->value));
    }
    return hits;
}

std::vector<PlaceHit> ParseKeywordReply(const QString& reply)
{
    std::vector<PlaceHit> hits;
    qsizetype from = reply.indexOf("\"documents\":");
    while (from >= 0) {
        const auto address = ValueAfter(reply, "\"address_name\"", from);
        if (!address)
            break;
        const auto place = ValueAfter(reply, "\"place_name\"", address->start);
        const auto x = ValueAfter(reply, "\"x\":", (place ? place : address)->start);
        const auto y = x ? ValueAfter(reply, "\"y\":", x->start) : std::nullopt;
        if (!y)
            break;
        const QStringList words = address->value.split(' ');
        hits.push_back(Place(place ? place->value : QString(), address->value, words.size() >= 3 ? words[2] : QString(),
                             x->value, y->value));
        from = y->start;
    }
    return hits;
}

int ParseRouteDistance(const QString& reply)
{
    const qsizetype key = reply.indexOf("\"result_code\"");
    if (key < 0)
        return 0;
    const Cut code = BareValue(reply, key);
    if (code.value != "0")
        return 0;
    const qsizetype summary = reply.indexOf("\"summary\"", code.start);
    if (summary < 0)
        return 0;
    const qsizetype distance = reply.indexOf("\"distance\"", summary);
    return distance < 0 ? 0 : ParseMoney(BareValue(reply, distance).value);
}
