#include "reception/maps/MapService.h"

#include "core/Formatters.h"
#include "kit/Boxes.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/net/Http.h"

namespace {

/// The reply's text; empty without a key; nothing when the request failed.
std::optional<QString> Ask(const QString& address, const Secret& key)
{
    const QString secret = key.Get();
    if (secret.isEmpty())
        return QString();
    HttpRequest request{.address = address,
                        .headers = {"User-Agent: Korvel", "Authorization: KakaoAK " + secret.toUtf8(),
                                    R"(Content-Type: application/json; charset="utf-8")"}};
    const HttpReply reply = Fetch(request);
    // An error status holds no hits: only a request that did not come to its end is told.
    if (!reply.error.isEmpty()) {
        ShowBox({reply.error, {}, Box::Icon::Error});
        return std::nullopt;
    }
    return DecodeReply(reply.head, reply.body);
}

} // namespace

QString DecodeReply(const QByteArray& head, const QByteArray& body)
{
    for (const char* form : {"charset=UTF-8", "charset=utf-8", "CHARSET=UTF-8", "CHARSET=utf-8"})
        if (head.contains(form))
            return QString::fromUtf8(body);
    return AnsiToWide(body);
}

bool MapSearchIsSet()
{
    return !kMapSearchKey.Get().isEmpty();
}

std::optional<std::vector<PlaceHit>> SearchAddress(const QString& text)
{
    const auto reply =
        Ask(kMapSearchAddress.Get() + "/v2/local/search/address.json?query=" + UrlEncodeUtf8(text), kMapSearchKey);
    return reply ? std::optional(ParseAddressReply(*reply)) : std::nullopt;
}

std::optional<std::vector<PlaceHit>> SearchKeyword(const QString& text)
{
    const auto reply =
        Ask(kMapSearchAddress.Get() + "/v2/local/search/keyword.json?query=" + UrlEncodeUtf8(text), kMapSearchKey);
    return reply ? std::optional(ParseKeywordReply(*reply)) : std::nullopt;
}

std::optional<int> GetRouteDistance(float startX, float startY, float destinationX, float destinationY)
{
    const QString path = Format("/v1/directions?origin=%f,%f&destination=%f,%f&waypoints=&priority=RECOMMEND"
                                "&car_fuel=GASOLINE&car_hipass=false&alternatives=false&road_details=false",
                                double(startX), double(startY), double(destinationX), double(destinationY));
    const auto reply = Ask(kMapRouteAddress.Get() + path, kMapRouteKey);
    return reply ? std::optional(ParseRouteDistance(*reply)) : std::nullopt;
}
