#include "core/document/OrderLoad.h"

#include "core/document/DocumentQueries.h"

#include <QRegularExpression>

#include <future>

namespace {

/// What one part gave.
struct Part
{
    std::vector<OrderPtr> orders;
    std::optional<odbc::Result> failure;
    /// Its connection did not open, so the first connection fetches it.
    bool unconnected = false;
};

Part FetchPart(odbc::Connection& connection, const DeskOrders& desk, int part)
{
    Part fetched;
    odbc::Result result =
        connection.Run("{ call dbo.bp_GetAllOrder4(?,?,?,?,?,?,?,?) }", desk.level, desk.companyId, desk.inGroupId,
                       desk.centreId, desk.branchId, desk.userNo, part, OrderLoad::kParts);
    while (OrderPtr order = ReadOrder(result, desk.localAreaCode, desk.reservationLeadMinutes))
        fetched.orders.push_back(std::move(order));
    if (!result)
        fetched.failure = std::move(result);
    return fetched;
}

/// A part on a connection of its own, in a transaction that imports the first connection's snapshot. An empty
/// snapshot means that the first connection failed, and has said why.
Part FetchOwnPart(const odbc::ConnectionSettings& settings, std::shared_future<QString> snapshot,
                  const DeskOrders& desk, int part)
{
    odbc::Connection connection;
    if (!connection.Open(settings))
        return {.unconnected = true};
    const QString id = snapshot.get();
    if (id.isEmpty())
        return {};
    odbc::Transaction transaction(connection, odbc::Isolation::RepeatableRead);
    if (!transaction)
        return {.failure = transaction.TakeFailure()};
    // The statement takes no parameter; the identifier comes from the server and is checked to be only that.
    odbc::Result imported = connection.Run("SET TRANSACTION SNAPSHOT '" + id + "'");
    if (!imported)
        return {.failure = std::move(imported)};
    return FetchPart(connection, desk, part);
}

} // namespace

std::optional<std::vector<OrderPtr>> OrderLoad::Run(odbc::Connection& own, const odbc::ConnectionSettings& extra,
                                                    const DeskOrders& desk)
{
    m_failure.reset();
    // The other connections open while the first begins its transaction.
    std::promise<QString> snapshot;
    const std::shared_future<QString> shared = snapshot.get_future().share();
    std::vector<std::future<Part>> others;
    for (int part = 1; part < kParts; ++part)
        others.push_back(std::async(std::launch::async, FetchOwnPart, extra, shared, desk, part));

    std::vector<Part> parts;
    {
        odbc::Transaction transaction(own, odbc::Isolation::RepeatableRead);
        odbc::Result exported = transaction ? own.Run("SELECT pg_export_snapshot()") : transaction.TakeFailure();
        // It goes into a statement as text, since that statement takes no parameter.
        static const QRegularExpression kSnapshotId("^[0-9A-F]+(-[0-9A-F]+)+$");
        const QString id = exported.Value<QString>().value_or(QString());
        if (!kSnapshotId.match(id).hasMatch())
            exported.Fail("The server exported no snapshot: " + id);
        snapshot.set_value(exported ? id : QString());
        if (!exported) {
            for (auto& other : others)
                other.wait();
            m_failure = std::move(exported);
            return std::nullopt;
        }

        parts.push_back(FetchPart(own, desk, 0));
        // The snapshot lives as long as this transaction: it ends only once every part has imported it.
        for (int part = 1; part < kParts; ++part) {
            parts.push_back(others[part - 1].get());
            if (parts.back().unconnected)
                parts.back() = FetchPart(own, desk, part);
        }
    }

    for (Part& part : parts)
        if (part.failure) {
            m_failure = std::move(part.failure);
            return std::nullopt;
        }
    std::vector<OrderPtr> orders;
    size_t count = 0;
    for (const Part& part : parts)
        count += part.orders.size();
    orders.reserve(count);
    for (Part& part : parts)
        std::ranges::move(part.orders, std::back_inserter(orders));
    return orders;
}
