/*
 * Times the company settlement screen on a large generated office, once against psql making the
 * call directly and once against a QTableWidget holding the same texts. Both tests fill the
 * database through Grow, open the order report on the last month through ShowMonth, and only then
 * time anything. The compared steps are lambdas returning seconds, which Ratio takes in pairs and
 * Report sets against a limit. On the desk's side they end in Paint, so drawing counts as part of
 * the wait.
 */
#include "bench/Figures.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "reports/company/CompanySettlementRows.h"
#include "reports/company/CompanySettlementTab.h"
#include "reports/company/ViewReportReport.h"
#include "support/Office.h"
#include "support/TestWorkspace.h"

#include <QAbstractItemView>
#include <QTableWidget>

namespace {

/// A big office: 1,500,000 orders over the last half year, of 100,000 customers, driven by 300 riders.
class SettlementBench : public OfficeTest
{
protected:
    SettlementBench() : OfficeTest({"riders=300", "customers=1000", "orders=200", "past_orders=800"}) {}

    // Both arguments are the highest id to reach, not a number of rows to add: each series starts
    // one past the largest id in its table. With customers 1 to 1,000 in place, 100,000 adds
    // 99,000. Customers go in first, because the order insert joins to them.
    void Grow(int customers, int orders)
    {
        // In the replica role PostgreSQL skips ordinary triggers and foreign key checks, so the
        // inserts below have to keep the rows consistent by themselves. The role lasts for the
        // session and is therefore set back afterwards.
        Sql("SET session_replication_role = replica");
        // The array index (n - 1) % 10 + 1 gives six customers of ten to company 1: 1,001 to 1,006
        // go there, 1,007 goes to company 4 and 1,010 to company 8.
        Sql("INSERT INTO tbCustomer (CustomerID, CoID, CName, CHp, CType, CAdd1, CPriMemo) "
            "SELECT n, (ARRAY[1, 1, 1, 1, 1, 1, 4, 6, 7, 8])[(n - 1) % 10 + 1], '손님' || n, '010' || (60000000 + n), "
            "n % 2, '효자동', '메모 ' || n "
            "FROM generate_series((SELECT max(CustomerID) FROM tbCustomer) + 1, ?) n",
            customers);
        // Orders go round the customers: with 100,000 of them, order 100,001 belongs to customer 1
        // again. The joins are inner, so customer ids must run without gaps or orders drop out.
        // Order 1,004 gets state 5 and rider 105 (1,004 % 300 + 1), order 1,008 gets state 7 and
        // no rider. ODate is taken seven hours before the order time, so an order at 06:30 counts
        // for the day before.
        Sql("INSERT INTO tbOrder (OrderID, CoID, GroupID, InGroupID, TakenByCoID, UserID, State, RiderID, CustomerID, "
            "Phone, CustomerName, CustomerKind, PayKind, StartPlace, Destination, Remarks, Fare, Fee, ODate, "
            "OrderTime, "
            "ReserveTime, ReceiveTime, DispatchTime, ProgressTime, EndTime) "
            "SELECT n, c.CoID, co.CoGroup, co.CoInGroup, 1, 'operator', s, "
            "CASE WHEN s IN (2, 3, 4, 5) THEN n % 300 + 1 END, c.CustomerID, c.CHp, c.CName, c.CType, n % 5, "
            "'전주역', c.CAdd1, '적요 ' || n % 97, 20000, 4000, to_char(t - interval '7 hours', 'YYYYMMDD')::integer, "
            "t, t, t, t + interval '3 minutes', t + interval '9 minutes', t + interval '40 minutes' "
            "FROM generate_series((SELECT max(OrderID) FROM tbOrder) + 1, ?) n "
            "JOIN tbCustomer c ON c.CustomerID = (n - 1) % ? + 1 JOIN tbCompany co ON co.CoID = c.CoID "
            "CROSS JOIN LATERAL (SELECT (ARRAY[4, 4, 4, 4, 5, 4, 4, 5, 7, 9])[n % 10 + 1] AS s, "
            "localtimestamp - make_interval(days => 2 + n % 180, mins => n % 300) AS t) x",
            orders, customers);
        Sql("SET session_replication_role = DEFAULT");
        // Fresh statistics let the planner plan for the grown tables instead of the small ones.
        // VACUUM refuses to run inside a transaction block, so Grow cannot be wrapped in one.
        Sql("VACUUM ANALYZE tbCustomer");
        Sql("VACUUM ANALYZE tbOrder");
    }

