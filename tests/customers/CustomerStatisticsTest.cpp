/*
 * Checks the customer statistics tabs and the recent orders list at three depths: plain rule
 * functions, the tabs driven through their fields and commands, and the stored procedures called
 * directly over ODBC. The fixture inserts three customers with a fixed set of orders, then opens
 * one customer view whose mode, period and search word are set before a search runs. Expected
 * values come from fixed texts or from a separate counting query on the same tables, so the
 * screens are held against the orders themselves. Rights and company settings are changed in the
 * database before the sign-in, connection or search that has to see them.
 */
#include "core/Formatters.h"
#include "customers/list/CustomerSearchRules.h"
#include "customers/stats/RecentOrders.h"
#include "customers/stats/StatisticsRows.h"
#include "customers/view/CustomerTab.h"
#include "customers/view/ViewCustomer.h"
#include "kit/forms/Fields.h"
#include "messaging/DlgCuSms.h"
#include "messaging/DlgSms.h"
#include "orders/OrderRowMenu.h"
#include "riders/DlgRiderStop.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <QUuid>

using testing::ElementsAre;
using testing::IsEmpty;

// Pins the edges of the pure rules, with no database or window. A change to a band limit or to the
// rounding shows here first.
TEST(CustomerStatisticsRules, GradesBandsDaysAndShares)
{
    // Both sides of each limit are listed: up to 0 finished orders is 신규, 1 to 10 일반, 11 to 50 실버,
    // 51 to 100 골드, and 101 upwards VIP. A negative count grades like zero.
    const struct
    {
        int finished;
        const char* grade;
    } grades[] = {{-1, "신규"}, {0, "신규"},  {1, "일반"},   {10, "일반"}, {11, "실버"},
                  {50, "실버"}, {51, "골드"}, {100, "골드"}, {101, "VIP"}};
    for (const auto& [finished, grade] : grades)
        EXPECT_EQ(CountGrade(finished), grade) << finished;
    // The second grading knows only a yes or no flag, so it has two results whatever the number of
    // orders.
    EXPECT_EQ(VipGrade(false), "일반");
    EXPECT_EQ(VipGrade(true), "VIP");
    EXPECT_EQ(DayText(20261005), "2026-10-05");
    EXPECT_EQ(DayText(0), "");
    // The share is cut, not rounded: 2 of 3 is 200 / 3 = 66. A whole of zero gives 0 even when the
    // part is 3, so the division must be guarded.
    EXPECT_EQ(Percent(2, 3), 66);
    EXPECT_EQ(Percent(0, 0), 0);
    EXPECT_EQ(Percent(3, 0), 0);
}

// Empty input is treated differently by the tabs: weekdays and hours still give one totals row
// full of zeros, while the new customer rate leaves its totals out when there is nothing to divide
// by.
TEST(CustomerStatisticsRules, EmptyWeekdaysStillHaveTheirTotalsAndAnEmptyRateHasNone)
{
    const StatisticsRows week = WeekdayRows({});
    EXPECT_THAT(week.rows, IsEmpty());
    ASSERT_EQ(week.totals.size(), 1u);
    EXPECT_EQ(week.totals[0]->Cell(1).text, "합계");
    EXPECT_EQ(week.totals[0]->Cell(9).text, "0");
    EXPECT_EQ(week.totals[0]->Cell(10).text, "0%");
    // Column 32 is the share of the last hour band: the bands start at column 9 with two columns
    // each, so band 11 has its count in 9 + 2 * 11 = 31 and its share in 32.
    EXPECT_EQ(HourRows({}).totals[0]->Cell(32).text, "0%");

    // A day whose counts are all zero still keeps its own row; only the totals row is dropped.
    const StatisticsRows rate = NewCustomerRows({{"2026-10-01", "한빛대리", 0, 0, 0, 0, 0}});
    EXPECT_EQ(rate.rows.size(), 1u);
    EXPECT_THAT(rate.totals, IsEmpty()) << "no orders at all";
}

