/*
 * Checks the shared settlement screen by asking the database the same questions in plain SQL and
 * comparing the answers with the cells, totals and tree that it shows. Most cases go one way: the
 * fixture fixes a period, Show opens a mode on it, Search fills the list, and Reach counts or sums
 * the same orders independently. The period is shared state, so a test that changes it after Show
 * must also move the date pickers. Two cases leave the screen aside: one feeds hand-made days to
 * the grouping and rate code, the other calls the stored procedures directly under different
 * users.
 */
#include "reports/shared/SharedSettlementRows.h"
#include "reports/shared/SharedSettlementTab.h"
#include "reports/shared/ViewReportCompany.h"

#include "OutsideCompany.h"
#include "controls/workspace/CommonCommands.h"
#include "platform/Clock.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

namespace {

namespace Tab = SharedSettlementTab;
using Mode = CViewReportCompany::Mode;

/// The orders of the period of the companies within company 1's reach.
const QString kReachOrders = " FROM tbOrder o WHERE o.ODate BETWEEN ? AND ? AND o.CoID IN "
                             "(SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1)";

// Reads the number that the cell sorts by, not its formatted text, so "40,000" needs no parsing. A
// cell without a sort key gives -1, which keeps a missing number from passing as an expected 0.
qint64 ValueOf(const ReportCell& cell)
{
    return static_cast<qint64>(cell.sortKey.value_or(-1));
}

// Compares cache keys, not pixels: they match only when both icons share the same data, so
// SharedSettlementIcon has to hand out the same icon on every call. The null test comes first
// because two null icons would have equal keys and count as a match.
bool Shows(const ReportCell& cell, SharedRowIcon icon)
{
    return !cell.icon.isNull() && cell.icon.cacheKey() == SharedSettlementIcon(icon).cacheKey();
}

/// A total drawn as any row of the list: the standard shading, in the list's own font.
void ExpectStandardLook(const ReportRecord& row)
{
    // Two neighbouring positions are tried because shading may differ between even and odd rows; a
    // total with one fixed colour could agree with the standard at one of them by chance.
    for (const int position : {0, 1}) {
        const ReportCell cell = row.Cell(0);
        ItemMetrics drawn, standard;
        row.GetItemMetrics({position, 0, cell}, drawn);
        RowMetricsStandard({position, 0, cell}, standard);
        EXPECT_EQ(drawn.background, standard.background) << position;
        EXPECT_EQ(drawn.text, standard.text) << position;
        EXPECT_FALSE(drawn.bold) << position;
    }
}

// Holds the period and the steps that the screen tests share. Each test starts with the outside
// company already in the database, so a result that strays beyond company 1's reach has something
// to pick up.
class SharedSettlementScreens : public OfficeTest
{
protected:
    SharedSettlementScreens()
    {
        AddOutsideCompany(*this);
        // Today is taken from the database, not from the desk's clock, so the period lines up with
        // rows dated by current_date. Thirty days back gives 31 days, as both ends count.
        m_to = Sql("SELECT current_date").Value<QDate>().value();
        m_from = m_to.addDays(-30);
    }
    // Opens the view and copies the current period into the pickers, then chooses the mode. It
    // does not search: a test calls Search itself, and must change m_from and m_to beforehand if
    // it wants another period from the start.
    CViewReportCompany& Show(Mode mode)
    {
        auto& view = Frame().ShowView<CViewReportCompany>();
        Frame().Tab().Date(Tab::Start).SetValue(m_from);
        Frame().Tab().Date(Tab::End).SetValue(m_to);
        view.ChooseMode(mode);
        return view;
    }
    // True means that the command ran, not that rows arrived: a search refused for too long a
    // period returns true as well, so such a test looks at the message boxes.
    bool Search() { return Frame().Router().Run(Tab::Query); }
    // Joins the select list, the reach's orders and an extra condition into one query. The
    // condition must begin with " AND" and carry no placeholder of its own, since only the two
    // dates are bound.
    int Reach(const QString& select, const QString& where = {})
    {
        return Number(select + kReachOrders + where, Day(m_from), Day(m_to));
    }
    // Gives the whole-number form in which ODate is stored: 1 December 2026 becomes 20261201. Such
    // numbers sort and compare like dates, but can't be subtracted to count days.
    static int Day(QDate date) { return date.toString("yyyyMMdd").toInt(); }

