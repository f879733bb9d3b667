/*
 * Checks the deposit, daily call-money and rider count lists of the company settlement screen, and
 * how they are totalled, drawn, exported and laid out. A screen test opens the view, chooses a
 * mode and then runs the query, after adding ledger or order rows where it needs them. The figures
 * shown are compared with SQL over the same tables, so they do not depend on fixed sample data.
 * Two tests pass rows straight to the list or to the records instead, for cases that need no
 * query.
 */
#include "reports/company/ViewReportReport.h"

#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "kit/Theme.h"
#include "platform/Clock.h"
#include "reports/company/CompanySettlementRows.h"
#include "reports/company/CompanySettlementTab.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

using testing::ElementsAre;

namespace {

class CompanySettlementScreens : public OfficeTest
{
protected:
    // The period runs from company 1's first to its last ledger day and is read anew on each call,
    // so rows that should widen it must be inserted before. An empty ledger would give no date, so
    // company 1 needs at least one entry. Tests of other periods overwrite the dates afterwards,
    // and the mode is left to the caller.
    CViewReportReport& Show()
    {
        auto& view = Frame().ShowView<CViewReportReport>();
        // The whole of company 1's call-money ledger.
        Tab()
            .Date(CompanySettlementTab::Start)
            .SetValue(Sql("SELECT min(WDate)::date FROM tbCallMoney WHERE CoID = 1").Value<QDate>().value());
        Tab()
            .Date(CompanySettlementTab::End)
            .SetValue(Sql("SELECT max(WDate)::date FROM tbCallMoney WHERE CoID = 1").Value<QDate>().value());
        return view;
    }
    RibbonTab& Tab() { return Frame().Tab(); }
    bool Run(CommandId id) { return Frame().Router().Run(id); }
};

} // namespace

TEST_F(CompanySettlementScreens, ListsTheDepositsOfTheLedgerWithTheirTotalFirst)
{
    // One amount of each sign, so the full list has a withdrawal that the switch to deposits must
    // drop.
    Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (1, 0, 50000, '입금'), (1, 12, -4000, '출금')");
    auto& view = Show();
    ASSERT_TRUE(view.ChooseMode(CViewReportReport::Mode::Deposits));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    EXPECT_EQ(view.List().RowCount(), Number("SELECT count(*) FROM tbCallMoney WHERE CoID = 1"));
    // Column 2 holds the amount, and its sort key is the bare number. -1 stands for a missing key.
    EXPECT_EQ(view.List().Totals().at(0)->Cell(2).sortKey.value_or(-1),
              Number("SELECT sum(Amount) FROM tbCallMoney WHERE CoID = 1"));

    // Deposits only, and a search within the rest is refused.
    ASSERT_TRUE(Run(CompanySettlementTab::ShowDeposits));
    EXPECT_FALSE(Run(CompanySettlementTab::Query));
    // Three seconds later by the program's clock the same query is accepted.
    Clock::Set(Clock::Now().addSecs(3));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    Clock::Set(QDateTime::currentDateTime());
    Inspect(Frame().Window(), "company-settlement-deposits");
    const int deposits = Number("SELECT count(*) FROM tbCallMoney WHERE CoID = 1 AND Amount > 0");
    EXPECT_EQ(view.List().RowCount(), deposits);

    PassNextPasswordCheck();
    ASSERT_TRUE(Run(ViewCommand::ExportExcel));
    const auto rows = TakeExportedRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "@'일 시'|@'회 사'|'입금액'|'잔 액'|@'메 모'");
    // The total gives its label, the count and the sum. Balance and memo stay empty, the memo
    // still with the @ of a text column.
    EXPECT_EQ(rows[1], QString("@'합계'|@'%1건'|%2||@")
                           .arg(deposits)
                           .arg(Number("SELECT sum(Amount) FROM tbCallMoney WHERE CoID = 1 AND Amount > 0")));
    EXPECT_EQ(Text("SELECT Title FROM tbLogExcell ORDER BY WDate DESC LIMIT 1"), "회사정산-입금내역조회");
}

