/*
 * Sixteen workers, each on its own connection, send random state changes for the same twelve
 * orders through the bp_ procedures, and SQL then checks what is left in the database. A call may
 * answer 1 for a move or 0 for an order that had changed meanwhile; any other outcome is collected
 * as a failure. The closing queries work out from the final order rows what the ledger, the points
 * and the use counts should be, so the order in which the moves happened need not be known.
 */
#include "support/Office.h"

#include <mutex>
#include <random>

namespace {

class ConcurrentMoves : public DatabaseTest
{
};

} // namespace

TEST_F(ConcurrentMoves, NeitherDeadlockNorTakeOrReturnMoneyTwice)
{
    // Orders that already count for their customer (State 4, or State 5 with CancelCode 20) are
    // left out. Each listed order thus starts uncounted, and the rise of CUseCnt at the end must
    // equal the number of listed orders that count by then.
    const std::vector<int> orders =
        Sql("SELECT OrderID FROM tbOrder WHERE OrderID <= 60 AND NOT (State = 4 OR (State = 5 AND CancelCode = 20)) "
            "ORDER BY OrderID")
            .Values<int>();
    // pick(0, 11) indexes the first twelve entries without a bounds check, so a shorter list has
    // to stop the test here.
    ASSERT_GE(orders.size(), 12u);
    Sql("CREATE TABLE uses_before AS SELECT CustomerID, CUseCnt FROM tbCustomer");

    // Guards failures and answers, which the workers share. The procedure calls run before it is
    // taken; under the lock the desks would queue up and not meet in the database.
    std::mutex mutex;
    std::vector<std::string> failures;
    std::array<int, 2> answers{};
    InParallel(16, [&](odbc::Connection& connection, int index) {
        // Seeded with the worker's index: each desk draws its own sequence, and a repeated run
        // changes only how the desks interleave.
        std::mt19937 random(index);
        const auto pick = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
        for (int step = 0; step < 150; ++step) {
            // Few orders, so that desks keep meeting on the same ones.
            const int order = orders[pick(0, 11)];
            // Sometimes the desk's picture of the order is already old.
            const int state = pick(0, 4) == 0
                                  ? pick(0, 9)
                                  : connection.Run("SELECT State FROM bp_GetOrderByID4(?,0,0,0,0,0,0)", order)
                                        .Value<int>()
                                        .value_or(0);
            const int rider = pick(1, 30);
            const QString user = QString("desk%1").arg(index);
            odbc::Result result = [&] {
                // Draws 0 to 4 select one procedure each; 5, 6 and 7 fall to default, so three
                // calls in eight go to bp_State1_4_ex.
                switch (pick(0, 7)) {
                case 0: return connection.Run("{? = call bp_StateTo6 (?,?,?,?,?)}", order, state, 6, 0, user);
                case 1:
                    return connection.Run("{? = call bp_StateTo5_ex (?,?,?,?,?,?,?)}", order, state, 5, 0, pick(0, 9),
                                          "[x]사유", user);
                case 2:
                    return connection.Run("{? = call bp_StateTo520_ex (?,?,?,?,?,?,?)}", order, state, 5, 0, 20,
                                          "[x]#타사처리", user);
                case 3: return connection.Run("{? = call bp_StateTo7 (?,?,?,?,?,?)}", order, state, 7, 0, "[x]", user);
                case 4: return connection.Run("{? = call bp_StateTo7_1 (?,?)}", order, user);
                default: {
                    // Targets 2, 3 and 4 stand twice in the table, so six draws in eight ask for a
                    // state in which the order has a rider.
                    const int target = std::array{1, 2, 3, 4, 9, 2, 3, 4}[pick(0, 7)];
                    return connection.Run("{? = call bp_State1_4_ex (?,?,?,?,?,?)}", order, state, target, 0, rider,
                                          user);
                }
                }
            }();
            const std::lock_guard lock(mutex);
            // The return value is also the index into answers, which has only the places 0 and 1,
            // so it is tested before it is used.
            if (!result)
                failures.push_back(result.Diagnostics().empty() ? "failed"
                                                                : result.Diagnostics().front().message.toStdString());
            else if (result.ReturnValue() == 0 || result.ReturnValue() == 1)
                ++answers[result.ReturnValue()];
            else
                failures.push_back("answered " + std::to_string(result.ReturnValue()));
        }
    });
    EXPECT_THAT(failures, IsEmpty());
    // Of 16 * 150 = 2400 calls some must be refused and more than 500 must succeed; otherwise the
    // sums below would say little about competing desks.
    EXPECT_GT(answers[0], 0) << "no desk ever met a changed order";
    EXPECT_GT(answers[1], 500);

    // The rider who holds an order has paid its commission once; every other rider has had his back.
    EXPECT_EQ(Number("SELECT count(*) FROM (SELECT o.OrderID, r.RiderID, o.Fee, o.State, o.RiderID AS Holder, "
                     "    coalesce(-sum(t.Price), 0) AS Held "
                     "  FROM tbOrder o CROSS JOIN tbRider r "
                     "  LEFT JOIN tbTongjang t ON t.OrderID = o.OrderID AND t.RiderID = r.RiderID AND t.Type = 2 "
                     "  WHERE o.OrderID <= 60 GROUP BY o.OrderID, r.RiderID) pairs "
                     "WHERE Held <> CASE WHEN State IN (2, 3, 4) AND Holder = RiderID THEN Fee ELSE 0 END"),
              0);
    // A counted order has its customer's points and use once; any other has neither. Only the listed orders moved.
    QStringList ids;
    for (int id : orders)
        ids << QString::number(id);
    // An array literal such as {3,5,8}, which both queries take as one parameter and cast to
    // integer[].
    const QString moved = "{" + ids.join(',') + "}";
    // tbCash is summed per order, so an order that went in and out of a counted state must net to
    // 0, and coalesce covers an order without any rows.
    EXPECT_EQ(Number("SELECT count(*) FROM tbOrder o JOIN tbCustomer c USING (CustomerID) "
                     "WHERE o.OrderID = ANY (?::integer[]) AND coalesce((SELECT sum(Amount) FROM tbCash "
                     "WHERE OrderID = o.OrderID), 0) <> CASE WHEN fn_IsCounted(o.State, o.CancelCode) THEN c.CPay "
                     "ELSE 0 END",
                     moved),
              0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbCustomer c JOIN uses_before b USING (CustomerID) "
                     "WHERE c.CUseCnt - b.CUseCnt <> (SELECT count(*) FROM tbOrder o WHERE o.CustomerID = c.CustomerID "
                     "AND o.OrderID = ANY (?::integer[]) AND fn_IsCounted(o.State, o.CancelCode))",
                     moved),
              0);
}