    // First and last day, both included. Reach reads them at each call, while the pickers take
    // them only in Show.
    QDate m_from, m_to;
};

} // namespace

TEST_F(SharedSettlementScreens, PerCompanyAgreesWithTheOrdersAndLedgersWithItsTotalFixedFirst)
{
    auto& view = Show(Mode::Companies);
    ASSERT_TRUE(Search());
    ReportList& list = view.List();
    // One row for each company of the reach, and no blank one.
    EXPECT_EQ(list.RowCount(), Number("SELECT count(*) FROM vwCompanyReach WHERE ViewerID = 1"));
    // The first row must name a company; the total is kept apart in Totals and takes no place
    // among the rows.
    EXPECT_NE(list.At(0)->Cell(0).text, "");
    const int row4 = RowOf(list, 0, "온고을대리");
    ASSERT_GE(row4, 0);
    const auto company4 = list.At(row4);
    EXPECT_EQ(ValueOf(company4->Cell(1)), Reach("SELECT count(*)", " AND o.CoID = 4"));
    EXPECT_EQ(ValueOf(company4->Cell(2)), Reach("SELECT count(*)", " AND o.CoID = 4 AND o.State = 4"));
    EXPECT_EQ(ValueOf(company4->Cell(9)), Reach("SELECT sum(o.Fare)", " AND o.CoID = 4 AND o.State = 4"));
    // Counts completed orders by the rider's company, whoever took the order. Reach filters on the
    // order's company, so it can't supply this number.
    EXPECT_EQ(ValueOf(company4->Cell(11)),
              Number("SELECT count(*) FROM tbOrder o JOIN tbRider r ON r.RiderID = o.RiderID "
                     "WHERE o.State = 4 AND o.ODate BETWEEN ? AND ? AND r.RCoID = 4",
                     Day(m_from), Day(m_to)));
    // The balance is the company's present one, not a sum over the period.
    EXPECT_EQ(ValueOf(company4->Cell(14)), Number("SELECT CallMoney FROM tbCompany WHERE CoID = 4"));
    EXPECT_EQ(company4->Cell(16).text, Text("SELECT Account FROM tbVirtualAccount WHERE CoID = 4"));
    // Multiplying by 100 before the whole-number division keeps the percent: 1 of 3 gives 100 / 3
    // = 33, while 1 / 3 first would give 0. Company 4 needs at least one order in the period, or
    // the query divides by zero.
    EXPECT_EQ(
        company4->Cell(5).text,
        QString("%1%").arg(Reach("SELECT count(*) FILTER (WHERE o.State = 5) * 100 / count(*)", " AND o.CoID = 4")))
        << "the server's rate, cut down to the whole percent";
    EXPECT_TRUE(Shows(company4->Cell(0), SharedRowIcon::Row));

    const auto totals = list.Totals();
    ASSERT_EQ(totals.size(), 1u);
    // The cast gives null for any other kind of record, so the assertion has to test the pointer
    // before it calls IsTotal.
    const auto total = std::dynamic_pointer_cast<CRecordReportComapny>(totals[0]);
    ASSERT_TRUE(total && total->IsTotal());
    EXPECT_EQ(total->Cell(0).text, "합계");
    EXPECT_TRUE(Shows(total->Cell(0), SharedRowIcon::Total));
    ExpectStandardLook(*total);
    const int all = Reach("SELECT count(*)");
    EXPECT_EQ(ValueOf(total->Cell(1)), all);
    EXPECT_EQ(total->Cell(5).text, "") << "the total shows no cancel rate";
    EXPECT_EQ(ValueOf(total->Cell(10)), Reach("SELECT sum(o.Fee)", " AND o.State = 4"));
    EXPECT_EQ(ValueOf(total->Cell(14)),
              Number("SELECT sum(CallMoney) FROM tbCompany WHERE CoID IN (SELECT CoID FROM vwCompanyReach "
                     "WHERE ViewerID = 1)"));

    // Counts sort by value, not by text ("10" after "9").
    list.SortBy(1, Qt::DescendingOrder);
    std::vector<qint64> counts;
    for (int i = 0; i < list.RowCount(); ++i)
        counts.push_back(ValueOf(list.At(i)->Cell(1)));
    // Walking the counts backwards turns descending into ascending. Equal neighbours are allowed,
    // so companies with the same count may stand in either order.
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));
    Inspect(Frame().Window(), "shared-settlement-companies");

    // Has to come before the export, whose password check it answers.
    PassNextPasswordCheck();
    ASSERT_TRUE(Frame().Router().Run(ViewCommand::ExportExcel));
    const auto rows = TakeExportedRows();
    ASSERT_GE(rows.size(), 2u);
    // The total is exported directly under the headings, ahead of the companies. Only the
    // beginnings of the lines are compared, so further columns can change without failing here.
    EXPECT_TRUE(rows[0].startsWith("@'회사명'|'전체건수'|'완료건'")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith(QString("@'합계'|%1|").arg(all))) << rows[1].toStdString();
    EXPECT_EQ(Text("SELECT Title FROM tbLogExcell ORDER BY WDate DESC LIMIT 1"), "공유정산-회사별 정산 조회");
}

