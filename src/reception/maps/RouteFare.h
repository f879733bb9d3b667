#pragma once

#include <QString>
#include <QTime>

#include <optional>

/// What the reception shows once its start and destination both have a position.
struct RouteFare
{
    /// "12.3" km; nothing to leave the field as it was.
    std::optional<QString> distance;
    /// Nothing to leave the fare as it was.
    std::optional<int> fare;
};

/// Asks the route between the two points (millionths of a degree) and prices it with the tariff for an order of that
/// company. Nothing when either point has no position, or when the request could not be made. Without a tariff the
/// operator is told and nothing changes.
std::optional<RouteFare> PriceRoute(int companyId, int startLatitude, int startLongitude, int destinationLatitude,
                                    int destinationLongitude, QTime at);
