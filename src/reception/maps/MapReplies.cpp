#include "reception/maps/MapReplies.h"

#include "core/Formatters.h"

#include <QStringList>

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
        const qsizetype key = piece.indexOf("address_name");
        if (key < 0)
            continue;
        const Cut address = QuotedValue(piece, key);
        Cut last = address;
        QString name;
        if (const qsizetype at = piece.indexOf("\"building_name\"", address.start); at >= 0) {
            last = QuotedValue(piece, at);
            name = last.value;
        }
        const qsizetype regionKey = piece.indexOf("region_3depth_name", last.start);
        if (regionKey < 0)
            continue;
        const Cut region = QuotedValue(piece, regionKey);
        const qsizetype xKey = piece.indexOf("\"x\":", region.start);
        if (xKey < 0)
            continue;
        const Cut x = QuotedValue(piece, xKey);
        const qsizetype yKey = piece.indexOf("\"y\":", x.start);
        if (yKey < 0)
            continue;
        hits.push_back(Place(name, address.value, region.value, x.value, QuotedValue(piece, yKey).value));
    }
    return hits;
}

std::vector<PlaceHit> ParseKeywordReply(const QString& reply)
{
    std::vector<PlaceHit> hits;
    qsizetype from = reply.indexOf("\"documents\":");
    while (from >= 0) {
        const qsizetype key = reply.indexOf("\"address_name\"", from);
        if (key < 0)
            break;
        const Cut address = QuotedValue(reply, key);
        Cut last = address;
        QString name;
        if (const qsizetype at = reply.indexOf("\"place_name\"", address.start); at >= 0) {
            last = QuotedValue(reply, at);
            name = last.value;
        }
        const qsizetype xKey = reply.indexOf("\"x\":", last.start);
        if (xKey < 0)
            break;
        const Cut x = QuotedValue(reply, xKey);
        const qsizetype yKey = reply.indexOf("\"y\":", x.start);
        if (yKey < 0)
            break;
        const Cut y = QuotedValue(reply, yKey);
        const QStringList words = address.value.split(' ');
        hits.push_back(Place(name, address.value, words.size() >= 3 ? words[2] : QString(), x.value, y.value));
        from = y.start;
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