// Follows company 1's balance through the period, checking each day twice: against its own
// movements and against the ledger.
TEST_F(SharedSettlementScreens, InternalShareRunsEachDayFromTheLedgersBalances)
{
    auto& view = Show(Mode::Ingroup);
    ASSERT_TRUE(Search());
    ReportList& list = view.List();
    // Every calendar day has a row, even one without movement: 30 days apart makes 31 rows.
    ASSERT_EQ(list.RowCount(), m_from.daysTo(m_to) + 1);
    EXPECT_TRUE(list.Totals().empty());
    EXPECT_TRUE(Shows(list.At(0)->Cell(0), SharedRowIcon::Row));
    // The opening balance is the sum of all ledger rows before the first day; coalesce turns an
    // empty ledger into 0 instead of null.
    qint64 closing = Number("SELECT coalesce(sum(Amount), 0) FROM tbCallMoney WHERE CoID = 1 AND WDate < ?", m_from);
    for (int i = 0; i < list.RowCount(); ++i) {
        const auto day = list.At(i);
        const QDate date = QDate::fromString(day->Cell(0).text, "yyyy-MM-dd");
        EXPECT_EQ(ValueOf(day->Cell(1)), closing) << "the day opens on the day before's close";
        qint64 moved = 0;
        // These cells are the amounts that move the balance. Cell 2 is left out because it counts
        // orders and isn't money.
        for (int cell : {3, 8, 9, 10, 11})
            moved += ValueOf(day->Cell(cell));
        // Carried into the next round, where it must equal that day's opening balance.
        closing = ValueOf(day->Cell(12));
        EXPECT_EQ(ValueOf(day->Cell(1)) + moved, closing) << day->Cell(0).text.toStdString();
        // The bound is the start of the following day, so that entries at any hour of this day are
        // included.
        EXPECT_EQ(closing, Number("SELECT coalesce(sum(Amount), 0) FROM tbCallMoney WHERE CoID = 1 AND WDate < ?",
                                  date.addDays(1)));
        EXPECT_EQ(ValueOf(day->Cell(2)),
                  Number("SELECT count(*) FROM tbOrder WHERE CoID = 1 AND State = 4 AND ODate = ?", Day(date)));
    }
    // Holds because the period ends today: the last close has to meet the balance stored with the
    // company.
    EXPECT_EQ(closing, Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1"));
}

TEST_F(SharedSettlementScreens, PerReceptionistTotalsOneCancelledInThreeAsAThird)
{
    // A quiet day long ago with three orders of one receptionist, one of them cancelled.
    const QDate quiet = m_to.addDays(-200);
    for (const int state : {4, 5, 4})
        Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, ODate, State, Fare, Fee) "
            "VALUES (4, 10002, 4, 'trainee', 4, ?, ?, 20000, 3000)",
            Day(quiet), state);
    // Set before Show, which copies them into the pickers.
    m_from = m_to = quiet;
    auto& view = Show(Mode::Receptionists);
    ASSERT_TRUE(Search());
    ReportList& list = view.List();
    ASSERT_EQ(list.RowCount(), 1);
    // Three orders, two completed and one cancelled: 1 * 100 / 3 is cut to 33%. Money counts
    // completed orders only, so the fares are 2 * 20,000 and the fees 2 * 3,000.
    EXPECT_EQ(RowTexts(list, 0), (std::vector<QString>{"온고을대리", "trainee", "3", "2", "1", "0", "0", "33%", "2",
                                                       "0", "0", "40,000", "6,000"}));
    const auto total = std::dynamic_pointer_cast<CRecordReportUsers>(list.Totals().at(0));
    ASSERT_TRUE(total && total->IsTotal());
    EXPECT_EQ(total->Cell(0).text, "합 계");
    EXPECT_EQ(total->Cell(7).text, "33%");
    EXPECT_EQ(ValueOf(total->Cell(2)), 3);
    EXPECT_TRUE(Shows(total->Cell(0), SharedRowIcon::Total));
    EXPECT_TRUE(Shows(list.At(0)->Cell(0), SharedRowIcon::Row));
    ExpectStandardLook(*total);

    // The day before: 2 cancelled in 3 is 66% in the row, and the two days' 3 in 8 are 37% in the total.
    const std::pair<QString, int> dayBefore[] = {
        {"manager", 5}, {"manager", 5}, {"manager", 4}, {"admin", 4}, {"admin", 4}};
    for (const auto& [user, state] : dayBefore)
        Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, ODate, State, Fare, Fee) "
            "VALUES (4, 10002, 4, ?, 4, ?, ?, 20000, 3000)",
            user, Day(quiet.addDays(-1)), state);
    // Only the start moves, which makes the period two days. m_from keeps its old value, since
    // nothing calls Reach before both are set again.
    Frame().Tab().Date(Tab::Start).SetValue(quiet.addDays(-1));
    // The clock is moved on so that the search isn't held up by the rest required after the
    // previous one, then put back to real time.
    Clock::Set(Clock::Now().addSecs(3));
    ASSERT_TRUE(Search());
    Clock::Set(QDateTime::currentDateTime());
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(RowTexts(list, 1), (std::vector<QString>{"온고을대리", "manager", "3", "1", "2", "0", "0", "66%", "1",
                                                       "0", "0", "20,000", "3,000"}));
    // The total's rate comes from the summed counts, not from the rows' rates: averaging 33%, 66%
    // and 0% would give 33%.
    EXPECT_EQ(list.Totals().at(0)->Cell(7).text, "37%");
    Inspect(Frame().Window(), "shared-settlement-receptionists");

    // The month: every receptionist's orders add up to the reach's.
    m_to = Sql("SELECT current_date").Value<QDate>().value();
    // Show isn't called again, so the pickers are set by hand along with the fields.
    m_from = m_to.addDays(-30);
    Frame().Tab().Date(Tab::Start).SetValue(m_from);
    Frame().Tab().Date(Tab::End).SetValue(m_to);
    // Seven seconds, not three: the previous search ran with the clock already three ahead, and
    // another three from real time would land at nearly the same moment.
    Clock::Set(Clock::Now().addSecs(7));
    ASSERT_TRUE(Search());
    Clock::Set(QDateTime::currentDateTime());
    EXPECT_EQ(ValueOf(list.Totals().at(0)->Cell(2)), Reach("SELECT count(*)"));
    EXPECT_EQ(ValueOf(list.Totals().at(0)->Cell(11)), Reach("SELECT sum(o.Fare)", " AND o.State = 4"));
    // A row stands for a pair of company and user, so one user name in two companies makes two
    // rows.
    EXPECT_EQ(list.RowCount(), Reach("SELECT count(DISTINCT (o.TakenByCoID, o.UserID))"));
}

