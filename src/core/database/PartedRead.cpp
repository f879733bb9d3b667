#include "core/database/PartedRead.h"

#include <QRegularExpression>

#include <future>

namespace {

/// What one part gave.
struct Part
{
    std::optional<odbc::Result> failure;
    /// Its connection did not open, so the first connection reads it.
    bool unconnected = false;
};

/// A part on a connection of its own, in a transaction that imports the first connection's snapshot. An empty
/// snapshot means that the first connection failed, and has said why.
Part ReadOwnPart(const odbc::ConnectionSettings& settings, std::shared_future<QString> snapshot, const ReadPart& read,
                 int part)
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
    return {.failure = read(connection, part)};
}

} // namespace

std::optional<odbc::Result> ReadInParts(odbc::Connection& own, const odbc::ConnectionSettings& extra, int parts,
                                        const ReadPart& read)
{
    // The other connections open while the first begins its transaction.
    std::promise<QString> snapshot;
    const std::shared_future<QString> shared = snapshot.get_future().share();
    std::vector<std::future<Part>> others;
    for (int part = 1; part < parts; ++part)
        others.push_back(std::async(std::launch::async, ReadOwnPart, extra, shared, std::cref(read), part));

    std::vector<Part> results;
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
            return exported;
        }

        results.push_back({.failure = read(own, 0)});
        // The snapshot lives as long as this transaction: it ends only once every part has imported it.
        for (int part = 1; part < parts; ++part) {
            results.push_back(others[part - 1].get());
            if (results.back().unconnected)
                results.back() = {.failure = read(own, part)};
        }
    }
    for (Part& part : results)
        if (part.failure)
            return std::move(part.failure);
    return std::nullopt;
}