namespace {

/// Three customers of company 1 with orders over three months: 가 ten in October (one cancelled, two on a Monday
/// night after midnight), 나 nine in October, both again in December; 다 two in October and none since.
class CustomerStatisticsScreens : public OfficeTest
{
protected:
    // Builds the data that the expected numbers of the tests below rest on. In October 통계가 has 12
    // orders, 통계나 9 and 통계다 2, 23 together, so one more row here shifts several tests.
    CustomerStatisticsScreens()
    {
        // The three differ in every property a filter uses: 통계가 refuses SMS and is a VIP, 통계나 is
        // the only 업소 and the only one with a group, and 통계다 has none of these.
        Sql("INSERT INTO tbCustomer (CoID, CName, CHp, CNSms, CType, Vip, GroupName) VALUES "
            "(1, '통계가', '010-7000-0001', 1, 0, 1, ''), (1, '통계나', '010-7000-0002', 0, 1, 0, '단골'), "
            "(1, '통계다', '010-7000-0003', 0, 0, 0, '')");
        // ODate holds the business day as a number like 20261005, while OrderTime holds the clock
        // time. The two are filled from the same day here and may part later. Orders find their
        // customer by name, so the names must be unique.
        const QString orders = "INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, State, CustomerID, "
                               "ODate, OrderTime) "
                               "SELECT 1, 10002, 1, 'manager', 1, s.state, c.CustomerID, "
                               "to_char(s.day, 'YYYYMMDD')::integer, s.day + s.at "
                               "FROM tbCustomer c, (VALUES %1) s(name, day, at, state) WHERE c.CName = s.name";
        QStringList rows;
        // Every third day from 1 to 28 October, ten orders in all. Only the first is cancelled
        // (state 5), which leaves nine completed ones before the two midnight orders are added.
        for (int i = 0; i < 10; ++i)
            rows << QString("('통계가', date '2026-10-01' + %1, time '20:30', %2)").arg(i * 3).arg(i == 0 ? 5 : 4);
        // Monday 5 October's business day, called after midnight.
        rows << "('통계가', date '2026-10-05', time '00:00', 4) "
             << "('통계가', date '2026-10-05', time '00:00', 4)";
        // Nine completed orders from 2 to 26 October, every third day. Nine against twelve also
        // lets the sorting tests tell numbers from texts.
        for (int i = 0; i < 9; ++i)
            rows << QString("('통계나', date '2026-10-02' + %1, time '19:10', 4)").arg(i * 3);
        // The December orders keep 통계가 and 통계나 from counting as stopped, while 통계다 has none after
        // October. The September order lies outside the period and counts only in the trend and in
        // the tab that reads all orders.
        rows << "('통계가', date '2026-12-01', time '21:00', 4)"
             << "('통계나', date '2026-12-02', time '21:00', 4)"
             << "('통계다', date '2026-10-10', time '22:00', 4)"
             << "('통계다', date '2026-10-11', time '22:00', 0)"
             << "('통계가', date '2026-09-20', time '21:00', 4)";
        Sql(orders.arg(rows.join(", ")));
        // The two past midnight belong to the Monday business day that began the evening before.
        Sql("UPDATE tbOrder SET OrderTime = OrderTime + interval '1 day' WHERE ODate = 20261005 "
            "AND OrderTime = timestamp '2026-10-05 00:00'");
        // Has to run after the shift by a day, because ReserveTime copies OrderTime. The
        // customer's phone, name and kind are copied into the order as well.
        Sql("UPDATE tbOrder o SET Phone = c.CHp, CustomerName = c.CName, CustomerKind = c.CType, "
            "ReserveTime = OrderTime FROM tbCustomer c WHERE c.CustomerID = o.CustomerID AND c.CName LIKE '통계%'");
    }

    // Brings the view into a mode with the same period and search word each time. The other
    // filters, such as SMS consent, grade and customer choice, are left as they are, so a test
    // that changes one must set it back before a later search that should not use it.
    CViewCustomer& Show(CustomerMode mode)
    {
        // The view is opened once per test and then reused, so a reference from the first call
        // stays good after a later call switches the mode.
        if (!m_view)
            m_view = &Frame().ShowView<CViewCustomer>();
        CViewCustomer& view = *m_view;
        view.ChooseMode(mode);
        using namespace CustomerTab;
        Frame().Tab().Date(PeriodStart).SetValue(QDate(2026, 10, 1));
        Frame().Tab().Date(PeriodEnd).SetValue(QDate(2026, 10, 31));
        Frame().Tab().Combo(SearchKind).setCurrentIndex(1);
        // The blanks around the word are deliberate: the search has to find the three customers
        // all the same.
        Frame().Tab().Edit(SearchWord).SetValue(" 통계 ");
        return view;
    }
    // ASSERT_TRUE leaves only this function, so after a refused search the test itself goes on and
    // its next checks fail too.
    void Search() { ASSERT_TRUE(Frame().Router().Run(CustomerTab::Query)); }

    /// The check query's answer: his orders of October in those states.
    int Orders(const QString& name, const QString& where = "true")
    {
        // The condition is pasted in as SQL, so callers pass only literal conditions, while the
        // name is bound as a parameter. ODate is compared, so an order past midnight counts on its
        // business day.
        return Number("SELECT count(*) FROM tbOrder o JOIN tbCustomer c USING (CustomerID) WHERE c.CName = ? "
                      "AND o.ODate BETWEEN 20261001 AND 20261031 AND " +
                          where,
                      name);
    }
    QString Count(const QString& name, const QString& where = "true") { return QString::number(Orders(name, where)); }

private:
    // Null until the first Show. The fixture does not delete it.
    CViewCustomer* m_view = nullptr;
};

} // namespace

// Follows the 이용건수 tab through the first search, a repeated search, sorting, the SMS filter and a
// malformed range. The expected counts are queried, not written down.
TEST_F(CustomerStatisticsScreens, UseCountsAgreeWithTheOrdersAndSortByValue)
{
    CViewCustomer& view = Show(CustomerMode::UseCount);
    Search();
    EXPECT_EQ(view.Checking().TotalCount(), 3);
    const auto first = RowTexts(view.List(), 0);
    // Only the first ten columns are compared as a block. VIP comes from the customer's flag here:
    // graded by count, his 11 completed October orders would give 실버.
    EXPECT_THAT(std::vector(first.begin(), first.begin() + 10),
                ElementsAre("1", Text("SELECT to_char(CLastUse, 'YYYY-MM-DD') FROM tbCustomer WHERE CName = '통계가'"),
                            "VIP", "통계가", "010-7000-0001", "개인", Count("통계가"), Count("통계가", "State = 4"),
                            Count("통계가", "State = 5"), "거부"));
    EXPECT_EQ(first[CustomerModeColumns(CustomerMode::UseCount).size() - 1], "") << "주소";
    EXPECT_EQ(RowTexts(view.List(), 1)[2], "일반");
    EXPECT_EQ(RowTexts(view.List(), 1)[17], "") << "a group: no 미지정";
    EXPECT_EQ(RowTexts(view.List(), 0)[17], "미지정");

    // A save from a statistics row, or a change to many customers, searches the tab again.
    Sql("UPDATE tbCustomer SET CName = '통계가 님' WHERE CName = '통계가'");
    // Repeats the search with the fields as they stand, so the new name can only come from the
    // database.
    view.Searches().RepeatSearch();
    EXPECT_EQ(RowTexts(view.List(), 0)[3], "통계가 님");
    // The name is put back because the queries further down look the customer up as 통계가.
    Sql("UPDATE tbCustomer SET CName = '통계가' WHERE CName = '통계가 님'");
    view.Searches().RepeatSearch();

    // 12 and 9 orders, and 2: by value, not as texts.
    view.List().SortBy(6, Qt::AscendingOrder);
    // Compared as texts, the order would be 12, 2, 9.
    EXPECT_THAT(ColumnTexts(view.List(), 6), ElementsAre("2", "9", "12"));
    // The records must follow the sorted order too, so that the last one is the customer with 12
    // orders.
    EXPECT_EQ(view.List().Records<CRecordCustomerStats>().back()->CustomerId(),
              Number("SELECT CustomerID FROM tbCustomer WHERE CName = '통계가'"));

    // The SMS filter, and a use-count range.
    Frame().Tab().Combo(CustomerTab::SmsConsent).setCurrentIndex(2);
    Search();
    EXPECT_THAT(ColumnTexts(view.List(), 3), ElementsAre("통계가"));
    // The filter must go back to 0 first, as it would otherwise still apply to the next search.
    Frame().Tab().Combo(CustomerTab::SmsConsent).setCurrentIndex(0);
    // Kind 3 reads the word as a range of use counts, so a word without digits ends in one
    // complaint box.
    Frame().Tab().Combo(CustomerTab::SearchKind).setCurrentIndex(3);
    Frame().Tab().Edit(CustomerTab::SearchWord).SetValue("열");
    Search();
    EXPECT_THAT(TakeBoxes(), ElementsAre(BoundsComplaint()));
}