TEST_F(SharedSettlementScreens, PerReceptionistCountsTheReachsOrdersUnderTheCompanyOfWhoeverTookThem)
{
    // A receptionist of the outside company took an order for company 4, and one of company 4's took an order for
    // the outside company: only the first is the reach's, and it stands under the company of whoever took it.
    const QDate quiet = m_to.addDays(-250);
    Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, ODate, State, Fare, Fee) "
        "VALUES (4, 10002, 4, 'outsider', ?, ?, 4, 20000, 3000), (?, 10003, ?, 'manager', 4, ?, 4, 20000, 3000)",
        kOutsideCompany, Day(quiet), kOutsideCompany, kOutsideCompany, Day(quiet));
    m_from = m_to = quiet;
    auto& view = Show(Mode::Receptionists);
    ASSERT_TRUE(Search());
    // A single row settles both questions: filtering by the company that took the order would show
    // the manager's order instead of this one.
    ASSERT_EQ(view.List().RowCount(), 1);
    EXPECT_EQ(RowTexts(view.List(), 0), (std::vector<QString>{"바깥대리", "outsider", "1", "1", "0", "0", "0", "0%",
                                                              "1", "0", "0", "20,000", "3,000"}));
}

TEST_F(SharedSettlementScreens, DailySalesKeepEachCompanysDaysUnderItWithTheGrandTotalFixed)
{
    auto& view = Show(Mode::DailySales);
    ASSERT_TRUE(Search());
    ReportList& list = view.List();
    Inspect(Frame().Window(), "shared-settlement-daily-sales");

    // Counts the day rows under each company, to be compared later with the days on which it has
    // orders.
    std::map<int, int> daysOf;
    int companies = 0;
    // Guards the rate check below. If every company's orders had all ended, a rate over all orders
    // would give the same percent and a wrong divisor would go unnoticed.
    bool endedDiffer = false;
    for (const auto& row : list.Records<DailyCompanyReport>()) {
        EXPECT_GE(list.PositionOf(row), 0) << "every day is unfolded";
        if (row->RowKind() == DailyCompanyReport::Kind::Company) {
            ++companies;
            const QString where = QString(" AND o.CoID = %1").arg(row->CompanyId());
            EXPECT_EQ(row->Cell(1).text, "합계");
            EXPECT_EQ(ValueOf(row->Cell(2)), Reach("SELECT count(*)", where));
            EXPECT_EQ(ValueOf(row->Cell(12)), Reach("SELECT coalesce(sum(o.Fee), 0)", where + " AND o.State = 4"));
            // 취소율: the cancelled among the ended orders, 취소 ÷ (취소 + 완료), cut down to the whole percent.
            const qint64 completed = ValueOf(row->Cell(3)), cancelled = ValueOf(row->Cell(4));
            // The test for zero also avoids dividing by zero for a company whose orders are
            // neither completed nor cancelled.
            EXPECT_EQ(row->Cell(7).text,
                      QString("%1%").arg(cancelled > 0 ? cancelled * 100 / (cancelled + completed) : 0));
            endedDiffer = endedDiffer || completed + cancelled != ValueOf(row->Cell(2));
        } else {
            ASSERT_EQ(row->RowKind(), DailyCompanyReport::Kind::Day);
            ++daysOf[row->CompanyId()];
        }
    }
    // Companies without orders in the period have no branch here, unlike in the per-company mode,
    // which lists the whole reach.
    EXPECT_EQ(companies, Reach("SELECT count(DISTINCT o.CoID)"));
    EXPECT_TRUE(endedDiffer) << "a company with orders neither completed nor cancelled";
    EXPECT_EQ(daysOf[4], Reach("SELECT count(DISTINCT o.ODate)", " AND o.CoID = 4"));

    // The tree as the operator unfolds it: the companies at the top, and under each exactly its own days.
    const QAbstractItemModel& tree = *list.View().model();
    ASSERT_EQ(tree.rowCount(), companies);
    for (int i = 0; i < tree.rowCount(); ++i) {
        const QModelIndex branch = tree.index(i, 0);
        const QString company = branch.data().toString();
        QStringList shown;
        for (int d = 0; d < tree.rowCount(branch); ++d) {
            // A day leaves the company column empty, as the branch above it already names the
            // company.
            EXPECT_EQ(tree.index(d, 0, branch).data().toString(), "") << company.toStdString();
            // Builds "2026-12-01 3", the date and its order count, in the same form that the query
            // below joins with commas. Comparing the joined strings checks the dates, counts and
            // order of the days at once.
            shown << tree.index(d, 1, branch).data().toString() + " " + tree.index(d, 2, branch).data().toString();
            EXPECT_EQ(tree.rowCount(tree.index(d, 0, branch)), 0);
        }
        // The placeholders fill in the order of the text: the two dates inside kReachOrders, then
        // the company's name.
        const QString days = Text("SELECT string_agg(to_char(to_date(o.ODate::text, 'YYYYMMDD'), 'YYYY-MM-DD') || ' ' "
                                  "|| n, ',' ORDER BY o.ODate) FROM (SELECT o.ODate, count(*) AS n" +
                                      kReachOrders +
                                      " AND o.CoID = (SELECT CoID FROM tbCompany WHERE CoName = ?) "
                                      "GROUP BY o.ODate) o",
                                  Day(m_from), Day(m_to), company);
        EXPECT_EQ(shown.join(','), days) << company.toStdString();
    }

    const auto total = std::dynamic_pointer_cast<DailyCompanyReport>(list.Totals().at(0));
    ASSERT_TRUE(total);
    EXPECT_EQ(total->RowKind(), DailyCompanyReport::Kind::GrandTotal);
    EXPECT_EQ(ValueOf(total->Cell(2)), Reach("SELECT count(*)"));
    // 센타비: what the companies paid their centre for the month's orders, by the ledger.
    const qint64 centreFees = Number("SELECT -sum(m.Amount) FROM tbCallMoney m JOIN tbOrder o ON o.OrderID = m.OrderID "
                                     "WHERE m.Kind = 3 AND m.CoID = o.CoID AND o.ODate BETWEEN ? AND ?",
                                     Day(m_from), Day(m_to));
    EXPECT_EQ(ValueOf(total->Cell(13)), centreFees);
    EXPECT_EQ(ValueOf(total->Cell(14)), ValueOf(total->Cell(12)) + centreFees);
    ItemMetrics metrics;
    total->GetItemMetrics({0, 0, total->Cell(0)}, metrics);
    // The grand total stands out in bold, unlike the totals of the per-company and
    // per-receptionist modes, which look like ordinary rows.
    EXPECT_TRUE(metrics.bold);
}

