#include "controls/map/MapDistance.h"

#include <cmath>

float DistanceKm(int latitude1, int longitude1, int latitude2, int longitude2)
{
    const double p1 = latitude1 / 1'000'000.0;
    const double p2 = longitude1 / 1'000'000.0;
    const double p3 = latitude2 / 1'000'000.0;
    const double p4 = longitude2 / 1'000'000.0;
    // Each step is kept in single precision, so that the figures match those the operators know.
    const auto degrees = static_cast<float>(std::sqrt((p3 - p1) * (p3 - p1) + (p4 - p2) * (p4 - p2)));
    const auto kmPerDegree = static_cast<float>(std::cos(p1 * 3.14159265358979 / 180) * 111.3170997);
    const auto metres = static_cast<float>(kmPerDegree * degrees * 1000);
    return static_cast<float>(metres / 1000);
}