TEST_F(CompanySettlementScreens, RefusesMoreThanTheYearTheServerReadsAtOnce)
{
    auto& view = Show();
    ASSERT_TRUE(view.ChooseMode(CViewReportReport::Mode::DailyCallMoney));
    const QDate end = Tab().Date(CompanySettlementTab::End).Value();
    // Both ends count: from end - 366 to end is 367 days, one too many, while end - 365 below
    // makes exactly 366 and passes.
    Tab().Date(CompanySettlementTab::Start).SetValue(end.addDays(-366));
    const int searches = Number("SELECT count(*) FROM tbLogSearch");
    // Run is true even for a refused period: the command was carried out and answered with the
    // box. The unchanged count in tbLogSearch shows that no search was logged for it.
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    EXPECT_THAT(TakeBoxes(), ElementsAre("최대 366일까지 조회할 수 있습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogSearch"), searches) << "the server's refusal box never comes";

    // The clock need not be moved before the next query: the refused one did not start the wait
    // that the deposits test has to step over.
    Tab().Date(CompanySettlementTab::Start).SetValue(end.addDays(-365));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

TEST_F(CompanySettlementScreens, ShowsEachCompanysDaysUnderItsOwnBranchWithTheLedgersTotal)
{
    // The lowest company that company 1 can see besides itself. Without one, the grouping would
    // have nothing to keep apart.
    const int other = Number("SELECT min(CoID) FROM vwCompanyReach WHERE ViewerID = 1 AND CoID <> 1");
    ASSERT_NE(other, kNoRow);
    // Together these entries add 70000 - 1500 - 300 + 20000 = 88200 to the total, split over two
    // companies.
    Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (1, 1, 70000, '가상'), (?, 2, -1500, '수수료'), "
        "(1, 8, -300, 'SMS'), (?, 0, 20000, '입금')",
        other, other);
    auto& view = Show();
    const QDate today = Sql("SELECT current_date").Value<QDate>().value();
    Tab().Date(CompanySettlementTab::Start).SetValue(today.addDays(-20));
    Tab().Date(CompanySettlementTab::End).SetValue(today);
    ASSERT_TRUE(view.ChooseMode(CViewReportReport::Mode::DailyCallMoney));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));

    Inspect(Frame().Window(), "company-settlement-daily-call-money");

    // Every company's days stand together, and the last of company 1's closes on the ledger's balance.
    std::vector<int> companies;
    QString lastOfFirst;
    int daysOfFirst = 0;
    for (const auto& row : view.List().Records()) {
        EXPECT_GE(view.List().PositionOf(row), 0) << "every day is unfolded";
        // Marks a row 1 for company 1 and 0 for another company, while companies keeps just the
        // changes. Rows 1, 1, 0, 0 give {1, 0}; a stray row, as in 1, 0, 1, would put 1 in the
        // list twice and fail the count below.
        const int company = row->Cell(0).text == CompanyName(1) ? 1 : 0;
        daysOfFirst += company;
        if (companies.empty() || companies.back() != company)
            companies.push_back(company);
        // Overwritten at each row of company 1, so after the loop it holds the figure of that
        // company's last day.
        if (company == 1)
            lastOfFirst = row->Cell(13).text;
    }
    EXPECT_EQ(std::count(companies.begin(), companies.end(), 1), 1);
    // With at least two days, company 1's branch has a row beneath its first, and its last day is
    // not simply its first.
    EXPECT_GE(daysOfFirst, 2);
    // remove strips the thousands separators from the string itself before it is read as a number.
    EXPECT_EQ(lastOfFirst.remove(',').toLongLong(),
              Number("SELECT Balance FROM tbCallMoney WHERE CoID = 1 ORDER BY NID DESC LIMIT 1"));

    const QString reach = "SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1";
    const auto& total = view.List().Totals().at(0);
    EXPECT_EQ(total->Cell(0).text, "합계");
    EXPECT_EQ(total->Cell(2).text, "0");
    // On a day, column 13 shows the balance; on the total it is the sum of the period's amounts
    // over the companies in reach. Adding up the balances would count the same money again for
    // each day.
    EXPECT_EQ(
        total->Cell(13).sortKey.value_or(-1),
        Number("SELECT sum(Amount) FROM tbCallMoney WHERE WDate >= current_date - 20 AND CoID IN (" + reach + ")"));
    // ODate is a number in the form yyyyMMdd, so 1 December 2026 is 20261201 and BETWEEN compares
    // days in their true order.
    EXPECT_EQ(
        total->Cell(12).sortKey.value_or(-1),
        Number("SELECT count(*) FROM tbOrder WHERE State = 4 AND ODate BETWEEN ? AND ? AND CoID IN (" + reach + ")",
               today.addDays(-20).toString("yyyyMMdd").toInt(), today.toString("yyyyMMdd").toInt()));
}

