#pragma once

/// Straight-line kilometres between two positions in millionths of a degree. Both differences are scaled by the
/// kilometres per degree at the first point's latitude, as the riders' lists have always shown them.
float DistanceKm(int latitude1, int longitude1, int latitude2, int longitude2);
