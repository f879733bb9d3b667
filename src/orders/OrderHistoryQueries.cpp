#include "orders/OrderHistoryQueries.h"

#include "core/App.h"

std::optional<std::vector<OrderLogEntry>> LoadOrderChanges(int orderId)
{
    odbc::Result result = theApp.Query("{ call bp_SelectLogOrder (?)}", orderId);
    if (!result)
        return std::nullopt;
    return ReadOrderLog(std::move(result));
}