TEST_F(SharedSettlementScreens, TheGateRefusesMoreThanAYearBeforeLoggingOrResting)
{
    // 366 days back makes 367 days with both ends counted, one more than allowed.
    m_from = m_to.addDays(-366);
    auto& view = Show(Mode::DailySales);
    const int searches = Number("SELECT count(*) FROM tbLogSearch");
    EXPECT_TRUE(Search());
    EXPECT_THAT(TakeBoxes(), ElementsAre("최대 366일까지 조회할 수 있습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogSearch"), searches) << "a refused search is not logged";
    EXPECT_TRUE(view.List().Totals().empty());

    // A year at once passes, at the desk and on the server, without waiting out a rest.
    Frame().Tab().Date(Tab::Start).SetValue(m_to.addDays(-365));
    // Searches again at once without touching the clock, which works only because the refused
    // search started no rest.
    ASSERT_TRUE(Search());
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(view.List().Totals().size(), 1u);
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogSearch"), searches + 1);
}

// Needs neither screen nor database: grouping and rates are worked out from values made here.
TEST(DailySales, GroupsEachCompanysDaysByItsIdWhereverTheyCome)
{
    // Fills only the three values that the rates depend on; the others stay zero.
    const auto day = [](int company, int date, qint64 total, qint64 completed, qint64 cancelled) {
        CompanySalesDay d{company, QString("회사%1").arg(company), date, {}};
        d.values[Sales::Total] = total;
        d.values[Sales::Completed] = completed;
        d.values[Sales::Cancelled] = cancelled;
        return d;
    };
    // Company 4's third day comes after company 7's.
    const std::vector<CompanySalesDay> days{day(4, 20261201, 3, 1, 1), day(4, 20261202, 2, 1, 0),
                                            day(7, 20261201, 5, 0, 5), day(4, 20261203, 1, 0, 0),
                                            day(9, 20261201, 4, 4, 0)};
    // Days are gathered by company id, not by runs of neighbours, or company 4 would come out as
    // two groups and make four in all.
    const auto groups = GroupByCompany(days);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].companyId, 4);
    EXPECT_EQ(groups[0].days.size(), 3u);
    EXPECT_EQ(groups[0].days.back().day, 20261203);
    EXPECT_EQ(groups[1].companyId, 7);
    EXPECT_EQ(groups[2].companyId, 9);

    // A company's row counts its cancelled among its ended orders, cut down; the grand total among all orders.
    const struct
    {
        DailyCompanyReport::Kind kind;
        std::vector<CompanySalesDay> days;
        QString rate;
    } rates[] = {
        {DailyCompanyReport::Kind::Company, groups[0].days, "33%"},  // 1 of 1 + 2, though 1 of 6 orders
        {DailyCompanyReport::Kind::Company, groups[1].days, "100%"}, // cancelled, none completed
        {DailyCompanyReport::Kind::Company, groups[2].days, "0%"},
        {DailyCompanyReport::Kind::Company, {}, "0%"},
        {DailyCompanyReport::Kind::GrandTotal, days, "40%"}, // 6 of 15
        {DailyCompanyReport::Kind::GrandTotal, {}, "0%"},
    };
    for (const auto& [kind, company, rate] : rates) {
        // The two sums differ in what the rate is divided by. For all days, 6 cancelled of 15
        // orders is 40%; over ended orders, 6 of 6 + 6, it would be 50%. For company 4, 1 of 3
        // ended is 33%, against 16% of its 6 orders.
        const SalesValues sums = kind == DailyCompanyReport::Kind::Company ? CompanySumOf(company) : SumOf(company);
        EXPECT_EQ(DailyCompanyReport(kind, 1, "회사", 0, sums).Cell(7).text, rate) << rate.toStdString();
    }
}

