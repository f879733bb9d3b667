/*
 * Compares report rows with PostgreSQL queries through one pattern: an Expected names the list
 * columns to read and a query that builds the same cells as text joined by '|'. The SampleMonth
 * fixture sets the period, moves the clock between searches and fills the period into the queries.
 * ExpectAgrees() then compares both sides as sorted lists of text, totals included where a query
 * for them exists. The tests switch a view through its modes or reports and repeat this for each.
 * One test walks the tree model itself, because the flat comparison does not show which row lies
 * under which.
 */
#include "reports/centre/CentreSettlementTab.h"
#include "reports/centre/RecordInsertOrderItem.h"
#include "reports/centre/ViewReportCenter.h"
#include "reports/company/CompanySettlementTab.h"
#include "reports/company/ViewReportReport.h"
#include "reports/rider/RiderSettlementTab.h"
#include "reports/rider/ViewReportRider.h"
#include "reports/shared/SharedSettlementTab.h"
#include "reports/shared/ViewReportCompany.h"

#include "platform/Clock.h"
#include "support/Office.h"
#include "support/TestWorkspace.h"

#include <algorithm>
#include <set>

// The four settlement views over the sample office's month, each figure against a query of its own over the same
// orders and ledgers.

namespace {

/// A cell as the operator reads it, without the thousands' separators.
QString Figure(const ReportCell& cell)
{
    // "12,000" becomes "12000", as PostgreSQL prints a number. Commas in names go too, so a query
    // that returned a name with a comma would not match.
    return QString(cell.text).remove(',');
}

/// The rows' cells at those columns, one text a row with the cells joined by '|', sorted.
std::vector<QString> Shown(const std::vector<RecordPtr>& rows, const std::vector<int>& columns)
{
    std::vector<QString> shown;
    for (const RecordPtr& row : rows) {
        QStringList cells;
        for (const int column : columns)
            cells << Figure(row->Cell(column));
        shown.push_back(cells.join('|'));
    }
    // Checked() sorts its rows with the same QString order, so neither the list's sorting nor the
    // database's collation matters. Duplicates stay, so a row shown twice is still a difference.
    std::ranges::sort(shown);
    return shown;
}

/// What a report must show: the columns compared, and a query giving those cells of each row (or of the totals)
/// joined by '|'. In a query, `?` stands for the period's first and its last day in turn, as yyyymmdd, and `:from`
/// and `:to` for one of them.
struct Expected
{
    const char* name;
    // The order of these columns must be the order in which the query joins its cells.
    std::vector<int> columns;
    QString rows;
    std::vector<int> totalColumns;
    // Left empty for a report whose totals are not compared; ExpectAgrees() then skips them.
    QString totals;
};

/// The sample office's month: the 31 days that end today, and the past orders and ledger rows in them.
class SampleMonth : public OfficeTest
{
protected:
    SampleMonth()
    {
        m_to = Sql("SELECT current_date").Value<QDate>().value();
        // Both ends count, so 30 days back gives 31 days: 1 to 31 January, for example.
        m_from = m_to.addDays(-30);
    }
    // Search() pushes the clock ahead of real time, 11 seconds a call, and the clock is shared. It
    // is put back so that later tests do not start in the future.
    ~SampleMonth() override { Clock::Set(QDateTime::currentDateTime()); }

    /// The query's rows for the period, sorted.
    std::vector<QString> Checked(QString query)
    {
        QString bound;
        // The turn passes with each '?', so a query must use them in pairs, first day before last.
        // With a period from 20260101 to 20260131, "BETWEEN ? AND ?" becomes "BETWEEN 20260101 AND
        // 20260131". A '?' inside a quoted text would be replaced too and would upset the turn.
        for (int i = 0, n = 0; i < query.size(); ++i)
            bound += query[i] == '?' ? QString::number(Day(n++ % 2 ? m_to : m_from)) : QString(query[i]);
        // The named forms serve a query that needs one bound alone, where a single '?' would shift
        // the turn of those after it. The replacement is plain text, so nothing else in a query
        // may begin with :from or :to.
        bound.replace(":from", QString::number(Day(m_from))).replace(":to", QString::number(Day(m_to)));
        std::vector<QString> rows = Sql(bound).Values<QString>();
        std::ranges::sort(rows);
        return rows;
    }
    /// Compares the list's rows, and its totals where the case has a query for them, with the case's queries.
    void ExpectAgrees(const ReportList& list, const Expected& expected)
    {
        SCOPED_TRACE(expected.name);
        const std::vector<QString> rows = Checked(expected.rows);
        // Without this, an empty report and a query that found nothing would agree and the case
        // would prove nothing.
        EXPECT_FALSE(rows.empty()) << "a month of business";
        EXPECT_EQ(Shown(list.Records(), expected.columns), rows);
        if (!expected.totals.isEmpty())
            EXPECT_EQ(Shown(list.Totals(), expected.totalColumns), Checked(expected.totals));
    }
    /// Runs a search once the rest of the last one is over.
    bool Search(CommandId query)
    {
        // The clock is moved instead of waiting, which lets one test run a search for each mode.
        Clock::Set(Clock::Now().addSecs(11));
        return Frame().Router().Run(query);
    }
    void SetPeriod(int start, int end, QDate from, QDate to)
    {
        Frame().Tab().Date(start).SetValue(from);
        Frame().Tab().Date(end).SetValue(to);
    }
    // The same form as ODate, so it compares directly with that column. Where a query needs a date
    // it casts the number to text first, because to_date() reads text.
    static int Day(QDate date) { return date.toString("yyyyMMdd").toInt(); }

