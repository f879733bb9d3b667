// What the map service may answer, read as the desk reads it: as UTF-8 and as the Korean code page, by each of the
// three readers. An error page, a reply cut short or plain noise gives fewer places, never a crash or a loop.
#include "reception/maps/MapReplies.h"
#include "reception/maps/MapService.h"

#include <cstdlib>

namespace {

void CheckPlaces(const std::vector<PlaceHit>& hits, const QString& reply)
{
    if (qsizetype(hits.size()) > reply.size())
        std::abort();
    for (const PlaceHit& hit : hits)
        if (hit.name.size() > reply.size() || hit.address.size() > reply.size() || hit.region.size() > reply.size())
            std::abort();
    // Coordinates from the reply become positions: any number, or none, gives one without overflow.
    for (const PlaceHit& hit : hits)
        (void)(hit.Latitude() + qint64(hit.Longitude()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& head : {QByteArray("Content-Type: application/json;charset=UTF-8"), QByteArray()}) {
        const QString reply = DecodeReply(head, body);
        CheckPlaces(ParseAddressReply(reply), reply);
        CheckPlaces(ParseKeywordReply(reply), reply);
        ParseRouteDistance(reply);
    }
    return 0;
}
