/*
 * Reads the received orders through one stored procedure and keeps a failed call apart from a day
 * without orders, which gives an empty vector.
 */
#include "board/rider/ReceivedOrdersQueries.h"

#include "core/App.h"

std::optional<std::vector<ReceivedOrder>> LoadReceivedOrders(int centreId, int companyId)
{
    using R = ReceivedOrder;
    odbc::Result result = theApp.Query(" { call bp_GetTodayReceivedOrderList2(?, ?) } ", centreId, companyId);
    // Members are matched to the result's columns by position, so their order must stay the
    // procedure's.
    std::vector<ReceivedOrder> rows = result.Rows(
        &R::number, &R::stateName, &R::companyName, &R::riderName, &R::fare, &R::fee, &R::start, &R::destination,
        &R::remarks, &R::receptionist, &R::orderTime, &R::receiveTime, &R::dispatchTime, &R::progressTime, &R::endTime,
        &R::regionName, &R::state, &R::riderNumber, &R::riderPhone, &R::riderPda, &R::riderId);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}
