#include "reception/maps/Distance.h"

#include "core/App.h"
#include "core/document/DriverDoc.h"

#include <cmath>
#include <limits>

namespace {

/// The steps begun: a part of a step counts as a whole one. Nothing for a band without a step length.
double StepsBegun(double metres, int step)
{
    if (step == 0)
        return 0;
    return std::ceil(static_cast<float>(metres / step));
}

/// Hours before seven belong to the night that began the day before.
int NightHour(int hour)
{
    return hour < 7 ? hour + 24 : hour;
}

} // namespace

std::optional<int> FareByDistance(const DISTANCE_COST& tariff, int metres, QTime at)
{
    if (metres <= 0)
        return std::nullopt;
    const DISTANCE_COST& t = tariff;
    // Reckoned wide: a distance that no trip has (a garbled reply) gives no fare rather than one that has wrapped.
    double fare = t.baseFare;
    if (metres <= t.firstBandEnd)
        fare += StepsBegun(double(metres) - t.baseDistance, t.firstStep) * t.firstPrice;
    else
        fare += StepsBegun(double(t.firstBandEnd) - t.baseDistance, t.firstStep) * t.firstPrice +
                StepsBegun(double(metres) - t.firstBandEnd, t.secondStep) * t.secondPrice;

    const int hour = NightHour(at.hour());
    if (NightHour(t.nightFromHour) <= hour && hour < NightHour(t.nightUntilHour))
        fare += t.nightSurcharge;
    if (!(fare >= std::numeric_limits<int>::min() && fare <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(fare);
}

std::optional<DISTANCE_COST> TariffForCompany(int companyId)
{
    if (const auto company = theApp.Doc().FindCompany(companyId); company && company->CentreId() != theApp.m_nCenterID)
        if (const DISTANCE_COST tariff = theApp.Doc().DistanceCost(company->CentreId()); IsSetUp(tariff))
            return tariff;
    if (IsSetUp(theApp.m_distanceCost))
        return theApp.m_distanceCost;
    return std::nullopt;
}