// Checks both tabs that spread a customer's orders over pairs of columns, a count followed by its
// share. The shares are cut to whole percents of the row's own orders, and the totals row takes
// them from the sums.
TEST_F(CustomerStatisticsScreens, WeekdaysAndHoursSumUnderTotalsThatStayOnTop)
{
    CViewCustomer& view = Show(CustomerMode::ByWeekday);
    Search();
    Inspect(Frame().Window(), "customer-weekdays");
    ASSERT_EQ(view.List().Totals().size(), 1u);
    const RecordPtr totals = view.List().Totals()[0];
    EXPECT_EQ(totals->Cell(1).text, "합계");
    // All orders of the three in October: 12 + 9 + 2 = 23.
    const int all = Number("SELECT count(*) FROM tbOrder o JOIN tbCustomer c USING (CustomerID) "
                           "WHERE c.CName LIKE '통계%' AND o.ODate BETWEEN 20261001 AND 20261031");
    EXPECT_EQ(totals->Cell(6).text, QString::number(all));
    // The weekday is taken from ODate. The two calls past midnight thus count as Monday 5 October,
    // though their clock time is on the Tuesday. That makes five Mondays: three of 통계가 and two of
    // 통계나.
    const int mondays = Number("SELECT count(*) FROM tbOrder o JOIN tbCustomer c USING (CustomerID) "
                               "WHERE c.CName LIKE '통계%' AND o.ODate BETWEEN 20261001 AND 20261031 "
                               "AND extract(isodow FROM to_date(o.ODate::text, 'YYYYMMDD')) = 1");
    EXPECT_EQ(totals->Cell(9).text, QString::number(mondays));
    // With five of 23 orders this is 500 / 23, cut to 21%. The total's share is computed from the
    // sums and is no average of the customers' shares.
    EXPECT_EQ(totals->Cell(10).text, QString::number(mondays * 100 / all) + "%");
    const int row = RowOf(view.List(), 3, "통계가");
    const auto ga = RowTexts(view.List(), row);
    // This tab grades by completed orders and not by the flag, so the same customer who is VIP
    // under 이용건수 is 실버 here.
    EXPECT_EQ(ga[2], "실버") << "11 completed";
    EXPECT_EQ(ga[6], Count("통계가"));
    // Three of his twelve orders fall on a Monday, the two of 5 October and one of 19 October,
    // which gives 25%.
    const int gaMondays = Orders("통계가", "extract(isodow FROM to_date(o.ODate::text, 'YYYYMMDD')) = 1");
    EXPECT_EQ(ga[9], QString::number(gaMondays));
    EXPECT_EQ(ga[10], QString::number(gaMondays * 100 / Orders("통계가")) + "%");

    view.List().SortBy(6, Qt::AscendingOrder);
    EXPECT_THAT(ColumnTexts(view.List(), 6), ElementsAre("2", "9", "12"));
    EXPECT_EQ(view.List().Totals()[0]->Cell(1).text, "합계") << "the totals are no row of the sorting";

    // Count and share columns must differ in background so that the pairs can be told apart.
    // Columns 9 and 10 are the Monday pair.
    ItemMetrics count, share;
    view.List().Records()[0]->GetItemMetrics({0, 9, view.List().Records()[0]->Cell(9)}, count);
    view.List().Records()[0]->GetItemMetrics({0, 10, view.List().Records()[0]->Cell(10)}, share);
    EXPECT_NE(count.background, share.background);

    // The hours: 가's 20:30 calls and his two past midnight.
    Show(CustomerMode::ByHour);
    Search();
    const auto hours = RowTexts(view.List(), RowOf(view.List(), 3, "통계가"));
    // Band 3 is 20~21시, so its count stands in column 9 + 2 * 3 = 15. All ten evening calls are in
    // it, the cancelled one included.
    EXPECT_EQ(hours[9 + 2 * 3], Count("통계가", "extract(hour FROM o.OrderTime) = 20")) << "20~21시";
    // Band 7 stands in column 23. The hours go by the clock time of the order, unlike the
    // weekdays, which go by the business day.
    EXPECT_EQ(hours[9 + 2 * 7], "2") << "00~01시";
    EXPECT_EQ(view.List().Totals()[0]->Cell(9 + 2 * 7).text, "2");

    // Each band's first and last hour: 07~18시, then one hour a band to 03시, then 03~05시 and 05~07시.
    const struct
    {
        // The bands run in the order of a business day, so 23시 is band 6 and midnight follows as
        // band 7.
        int hour, band;
    } bands[] = {{7, 0}, {17, 0}, {18, 1}, {23, 6}, {0, 7}, {2, 9}, {3, 10}, {4, 10}, {5, 11}, {6, 11}};
    for (const auto& [hour, band] : bands)
        EXPECT_EQ(Number("SELECT fn_StatsHourBand(make_timestamp(2026, 10, 1, ?, 59, 59))", hour), band) << hour;
}

