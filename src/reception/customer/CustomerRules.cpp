/*
 * Holds the customer rules as plain functions of their arguments, with no widget or database
 * involved, so that the form can ask them before it searches, fills or saves.
 */
#include "reception/customer/CustomerRules.h"

CustomerSearchMode SearchModeForTyped(const QString& typed)
{
    // Dashes count as characters. "1234" is searched as last digits, "12345678" as a prefix and
    // "123456789" as a whole number; one to three characters are a prefix too.
    const qsizetype length = typed.trimmed().size();
    if (length == 4)
        return CustomerSearchMode::LastFourDigits;
    return length >= 9 ? CustomerSearchMode::WholeNumber : CustomerSearchMode::NumberPrefix;
}

QString NameSearchComplaint(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return "검색할 고객명을 입력하십시오.";
    if (trimmed.contains('%') || trimmed.contains('_'))
        return "검색할 고객명을 바르게 입력하십시오. 검색 문자는 사용할 수 없습니다.";
    return {};
}

bool IsMobileNumber(const QString& phone)
{
    return phone.trimmed().startsWith("01");
}

QString PhoneWithAreaCode(const QString& phone, const QString& localAreaCode)
{
    QString compact = phone;
    compact.remove(' ');
    // With the local code "02", "555 1234" becomes "5551234" and then "025551234"; "112" is too
    // short and stays as it is.
    if (compact.size() >= 4 && compact.size() <= 7)
        return localAreaCode + compact;
    return compact;
}

bool IsRegistrableNumber(const QString& number)
{
    return number.trimmed().size() >= 8;
}

UsualPlaceSide UsualPlaceSideFor(int customerKind)
{
    return customerKind == 1 ? UsualPlaceSide::Start : UsualPlaceSide::Destination;
}

QString UsualPlaceLabel(UsualPlaceSide side)
{
    return side == UsualPlaceSide::Start ? "출발지" : "도착지";
}

RegionPosition SplitRegionCode(int code)
{
    // 1203 splits into branch 12 and region 3. JoinRegionCode undoes this only while the region
    // stays within 0 to 99.
    return {code / 100, code % 100};
}

int JoinRegionCode(RegionPosition position)
{
    return position.branch * 100 + position.region;
}

PlacesFromOrder FillFromOrder(int customerKind, PlacesFromOrder stored, const QString& start,
                              const QString& destination, const QString& remarks)
{
    const bool business = UsualPlaceSideFor(customerKind) == UsualPlaceSide::Start;
    // A text already stored wins over the order's.
    if (stored.usualPlace.isEmpty())
        stored.usualPlace = business ? start : destination;
    if (stored.directions.isEmpty())
        stored.directions = business ? remarks : start;
    return stored;
}