    QDate m_from, m_to;
};

/// The orders of the period of the companies that a centre settlement names, and those their riders drove.
QString CentreOrders(const QString& companies)
{
    // The LEFT JOIN keeps orders without a rider. An order that meets both conditions, taken and
    // driven by the named companies, is still one row and counts once. The argument may be a list
    // of ids or a subquery, since it is placed inside IN (...) both times.
    return QString(" FROM tbOrder o LEFT JOIN tbRider r ON r.RiderID = o.RiderID WHERE o.ODate BETWEEN ? AND ? "
                   "AND (o.CoID IN (%1) OR r.RCoID IN (%1))")
        .arg(companies);
}

} // namespace

TEST_F(SampleMonth, TheCentreSettlementAgreesWithTheOrdersOfEachUnit)
{
    namespace Tab = CentreSettlementTab;
    namespace C = CentreColumn;
    auto& view = Frame().ShowView<CViewReportCenter>();
    SetPeriod(Tab::Start, Tab::End, m_from, m_to);
    // Builds the rows' query and the totals' query from the same order selection, so the two
    // cannot drift apart. Without reorders, states 7 and 8 are left out of both.
    const auto expected = [](const QString& companies, bool reorders) {
        const QString orders = CentreOrders(companies) + (reorders ? "" : " AND o.State NOT IN (7, 8)");
        return Expected{reorders ? "with 재접 and 부과" : "without",
                        {C::Number, C::Fare, C::Deposit},
                        "SELECT o.OrderID || '|' || o.Fare || '|' || o.Fee" + orders,
                        {C::Number, C::State, C::Fare, C::Deposit},
                        "SELECT '합계|' || count(*) || '건|' || sum(o.Fare) || '|' || sum(o.Fee)" + orders};
    };
    // The whole centre of company 1: the companies of its reach; and company 4 alone. Each with what their riders
    // drove for the others.
    const std::pair<int, QString> units[] = {
        {CViewReportCenter::kWholeCentre, "SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1"}, {4, "4"}};
    for (const auto& [unit, companies] : units) {
        SCOPED_TRACE(unit);
        ASSERT_TRUE(Frame().Tab().Combo(Tab::Company).SetValue(unit));
        ASSERT_TRUE(Search(Tab::Query));
        ExpectAgrees(view.List(), expected(companies, false));
        // The list is compared again without a new search, so the switch must refilter the orders
        // already shown.
        ASSERT_TRUE(Frame().Router().Run(Tab::WithReorders));
        ExpectAgrees(view.List(), expected(companies, true));
        // A second run takes the switch back, so the next unit starts without reorders, as its
        // first comparison expects.
        ASSERT_TRUE(Frame().Router().Run(Tab::WithReorders));
    }
}

namespace {

/// The orders of the period of the companies within company 1's reach, with the counts the shared reports show.
const QString kReachOrders = R"(
    FROM tbOrder o WHERE o.ODate BETWEEN ? AND ? AND o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1))";

/// 전체|완료|취소|문의|재접|취소율|개인|업소|법인|금액|수수료, of the orders that a query groups.
const QString kSales = R"(
    count(*) || '|' || count(*) FILTER (WHERE o.State = 4) || '|' || count(*) FILTER (WHERE o.State = 5) || '|' ||
    count(*) FILTER (WHERE o.State = 9) || '|' || count(*) FILTER (WHERE o.State = 7) || '|' ||
    count(*) FILTER (WHERE o.State = 5) * 100 / count(*) || '%|' ||
    count(*) FILTER (WHERE o.State = 4 AND o.CustomerKind = 0) || '|' ||
    count(*) FILTER (WHERE o.State = 4 AND o.CustomerKind = 1) || '|' ||
    count(*) FILTER (WHERE o.State = 4 AND o.CustomerKind = 2) || '|' ||
    coalesce(sum(o.Fare) FILTER (WHERE o.State = 4), 0) || '|' || coalesce(sum(o.Fee) FILTER (WHERE o.State = 4), 0))";
/// The same with the rate that a company's row of 일자별영업통계 shows: its cancelled among its ended orders.
const QString kEndedSales = QString(kSales).replace(
    "count(*) FILTER (WHERE o.State = 5) * 100 / count(*)",
    "coalesce(count(*) FILTER (WHERE o.State = 5) * 100 / nullif(count(*) FILTER (WHERE o.State IN (4, 5)), 0), 0)");

} // namespace

