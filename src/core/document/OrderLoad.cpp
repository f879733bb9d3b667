/*
 * Loads all the desk's orders by asking one stored procedure for `kParts` parts, which
 * `ReadInParts` reads over several connections from one snapshot. Each part fills its own slot of
 * an array, so the threads share no vector and need no lock. The slots are joined in part order
 * once all are read, and one failed part fails the whole load.
 */
#include "core/document/OrderLoad.h"

#include "core/database/PartedRead.h"
#include "core/document/DocumentQueries.h"

#include <array>

namespace {

/// Reads part `part` of the load into `orders`; the failed result, or nothing.
std::optional<odbc::Result> FetchPart(odbc::Connection& connection, const DeskOrders& desk, int part,
                                      std::vector<OrderPtr>& orders)
{
    odbc::Result result =
        connection.Run("{ call dbo.bp_GetAllOrder4(?,?,?,?,?,?,?,?) }", desk.level, desk.companyId, desk.inGroupId,
                       desk.centreId, desk.branchId, desk.userNo, part, OrderLoad::kParts);
    while (OrderPtr order = ReadOrder(result, desk.localAreaCode, desk.reservationLeadMinutes))
        orders.push_back(std::move(order));
    // Null ends the loop at the last row and on a failure alike, so only this test tells them
    // apart.
    if (!result)
        return result;
    return std::nullopt;
}

} // namespace

std::optional<std::vector<OrderPtr>> OrderLoad::Run(odbc::Connection& own, const odbc::ConnectionSettings& extra,
                                                    const DeskOrders& desk)
{
    m_failure.reset();
    std::array<std::vector<OrderPtr>, kParts> parts;
    m_failure = ReadInParts(own, extra, kParts, [&](odbc::Connection& connection, int part) {
        parts[part].clear();
        return FetchPart(connection, desk, part, parts[part]);
    });
    if (m_failure)
        return std::nullopt;
    std::vector<OrderPtr> orders;
    size_t count = 0;
    for (const auto& part : parts)
        count += part.size();
    orders.reserve(count);
    for (auto& part : parts)
        std::ranges::move(part, std::back_inserter(orders));
    return orders;
}
