#include "reception/maps/RouteFare.h"

#include "kit/Boxes.h"
#include "platform/Format.h"
#include "reception/maps/Distance.h"
#include "reception/maps/MapService.h"

namespace {

float Degrees(int millionths)
{
    return static_cast<float>(millionths / 1'000'000.0);
}

} // namespace

std::optional<RouteFare> PriceRoute(int companyId, int startLatitude, int startLongitude, int destinationLatitude,
                                    int destinationLongitude, QTime at)
{
    if (startLatitude <= 0 || destinationLatitude <= 0)
        return std::nullopt;
    const auto metres = GetRouteDistance(Degrees(startLongitude), Degrees(startLatitude), Degrees(destinationLongitude),
                                         Degrees(destinationLatitude));
    if (!metres)
        return std::nullopt;
    const auto tariff = TariffForCompany(companyId);
    if (!tariff) {
        Say("거리제 요금설정이 되어 있지 않습니다.");
        return RouteFare{};
    }
    return RouteFare{Format("%.1f", *metres / 1000.0), FareByDistance(*tariff, *metres, at)};
}