TEST_F(SampleMonth, TheSharedSettlementAgreesWithTheOrdersAndLedgersInEachMode)
{
    namespace Tab = SharedSettlementTab;
    using Mode = CViewReportCompany::Mode;
    // Both ends are included: range(0, 16) gives the 17 columns of the first case.
    const auto range = [](int from, int to) {
        std::vector<int> columns;
        for (int column = from; column <= to; ++column)
            columns.push_back(column);
        return columns;
    };
    // What a company paid its centre for orders, by the ledger's rows that name them.
    const QString centreFees = "(SELECT coalesce(-sum(m.Amount), 0) FROM tbCallMoney m JOIN tbOrder f ON f.OrderID = "
                               "m.OrderID WHERE m.Kind = 3 AND m.CoID = f.CoID AND f.CoID = o.CoID AND f.ODate %1)";
    // Takes the fees over the whole period for the company of the outer row, named c there. The
    // template's %1 is the condition on the day: the daily rows put "= o.ODate" in its place. The
    // sum is negated because payments are negative in the ledger, so -500 shows as 500.
    const QString companyFees = QString(centreFees).replace("o.CoID", "c.CoID").arg("BETWEEN ? AND ?");
    // The condition that ties the fees to one company is swapped for the whole reach, as the
    // totals need. The replaced text must match the template letter for letter, or replace()
    // leaves it as it was.
    const QString allFees =
        QString(centreFees)
            .replace("f.CoID = o.CoID", "f.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1)")
            .arg("BETWEEN ? AND ?");
    // The companies come in by a LEFT JOIN, so one without orders still has a row, with a null
    // order. count(*) would make that 1, count(o.OrderID) gives 0, and the CASE keeps the cancel
    // rate from dividing by it. The rate is whole-number division: 1 of 3 is 33%.
    const QString companySales =
        "count(o.OrderID) || '|' || count(*) FILTER (WHERE o.State = 4) || '|' || count(*) FILTER (WHERE o.State = 5) "
        "|| '|' || count(*) FILTER (WHERE o.State = 7) || '|' || CASE count(o.OrderID) WHEN 0 THEN 0 ELSE "
        "count(*) FILTER (WHERE o.State = 5) * 100 / count(o.OrderID) END || '%|' || "
        "count(*) FILTER (WHERE o.State = 4 AND o.CustomerKind = 0) || '|' || "
        "count(*) FILTER (WHERE o.State = 4 AND o.CustomerKind = 1) || '|' || "
        "count(*) FILTER (WHERE o.State = 4 AND o.CustomerKind = 2) || '|' || "
        "coalesce(sum(o.Fare) FILTER (WHERE o.State = 4), 0) || '|' || "
        "coalesce(sum(o.Fee) FILTER (WHERE o.State = 4), 0)";
    // Counts the finished orders driven by the company's own riders, whichever company took the
    // order. %1 is the figure wanted, and each use brings its own pair of period marks.
    const QString driven = "(SELECT %1 FROM tbOrder d JOIN tbRider r ON r.RiderID = d.RiderID WHERE d.State = 4 AND "
                           "d.ODate BETWEEN ? AND ? AND r.RCoID = c.CoID)";
    // Two cases need a JOIN inside kReachOrders, so they cut it at its first WHERE: "FROM tbOrder
    // o " stays on the left, the conditions go to the right. That works as long as the outer WHERE
    // comes before the one in the subquery. In the daily case the company rows hold the name and
    // 합계, while the day rows leave the name empty.
    const struct
    {
        Mode mode;
        Expected expected;
    } cases[] = {
        {Mode::Companies,
         {"회사별 정산",
          range(0, 16),
          "SELECT c.CoName || '|' || " + companySales + " || '|' || " + driven.arg("count(*)") + " || '|' || " +
              driven.arg("coalesce(sum(d.Fare), 0)") + " || '|' || " + driven.arg("coalesce(sum(d.Fee), 0)") +
              " || '|' || c.CallMoney || '|' || c.smsMoney || '|' || coalesce(va.Account, '') "
              "FROM vwCompanyReach v JOIN tbCompany c ON c.CoID = v.CoID "
              "LEFT JOIN tbVirtualAccount va ON va.CoID = c.CoID "
              "LEFT JOIN tbOrder o ON o.CoID = c.CoID AND o.ODate BETWEEN ? AND ? "
              "WHERE v.ViewerID = 1 GROUP BY c.CoID, va.Account",
          {0, 1, 2, 3, 4, 5, 9, 10, 14},
          "SELECT '합계|' || count(*) || '|' || count(*) FILTER (WHERE o.State = 4) || '|' || "
          "count(*) FILTER (WHERE o.State = 5) || '|' || count(*) FILTER (WHERE o.State = 7) || '||' || "
          "sum(o.Fare) FILTER (WHERE o.State = 4) || '|' || sum(o.Fee) FILTER (WHERE o.State = 4) || '|' || "
          "(SELECT sum(CallMoney) FROM tbCompany WHERE CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1))" +
              kReachOrders}},
        {Mode::Ingroup,
         {"내부공유 정산",
          range(0, 13),
          R"(SELECT to_char(d, 'YYYY-MM-DD') || '|' ||
                (SELECT sum(Amount) FROM tbCallMoney WHERE CoID = 1 AND WDate < d) || '|' ||
                (SELECT count(*) FROM tbOrder WHERE CoID = 1 AND State = 4 AND ODate = day) || '|' ||
                (SELECT coalesce(sum(Amount), 0) FROM tbCallMoney WHERE CoID = 1 AND Kind = 2 AND WDate::date = d)
                || '|' || (SELECT count(*) || '|' || coalesce(sum(o.Fee), 0) FROM tbOrder o JOIN tbRider r USING (RiderID)
                           WHERE o.CoID = 1 AND r.RCoID = 1 AND o.State = 4 AND o.ODate = day)
                || '|' || (SELECT count(*) || '|' || coalesce(sum(o.Fee), 0) FROM tbOrder o JOIN tbRider r USING (RiderID)
                           WHERE o.CoID <> 1 AND r.RCoID = 1 AND o.State = 4 AND o.ODate = day) || '|' ||
                (SELECT coalesce(sum(Amount) FILTER (WHERE Kind IN (0, 1)), 0) || '|' ||
                        coalesce(sum(Amount) FILTER (WHERE Kind = 6), 0) || '|' ||
                        coalesce(sum(Amount) FILTER (WHERE Kind = 5), 0) || '|' ||
                        coalesce(sum(Amount) FILTER (WHERE Kind NOT IN (0, 1, 2, 5, 6)), 0)
                 FROM tbCallMoney WHERE CoID = 1 AND WDate::date = d) || '|' ||
                (SELECT sum(Amount) FROM tbCallMoney WHERE CoID = 1 AND WDate < d + 1) || '|' ||
                (SELECT count(DISTINCT l.OrderID) FROM tbLogOrder l JOIN tbOrder o USING (OrderID)
                 WHERE o.CoID = 1 AND o.ODate = day AND l.OldState = 4 AND l.NewState <> 4)
            FROM (SELECT d::date AS d, to_char(d, 'YYYYMMDD')::integer AS day
                  FROM generate_series(to_date(?::text, 'YYYYMMDD'), to_date(?::text, 'YYYYMMDD'), interval '1 day') d)
                 days)",
          {},
          {}}},
        {Mode::Receptionists,
         {"접수자별 정산", range(0, 12),
          "SELECT c.CoName || '|' || o.UserID || '|' || " + kSales + kReachOrders.left(kReachOrders.indexOf("WHERE")) +
              "JOIN tbCompany c ON c.CoID = o.TakenByCoID " + kReachOrders.mid(kReachOrders.indexOf("WHERE")) +
              " GROUP BY c.CoID, o.UserID",
          range(0, 12), "SELECT '합 계||' || " + kSales + kReachOrders}},
        {Mode::DailySales,
         {"일자별영업통계", range(0, 14),
          // Each company's sums, then each of its days.
          "SELECT c.CoName || '|합계|' || " + kEndedSales + " || '|' || " + companyFees + " || '|' || " +
              "coalesce(sum(o.Fee) FILTER (WHERE o.State = 4), 0) + " + companyFees +
              kReachOrders.left(kReachOrders.indexOf("WHERE")) + "JOIN tbCompany c ON c.CoID = o.CoID " +
              kReachOrders.mid(kReachOrders.indexOf("WHERE")) +
              " GROUP BY c.CoID UNION ALL "
              "SELECT '|' || to_char(to_date(o.ODate::text, 'YYYYMMDD'), 'YYYY-MM-DD') || '|' || " +
              kSales + " || '|' || " + centreFees.arg("= o.ODate") + " || '|' || " +
              "coalesce(sum(o.Fee) FILTER (WHERE o.State = 4), 0) + " + centreFees.arg("= o.ODate") + kReachOrders +
              " GROUP BY o.CoID, o.ODate",
          range(0, 14),
          "SELECT '합계||' || " + kSales + " || '|' || " + allFees + " || '|' || " +
              "coalesce(sum(o.Fee) FILTER (WHERE o.State = 4), 0) + " + allFees + kReachOrders}},
    };
    auto& view = Frame().ShowView<CViewReportCompany>();
    SetPeriod(Tab::Start, Tab::End, m_from, m_to);
    // The daily case uses two cancel rates. Of 10 orders with 5 finished and 3 cancelled, a
    // company's row shows 3 * 100 / 8 = 37%, while its day rows and the total divide by all
    // orders, which gives 30%.
    for (const auto& [mode, expected] : cases) {
        view.ChooseMode(mode);
        ASSERT_TRUE(Search(Tab::Query));
        ExpectAgrees(view.List(), expected);
    }
}

