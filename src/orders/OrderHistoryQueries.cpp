#include "orders/OrderHistoryQueries.h"

#include "core/App.h"

std::optional<std::vector<OrderChange>> LoadOrderChanges(int orderId)
{
    using C = OrderChange;
    odbc::Result result = theApp.Query("{ call bp_SelectLogOrder (?)}", orderId);
    auto changes =
        result.Rows(&C::time, &C::oldState, &C::newState, &C::oldRiderId, &C::oldRiderNumber, &C::oldRiderName,
                    &C::oldRiderCompanyId, &C::newRiderId, &C::newRiderNumber, &C::newRiderName, &C::newRiderCompanyId,
                    &C::worker, &C::memo, &C::oldRiderTip, &C::newRiderTip);
    return result ? std::optional(std::move(changes)) : std::nullopt;
}