// The procedures are called directly, without the desk's own checks, so each has to judge the
// user, the company and the length of the period by itself.
TEST_F(SharedSettlementScreens, TheServerRefusesWhatLiesOutsideTheCallersReachAndRights)
{
    // Makes company 7 one that does not settle shared, so that even its own administrator is
    // refused.
    Sql("UPDATE tbCompany SET SharedSettlement = 0 WHERE CoID = 7");
    const QString from = m_from.toString("yyyyMMdd"), to = m_to.toString("yyyyMMdd");
    // A year is 366 days, both ends counted, as the desk's search gate has it.
    const QString year = m_to.addDays(-365).toString("yyyyMMdd"), dayMore = m_to.addDays(-366).toString("yyyyMMdd");
    const struct
    {
        QString user;
        int company;
        QString from;
        // Either "ran" or the SQL state that the server must answer with: 22023 for too long a
        // period, KV403 for a caller without the right or the reach.
        QString outcome;
    } cases[] = {
        {Sample::kAdmin, 1, from, "ran"},      // the company's administrator
        {Sample::kManager, 4, from, "ran"},    // a company in his reach, with 공유 정산
        {Sample::kAdmin, 1, year, "ran"},      // a year at once
        {Sample::kAdmin, 1, dayMore, "22023"}, // and a day more
        {Sample::kOperator, 1, from, "KV403"}, // without 공유 정산
        {"admin4", 1, from, "KV403"},          // above his reach
        {"admin4", 7, from, "KV403"},          // beside it
        {"admin7", 7, from, "KV403"},          // a company that does not settle shared
    };
    for (const QString call :
         {"bp_ReportComapny2", "rp_IngroupReportDaily", "bp_ReportUsers_ex", "bp_ReportDailyCompany2"}) {
        for (const auto& c : cases) {
            // Each case gets a connection of its own under its user, so no rights carry over from
            // the case before.
            odbc::Connection desk = Connect(Bound::As(c.user));
            odbc::Result result = desk.Run(QString("{call %1 (?, ?, ?) }").arg(call), c.company, c.from, to);
            // A failure without diagnostics becomes "failed", which matches no expected outcome
            // and keeps front() from being called on an empty list.
            const QString outcome = result                         ? "ran"
                                    : result.Diagnostics().empty() ? "failed"
                                                                   : result.Diagnostics().front().state;
            EXPECT_EQ(outcome, c.outcome) << call.toStdString() << " " << c.user.toStdString() << " " << c.company;
        }
    }
}