namespace {

/// 0, 1, … n.
std::vector<int> Columns(int from, int to)
{
    // Both ends are included, so Columns(0, 13) gives 14 numbers; a start beyond the end gives
    // none.
    std::vector<int> columns;
    for (int column = from; column <= to; ++column)
        columns.push_back(column);
    return columns;
}

/// The call money of the companies within company 1's reach, kind by kind as the daily report's columns go:
/// 가상계좌, 입출금, 사용료, 수수료, 센타비, SMS, 재접비, 카바비, 기타.
const QString kMoneyByKind = R"(
    coalesce(sum(m.Amount) FILTER (WHERE m.Kind = 1), 0) || '|' || coalesce(sum(m.Amount) FILTER (WHERE m.Kind = 0), 0)
    || '|' || coalesce(sum(m.Amount) FILTER (WHERE m.Kind = 7), 0) || '|' ||
    coalesce(sum(m.Amount) FILTER (WHERE m.Kind = 2), 0) || '|' || coalesce(sum(m.Amount) FILTER (WHERE m.Kind = 3), 0)
    || '|' || coalesce(sum(m.Amount) FILTER (WHERE m.Kind = 8), 0) || '|' ||
    coalesce(sum(m.Amount) FILTER (WHERE m.Kind IN (5, 6)), 0) || '|' ||
    coalesce(sum(m.Amount) FILTER (WHERE m.Kind = 4), 0) || '|' ||
    coalesce(sum(m.Amount) FILTER (WHERE m.Kind NOT IN (0, 1, 2, 3, 4, 5, 6, 7, 8)), 0))";

} // namespace