// Takes the remaining tabs in turn on one view. Each has its own rule for who is listed and which
// orders count, so the order of the steps and the resetting of filters matter.
TEST_F(CustomerStatisticsScreens, TheOtherTabsCountTheirOwnCustomers)
{
    // 문자거부고객: every order, October's or not.
    CViewCustomer& view = Show(CustomerMode::SmsRefusers);
    ASSERT_TRUE(Frame().Router().Run(CustomerTab::Search));
    ASSERT_EQ(view.Checking().TotalCount(), 1);
    // October is not applied here: 통계가 has 14 orders in all, 12 in October and one each in
    // September and December. Without the cancelled one, 13 are completed, which is still 실버.
    EXPECT_EQ(RowTexts(view.List(), 0)[6],
              QString::number(Number("SELECT count(*) FROM tbOrder o JOIN tbCustomer c USING (CustomerID) "
                                     "WHERE c.CName = '통계가'")));
    EXPECT_EQ(RowTexts(view.List(), 0)[2], "실버") << "13 completed";

    // 고객등급: VIPs only.
    Show(CustomerMode::Levels);
    // Index 2 asks for VIPs, and only 통계가 carries the flag.
    Frame().Tab().Combo(CustomerTab::Grade).setCurrentIndex(2);
    Search();
    EXPECT_THAT(ColumnTexts(view.List(), 3), ElementsAre("통계가"));
    EXPECT_EQ(RowTexts(view.List(), 0)[2], "VIP");

    // 완료건수, and 업소 only.
    Show(CustomerMode::Finished);
    Frame().Tab().Combo(CustomerTab::CustomerChoice).setCurrentIndex(2);
    // The command of the combo is run by hand after the index is set, here and again when the
    // choice is put back.
    ASSERT_TRUE(Frame().Router().Run(CustomerTab::CustomerChoice));
    Search();
    EXPECT_THAT(ColumnTexts(view.List(), 3), ElementsAre("통계나"));
    EXPECT_EQ(RowTexts(view.List(), 0)[6], Count("통계나", "State = 4"));
    // Left on 업소, the choice would still narrow the next search, and the customer expected there
    // is a 개인.
    Frame().Tab().Combo(CustomerTab::CustomerChoice).setCurrentIndex(0);
    ASSERT_TRUE(Frame().Router().Run(CustomerTab::CustomerChoice));

    // 이용중단: 다 alone called in October and never since.
    Show(CustomerMode::Stopped);
    Search();
    EXPECT_THAT(ColumnTexts(view.List(), 3), ElementsAre("통계다"));

    // 신규고객율: each day of the company, as the check query counts it.
    Show(CustomerMode::NewCustomerRate);
    Search();
    // One row per business day with orders. The count covers all of company 1 and not only the
    // three customers, so the search word plays no part in this tab.
    EXPECT_EQ(
        view.Checking().TotalCount(),
        Number("SELECT count(DISTINCT ODate) FROM tbOrder WHERE CoID = 1 AND ODate BETWEEN 20261001 AND 20261031"));
    ASSERT_EQ(view.List().Totals().size(), 1u);
    EXPECT_EQ(view.List().Totals()[0]->Cell(1).text, "합 계");
    EXPECT_EQ(
        view.List().Totals()[0]->Cell(2).text,
        FormatMoney(Number("SELECT count(*) FROM tbOrder WHERE CoID = 1 AND ODate BETWEEN 20261001 AND 20261031")));
}

// First the trend tab, then the reach of the procedures behind the tabs: each is called from a
// login that may not read company 1.
TEST_F(CustomerStatisticsScreens, TheTrendComparesTheSpansBeforeAndAfterTheReferenceDayAndOnlyWithinReach)
{
    // From 1 November to tonight, against as many days before: 가 called 13 times before and once after.
    CViewCustomer& view = Show(CustomerMode::UseTrend);
    Frame().Tab().Date(CustomerTab::ReferenceDate).SetValue(QDate(2026, 11, 1));
    ASSERT_TRUE(Frame().Router().Run(CustomerTab::ShowFalling));
    Search();
    const int ga = RowOf(view.List(), 3, "통계가");
    ASSERT_GE(ga, 0);
    // The 13 before are his twelve October orders and the one of 20 September; the one after is of
    // 1 December. The earlier span must therefore reach back to that September day.
    EXPECT_EQ(RowTexts(view.List(), ga)[11], "13");
    EXPECT_EQ(RowTexts(view.List(), ga)[12], "1");
    ASSERT_TRUE(Frame().Router().Run(CustomerTab::ShowRising));
    Search();
    // Falling from 13 to 1, he must be missing from the rising list. RowOf answers -1 for a row it
    // does not find.
    EXPECT_EQ(RowOf(view.List(), 3, "통계가"), -1);

    auto desk = Connect();
    auto outside = Connect(Bound::As("admin4"));
    for (const char* call :
         {"{ call bp_CNSmsCustomer(1, 0, 0, '') }", "{ call bp_CustomerLevel(1, 0, 0, '', 20261001, 20261031, 0) }",
          "{ call bp_ReportUseCnt(1, 20261001, 20261031, 0, 0, '', 0) }",
          "{ call bp_ReportsuccessCnt(1, 20261001, 20261031, 0, 0, '', 0) }",
          "{ call bp_ReportWeekCnt(1, 20261001, 20261031, 0, 0, '') }",
          "{ call bp_ReportHourlyCnt(1, 20261001, 20261031, 0, 0, '') }",
          "{ call bp_NewCustomerPer(1, 20261001, 20261031) }", "{ call bp_ReportUsePM(1, 20261001, 0, 0) }",
          "{ call bp_ReportUseStop(1, 20261001, 20261031, 0, 0, '') }"}) {
        odbc::Result refused = outside.Run(call);
        // Stops at a call that was let through, since the line below reads the first diagnostic
        // and needs one to be there.
        ASSERT_FALSE(refused) << call;
        EXPECT_EQ(refused.Diagnostics().front().state, "KV403") << call;
    }
    EXPECT_EQ(Connect(Bound::As(Sample::kTrainee))
                  .Run("{ call bp_ReportWeekCnt(1, 20261001, 20261031, 0, 0, '') }")
                  .Diagnostics()
                  .front()
                  .state,
              "KV403")
        << "no 고객관리";
    // A search text goes in as a value: a quote is only a letter of a name.
    EXPECT_THAT(desk.Run("{ call bp_ReportUseCnt(1, 20261001, 20261031, 0, 1, ?, 0) }", "통계' OR ''='").Values<int>(),
                IsEmpty());
}

