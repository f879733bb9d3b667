#include "bench/Figures.h"
#include "core/ChangeLog.h"
#include "support/Office.h"
#include "support/Sample.h"

namespace {

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

using ChangeLogBench = DatabaseTest;

// A desk polls once a second however long the log has grown, so a poll must not slow down with its length. Each poll
// here finds ten new rows that writers left unnumbered, as it does on a busy night.
TEST_F(ChangeLogBench, poll_1m_vs_1k)
{
    odbc::Connection desk = Connect();
    // The business functions write the log as its owner; the role writes none of it.
    odbc::Connection writer = Connect(true);
    int last = 0;

    // Rows of every call group, numbered as earlier polls left them.
    const auto fillTo = [&](int rows) {
        Sql("INSERT INTO tbLog (LogID, CallGroup, CoID, tbKind, tbID) "
            "SELECT n, CASE WHEN n % 4 = 0 THEN ? ELSE 20000 + n % 7 END, 1, 0, n "
            "FROM generate_series((SELECT LogID FROM tbLogPosition) + 1, ?) n",
            Sample::kCallGroup, rows);
        Sql("UPDATE tbLogPosition SET LogID = ?", rows);
        Sql("VACUUM ANALYZE tbLog");
        last = rows;
    };
    const auto polls = [&](int count) {
        std::vector<double> seconds;
        for (int round = 0; round < count; ++round) {
            for (int row = 0; row < 10; ++row)
                EXPECT_TRUE(writer.Run("INSERT INTO tbLog (tbKind, CoID, tbID) VALUES (0, 1, ?)", row));
            std::vector<_tbLog> read;
            seconds.push_back(Seconds([&] {
                read =
                    desk.Run(kNextLogCall, Sample::kCallGroup, last, 0)
                        .Rows(&_tbLog::logId, &_tbLog::companyId, &_tbLog::targetId, &_tbLog::kind, &_tbLog::groupId);
            }));
            EXPECT_EQ(read.size(), 10u);
            last = read.empty() ? last : read.back().logId;
        }
        return Median(seconds);
    };

    Sql("TRUNCATE tbLog");
    fillTo(1'000);
    polls(20);
    const double few = polls(300);
    fillTo(1'000'000);
    polls(20);
    const double many = polls(300);
    Report("poll_1m_vs_1k", many / few, 2);
}