TEST_F(SampleMonth, TheCompanySettlementAgreesWithTheOrdersAndLedgersInEachMode)
{
    namespace Tab = CompanySettlementTab;
    namespace C = OrderSearchColumn;
    using Mode = CViewReportReport::Mode;
    const QString ownOrders = " FROM tbOrder o LEFT JOIN tbRider r ON r.RiderID = o.RiderID "
                              "WHERE o.ODate BETWEEN ? AND ? AND (o.CoID = 1 OR r.RCoID = 1)";
    // WDate carries a time of day, so the upper bound is the midnight after the last day,
    // exclusive. Comparing with the last day itself would lose whatever moved on it after
    // midnight.
    const QString ownMoney = " FROM tbCallMoney m WHERE m.CoID = 1 AND m.WDate >= to_date(?::text, 'YYYYMMDD') "
                             "AND m.WDate < to_date(?::text, 'YYYYMMDD') + 1";
    // A company's calendar days with call money or completed orders, and what each moved.
    const QString days = R"(
        SELECT c.CoName || '|' || to_char(d, 'YYYY-MM-DD') || '|' ||
               (SELECT coalesce(sum(Amount), 0) FROM tbCallMoney WHERE CoID = c.CoID AND WDate < d) || '|' ||
               (SELECT %1 FROM tbCallMoney m WHERE m.CoID = c.CoID AND m.WDate::date = d) || '|' ||
               (SELECT count(*) FROM tbOrder WHERE CoID = c.CoID AND State = 4
                AND ODate = to_char(d, 'YYYYMMDD')::integer) || '|' ||
               (SELECT coalesce(sum(Amount), 0) FROM tbCallMoney WHERE CoID = c.CoID AND WDate < d + 1)
        FROM tbCompany c
        CROSS JOIN LATERAL (
            SELECT WDate::date AS d FROM tbCallMoney WHERE CoID = c.CoID
                AND WDate >= to_date(?::text, 'YYYYMMDD') AND WDate < to_date(?::text, 'YYYYMMDD') + 1
            UNION SELECT to_date(ODate::text, 'YYYYMMDD') FROM tbOrder WHERE CoID = c.CoID AND State = 4
                AND ODate BETWEEN ? AND ?) days
        WHERE c.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1))";
    // In the totals' query this follows a subquery with a period pair of its own. Each fragment
    // holds complete pairs, so joining them keeps first and last day in step.
    const QString reachMoney = " FROM tbCallMoney m WHERE m.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = "
                               "1) AND m.WDate >= to_date(?::text, 'YYYYMMDD') AND m.WDate < to_date(?::text, "
                               "'YYYYMMDD') + 1";
    // A rider's ledger from noon of the first day to noon of the day after the last.
    const QString ledger = "FROM tbTongjang t WHERE t.RiderID = r.RiderID AND t.tDate >= to_date(?::text, "
                           "'YYYYMMDD') + time '12:00' AND t.tDate < to_date(?::text, 'YYYYMMDD') + 1 + time '12:00'";
    // This and the ledger fragment begin at FROM, so they can follow a list of sums or stand in
    // EXISTS (SELECT FROM ...); PostgreSQL accepts an empty select list there.
    const QString orders = "FROM tbOrder o WHERE o.RiderID = r.RiderID AND o.ODate BETWEEN ? AND ?";
    // Gives columns 3 to 16 of the rider counts: seven order counts, four charges with their sign
    // turned, the opening balance, the deposits and the closing balance. The two balances have one
    // bound each and therefore use :from and :to. The opening stops at noon of the first day, the
    // closing at noon of the day after the last.
    const QString riderCounts = R"(
        (SELECT count(*) FILTER (WHERE o.State = 4 AND o.Cover = 0) || '|' ||
                count(*) FILTER (WHERE o.State = 5 AND o.Cover = 0) || '|' ||
                count(*) FILTER (WHERE o.State IN (4, 5) AND o.Cover = 0) || '|' ||
                count(*) FILTER (WHERE o.State = 4 AND o.Cover = 1) || '|' ||
                count(*) FILTER (WHERE o.State = 5 AND o.Cover = 1) || '|' ||
                count(*) FILTER (WHERE o.State IN (4, 5) AND o.Cover = 1) || '|' ||
                count(*) FILTER (WHERE o.State IN (4, 5)) )" +
                                orders + R"() || '|' ||
        (SELECT coalesce(-sum(t.Price) FILTER (WHERE t.Type = 2), 0) || '|' ||
                coalesce(-sum(t.Price) FILTER (WHERE t.Type = 10), 0) || '|' ||
                coalesce(-sum(t.Price) FILTER (WHERE t.Type = 7), 0) || '|' ||
                coalesce(-sum(t.Price) FILTER (WHERE t.Type = 8), 0) )" +
                                ledger + R"() || '|' ||
        (SELECT coalesce(sum(t.Price), 0) FROM tbTongjang t WHERE t.RiderID = r.RiderID
         AND t.tDate < to_date(:from::text, 'YYYYMMDD') + time '12:00') || '|' ||
        (SELECT coalesce(sum(t.Price) FILTER (WHERE t.Type IN (0, 1, 9)), 0) )" +
                                ledger + R"() || '|' ||
        (SELECT coalesce(sum(t.Price), 0) FROM tbTongjang t WHERE t.RiderID = r.RiderID
         AND t.tDate < to_date(:to::text, 'YYYYMMDD') + 1 + time '12:00'))";
    // The daily rows have 14 cells: company, day, opening balance, nine kinds of money, finished
    // orders and closing balance. Their days come from a UNION, which merges a day that has both
    // money and orders into one row. In the total, the opening is 0 and the last cell is what the
    // period moved, not a balance. The rider counts list just the riders with an ended order or a
    // ledger row in the period.
    const struct
    {
        Mode mode;
        Expected expected;
    } cases[] = {
        {Mode::Orders,
         {"접수 내역 조회",
          {C::Number, C::Fare, C::Deposit},
          "SELECT o.OrderID || '|' || o.Fare || '|' || o.Fee" + ownOrders,
          {C::State, C::Share, C::Fare, C::Deposit},
          "SELECT '합계|' || count(*) || '건|' || sum(o.Fare) || '|' || sum(o.Fee)" + ownOrders}},
        {Mode::Deposits,
         {"입금내역조회",
          {2, 3, 4},
          "SELECT m.Amount || '|' || m.Balance || '|' || m.Memo" + ownMoney,
          {0, 1, 2},
          "SELECT '합계|' || count(*) || '건|' || sum(m.Amount)" + ownMoney}},
        {Mode::DailyCallMoney,
         {"일자별 콜비 내역", Columns(0, 13), QString(days).arg(kMoneyByKind), Columns(0, 13),
          "SELECT '합계||0|' || " + kMoneyByKind +
              " || '|' || (SELECT count(*) FROM tbOrder WHERE State = 4 AND ODate "
              "BETWEEN ? AND ? AND CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1)) || '|' || "
              "coalesce(sum(m.Amount), 0)" +
              reachMoney}},
        {Mode::RiderCounts,
         {"기사건수 조회",
          Columns(0, 16),
          "SELECT c.CoName || '|' || r.RNum || '|' || r.RName || '|' || " + riderCounts +
              " FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID "
              "WHERE r.RCoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1) AND (EXISTS (SELECT " +
              orders + " AND o.State IN (4, 5)) OR EXISTS (SELECT " + ledger + "))",
          {},
          {}}},
    };
    auto& view = Frame().ShowView<CViewReportReport>();
    for (const auto& [mode, expected] : cases) {
        ASSERT_TRUE(view.ChooseMode(mode));
        // Set after the mode is chosen and again for each case, so the search runs on this period
        // whatever choosing a mode does to the date fields.
        SetPeriod(Tab::Start, Tab::End, m_from, m_to);
        ASSERT_TRUE(Search(Tab::Query));
        ExpectAgrees(view.List(), expected);
    }
}