// Each state picks one of five times, and all five differ, so the text shows which field was read.
// Completed and cancelled share the end time, and 문의 shares the receive time. States 6 to 8 give
// an empty text.
TEST(RecentOrderRules, EveryStateShowsItsOwnTime)
{
    RecentOrder order;
    order.reserveTime = QDateTime(QDate(2026, 10, 1), QTime(21, 0));
    order.receiveTime = QDateTime(QDate(2026, 10, 1), QTime(21, 5));
    order.dispatchTime = QDateTime(QDate(2026, 10, 1), QTime(21, 7));
    order.progressTime = QDateTime(QDate(2026, 10, 1), QTime(21, 20));
    order.endTime = QDateTime(QDate(2026, 10, 1), QTime(22, 40));
    const char* texts[] = {"0:예약(21:00)",
                           "1:접수(21:05)",
                           "2:배차(21:07)",
                           "3:진행(21:20)",
                           "4:종료(22:40)",
                           "5:취소(22:40)",
                           "",
                           "",
                           "",
                           "9:문의(21:05)"};
    for (int state = 0; state < 10; ++state) {
        order.state = state;
        EXPECT_EQ(RecentOrderStateText(order), texts[state]) << state;
    }
}

// Shows that the mask is already in the procedure's answer and is not put on by the list. The same
// call is made as manager and as administrator, before and after the company setting changes.
TEST_F(CustomerStatisticsScreens, RecentOrdersMaskTheNumberOnTheServerForStaffWithoutThePhoneRight)
{
    Sql("UPDATE tbCompany SET ShowsFullNumbers = 0 WHERE CoID = 1");
    // The manager may see the numbers of 업소 customers alone.
    Sql("UPDATE tbUser SET PhoneRights = 2 WHERE UserID = ?", Sample::kManager);
    // A re-received order has no label in the state cell.
    const int reordered = Number("SELECT max(o.OrderID) FROM tbOrder o JOIN tbCustomer c USING (CustomerID) "
                                 "WHERE c.CName = '통계나' AND o.ODate BETWEEN 20261001 AND 20261031");
    // Set before the search, so the list loads the order in this state. State 7 must give an empty
    // cell and still keep its row.
    Sql("UPDATE tbOrder SET State = 7 WHERE OrderID = ?", reordered);

    CViewCustomer& admin = Show(CustomerMode::RecentOrders);
    Search();
    ASSERT_TRUE(admin.List().Find(reordered));
    EXPECT_EQ(admin.List().Find(reordered)->Cell(2).text, "");
    Inspect(Frame().Window(), "customer-recent-orders");
    ASSERT_EQ(admin.Checking().TotalCount(),
              Number("SELECT count(*) FROM tbOrder o JOIN tbCustomer c USING (CustomerID) "
                     "WHERE c.CName LIKE '통계%' AND o.ODate BETWEEN 20261001 AND 20261031"));
    const int first = RowOf(admin.List(), 13, "통계가");
    ASSERT_GE(first, 0);
    EXPECT_EQ(RowTexts(admin.List(), first)[12], "010-7000-0001") << "the administrator sees every number";

    const auto fetched = [&](const QString& user) {
        auto desk = Connect(Bound::As(user));
        odbc::Result result = desk.Run("{ call bp_ReportOrderList(1, 20261001, 20261031, 0, 1, '통계', 0) }");
        struct Row
        {
            QString name, phone;
        };
        std::vector<QString> phones;
        // The first ten columns are skipped, then phone and name are read in the order of the
        // result, which is not the order of the struct's fields.
        for (const Row& row : result.RowsOf<Row>(odbc::Skip{10}, &Row::phone, &Row::name))
            phones.push_back(row.name + " " + row.phone);
        // Sorting has to come first, because unique drops only neighbouring duplicates. One line
        // per customer is left, unless some of his rows were masked and others not.
        std::ranges::sort(phones);
        phones.erase(std::unique(phones.begin(), phones.end()), phones.end());
        return phones;
    };
    EXPECT_THAT(fetched(Sample::kManager),
                ElementsAre("통계가 ***-****-****", "통계나 010-7000-0002", "통계다 ***-****-****"))
        << "the full number of a 개인 never reaches his desk";
    EXPECT_THAT(fetched(Sample::kAdmin),
                ElementsAre("통계가 010-7000-0001", "통계나 010-7000-0002", "통계다 010-7000-0003"));
    // The manager's right stays at 2, so the company setting alone opens the other numbers to him.
    Sql("UPDATE tbCompany SET ShowsFullNumbers = 1 WHERE CoID = 1");
    EXPECT_THAT(fetched(Sample::kManager),
                ElementsAre("통계가 010-7000-0001", "통계나 010-7000-0002", "통계다 010-7000-0003"))
        << "a company that shows full numbers";

    const auto row = admin.List().Find<CRecordLastOrderSearch>(
        Number("SELECT OrderID FROM tbOrder o JOIN tbCustomer c USING (CustomerID) "
               "WHERE c.CName = '통계다' AND o.ODate = 20261011"));
    ASSERT_TRUE(row);
    // The state is 0, so the text takes the reserve time, which the fixture copied from the order
    // time.
    EXPECT_EQ(row->Cell(2).text, "0:예약(22:00)");
    EXPECT_EQ(row->Cell(7).text, "") << "no rider";
}

