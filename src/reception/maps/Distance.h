#pragma once

#include "core/model/CodeTables.h"

#include <QTime>

#include <optional>

/// A tariff whose base distance is 0 has not been set up.
inline bool IsSetUp(const DISTANCE_COST& tariff)
{
    return tariff.baseDistance != 0;
}

/// The fare for a route of that many metres, taken at that time of day. Nothing for a route that was not found
/// (0 metres): the fare then stays as it was. A band whose step is 0 adds nothing.
std::optional<int> FareByDistance(const DISTANCE_COST& tariff, int metres, QTime at);

/// The tariff for an order of that company: its centre's, when that centre is not the signed-in one and has a tariff,
/// else the signed-in centre's. Nothing when neither is set up.
std::optional<DISTANCE_COST> TariffForCompany(int companyId);