    /// The big office itself.
    void GrowBig() { Grow(100'000, 1'500'000); }

    CViewReportReport& ShowMonth(QDate start, QDate end)
    {
        auto& view = Frame().ShowView<CViewReportReport>();
        Frame().Window().resize(1366, 768);
        EXPECT_TRUE(view.ChooseMode(CViewReportReport::Mode::Orders));
        Frame().Tab().Date(CompanySettlementTab::Start).SetValue(start);
        Frame().Tab().Date(CompanySettlementTab::End).SetValue(end);
        return view;
    }
};

void Paint(QAbstractItemView& view)
{
    // repaint() draws before it returns, where update() would only queue the work and let it slip
    // out of the timing. Qt skips it for a hidden widget, so the view has to be on screen.
    view.viewport()->repaint();
}

} // namespace

// A month of a big office's orders, searched through the desk: the rows should cost little more than the server's own
// answer fetched by psql.
TEST_F(SettlementBench, settlement_month_vs_psql)
{
    GrowBig();
    ASSERT_GE(Number("SELECT count(*) FROM tbOrder"), 1'500'000);
    const QDate end = Clock::Today();
    const QDate start = end.addMonths(-1);
    CViewReportReport& view = ShowMonth(start, end);
    // A count that cannot be read becomes -1, which no list's row count equals, so the searches
    // then fail their check instead of passing on an empty list.
    const int expected = Connect()
                             .Run(Format("SELECT count(*) FROM bp_ReportReportOrderList_Ex(1, '%s', '%s', 0, 0, -1, "
                                         "-1, -1, 0, '')",
                                         start.toString("yyyyMMdd"), end.toString("yyyyMMdd")))
                             .Value<int>()
                             .value_or(-1);
    const auto search = [&] {
        // Past the rest of the search command, which the operator would wait out.
        Clock::Set(Clock::Now().addSecs(4));
        // Moving the clock and checking the count stay outside the timing. The count is read
        // straight afterwards, so rows that arrived later than the timed part would fail the test.
        const double seconds = Seconds([&] {
            Frame().Router().Run(CompanySettlementTab::Query);
            Paint(view.List().View());
        });
        EXPECT_EQ(view.List().RowCount(), expected);
        return seconds;
    };
    const QString call = Format("SELECT bp_BindSession('%s'); SELECT * FROM dbo.bp_ReportReportOrderList_Ex(1, '%s', "
                                "'%s', 0, 0, -1, -1, -1, 0, '')",
                                SessionOf(theApp.m_strUserID), start.toString("yyyyMMdd"), end.toString("yyyyMMdd"));
    const auto psql = [&] { return PsqlSeconds(DatabaseName(), call); };
    std::printf("%d orders in the month\n", expected);
    {
        // Where the desk's time goes, printed beside the figure.
        std::optional<std::vector<SettlementOrder>> orders;
        const SettlementOrderFilter month{.companyId = 1, .first = start, .last = end};
        const double single = Seconds([&] { orders = LoadSettlementOrders(month, 1); });
        // Released here, untimed; otherwise the next assignment would free the first result within
        // its own measurement.
        orders.reset();
        const double load = Seconds([&] { orders = LoadSettlementOrders(month); });
        const double list = Seconds([&] { view.ListOrders(std::move(*orders), 1); });
        const double paint = Seconds([&] { Paint(view.List().View()); });
        const double clear = Seconds([&] { view.List().Clear(); });
        std::printf("call and fetch %.0f ms in %d parts (%.0f ms in one), rows %.0f ms, paint %.0f ms, clearing "
                    "%.0f ms, psql %.0f ms\n",
                    load * 1000, kSettlementOrderParts, single * 1000, list * 1000, paint * 1000, clear * 1000,
                    psql() * 1000);
    }
    // The limit is a ratio of two times from the same machine: against 400 ms in psql, 1.5 allows
    // the search 600 ms.
    Report("settlement_month_vs_psql", Ratio(5, search, psql), 1.5);
}

// The order list keeps each order's values and makes a cell's text only when it is painted, so filling it with the
// big office's month of orders costs far less than the plain way of showing the same cells.
TEST_F(SettlementBench, settlement_list_vs_tablewidget)
{
    GrowBig();
    const QDate end = Clock::Today();
    const QDate start = end.addMonths(-1);
    CViewReportReport& view = ShowMonth(start, end);
    const auto orders =
        LoadSettlementOrders({.companyId = 1, .first = start, .last = end}).value_or(std::vector<SettlementOrder>());
    const int listed = static_cast<int>(orders.size());
    // Also stops the test when the load failed and left an empty vector. The generated orders give
    // company 1 about 5,000 a day (1,500,000 / 180 days, six in ten), so a month lies well above
    // this floor.
    ASSERT_GT(listed, 100'000);
    std::printf("%d orders in the month\n", listed);
    view.ListOrders(orders, 1);

    const ReportList& list = view.List();
    const int columns = OrderSearchColumn::kCount;
    // The texts are made before any timing, so the table is charged for its items and painting but
    // not for formatting.
    std::vector<std::vector<QString>> cells(static_cast<size_t>(listed), std::vector<QString>(columns));
    for (int row = 0; row < listed; ++row) {
        const auto record = list.At(row);
        for (int column = 0; column < columns; ++column)
            cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = record->Cell(column).text;
    }
    QTableWidget table(listed, columns);
    table.resize(view.size());
    table.show();
    const auto fillList = [&] {
        return Seconds([&] {
            view.ListOrders(orders, 1);
            Paint(view.List().View());
        });
    };
    const auto fillTable = [&] {
        return Seconds([&] {
            // Deletes the items of the previous run but keeps the rows and columns. The table owns
            // what setItem gives it, so the cost of freeing belongs to each refill.
            table.clearContents();
            for (int row = 0; row < listed; ++row)
                for (int column = 0; column < columns; ++column)
                    table.setItem(row, column,
                                  new QTableWidgetItem(cells[static_cast<size_t>(row)][static_cast<size_t>(column)]));
            Paint(table);
        });
    };
    // At 0.25 the list may take a quarter of the table's time, for example 500 ms against 2 s.
    Report("settlement_list_vs_tablewidget", Ratio(5, fillList, fillTable), 0.25);
}