// The row commands must work from the row's own data when the document does not hold the order. A
// rider is set on one order of 통계나, then restricted twice and dialled.
TEST_F(CustomerStatisticsScreens, ARecentOrdersRowRestrictsAndDialsItsOwnRider)
{
    // An October order, long out of the document: the row itself names its rider.
    const int order = Number("SELECT min(OrderID) FROM tbOrder o JOIN tbCustomer c USING (CustomerID) "
                             "WHERE c.CName = '통계나' AND o.ODate BETWEEN 20261001 AND 20261031");
    Sql("UPDATE tbOrder SET RiderID = 1 WHERE OrderID = ?", order);
    // Without this the commands could take the rider from the document and the test would prove
    // nothing about the row.
    ASSERT_FALSE(theApp.Doc().FindOrder(order));
    CViewCustomer& view = Show(CustomerMode::RecentOrders);
    Search();
    const int position = RowOf(view.List(), 1, QString::number(order));
    ASSERT_GE(position, 0);
    EXPECT_EQ(RowTexts(view.List(), position)[7], "101-" + Text("SELECT RName FROM tbRider WHERE RiderID = 1"));
    view.List().SelectRow(position);
    const auto row = view.List().Selection<CRecordLastOrderSearch>().front();

    // The handler is set before the command runs, because the dialog opens and closes while the
    // command is running.
    OnNextDialog<CDlgRiderStop>([](CDlgRiderStop& dialog) {
        Child<MemoField>(dialog).SetValue("약속 시간에 매번 늦게 도착합니다");
        Click(dialog, "확인");
    });
    ASSERT_TRUE(view.RowRouter().Run(OrderMenu::RiderStopDay));
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록되었습니다."));
    // Reads the rider's only open restriction at this point. After the second one is added, the
    // query has to pick by the reason instead.
    EXPECT_EQ(Text("SELECT Reason || '|' || OrderID FROM tbRiderStop WHERE RiderID = 1 AND ReleasedAt IS NULL"),
              "약속 시간에 매번 늦게 도착합니다|" + QString::number(order));

    // 고객별기사사용제한 (32983) restricts the same rider towards the row's own customer, for no set days.
    OnNextDialog<CDlgRiderStopCU>([](CDlgRiderStopCU& dialog) {
        Child<MemoField>(dialog).SetValue("이 고객에게 불친절하게 응대했습니다");
        Click(dialog, "확인");
    });
    ASSERT_TRUE(view.RowRouter().Run(RecentOrderMenu::RiderStopCustomer));
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록되었습니다."));
    // Days is 0 where no set days apply, and the customer's id is stored beside the order's.
    EXPECT_EQ(Text("SELECT Days || '|' || CustomerID || '|' || OrderID FROM tbRiderStop WHERE RiderID = 1 "
                   "AND Reason = '이 고객에게 불친절하게 응대했습니다'"),
              QString("0|%1|%2").arg(row->Order().customerId).arg(order));

    // The dial goes out on the desk's CTI line with the order company's prefix.
    Frame().TakeRequests();
    ASSERT_TRUE(view.RowRouter().Run(OrderMenu::Dial));
    EXPECT_THAT(Frame().TakeRequests(),
                ElementsAre(QString("DialOnCti(%1, 01055510001)").arg(theApp.Doc().FindCompany(1)->DialPrefix())));

    // A row without a rider offers neither.
    view.List().SelectRow(RowOf(view.List(), 13, "통계다"));
    EXPECT_FALSE(view.RowRouter().IsEnabled(OrderMenu::RiderStopDay));
    EXPECT_FALSE(view.RowRouter().IsEnabled(OrderMenu::Dial));
}

