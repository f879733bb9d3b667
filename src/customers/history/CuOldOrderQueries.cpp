/*
 * Fetches a customer's past orders through one stored procedure and turns each row of the result
 * into a `CuOldOrder`.
 */
#include "customers/history/CuOldOrderQueries.h"

#include "core/App.h"

std::optional<std::vector<CuOldOrder>> LoadCustomerPastOrders(int customerId)
{
    odbc::Result result = theApp.ExecProc("bp_GetCuOldOrderList(?)", customerId);
    // The members are bound by position, so their order must follow the procedure's columns;
    // swapping two of the same type would compile and mix up their values.
    auto orders = result.Rows(&CuOldOrder::orderId, &CuOldOrder::state, &CuOldOrder::riderId, &CuOldOrder::riderName,
                              &CuOldOrder::riderNumber, &CuOldOrder::riderPhone, &CuOldOrder::riderTerminal,
                              &CuOldOrder::riderCompanyId, &CuOldOrder::regionCode, &CuOldOrder::payKind,
                              &CuOldOrder::fare, &CuOldOrder::fee, &CuOldOrder::secondAmount, &CuOldOrder::orderedAt,
                              &CuOldOrder::start, &CuOldOrder::destination, &CuOldOrder::remarks, &CuOldOrder::receiver,
                              &CuOldOrder::receivedAt, &CuOldOrder::chargeKind, &CuOldOrder::cancelReason,
                              &CuOldOrder::companyId, &CuOldOrder::callOption);
    // A customer without orders gives an empty vector; only a failed call gives nothing.
    return result ? std::optional(std::move(orders)) : std::nullopt;
}