// Companies are told apart by name here, both in the tree and in the queries, so the names in the
// sample office have to be distinct.
TEST_F(SampleMonth, TheDailyCallMoneyTreeFilesEachCompanysDaysUnderItWithTheLedgersTotal)
{
    namespace Tab = CompanySettlementTab;
    auto& view = Frame().ShowView<CViewReportReport>();
    ASSERT_TRUE(view.ChooseMode(CViewReportReport::Mode::DailyCallMoney));
    SetPeriod(Tab::Start, Tab::End, m_from, m_to);
    ASSERT_TRUE(Search(Tab::Query));

    // A company's first day heads its branch, and the rest of its days lie under it: no day of another company.
    const QAbstractItemModel& tree = *view.List().View().model();
    std::vector<QString> shown, companies;
    // The branch row is itself a day and not a heading, so its own date is collected along with
    // those of its children. A company with three days gives one branch and two children, and
    // three texts in the list.
    for (int top = 0; top < tree.rowCount(); ++top) {
        const QModelIndex branch = tree.index(top, 0);
        const QString company = branch.data().toString();
        companies.push_back(company);
        shown.push_back(company + " " + tree.index(top, 1).data().toString());
        for (int child = 0; child < tree.rowCount(branch); ++child) {
            EXPECT_EQ(tree.index(child, 0, branch).data().toString(), company);
            shown.push_back(company + " " + tree.index(child, 1, branch).data().toString());
        }
    }
    // A set drops repeats, so the sizes differ as soon as a company heads two branches.
    EXPECT_EQ(std::set<QString>(companies.begin(), companies.end()).size(), companies.size())
        << "one branch for each company";
    std::ranges::sort(shown);
    EXPECT_EQ(shown, Checked(R"(
        SELECT c.CoName || ' ' || to_char(d, 'YYYY-MM-DD') FROM tbCompany c
        CROSS JOIN LATERAL (
            SELECT WDate::date AS d FROM tbCallMoney WHERE CoID = c.CoID
                AND WDate >= to_date(?::text, 'YYYYMMDD') AND WDate < to_date(?::text, 'YYYYMMDD') + 1
            UNION SELECT to_date(ODate::text, 'YYYYMMDD') FROM tbOrder WHERE CoID = c.CoID AND State = 4
                AND ODate BETWEEN ? AND ?) days
        WHERE c.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1))"));
    EXPECT_GE(companies.size(), 8u);

    // The total moves what the ledger moved in the month, and each company's last day closes on its balance.
    const auto& total = view.List().Totals().at(0);
    // Column 13 of the total is the sum of the movements within the period, while the same column
    // of a day is the balance at its end.
    EXPECT_EQ(Figure(total->Cell(13)),
              Checked("SELECT sum(Amount) FROM tbCallMoney WHERE CoID IN (SELECT CoID FROM vwCompanyReach WHERE "
                      "ViewerID = 1) AND WDate >= to_date(?::text, 'YYYYMMDD') AND WDate < to_date(?::text, "
                      "'YYYYMMDD') + 1")
                  .front());
    for (int top = 0; top < tree.rowCount(); ++top) {
        const QModelIndex branch = tree.index(top, 0);
        const int days = tree.rowCount(branch);
        // The last child is the latest day; a company with a single day has no children, and its
        // branch row is that day.
        const QModelIndex last = days ? tree.index(days - 1, 13, branch) : tree.index(top, 13);
        // The expected balance sums the ledger from its beginning to the end of the period. A
        // company's last day may be earlier than that, yet the figures agree, because a later
        // movement would have given the company a later day.
        EXPECT_EQ(last.data().toString().remove(','),
                  Text("SELECT sum(Amount) FROM tbCallMoney m JOIN tbCompany c USING (CoID) WHERE c.CoName = ? AND "
                       "m.WDate < ?",
                       branch.data().toString(), m_to.addDays(1)))
            << branch.data().toString().toStdString();
    }
}