// The desk holds only the mask, so it sends by order and the server looks the number up. The test
// follows this through the dialog, the queue and the charge, then calls the procedure directly for
// its answer and refusals.
TEST_F(CustomerStatisticsScreens, ACustomerSmsFromAMaskedRowReachesTheRealNumberThatTheDeskNeverHeld)
{
    Sql("UPDATE tbCompany SET ShowsFullNumbers = 0 WHERE CoID = 1");
    // Changed before signing in, so the session starts with the narrow right. 통계가 is a 개인, which
    // right 2 does not cover.
    Sql("UPDATE tbUser SET PhoneRights = 2 WHERE UserID = ?", Sample::kManager);
    SignIn(Sample::kManager);
    CViewCustomer& view = Show(CustomerMode::RecentOrders);
    Search();
    const int position = RowOf(view.List(), 13, "통계가");
    ASSERT_GE(position, 0);
    view.List().SelectRow(position);
    const auto row = view.List().Selection<CRecordLastOrderSearch>().front();
    ASSERT_EQ(row->Order().phone, "***-****-****");
    ASSERT_TRUE(view.RowRouter().IsEnabled(OrderMenu::CustomerSms));

    // 고객문자 answers at the order company's number, 음성 메시지 at the signed-in company's own.
    const QString companyPhone = theApp.Doc().FindCompany(row->Order().companyId)->Phone();
    const struct
    {
        CommandId command;
        QString message, reply;
    } sendings[] = {{OrderMenu::CustomerSms, "감사합니다", companyPhone},
                    {OrderMenu::VoiceMessage, "음성 안내", theApp.m_strCompanyTel}};
    for (const auto& [command, message, reply] : sendings) {
        const int credit = Number("SELECT smsMoney FROM tbCompany WHERE CoID = 1");
        QString shown, replyGiven;
        // Starts as true with the shown text empty, so a dialog without a field holding the mask
        // fails both checks below.
        bool editable = true;
        OnNextDialog<CDlgSms>([&](CDlgSms& sms) {
            if (command == OrderMenu::CustomerSms)
                Inspect(sms, "customer-sms-masked");
            // Copied out inside the handler, as the dialog is open only while the command runs.
            replyGiven = sms.m_strReply;
            for (TextField* field : sms.findChildren<TextField*>())
                if (field->Value() == "***-****-****") {
                    shown = field->Value();
                    editable = !field->isReadOnly();
                }
            Type(Child<MemoField>(sms), message);
            Click(sms, "문자 전송");
        });
        ASSERT_TRUE(view.RowRouter().Run(command)) << message.toStdString();
        EXPECT_THAT(TakeBoxes(), IsEmpty());
        EXPECT_EQ(shown, "***-****-****") << "the operator sees the mask";
        EXPECT_FALSE(editable);
        EXPECT_EQ(replyGiven, reply);
        // The highest message id belongs to the sending just made. The queue holds the customer's
        // real number, without hyphens.
        EXPECT_EQ(Text("SELECT Phone || '|' || Msg FROM tbSmsQueue WHERE MID = (SELECT max(MID) FROM tbSmsMsg)"),
                  "01070000001|" + message);
        // The credit is read again in each round, so each of the two sendings must cost exactly
        // one.
        EXPECT_EQ(Number("SELECT smsMoney FROM tbCompany WHERE CoID = 1"), credit - 1) << "paid as one SMS";
    }

    // The server answers the message id alone; it refuses a caller without the customer right and one whose reach
    // does not hold the order's company.
    const int order = row->Order().orderId;
    // The caller gives the order, the text, the reply number and a request id, but no receiver.
    // The return value is the message id.
    const QString call = "{? = call bp_SmsOrderCustomer(?, '안내', '0632220000', ?)}";
    // A new id for every call, so no two calls here share a request.
    const auto request = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    const odbc::Result sent = Connect(Bound::As(Sample::kManager)).Run(call, order, request());
    ASSERT_TRUE(sent);
    const int answer = sent.ReturnValue();
    EXPECT_EQ(answer, Number("SELECT max(MID) FROM tbSmsMsg"));
    for (const QString& user : {Sample::kOperator, QString("admin8")}) {
        const odbc::Result refused = Connect(Bound::As(user)).Run(call, order, request());
        ASSERT_FALSE(refused) << user.toStdString();
        EXPECT_EQ(refused.Diagnostics().front().state, "KV403") << user.toStdString();
    }
    EXPECT_EQ(Connect(Bound::As(Sample::kManager)).Run(call, 999999999, request()).ReturnValue(), 0) << "no such order";
}

// The same command picks its way by the number of selected rows: one opens the single SMS dialog,
// two open the bulk one. Each row gets a different rider so that both numbers can be told apart in
// the queue.
TEST_F(CustomerStatisticsScreens, OneRowsRiderSmsIsASingleSmsAndSeveralRowsGoOutAsOneBulkSending)
{
    // Gives the nth October order of 통계나 by order id, counted from 0.
    const auto orderOf = [&](int nth) {
        return Number("SELECT OrderID FROM tbOrder o JOIN tbCustomer c USING (CustomerID) WHERE c.CName = '통계나' "
                      "AND o.ODate BETWEEN 20261001 AND 20261031 ORDER BY OrderID OFFSET ? LIMIT 1",
                      nth);
    };
    const int first = orderOf(0), second = orderOf(1);
    Sql("UPDATE tbOrder SET RiderID = 1 WHERE OrderID = ?", first);
    Sql("UPDATE tbOrder SET RiderID = 2 WHERE OrderID = ?", second);
    CViewCustomer& view = Show(CustomerMode::RecentOrders);
    Search();
    const auto at = [&](int order) { return RowOf(view.List(), 1, QString::number(order)); };
    ClickRow(view.List(), at(first));

    QString receiver, reply;
    OnNextDialog<CDlgSms>([&](CDlgSms& sms) {
        receiver = sms.m_strReceiver;
        reply = sms.m_strReply;
        // Closed without sending. Only the receiver and the reply number are of interest here.
        sms.reject();
    });
    ASSERT_TRUE(view.RowRouter().Run(OrderMenu::RiderSms));
    EXPECT_EQ(receiver, "01055510001");
    EXPECT_EQ(reply, theApp.Doc().FindCompany(1)->Phone());

    // The control key adds the second row to the selection; a plain click would replace the first.
    ClickRow(view.List(), at(second), 0, Qt::ControlModifier);
    ASSERT_EQ(view.List().Selection<CRecordLastOrderSearch>().size(), 2u);
    const int sendings = Number("SELECT count(*) FROM tbSmsMsg");
    int total = -1;
    OnNextDialog<CDlgCuSms>([&](CDlgCuSms& sms) {
        total = sms.m_nTotal;
        Type(Child<MemoField>(sms), "내일 배차 안내");
        Click(sms, "문자 전송");
    });
    ASSERT_TRUE(view.RowRouter().Run(OrderMenu::RiderSms));
    EXPECT_EQ(total, 2);
    EXPECT_THAT(TakeBoxes(), ElementsAre("2건 전송완료"));
    // One message row serves both riders, and the two queue rows share its id.
    ASSERT_EQ(Number("SELECT count(*) FROM tbSmsMsg"), sendings + 1) << "one sending for both";
    EXPECT_EQ(Text("SELECT string_agg(Phone, ',' ORDER BY Phone) FROM tbSmsQueue "
                   "WHERE MID = (SELECT max(MID) FROM tbSmsMsg)"),
              "01055510001,01055510002");

    // Too little call money for two messages: the balance is told and nothing opens.
    const int balance = Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1");
    // Just over half the balance, so one message could be paid but two could not: with 1000 the
    // price is 501 and two cost 1002. The cut division still works for odd balances, as 1001 also
    // gives 501.
    theApp.m_fSmsUnitPrice = balance / 2 + 1;
    ASSERT_TRUE(view.RowRouter().Run(OrderMenu::RiderSms));
    EXPECT_THAT(TakeBoxes(), ElementsAre(QString("금액이 부족합니다.\r\n현재잔액 : %1 코인").arg(balance)));
}

