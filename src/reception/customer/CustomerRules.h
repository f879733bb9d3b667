#pragma once

#include <QString>

/// How a lookup reads its key; the number is the one the lookup procedure takes.
enum class CustomerSearchMode {
    WholeNumber = 0, ///< the number as typed
    NumberPrefix = 2,
    NamePrefix = 3,
    LastFourDigits = 4,
};

/// The mode for a number the operator typed: four characters are its last four digits, nine or more a whole number,
/// anything between a prefix.
CustomerSearchMode SearchModeForTyped(const QString& typed);

/// Empty when the name may be searched, else what to tell the operator. "%" and "_" would widen the prefix match.
QString NameSearchComplaint(const QString& name);

/// A number that does not start with "01" is a landline, so its caller is a business.
bool IsMobileNumber(const QString& phone);

/// A number typed without its area code (4 to 7 characters once blanks are gone) gets the local one in front.
QString PhoneWithAreaCode(const QString& phone, const QString& localAreaCode);

/// Whether a number may be registered as another of the customer's phones: at least 8 characters, dashes included.
bool IsRegistrableNumber(const QString& number);

/// The usual place fills the start of a business and the destination of anyone else.
enum class UsualPlaceSide { Start, Destination };
UsualPlaceSide UsualPlaceSideFor(int customerKind);
/// "출발지" or "도착지".
QString UsualPlaceLabel(UsualPlaceSide side);

/// What an order's save gives a customer whose usual place or directions are empty: a business its start and the
/// remarks, anyone else the destination and the start.
struct PlacesFromOrder
{
    QString usualPlace;
    QString directions;
};
PlacesFromOrder FillFromOrder(int customerKind, PlacesFromOrder stored, const QString& start,
                              const QString& destination, const QString& remarks);

/// A region code is the call-branch position times 100 plus the region position.
struct RegionPosition
{
    int branch = 0;
    int region = 0;
    friend bool operator==(const RegionPosition&, const RegionPosition&) = default;
};
RegionPosition SplitRegionCode(int code);
int JoinRegionCode(RegionPosition position);

/// A pay balance at which the top of the reception blinks.
inline constexpr int kBlinkingBalance = 10000;