TEST_F(CompanySettlementScreens, FilesEachDayUnderItsOwnCompanyWhereverItComes)
{
    // The server sends each company's days together; the list must not rely on that.
    auto& view = Show();
    ASSERT_TRUE(view.ChooseMode(CViewReportReport::Mode::DailyCallMoney));
    const auto day = [](const char* company, int id, int date) {
        return CompanyCallMoneyDay{.company = company, .companyId = id, .day = date};
    };
    // The days of two companies come interleaved, straight into the list. Each company's first
    // day, 2026-12-01, becomes its top row and its later days hang below: two for 가나대리 and one for
    // 다라대리.
    view.ListCallMoneyDays({day("가나대리", 1, 20261201), day("다라대리", 2, 20261201), day("가나대리", 1, 20261202),
                            day("다라대리", 2, 20261203), day("가나대리", 1, 20261204)});

    const QAbstractItemModel& tree = *view.List().View().model();
    std::map<QString, std::vector<QString>> under; // a top row's company and day, and the days below it
    for (int top = 0; top < tree.rowCount(); ++top) {
        const QModelIndex branch = tree.index(top, 0);
        const QString company = branch.data().toString();
        const QString key = company + " " + tree.index(top, 1).data().toString();
        // Makes an entry even for a top row with no days below it. If 2026-12-04 became a top row
        // of its own, its key would stay in the map and the comparison would fail.
        under[key];
        for (int child = 0; child < tree.rowCount(branch); ++child) {
            EXPECT_EQ(tree.index(child, 0, branch).data().toString(), company) << key.toStdString();
            under[key].push_back(tree.index(child, 1, branch).data().toString());
        }
    }
    // The map sorts the top rows by key, so their order on screen is not checked. The days below
    // each are, since a vector keeps them as they came.
    EXPECT_EQ(under, (std::map<QString, std::vector<QString>>{{"가나대리 2026-12-01", {"2026-12-02", "2026-12-04"}},
                                                              {"다라대리 2026-12-01", {"2026-12-03"}}}));
}