TEST_F(SampleMonth, TheRiderSettlementAgreesWithTheRidersOrdersAndLedgerOfAPastPeriod)
{
    namespace Tab = RiderSettlementTab;
    using Report = CViewReportRider::Report;
    // A past period: the balances of its days are not the balance now.
    m_to = m_to.addDays(-3);
    // The company has to be 1, which the next line makes sure of: the counts and details below are
    // searched and queried for company 1, the other reports for this rider.
    const int rider = 4;
    ASSERT_EQ(Number("SELECT RCoID FROM tbRider WHERE RiderID = ?", rider), 1);
    auto& view = Frame().ShowView<CViewReportRider>();
    Frame().Tab().Combo(Tab::RiderState).setCurrentIndex(3);
    Frame().Tab().Edit(Tab::Rider).setText(Text("SELECT RNum FROM tbRider WHERE RiderID = ?", rider));
    ASSERT_TRUE(Frame().Router().Run(Tab::FindRider));
    ASSERT_EQ(view.Finder().RowCount(), 1);
    view.Finder().SelectRow(0);
    Frame().Tab().Combo(Tab::Company).setCurrentIndex(Frame().Tab().Combo(Tab::Company).findData(1));
    // Uses the shortened period of 28 days. Checked() reads the same two members when it fills in
    // the queries, so m_to had to change before either of them.
    SetPeriod(Tab::Start, Tab::End, m_from, m_to);

    const QString his = QString(" FROM tbOrder o WHERE o.RiderID = %1 AND o.ODate BETWEEN ? AND ?").arg(rider);
    // The sales and month reports count finished orders alone, while the order report lists every
    // state.
    const QString finished = his + " AND o.State = 4";
    // The ledger's days run from noon to noon.
    const QString period = " t.tDate >= to_date(?::text, 'YYYYMMDD') + time '12:00' AND t.tDate < to_date(?::text, "
                           "'YYYYMMDD') + 1 + time '12:00'";
    // The rider's id goes in before the period is appended; the period's marks are left for
    // Checked() to fill.
    const QString hisLedger = QString(" FROM tbTongjang t WHERE t.RiderID = %1 AND").arg(rider) + period;
    const QString companyLedger = " FROM tbTongjang t JOIN tbRider r USING (RiderID) WHERE r.RCoID = 1 AND" + period;
    // Two reports show a balance beside each movement: the ledger the one before it, so its query
    // sums rows with an earlier time, and the details the one after it, so theirs includes the row
    // itself. Both rely on a rider's rows having different times. Subtracting 12 hours files a row
    // under its ledger day: 11:00 on the 5th becomes 23:00 on the 4th. ODate / 100 cuts the day
    // off, so 20261103 becomes 202611.
    const struct
    {
        Report report;
        Expected expected;
    } cases[] = {
        {Report::Orders, {"기사 오더", {0, 6, 7}, "SELECT o.OrderID || '|' || o.Fare || '|' || o.Fee" + his, {}, {}}},
        {Report::Sales,
         {"기사 매출",
          {0, 1, 2, 3},
          "SELECT to_char(to_date(o.ODate::text, 'YYYYMMDD'), 'YYYY/MM/DD') || '|' || count(*) || '|' || sum(o.Fare) "
          "|| '|' || sum(o.Fee)" +
              finished + " GROUP BY o.ODate",
          {0, 1, 2, 3},
          "SELECT '합  계|' || count(*) || '|' || sum(o.Fare) || '|' || sum(o.Fee)" + finished}},
        {Report::Ledger,
         {"기사 입금",
          {0, 2, 6},
          "SELECT to_char(t.tDate, 'YYYY/MM/DD HH24:MI') || '|' || t.Price || '|' || "
          "(SELECT sum(e.Price) FROM tbTongjang e WHERE e.RiderID = t.RiderID AND e.tDate < t.tDate)" +
              hisLedger,
          {0, 2},
          "SELECT '합     계|' || sum(t.Price)" + hisLedger}},
        // Each day closes on what the ledger held at its end.
        {Report::Balances,
         {"일별 잔액",
          Columns(0, 7),
          "SELECT to_char(t.Day, 'YYYY-MM-DD') || '|' || "
          "coalesce(sum(t.Price) FILTER (WHERE t.Price > 0 AND t.Type NOT IN (2, 4, 6)), 0) || '|' || "
          "coalesce(sum(t.Price) FILTER (WHERE t.Type = 6), 0) || '|' || "
          "coalesce(sum(t.Price) FILTER (WHERE t.Type = 4), 0) || '|' || "
          "coalesce(sum(t.Price) FILTER (WHERE t.Price < 0 AND t.Type NOT IN (2, 4, 6)), 0) || '|' || "
          "coalesce(sum(t.Price) FILTER (WHERE t.Type = 2), 0) || '|' || sum(t.Price) || '|' || "
          "(SELECT sum(e.Price) FROM tbTongjang e WHERE e.RiderID = t.RiderID AND e.tDate < t.Day + 1 + time '12:00') "
          "FROM (SELECT t.*, (t.tDate - interval '12 hours')::date AS Day" +
              hisLedger + ") t GROUP BY t.Day, t.RiderID",
          {},
          {}}},
        {Report::Counts,
         {"기사 건수",
          {0, 2, 5, 6, 7, 8},
          "SELECT r.RNum || '|' || (SELECT count(DISTINCT o.ODate) FROM tbOrder o WHERE o.RiderID = r.RiderID AND "
          "o.State = 4 AND o.ODate BETWEEN ? AND ?) || '|' || (SELECT coalesce(sum(t.Price), 0) FROM tbTongjang t "
          "WHERE t.RiderID = r.RiderID AND t.tDate < to_date(:from::text, 'YYYYMMDD') + time '12:00') || '|' || r.MISU "
          "|| '|' || (SELECT count(*) FILTER (WHERE o.State = 4) || '|' || count(*) FILTER (WHERE o.State = 5) "
          "FROM tbOrder o WHERE o.RiderID = r.RiderID AND o.ODate BETWEEN ? AND ?) FROM tbRider r WHERE r.RCoID = 1",
          {},
          {}}},
        {Report::Details,
         {"기사 입출금 상세",
          {1, 3, 4, 5},
          "SELECT r.RNum || '|' || greatest(t.Price, 0) || '|' || greatest(-t.Price, 0) || '|' || "
          "(SELECT sum(e.Price) FROM tbTongjang e WHERE e.RiderID = t.RiderID AND e.tDate <= t.tDate)" +
              companyLedger,
          {0, 1, 3, 4, 5},
          "SELECT '합  계|' || count(*) || ' 건|' || coalesce(sum(t.Price) FILTER (WHERE t.Price > 0), 0) || '|' || "
          "coalesce(-sum(t.Price) FILTER (WHERE t.Price < 0), 0) || '|' || sum(t.Price)" +
              companyLedger}},
        {Report::Months,
         {"월별 매출",
          {0, 1, 2, 3},
          "SELECT o.ODate / 100 || '|' || count(*) || '|' || sum(o.Fare) || '|' || sum(o.Fare - o.Fee)" + finished +
              " GROUP BY o.ODate / 100",
          {0, 1, 2, 3},
          "SELECT '합  계|' || count(*) || '|' || sum(o.Fare) || '|' || sum(o.Fare - o.Fee)" + finished}},
    };
    for (const auto& [report, expected] : cases) {
        view.ShowReport(report);
        ASSERT_TRUE(Search(Tab::Query));
        // Each report has a list of its own, so the one just searched has to be asked for by name.
        ExpectAgrees(view.List(report), expected);
    }
}
