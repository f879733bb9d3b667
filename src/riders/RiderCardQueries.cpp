/*
 * Reads one rider's profile into a card and writes the card back, each through one stored
 * procedure. Both bind by position and their lists differ: the balance and the shown part of the
 * resident number are read but not sent back, while a new resident number is only sent.
 */
#include "riders/RiderCardQueries.h"

#include "core/App.h"

namespace {

// MM is the month and mm the minute, with hours from 00 to 23; an invalid time gives an empty
// text.
QString DateText(const QDateTime& time)
{
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

std::optional<RiderCard> LoadRiderCard(int riderId)
{
    using odbc::Skip;
    using C = RiderCard;
    // Fields take the columns in order, and Skip holds the place of unread ones: five fields and
    // Skip{2} put callDelay on column 8. One Skip too few shifts every field after it.
    return theApp.Query("{ call bp_GetRiderInfo(?)}", riderId)
        .Row(&C::riderId, &C::name, &C::number, &C::terminal, &C::mobile, Skip{2}, &C::callDelay, &C::restricted,
             &C::keptA, Skip{}, &C::address, &C::keptB, &C::identityShown, &C::joinedAt, &C::leftAt, &C::licenceNumber,
             &C::insuranceNumber, &C::memo, &C::resigned, &C::cashScheme, Skip{3}, &C::insuranceKind, Skip{3},
             &C::companyId, &C::balance, &C::premium, &C::pickupRider, &C::paymentScheme, &C::gender, &C::extraText,
             &C::programmeFee, &C::callRider, &C::managementFee, &C::car, &C::others, &C::ownCompanyCalls, Skip{10},
             &C::grade, Skip{18});
}

std::optional<int> SaveRiderCard(const RiderCard& c)
{
    // The card reads no score or safety insurance: an empty text leaves them as they are.
    const QString unknown;
    const std::optional<int> answer = theApp.ExecReturn(
        "{? = call bp_Rider (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}",
        c.companyId, c.riderId, c.name, c.number, c.terminal, c.mobile, QString(), c.keptA, QString(), c.address,
        c.keptB, c.newIdentityNumber, DateText(c.joinedAt), DateText(c.leftAt), c.licenceNumber, c.insuranceNumber,
        c.memo, int(c.resigned), int(c.cashScheme), int(c.restricted), int(c.callDelay), c.premium, c.pickupRider,
        theApp.m_strUserID, c.grade, c.paymentScheme, c.gender, c.insuranceKind, c.extraText, unknown, c.programmeFee,
        c.callRider, c.managementFee, c.car, unknown, c.others[0], c.others[1], c.others[2], c.ownCompanyCalls);
    // A negative answer is a refusal and ends like a failed call; 0 passes through to the caller.
    if (answer && *answer < 0)
        return std::nullopt;
    return answer;
}