// A tab may be read in several parts and put together again. The result must equal that of a
// single call row for row, in order, for each number of parts tried.
TEST_F(CustomerStatisticsScreens, TheTabsReadInPartsGiveExactlyTheRowsOfOneCallInItsOrder)
{
    // Forty more customers whose counts tie across the parts, with orders of October and of the trend's two spans.
    Sql("INSERT INTO tbCustomer (CoID, CName, CHp, CNSms, CType, Vip, GroupName) "
        "SELECT 1, '분할' || n, '010-7100-' || lpad(n::text, 4, '0'), (n % 3 = 0)::integer, n % 2, (n % 7 = "
        "0)::integer, "
        "CASE WHEN n % 3 = 0 THEN '단골' ELSE '' END FROM generate_series(1, 40) n");
    // Each customer gets one to four orders in each of three months, so forty customers share at
    // most four October counts and many tie. SQL arrays start at 1, hence the + 1: k = 1 gives
    // state 4, 2 gives 5, 3 gives 0 and 4 gives 4.
    Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, State, CustomerID, ODate, OrderTime) "
        "SELECT 1, 10002, 1, 'manager', 1, (ARRAY[4, 4, 5, 0])[k % 4 + 1], c.CustomerID, "
        "to_char(d, 'YYYYMMDD')::integer, d + make_interval(hours => (c.CustomerID + k * 5) % 24) "
        "FROM tbCustomer c CROSS JOIN LATERAL generate_series(1, c.CustomerID % 4 + 1) k "
        "CROSS JOIN LATERAL (VALUES (date '2026-10-01' + (c.CustomerID * 3 + k) % 31), "
        "(date '2026-11-01' + (c.CustomerID + k) % 25), (date '2026-12-01' + (c.CustomerID + 2 * k) % 20)) s(d) "
        "WHERE c.CName LIKE '분할%'");

    StatisticsFilters f{
        .companyId = 1, .start = QDate(2026, 10, 1), .end = QDate(2026, 10, 31), .reference = QDate(2026, 11, 20)};
    // Loads once in one part as the measure, then in 2, in kStatisticsParts and in 5. The
    // comparison includes the order, so rows with equal counts must not change places.
    const auto same = [&](const char* tab, const auto& load) {
        const auto single = load(1);
        ASSERT_TRUE(single) << tab;
        // With only a few rows the parts would have little to mix up, so a thin result counts as a
        // failure.
        ASSERT_GT(single->size(), 10u) << tab;
        for (const int parts : {2, kStatisticsParts, 5}) {
            const auto parted = load(parts);
            ASSERT_TRUE(parted) << tab << ", " << parts << " parts";
            EXPECT_EQ(*parted, *single) << tab << ", " << parts << " parts";
        }
    };
    same("고객등급", [&](int parts) { return LoadCustomerLevels(f, parts); });
    same("이용건수", [&](int parts) { return LoadUseCounts(f, parts); });
    same("완료건수", [&](int parts) { return LoadFinishedCounts(f, parts); });
    same("요일별건수", [&](int parts) { return LoadWeekdayCounts(f, parts); });
    same("시간별건수", [&](int parts) { return LoadHourCounts(f, parts); });
    same("이용증감", [&](int parts) { return LoadUseTrend(f, parts); });
    // The loaders below see these changes because the lambdas hold the filters by reference. Of
    // the forty, 20 are 업소 and 7 of those refuse SMS, which leaves 13, still above the minimum of
    // ten.
    f.customerChoice = 2;
    f.searchKind = 1;
    f.text = "분할";
    f.smsChoice = 1;
    same("이용건수, 업소 who take SMS", [&](int parts) { return LoadUseCounts(f, parts); });
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    // A refused search is one box, however many parts asked; a part that is no part of the whole is refused.
    f.searchKind = 3;
    f.text = "열";
    // Called without a number of parts, so the loader's default applies. A refusal gives no value
    // at all, not an empty list.
    EXPECT_EQ(LoadHourCounts(f), std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("22023")));
    auto desk = Connect();
    // The last two arguments are the part and the number of parts, counted from 0. Part 3 of 3,
    // part 0 of 0 and part -1 of 2 all lie outside the whole.
    for (const char* call : {"{ call bp_ReportHourlyCnt(1, 20261001, 20261031, 0, 0, '', 3, 3) }",
                             "{ call bp_ReportUsePM(1, 20261001, 0, 0, 0, 0) }",
                             "{ call bp_CustomerLevel(1, 0, 0, '', 20261001, 20261031, 0, -1, 2) }"}) {
        odbc::Result refused = desk.Run(call);
        ASSERT_FALSE(refused) << call;
        EXPECT_EQ(refused.Diagnostics().front().state, "22023") << call;
    }
}
