#include "bench/Figures.h"
#include "core/database/Requests.h"
#include "support/Office.h"
#include "support/Sample.h"

#include <latch>
#include <thread>

using ReceptionBench = DatabaseTest;

namespace {

/// Seconds for every desk to do its work at once, on connections made beforehand.
double AllAtOnce(std::vector<odbc::Connection>& desks, const std::function<void(odbc::Connection&)>& work)
{
    std::latch ready(static_cast<std::ptrdiff_t>(desks.size()) + 1);
    std::vector<std::jthread> threads;
    for (odbc::Connection& desk : desks)
        threads.emplace_back([&] {
            ready.arrive_and_wait();
            work(desk);
        });
    return Seconds([&] {
        ready.arrive_and_wait();
        for (std::jthread& thread : threads)
            thread.join();
    });
}

} // namespace

// Saving an order is what every desk does with a caller waiting; the procedure's checks, history, change log and the
// request that makes a retry safe may cost a few bare inserts, not more, even with every desk of a big office saving
// at once.
TEST_F(ReceptionBench, save_vs_bare_insert)
{
    constexpr int kDesks = 32;
    constexpr int kOrders = 40;
    const QString save =
        "{? = call dbo.bp_order_in(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
        "?,?,?,?,?,?)}";
    std::vector<odbc::Connection> desks(kDesks), owners(kDesks);
    std::ranges::generate(desks, [this] { return Connect(); });
    // The program may not insert orders itself; the owner's rights cost nothing extra.
    std::ranges::generate(owners, [this] { return Connect(true); });
    const auto saves = [&] {
        return AllAtOnce(desks, [&](odbc::Connection& desk) {
            for (int order = 0; order < kOrders; ++order) {
                const odbc::Result result =
                    desk.Run(save, 1, 0, 1, 0, 1, 0, 0, 15000, 3000, 0, "2026-12-28 23:00", "010-5550-1234", "손님",
                             "전주역", "효자동", "조용히", Sample::kAdmin, Sample::kCallGroup, 0, 0, "", 20, 0, 0, 0,
                             "", 35849800, 127161800, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, 0, NewRequestId());
                EXPECT_TRUE(result);
                EXPECT_GT(result.ReturnValue(), 0);
            }
        });
    };
    const auto bareInserts = [&] {
        return AllAtOnce(owners, [&](odbc::Connection& desk) {
            for (int order = 0; order < kOrders; ++order) {
                EXPECT_TRUE(desk.Run("WITH o AS (INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, "
                                     "State, Phone, CustomerName, StartPlace, Destination, Remarks, Fare, Fee) "
                                     "VALUES (1, ?, 1, ?, 1, 1, '010-5550-1234', '손님', '전주역', '효자동', "
                                     "'조용히', 15000, 3000) RETURNING OrderID) "
                                     "INSERT INTO tbLogOrder (OrderID, OldState, NewState, UserID) "
                                     "SELECT OrderID, -1, 1, ? FROM o",
                                     Sample::kCallGroup, Sample::kAdmin, Sample::kAdmin));
            }
        });
    };
    Report("save_vs_bare_insert", Ratio(5, saves, bareInserts), 4);
}
