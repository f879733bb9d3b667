/*
 * Runs the stored procedures behind the rider window and maps their columns to members by
 * position, so each member list must keep its procedure's column order. Each loader reports a
 * failed call separately from an empty answer, and the two order loaders also adjust the rider
 * number before handing the orders on.
 */
#include "board/rider/RiderOrdersQueries.h"

#include "core/App.h"

using O = CObjOrder;

RiderSummaryAnswer LoadRiderSummary(int riderId)
{
    using S = RiderSummary;
    odbc::Result result = theApp.ExecProc("bp_GetRider_ROrder(?)", riderId);
    std::optional<RiderSummary> summary =
        result.Row(&S::companyName, &S::name, &S::number, &S::phone, &S::pda, &S::balance, &S::companyId);
    // Gives three outcomes: ran is false for a failed call, ran is true without a summary for an
    // unknown rider, and otherwise both are set.
    return {static_cast<bool>(result), std::move(summary)};
}

std::optional<std::vector<CObjOrder>> LoadRiderOrders(int riderId)
{
    odbc::Result result = theApp.Query("{ call bp_SelectROrder (?) }", riderId);
    std::vector<CObjOrder> orders = result.Rows(
        &O::m_nOrderID, &O::m_nState, &O::m_nColumn5, &O::m_nCompanyID, &O::m_nColumn32, &O::m_nColumn8, &O::m_nColumn9,
        &O::m_dtOrder, &O::m_strPhone, &O::m_strColumn12, &O::m_strColumn13, &O::m_strColumn14, &O::m_strColumn15,
        &O::m_strColumn16, &O::m_dtReceive, &O::m_dtProgress, &O::m_dtFinish, &O::m_nColumn20, &O::m_strColumn21,
        &O::m_strRiderName, &O::m_nRiderNumber, &O::m_strRiderPhone);
    if (!result)
        return std::nullopt;
    // The number is read because the phone's column follows it, then cleared on every order. The
    // rider's name and phone stay, and the text message command uses that phone.
    for (CObjOrder& order : orders)
        order.m_nRiderNumber = 0;
    return orders;
}

std::optional<std::vector<CObjOrder>> LoadCallerOrders(int companyId, int centreId, int customerId)
{
    // All three arguments are plain ints, company before centre, so the compiler won't notice a
    // swap; LoadReceivedOrders takes the centre first.
    odbc::Result result = theApp.Query(" { call bp_SelectRCList2 (?,?,?)}", companyId, centreId, customerId);
    std::vector<CObjOrder> orders = result.Rows(
        &O::m_nOrderID, &O::m_nState, &O::m_nColumn5, &O::m_nCompanyID, &O::m_nRiderID, &O::m_strRiderName,
        &O::m_nRiderNumber, &O::m_strRiderPhone, &O::m_strRiderPda, &O::m_nRiderCompanyID, &O::m_nColumn32,
        &O::m_nColumn8, &O::m_nColumn9, &O::m_dtOrder, &O::m_strColumn13, &O::m_strColumn14, &O::m_strColumn15,
        &O::m_strColumn16, &O::m_dtReceive, &O::m_nColumn20, &O::m_strColumn21, &O::m_dtProgress, &O::m_strPhone);
    if (!result)
        return std::nullopt;
    // Only orders without a rider lose the number: id 0 with number 17 becomes 0, while id 52
    // keeps its 17.
    for (CObjOrder& order : orders)
        if (order.m_nRiderID == 0)
            order.m_nRiderNumber = 0;
    return orders;
}

std::optional<std::vector<CashMovement>> LoadRiderCashStatement(int riderId)
{
    odbc::Result result = theApp.ExecProc("bp_RiderTongjangSimple (?)", riderId);
    std::vector<CashMovement> rows =
        result.Rows(&CashMovement::time, &CashMovement::worker, &CashMovement::amount, &CashMovement::memo);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}