TEST_F(CompanySettlementScreens, CountsEachRidersOrdersFeesAndBalancesAsTheOrdersAndTheLedgerDo)
{
    const QString day = "to_char(current_date - 2, 'YYYYMMDD')::integer";
    Sql("SET session_replication_role = replica");
    // Five orders of rider 1, as pairs of state and Cover: two of (4, 0) and one each of (5, 0),
    // (4, 1) and (5, 1). They add 2 to column 3 and 1 to column 4, which both leave out Cover 1,
    // and 5 to column 9, which includes it.
    Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, TakenByCoID, UserID, ODate, State, RiderID, Cover, Fare, "
        "OrderTime, EndTime) "
        "SELECT 1, 10002, 1, 1, 'admin', " +
        day +
        ", s, 1, c, 20000, t, t FROM (VALUES (4, 0), (4, 0), (5, 0), (4, 1), "
        "(5, 1)) v(s, c) CROSS JOIN (SELECT current_date - 2 + time '22:00' AS t) x");
    Sql("SET session_replication_role = DEFAULT");
    // Dated one day before the present moment, so these entries fall after the noon that opens the
    // period, at whatever hour the test runs. The session's normal role is back by now, so any
    // ordinary triggers on this table fire for them.
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark, tDate) SELECT 1, t, p, 1, 'admin', '', "
        "localtimestamp - interval '1 day' FROM (VALUES (1, 30000), (2, -3000), (7, -1000), (8, -500), (10, -700)) "
        "v(t, p)");
    auto& view = Show();
    const QDate today = Sql("SELECT current_date").Value<QDate>().value();
    Tab().Date(CompanySettlementTab::Start).SetValue(today.addDays(-2));
    Tab().Date(CompanySettlementTab::End).SetValue(today);
    ASSERT_TRUE(view.ChooseMode(CViewReportReport::Mode::RiderCounts));
    ASSERT_TRUE(Run(CompanySettlementTab::Query));
    Inspect(Frame().Window(), "company-settlement-rider-counts");
    ReportList& list = view.List();

    const QString orders =
        "SELECT count(*) FROM tbOrder o JOIN tbRider r ON r.RiderID = o.RiderID "
        "WHERE r.RCoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1) AND o.ODate BETWEEN " +
        day + " AND to_char(current_date, 'YYYYMMDD')::integer ";
    // The ledger's period opens at 12:00 of its first day, not at midnight. Charges are stored as
    // negative prices, so the minus turns -3000 into 3000, and coalesce gives 0 where there is no
    // entry.
    const QString ledger =
        "SELECT coalesce(-sum(t.Price), 0) FROM tbTongjang t JOIN tbRider r ON r.RiderID = t.RiderID "
        "WHERE r.RCoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = 1) "
        "AND t.tDate >= current_date - 2 + time '12:00' ";
    const int row = RowOf(list, 1, QString::number(Number("SELECT RNum FROM tbRider WHERE RiderID = 1")));
    ASSERT_GE(row, 0);
    std::vector<QString> rider = RowTexts(list, row);
    const QString own = orders + "AND o.RiderID = 1 ";
    EXPECT_EQ(rider[3], QString::number(Number(own + "AND o.State = 4 AND o.Cover = 0")));
    EXPECT_EQ(rider[4], QString::number(Number(own + "AND o.State = 5 AND o.Cover = 0")));
    EXPECT_EQ(rider[6], "1");
    EXPECT_EQ(rider[8], "2");
    EXPECT_EQ(rider[9], QString::number(Number(own + "AND o.State IN (4, 5)")));
    EXPECT_EQ(rider[10], FormatMoney(Number(ledger + "AND t.RiderID = 1 AND t.Type = 2")));
    // Columns 11 to 13 show the seeded charges of types 10, 7 and 8 as positive amounts.
    EXPECT_EQ(rider[11], "700");
    EXPECT_EQ(rider[12], "1,000");
    EXPECT_EQ(rider[13], "500");
    // This check must stay ahead of the next one, whose remove takes the separators out of
    // rider[16] itself.
    EXPECT_EQ(rider[16], FormatMoney(Number("SELECT MISU FROM tbRider WHERE RiderID = 1")));
    // Column 16 less column 14 is what the ledger moved since the period opened, so column 14 is
    // the balance before it. The seeded entries make up 30000 - 3000 - 1000 - 500 - 700 = 24800 of
    // the difference.
    EXPECT_EQ(rider[16].remove(',').toInt() - rider[14].remove(',').toInt(),
              Number("SELECT coalesce(sum(Price), 0) FROM tbTongjang WHERE RiderID = 1 "
                     "AND tDate >= current_date - 2 + time '12:00'"));

    const auto& total = list.Totals().at(0);
    EXPECT_EQ(total->Cell(0).text, "합계");
    EXPECT_EQ(total->Cell(1).text, "");
    EXPECT_EQ(total->Cell(3).sortKey.value_or(-1), Number(orders + "AND o.State = 4 AND o.Cover = 0"));
    EXPECT_EQ(total->Cell(9).sortKey.value_or(-1), Number(orders + "AND o.State IN (4, 5)"));
    EXPECT_EQ(total->Cell(10).sortKey.value_or(-1), Number(ledger + "AND t.Type = 2"));
    // The ledger text already turns the sign, so this second minus gives the amounts back as
    // stored, the seeded 30000 counting as plus 30000. The period closes at noon of the day after
    // its last.
    EXPECT_EQ(total->Cell(15).sortKey.value_or(-1),
              -Number(ledger + "AND t.Type IN (0, 1, 9) AND t.tDate < current_date + 1 + time '12:00'"));

    // The counts that the list sums stand out.
    ItemMetrics metrics;
    const ReportCell sum = list.At(row)->Cell(9);
    list.At(row)->GetItemMetrics({0, 9, sum}, metrics);
    EXPECT_EQ(metrics.background, Bgr(0xFAEFF9));
    EXPECT_EQ(metrics.text, Bgr(0xFF0000));
}

