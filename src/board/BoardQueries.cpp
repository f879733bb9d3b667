/*
 * Wraps three stored procedures, giving an empty optional when a call yields no result.
 */
#include "board/BoardQueries.h"

#include "core/App.h"

std::optional<OrderInfoEdit> LoadOrderInfoEdit(int orderId)
{
    odbc::Result result = theApp.Query("{ call dbo.bp_GetInfoEditByTr (?)}", orderId);
    if (!result)
        return std::nullopt;
    return result.Row(&OrderInfoEdit::destination, &OrderInfoEdit::fare);
}

std::optional<int> SaveOrderInfoEdit(int orderId, const OrderInfoEdit& info)
{
    // The leading ? receives the procedure's return value, so the three arguments fill only the
    // placeholders in the brackets.
    return theApp.ExecReturn("{? = call dbo.bp_SaveInfoEditByTr (?,?,?)}", orderId, info.destination, info.fare);
}

std::optional<std::vector<CustomerOrder>> LoadCustomerOrders(int customerId, int fromDay, int toDay)
{
    odbc::Result result = theApp.Query("{call bp_OrderListByCustomerID (?,?,?)}", customerId, fromDay, toDay);
    if (!result)
        return std::nullopt;
    using O = CustomerOrder;
    // Member pointers carry no column names, so values are matched by position: this list has to
    // keep the order of the procedure's result set.
    return result.Rows(&O::orderId, &O::state, &O::riderId, &O::riderName, &O::riderNumber, &O::riderPhone,
                       &O::riderCompanyId, &O::regionCode, &O::fare, &O::fee, &O::firstReceivedAt, &O::start,
                       &O::destination, &O::remarks, &O::receptionist, &O::receivedAt, &O::chargeKind,
                       &O::cancelReason);
}
