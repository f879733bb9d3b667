#pragma once

#include <QString>

#include <vector>

// Readers of the map service's replies. They look for the few keys that matter in the text as it came, so a reply
// that is cut short, an error page or any other text gives fewer rows, never a failure.

/// Millionths of a degree truncated to a whole number; 0 for a value that no position can hold, or no number at all.
inline int TruncatedPosition(double millionths)
{
    return millionths > -2147483649.0 && millionths < 2147483648.0 ? static_cast<int>(millionths) : 0;
}

/// One place that a search found.
struct PlaceHit
{
    QString name;
    QString address;
    QString region;
    /// Degrees, as the service gave them, in single precision.
    float x = 0; ///< longitude
    float y = 0; ///< latitude

    /// Millionths of a degree, truncated.
    int Latitude() const { return TruncatedPosition(static_cast<double>(y) * 1'000'000); }
    int Longitude() const { return TruncatedPosition(1'000'000 * static_cast<double>(x)); }
    /// "역삼동)역삼역" for a named place, else its address.
    QString PlaceText() const { return name.isEmpty() ? address : region + ")" + name; }

    bool operator==(const PlaceHit&) const = default;
};

/// The address query's reply: a row for each lot-number address, and one for each road address, named by its building.
std::vector<PlaceHit> ParseAddressReply(const QString& reply);
/// The keyword query's reply: a row for each place, with its lot-number address.
std::vector<PlaceHit> ParseKeywordReply(const QString& reply);
/// The metres of the first route's summary; 0 when the reply gives no route.
int ParseRouteDistance(const QString& reply);