// Runs without the fixture, on records built by hand.
TEST(CompanySettlementRows, OnlyTheTotalIsDrawnAsTheTotalNotARowOfCompanyOrRiderZero)
{
    const auto drawn = [](const ReportRecord& row, int column) {
        ItemMetrics metrics;
        const ReportCell cell = row.Cell(column);
        row.GetItemMetrics({0, column, cell}, metrics);
        return metrics;
    };
    const CallMoneyDailyReport companyZero(CompanyCallMoneyDay{.company = "미지정", .companyId = 0, .day = 20261201});
    // Totals over no rows, set beside ordinary rows whose company or rider number is 0. The flag
    // in the second argument tells them apart; drawing that took a zero for the total would make
    // companyZero bold too.
    const CallMoneyDailyReport dailyTotal(CallMoneyDailyReport::TotalOf({}), true);
    const CReportRecordCaba riderZero(RiderCallCount{.company = "한빛대리", .riderNumber = 0, .riderName = "무번호"});
    const CReportRecordCaba ridersTotal(CReportRecordCaba::TotalOf({}), true);
    for (const auto& [row, column, total] : std::initializer_list<std::tuple<const ReportRecord*, int, bool>>{
             {&companyZero, 0, false}, {&dailyTotal, 0, true}, {&riderZero, 1, false}, {&ridersTotal, 1, true}}) {
        const ItemMetrics metrics = drawn(*row, column);
        EXPECT_EQ(metrics.bold, total) << row->Cell(0).text.toStdString();
        // The invalid QColor means that an ordinary row sets no text colour of its own.
        EXPECT_EQ(metrics.text, total ? Bgr(0xFF0000) : QColor()) << row->Cell(0).text.toStdString();
    }
    // A rider number of 0 is shown on its row, whereas the totals leave the rider's name and the
    // day blank.
    EXPECT_EQ(riderZero.Cell(1).text, "0");
    EXPECT_EQ(riderZero.Cell(2).text, "무번호");
    EXPECT_EQ(ridersTotal.Cell(2).text, "");
    EXPECT_EQ(companyZero.Cell(1).text, "2026-12-01");
    EXPECT_EQ(dailyTotal.Cell(1).text, "");
    EXPECT_EQ(dailyTotal.Cell(2).text, "0");
}

TEST_F(CompanySettlementScreens, EachModesListKeepsItsOwnLayoutWhenSavedAndGetsItBackWhenReset)
{
    using Mode = CViewReportReport::Mode;
    auto& view = Show();
    ASSERT_TRUE(view.ChooseMode(Mode::RiderCounts));
    view.List().SetColumnVisible(2, false);
    ASSERT_TRUE(Run(ViewCommand::SaveLayout));
    // Saving asks first and then confirms, which makes two boxes; the reset further down asks and
    // shows no second one.
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정한 항목을 저장하시겠습니까?", "저장 되었습니다."));
    // Counted after column 2 was hidden, so it is one short of the full layout. That is why the
    // reset is expected to give riderColumns + 1.
    const size_t riderColumns = view.List().DisplayedColumns().size();

    // A restart: the saved mode comes back as saved, the others as they first come.
    auto& again = Show();
    ASSERT_TRUE(again.ChooseMode(Mode::RiderCounts));
    EXPECT_EQ(again.List().DisplayedColumns().size(), riderColumns);
    EXPECT_EQ(std::ranges::count(again.List().DisplayedColumns(), 2), 0);
    ASSERT_TRUE(again.ChooseMode(Mode::DailyCallMoney));
    // Hiding a column in the rider list leaves the daily list with its full 14, columns 0 to 13.
    EXPECT_EQ(again.List().DisplayedColumns().size(), 14u);

    // The rider list must be in view again before the reset, which works on the list that is
    // shown.
    ASSERT_TRUE(again.ChooseMode(Mode::RiderCounts));
    ASSERT_TRUE(Run(ViewCommand::ResetLayout));
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정되어있는 항목을 초기화하시겠습니까?"));
    EXPECT_EQ(again.List().DisplayedColumns().size(), riderColumns + 1);
    // Opens the screen once more, so the check reads the stored layout and not the one still held
    // by the list that was reset.
    auto& third = Show();
    ASSERT_TRUE(third.ChooseMode(Mode::RiderCounts));
    EXPECT_EQ(third.List().DisplayedColumns().size(), riderColumns + 1) << "the reset is saved too";
}
