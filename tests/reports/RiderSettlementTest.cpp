/*
 * Drives the rider settlement view as an operator would, through tab fields, commands, menus and
 * dialogs, and compares its lists with SQL over the same tables. The fixture plants one rider with
 * orders and ledger rows around a three-day period that began 40 days ago, and Show() leaves the
 * view on that rider and period. Search() then moves the shared Clock on, runs the query command,
 * and the test reads the report's list. Handlers for menus, dialogs and the password check are
 * armed before the action that meets them. Other tests build row records directly or call the
 * server functions over connections of their own.
 */
#include "reports/rider/ViewReportRider.h"

#include "board/RecordRefreshList.h"
#include "companies/money/PopMoney.h"
#include "controls/workspace/CommonCommands.h"
#include "core/Formatters.h"
#include "messaging/DlgSms.h"
#include "platform/Clock.h"
#include "reports/rider/RiderSettlementRows.h"
#include "reports/rider/RiderSettlementTab.h"
#include "riders/DlgRiderStop.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"
#include "support/Workbooks.h"

#include <QContextMenuEvent>

namespace {

namespace Tab = RiderSettlementTab;
using Report = CViewReportRider::Report;

// The refusal cases below spell this id out as 99 inside their SQL text, so a change here has to
// be made there too.
constexpr int kRider = 99;

QString Outcome(odbc::Result result)
{
    // A failure is told by the state of its first diagnostic, which the refusal cases compare.
    // "failed" stands in when there is none, so that front() is not called on an empty list.
    if (!result)
        return result.Diagnostics().empty() ? QString("failed") : result.Diagnostics().front().state;
    return "answered";
}

/// Two icons are alike when they paint alike.
bool SamePicture(const QIcon& a, const QIcon& b)
{
    // QIcon has no comparison by content, so both are rendered at 16 pixels and the images
    // compared. Two null icons also come out alike, which is why the tests check isNull()
    // separately.
    return a.pixmap(16).toImage() == b.pixmap(16).toImage();
}

/// The items of a pop-up menu, as the operator finds them: "text" or "text (disabled)".
std::vector<QString> MenuItems(const QMenu& menu)
{
    std::vector<QString> items;
    // Separators carry no text an operator could pick, so they are left out and a test can list
    // the exact items without them.
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            items.push_back(action->text() + (action->isEnabled() ? "" : " (disabled)"));
    return items;
}

/// A rider of company 1 with a past period of his own: three business days, 40 days ago, with orders in several
/// states, and ledger rows before, within and after it, so that the balance now is not the balance the period ended
/// with.
class RiderSettlementScreens : public OfficeTest
{
protected:
    RiderSettlementScreens()
    {
        Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName, RHPNum, RCar) "
            "VALUES (?, 1, 901, '정산기사', '01077770001', '소나타')",
            kRider);
        // The day comes from the database, not from Qt, because the inserts below count from the
        // same current_date. The tests then ask for exactly the days that the rows were given.
        m_first = Sql("SELECT current_date - 40").Value<QDate>().value();
        m_last = m_first.addDays(2);
        // Within the period lie two finished orders (20,000 and 15,000, with fees of 3,000 and
        // 2,000) and two cancelled ones; its third day has none. The order of 45 days ago lies
        // outside, so a report that ignored the period would show 30,000 too much in fares.
        Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, RiderID, State, Fare, Fee, Pickup, "
            "Phone, CustomerName, StartPlace, ODate, OrderTime, ReceiveTime, DispatchTime, ProgressTime, EndTime) "
            "SELECT 1, 10002, 1, 'manager', 1, ?, s.state, s.fare, s.fee, s.pickup, '01012345678', '정산고객', '시청', "
            "to_char(s.day, 'YYYYMMDD')::integer, s.day + time '21:00', s.day + time '21:00', s.day + time '21:05', "
            "s.day + time '21:10', s.day + time '22:00' "
            "FROM (VALUES (current_date - 40, 4, 20000, 3000, 0), (current_date - 40, 5, 10000, 0, 0), "
            "             (current_date - 39, 4, 15000, 2000, 1), (current_date - 39, 6, 9000, 0, 0), "
            "             (current_date - 45, 4, 30000, 4000, 0)) s(day, state, fare, fee, pickup)",
            kRider);
        // In the order they happened, so each row's balance is the ledger's own.
        Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark, tDate) "
            "SELECT ?, s.type, s.price, 1, 'manager', s.remark, s.at FROM (VALUES "
            "(current_date - 41 + time '15:00', 0, 10000, '이월'), (current_date - 40 + time '12:30', 0, 50000, "
            "'입금'), "
            "(current_date - 40 + time '18:00', 2, -3000, '수수료'), (current_date - 39 + time '13:00', 6, -2000, "
            "'출금'), "
            "(current_date - 38 + time '11:00', 9, 1000, '가상')) s(at, type, price, remark) ORDER BY s.at",
            kRider);
        // The rows above bring the balance to 10,000, 60,000, 57,000, 55,000 and 56,000; this one
        // makes it 63,000. A report that took the balance of now for that of a past day would
        // therefore show a different figure.
        Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark) VALUES (?, 0, 7000, 1, 'manager', '')",
            kRider);
    }

    // Leaves the view with the planted rider selected and the period set, but searches no report
    // yet. The finder has to be filled before its row can be selected, and the tests count on that
    // selection for the reports of a single rider.
    CViewReportRider& Show()
    {
        auto& view = Frame().ShowView<CViewReportRider>();
        Tab().Combo(Tab::RiderState).setCurrentIndex(3);
        Tab().Edit(Tab::Rider).setText("901");
        // EXPECT and not ASSERT, because the fatal form returns without a value and so does not
        // compile in a function that returns a reference.
        EXPECT_TRUE(Run(Tab::FindRider));
        view.Finder().SelectRow(0);
        Tab().Date(Tab::Start).SetValue(m_first);
        Tab().Date(Tab::End).SetValue(m_last);
        return view;
    }
    /// Searches the report again once the gate has rested.
    void Search(CViewReportRider& view, Report report)
    {
        view.ShowReport(report);
        // The clock is set ahead instead of waited for, so several reports can be searched in a
        // row without the test sleeping.
        Clock::Set(Clock::Now().addSecs(4));
        // A failed ASSERT leaves just this function, not the test that called it; the test goes on
        // with whatever the list then holds.
        ASSERT_TRUE(Run(Tab::Query));
    }
    RibbonTab& Tab() { return Frame().Tab(); }
    bool Run(CommandId id) { return Frame().Router().Run(id); }
    QString Day(int offset) const { return m_first.addDays(offset).toString("yyyyMMdd"); }
    // A cell without a sort key gives -1 and not 0, so a missing figure cannot pass for an
    // expected zero.
    static qint64 Key(const ReportCell& cell) { return static_cast<qint64>(cell.sortKey.value_or(-1)); }

    QDate m_first, m_last;
};

} // namespace

// A ledger day opens at noon, so the query steps back 12 hours, takes the date and adds 12 hours
// again. At 10:00 that gives yesterday's noon, at 15:00 today's. The opening balance is that of
// the last row before this moment, with the higher NID deciding between rows of the same time, or
// 0 when there is none.
TEST_F(RiderSettlementScreens, FindsTheRiderWithHisBalancesAndTheRunningLedgerDaysOpening)
{
    auto& view = Show();
    ASSERT_EQ(view.Finder().RowCount(), 1);
    const auto rider = view.Finder().At(0);
    EXPECT_EQ(rider->Cell(0).text, "901");
    EXPECT_EQ(rider->Cell(1).text, "정산기사");
    EXPECT_EQ(Key(rider->Cell(2)), Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider));
    EXPECT_EQ(rider->Cell(3).text, "예");
    // The row of today came after the running ledger day's noon only when the test runs past noon.
    EXPECT_EQ(Key(rider->Cell(5)),
              Number("SELECT coalesce((SELECT Balance FROM tbTongjang WHERE RiderID = ? AND tDate < "
                     "(localtimestamp - interval '12 hours')::date + interval '12 hours' "
                     "ORDER BY tDate DESC, NID DESC LIMIT 1), 0)",
                     kRider));
    EXPECT_EQ(rider->Cell(6).text, CompanyName(1));
}

TEST_F(RiderSettlementScreens, OrderReportsAgreeWithTheRidersOrdersOfAPastPeriod)
{
    auto& view = Show();
    const QString ofPeriod =
        QString("FROM tbOrder WHERE RiderID = %1 AND ODate BETWEEN %2 AND %3").arg(kRider).arg(Day(0), Day(2));

    Search(view, Report::Orders);
    ReportList& orders = view.List(Report::Orders);
    EXPECT_EQ(orders.RowCount(), Number("SELECT count(*) " + ofPeriod));
    std::vector<QString> states;
    for (const auto& row : orders.Records())
        states.push_back(row->Cell(1).text);
    // Each of the four orders ended at 22:00, and the cancelled ones keep their own state number,
    // 5 or 6, before the same word. The comparison ignores order, since the list's sorting is
    // looked at separately.
    EXPECT_THAT(states,
                testing::UnorderedElementsAre("4:종료(22:00)", "5:취소(22:00)", "4:종료(22:00)", "6:취소(22:00)"));
    // Amounts sort by value: 9,000 before 10,000.
    orders.SortBy(6, Qt::AscendingOrder);
    // Compared as text, "10,000" would come before "9,000", so this pair shows which key the sort
    // uses.
    EXPECT_EQ(orders.At(0)->Cell(6).text, "9,000");
    EXPECT_EQ(orders.At(1)->Cell(6).text, "10,000");
    // A rider's report shows no customer: the desk never receives the customer's number or name.
    for (const auto& row : orders.Records<CRecordRiderRefreshList>()) {
        // Joining the two texts lets one comparison cover both: the result is empty only if each
        // of them is.
        EXPECT_EQ(row->Cell(9).text + row->Cell(10).text, "");
        EXPECT_EQ(row->Value().m_strPhone + row->Value().CustomerName(), "");
    }
    Inspect(Frame().Window(), "rider-settlement-orders");

    ASSERT_TRUE(Run(Tab::Kinds[Tab::kOrderChecks]));     // 완료
    ASSERT_TRUE(Run(Tab::Kinds[Tab::kOrderChecks + 2])); // 픽업
    Search(view, Report::Orders);
    // The two ticks widen each other. The picked-up order is also a finished one, so the union
    // holds 2 orders, while demanding both conditions at once would leave 1.
    EXPECT_EQ(orders.RowCount(), Number("SELECT count(*) " + ofPeriod + " AND (State = 4 OR Pickup = 1)"));

    Search(view, Report::Sales);
    ReportList& sales = view.List(Report::Sales);
    EXPECT_EQ(sales.RowCount(), Number("SELECT count(DISTINCT ODate) " + ofPeriod + " AND State = 4"));
    ASSERT_EQ(sales.Totals().size(), 1u);
    const auto& total = sales.Totals().front();
    EXPECT_EQ(total->Cell(0).text, "합  계");
    // For the planted orders the totals are 2 orders, 35,000 in fares and 5,000 in fees; the
    // cancelled orders' 19,000 must not enter.
    EXPECT_EQ(Key(total->Cell(1)), Number("SELECT count(*) " + ofPeriod + " AND State = 4"));
    EXPECT_EQ(Key(total->Cell(2)), Number("SELECT sum(Fare) " + ofPeriod + " AND State = 4"));
    EXPECT_EQ(Key(total->Cell(3)), Number("SELECT sum(Fee) " + ofPeriod + " AND State = 4"));
    EXPECT_EQ(sales.At(0)->Cell(0).text, m_first.toString("yyyy/MM/dd"));
    Inspect(Frame().Window(), "rider-settlement-sales");

    // The export asks for a password, so the answer has to be armed before the command runs.
    PassNextPasswordCheck();
    ASSERT_TRUE(Run(ViewCommand::ExportExcel));
    const auto rows = TakeExportedRows();
    // Two days with sales and the total at index 1 leave one row ahead of it, which makes four.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], QString("@'합  계'|%1|%2|%3")
                           .arg(Number("SELECT count(*) " + ofPeriod + " AND State = 4"))
                           .arg(Number("SELECT sum(Fare) " + ofPeriod + " AND State = 4"))
                           .arg(Number("SELECT sum(Fee) " + ofPeriod + " AND State = 4")));
    EXPECT_EQ(Text("SELECT Title FROM tbLogExcell ORDER BY WDate DESC LIMIT 1"), "기사정산-기사 매출 내역");

    Search(view, Report::Months);
    const auto& months = view.List(Report::Months).Totals().front();
    EXPECT_EQ(Key(months->Cell(1)), Number("SELECT count(*) " + ofPeriod + " AND State = 4"));
    // This report's third figure is what remains after the fee: 35,000 - 5,000 = 30,000.
    EXPECT_EQ(Key(months->Cell(3)), Number("SELECT sum(Fare - Fee) " + ofPeriod + " AND State = 4"));

    // The company is looked up by its id in the item data, so its place in the combo box does not
    // matter.
    Tab().Combo(Tab::Company).setCurrentIndex(Tab().Combo(Tab::Company).findData(1));
    Search(view, Report::Counts);
    const auto count = view.List(Report::Counts).Find(kRider);
    ASSERT_TRUE(count);
    // The third day has no orders, so the count is 2 and not the length of the period.
    EXPECT_EQ(Key(count->Cell(2)), 2) << "two business days with a finished order";
    EXPECT_EQ(Key(count->Cell(5)), 10000) << "the balance the period began with";
    EXPECT_EQ(Key(count->Cell(6)), Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider));
    EXPECT_EQ(Key(count->Cell(7)), Number("SELECT count(*) " + ofPeriod + " AND State = 4"));
    EXPECT_EQ(Key(count->Cell(8)), Number("SELECT count(*) " + ofPeriod + " AND State = 5"));
}

// Of the planted rows, 50,000, -3,000, -2,000 and 1,000 fall in the period and add up to 46,000.
// The 10,000 came at 15:00 on the day before and belongs to the ledger day that closed at the
// period's first noon. The upper bound is noon of the day after the last, so the last ledger day
// is covered to its end.
TEST_F(RiderSettlementScreens, LedgerReportsAgreeWithTheLedgerOfAPastPeriod)
{
    auto& view = Show();
    // Ledger days run from noon to noon.
    const QString ofPeriod = QString("FROM tbTongjang WHERE RiderID = %1 AND tDate >= date '%2' + time '12:00' "
                                     "AND tDate < date '%3' + time '12:00'")
                                 .arg(kRider)
                                 .arg(m_first.toString(Qt::ISODate), m_last.addDays(1).toString(Qt::ISODate));

    Search(view, Report::Ledger);
    ReportList& ledger = view.List(Report::Ledger);
    EXPECT_EQ(ledger.RowCount(), Number("SELECT count(*) " + ofPeriod));
    EXPECT_EQ(Key(ledger.Totals().front()->Cell(2)), Number("SELECT sum(Price) " + ofPeriod));
    EXPECT_EQ(ledger.Totals().front()->Cell(0).text, "합     계");
    Inspect(Frame().Window(), "rider-settlement-ledger");
    ASSERT_TRUE(Run(Tab::Kinds[Tab::kLedgerKinds + 3])); // 수수료
    Search(view, Report::Ledger);
    EXPECT_EQ(ledger.RowCount(), Number("SELECT count(*) " + ofPeriod + " AND Type = 2"));
    // The cell gives the balance before the row moved it. The fee of 3,000 left 57,000, so 60,000
    // is expected.
    EXPECT_EQ(Key(ledger.At(0)->Cell(6)), Number("SELECT Balance - Price " + ofPeriod + " AND Type = 2"));

    // Each day closes on the balance that the ledger recorded then, though the balance has moved since.
    Search(view, Report::Balances);
    std::vector<QString> shown;
    for (const auto& day : view.List(Report::Balances).Records())
        shown.push_back(day->Cell(0).text + " " + QString::number(Key(day->Cell(7))) + " " +
                        QString::number(Key(day->Cell(6))));
    // One text for each day: date, closing balance, sum of the movements. Sorting the rows latest
    // first makes element [1] of the array the day's closing balance. The planted rows give 56000
    // and -1000 for the second day, 57000 and 47000 for the first.
    const std::vector<QString> expected =
        Sql("SELECT d || ' ' || (array_agg(Balance ORDER BY tDate DESC, NID DESC))[1] || ' ' || sum(Price) FROM ("
            "SELECT to_char((tDate - interval '12 hours')::date, 'YYYY-MM-DD') AS d, Balance, Price, tDate, NID " +
            ofPeriod + ") x GROUP BY d ORDER BY d DESC")
            .Values<QString>();
    EXPECT_EQ(shown, expected);
    // The third day has no ledger rows and gets no line. The row of 11:00 two days after the start
    // still counts for the second day, since it came before noon.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.front(), m_first.addDays(1).toString(Qt::ISODate) + " 56000 -1000");

    Tab().Combo(Tab::Company).setCurrentIndex(Tab().Combo(Tab::Company).findData(1));
    Search(view, Report::Details);
    ReportList& details = view.List(Report::Details);
    const QString ofCompany = QString("FROM tbTongjang t JOIN tbRider r USING (RiderID) WHERE r.RCoID = 1 AND "
                                      "t.tDate >= date '%1' + time '12:00' AND t.tDate < date '%2' + time '12:00'")
                                  .arg(m_first.toString(Qt::ISODate), m_last.addDays(1).toString(Qt::ISODate));
    EXPECT_EQ(details.RowCount(), Number("SELECT count(*) " + ofCompany));
    const auto& total = details.Totals().front();
    EXPECT_EQ(Key(total->Cell(3)), Number("SELECT coalesce(sum(Price), 0) " + ofCompany + " AND Price > 0"));
    // What went out shows without its minus, as each of its rows does.
    EXPECT_EQ(Key(total->Cell(4)), Number("SELECT coalesce(-sum(Price), 0) " + ofCompany + " AND Price < 0"));
    // Comparing the text with the formatted key shows that the minus is missing from both and not
    // merely hidden in the text.
    EXPECT_EQ(total->Cell(4).text, FormatMoney(Key(total->Cell(4))));
    EXPECT_EQ(Key(total->Cell(5)), Number("SELECT sum(Price) " + ofCompany));
    // Kept in a local so that the iterator found below and rows.end() belong to the same
    // container.
    const auto rows = details.Records();
    const auto withdrawal =
        std::ranges::find_if(rows, [](const RecordPtr& row) { return row->Cell(10).text == "출금"; });
    ASSERT_NE(withdrawal, rows.end());
    EXPECT_EQ((*withdrawal)->Cell(3).text, "0");
    EXPECT_EQ((*withdrawal)->Cell(4).text, "2,000");
    Inspect(Frame().Window(), "rider-settlement-details");
}

TEST_F(RiderSettlementScreens, ADepositFromTheFinderMovesTheBalanceOnScreen)
{
    auto& view = Show();
    const int balance = Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider);
    // Both the menu choice and the dialog's handler are armed before the right click, since the
    // checks straight after the click rely on the deposit being finished.
    PickFromNextMenu("현금 입금...");
    OnNextDialog<CPopMoney>([](CPopMoney& popup) {
        Retype(*QApplication::focusWidget(), "3000");
        Click(popup, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("3,000 원")));
    });
    RightClickRow(view.Finder(), 0);
    EXPECT_EQ(view.MenuRider(), kRider);
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider), balance + 3000);
    // The row is read again by the rider's id without another search, so the view itself must have
    // brought the new balance into the list.
    EXPECT_EQ(Key(view.Finder().Find(kRider)->Cell(2)), balance + 3000);

    OnNextDialog<CDlgSms>([](CDlgSms& dialog) {
        EXPECT_EQ(dialog.m_strReceiver, "01077770001");
        EXPECT_EQ(dialog.m_strReply, theApp.m_strCompanyTel);
    });
    EXPECT_TRUE(view.FinderRouter().Run(CViewReportRider::SendSms));
}

TEST_F(RiderSettlementScreens, AnotherCompanysOrderIsToldByItsIdAndNoOrderShowsItsCustomer)
{
    // Company 7 lies outside company 4's reach, and bears its name.
    Sql("UPDATE tbCompany SET CoName = (SELECT CoName FROM tbCompany WHERE CoID = 4) WHERE CoID = 7");
    // Rider 7 drove both orders on the same day, one of company 4 and one of company 7. With the
    // two companies named alike, the id is what can tell the rows apart.
    Sql("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, RiderID, State, Fare, Phone, "
        "CustomerName, ODate) VALUES (4, 10002, 4, 'admin4', 4, 7, 4, 11000, '01011112222', '우리고객', ?), "
        "(7, 10002, 7, 'admin7', 7, 7, 4, 12000, '01033334444', '남의고객', ?)",
        Day(0).toInt(), Day(0).toInt());
    SignIn("admin4");
    auto& view = Frame().ShowView<CViewReportRider>();
    Tab().Edit(Tab::Rider).setText("107");
    ASSERT_TRUE(Run(Tab::FindRider));
    ASSERT_EQ(view.Finder().RowCount(), 1);
    view.Finder().SelectRow(0);
    Tab().Date(Tab::Start).SetValue(m_first);
    Tab().Date(Tab::End).SetValue(m_first);
    Search(view, Report::Orders);

    ReportList& orders = view.List(Report::Orders);
    ASSERT_EQ(orders.RowCount(), 2);
    for (const auto& row : orders.Records<CRecordRiderRefreshList>()) {
        const bool ours = row->Value().m_nCompanyID == 4;
        EXPECT_EQ(row->Cell(4).text, CompanyName(4));
        EXPECT_EQ(row->Cell(9).text + row->Cell(10).text, "") << "our own order too";
        EXPECT_EQ(row->Value().m_strPhone + row->Value().CustomerName(), "");
        EXPECT_EQ(row->Cell(5).text, "107") << "a rider of the chosen company shows by number";
        ItemMetrics metrics;
        row->GetItemMetrics({0, 4, row->Cell(4)}, metrics);
        // The comparison runs both ways: the other company's row must have this background, and
        // the own company's row must not.
        EXPECT_EQ(metrics.background == Bgr(0x66C800), !ours);
    }
}

TEST_F(RiderSettlementScreens, TheServerRefusesRidersAndCallersOutsideTheSettlement)
{
    Sql("UPDATE tbCompany SET RiderScope = 0 WHERE CoID = 5");
    // Holds both dates with the quotes between them, as in 20260101', '20260103. The calls below
    // supply the first and the last quote.
    const QString period = Day(0) + "', '" + Day(2);
    // Each call runs as the user named beside it. The last two cases are periods refused for an
    // administrator as well: one ends before it begins, the other spans fourteen months.
    // PostgreSQL uses state 22023 for an invalid parameter value.
    const struct
    {
        QString user;
        QString call;
        QString outcome;
    } cases[] = {
        {"admin", "SELECT * FROM br_ReportRiderFind1(0, 3, '')", "answered"},
        {"trainee", "SELECT * FROM br_ReportRiderFind1(0, 3, '')", "KV403"}, // no 기사정산
        {"admin5", "SELECT * FROM br_ReportRiderFind1(0, 3, '')", "KV403"},  // a company that settles no riders
        {"admin4", "SELECT * FROM br_ReportRiderFind1(1, 3, '')", "KV403"},  // another company's riders
        {"admin4", "SELECT * FROM bp_RiderTongjang(1, '" + period + "', 0)", "KV403"}, // another company's rider
        {"admin4", "SELECT * FROM bp_CoronaReport(7, '" + period + "')", "answered"},
        {"admin", "SELECT * FROM br_RiderReport2(99, '" + Day(2) + "', '" + Day(0) + "')", "22023"},
        {"admin", "SELECT * FROM bp_RiderCntReport(1, 3, '20250101', '20260301')", "22023"}, // more than a year
    };
    for (const auto& [user, call, outcome] : cases) {
        odbc::Connection desk = Connect(Bound::As(user));
        EXPECT_EQ(Outcome(desk.Run(call)).left(8), outcome) << user.toStdString() << " " << call.toStdString();
    }
}

// Needs no database, hence the plain TEST. The five times all differ, so a label that read the
// wrong field would show it. States 4 to 9 take the finish time; 5 to 8 share one word but keep
// their own number, and 9 has neither word nor brackets.
TEST(RiderOrderState, ReadsEachStateByItsOwnLabelWithTheTimeOfThatState)
{
    CObjOrder order;
    order.m_dtReserve = QDateTime(QDate(2026, 11, 3), QTime(20, 10));
    order.m_dtReceive = QDateTime(QDate(2026, 11, 3), QTime(20, 20));
    order.m_dtDispatch = QDateTime(QDate(2026, 11, 3), QTime(20, 30));
    order.m_dtProgress = QDateTime(QDate(2026, 11, 3), QTime(20, 40));
    order.m_dtFinish = QDateTime(QDate(2026, 11, 3), QTime(21, 50));
    const struct
    {
        OrderState state;
        QString label;
    } cases[] = {
        {OrderState::Reserved, "0:예약(20:10)"},   {OrderState::Received, "1:접수(20:20)"},
        {OrderState::Dispatched, "2:배차(20:30)"}, {OrderState::Driving, "3:진행(20:40)"},
        {OrderState::Finished, "4:종료(21:50)"},   {OrderState::Cancelled, "5:취소(21:50)"},
        {OrderState::Waiting, "6:취소(21:50)"},    {OrderState::Reordered, "7:취소(21:50)"},
        {OrderState::Charged, "8:취소(21:50)"},    {OrderState::Inquiry, "9:21:50"},
    };
    for (const auto& [state, label] : cases) {
        order.m_nState = state;
        EXPECT_EQ(RiderOrderStateLabel(order), label) << static_cast<int>(state);
    }
}

TEST_F(RiderSettlementScreens, TheOrderRowMenuSendsTheRiderATextAndRestrictsHim)
{
    auto& view = Show();
    Search(view, Report::Orders);
    ReportList& orders = view.List(Report::Orders);
    ASSERT_GE(orders.RowCount(), 2);
    // The second row is used, so that a selection resting on the first row could not pass for one
    // made by the right click.
    const auto clicked = orders.At<CRecordRiderRefreshList>(1);

    std::vector<QString> items;
    OnNextDialog<QMenu>([&](QMenu& menu) {
        items = MenuItems(menu);
        PictureDesk({&Frame().Window(), &menu}, "rider-settlement-order-menu");
    });
    RightClickRow(orders, 1);
    EXPECT_THAT(items, ElementsAre("기사문자...(G)", "기사사용제한"));
    EXPECT_EQ(orders.Selected<CRecordRiderRefreshList>(), clicked) << "the right click selects the order";
    ASSERT_TRUE(view.MenuOrder());
    EXPECT_EQ(view.MenuOrder()->m_nOrderID, clicked->Value().m_nOrderID);

    PickFromNextMenu("기사문자");
    OnNextDialog<CDlgSms>([](CDlgSms& dialog) { EXPECT_EQ(dialog.m_strReceiver, "01077770001"); });
    RightClickRow(orders, 1);

    PickFromNextMenu("기사사용제한");
    OnNextDialog<CDlgRiderStop>([](CDlgRiderStop& dialog) {
        EXPECT_EQ(dialog.RiderId(), kRider);
        Child<MemoField>(dialog).SetValue("콜을 자주 취소합니다 매번");
        Click(dialog, "확인");
    });
    RightClickRow(orders, 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록되었습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRiderStop WHERE RiderID = ? AND OrderID = ? AND CoID = 1", kRider,
                     clicked->Value().m_nOrderID),
              1);

    // From the keyboard: the menu key opens it on the selected order.
    orders.SelectRow(0);
    // Emptied because the same two items are expected again; the list from the first menu would
    // otherwise satisfy the check even if no menu opened.
    items.clear();
    OnNextDialog<QMenu>([&](QMenu& menu) { items = MenuItems(menu); });
    // The event carries no useful position, so the menu has to find its order through the
    // selection, which was just moved to the first row.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {});
    QApplication::sendEvent(&orders.View(), &menuKey);
    EXPECT_THAT(items, ElementsAre("기사문자...(G)", "기사사용제한"));
    EXPECT_EQ(view.MenuOrder()->m_nOrderID, orders.At<CRecordRiderRefreshList>(0)->Value().m_nOrderID);

    // An order that no rider took offers no text and leaves the restriction disabled.
    CObjOrder unridden = clicked->Value();
    unridden.m_nRiderID = 0;
    // The arguments after the orders go to the row in the order of its constructor: the time, then
    // the viewing company, here 1.
    orders.Fill<CRecordRiderRefreshList>(std::vector<CObjOrder>{unridden}, Clock::Now(), 1);
    OnNextDialog<QMenu>([&](QMenu& menu) { items = MenuItems(menu); });
    RightClickRow(orders, 0);
    EXPECT_THAT(items, ElementsAre("기사사용제한 (disabled)"));
    // The command is refused at the router as well, so a shortcut past the menu gets no further
    // than the disabled item.
    EXPECT_FALSE(view.OrderRouter().Run(ViewCommand::RestrictRider));
}

// The settlement's row and the board's row are built from one order and one moment, then compared
// in picture and background. Received appears twice, waiting 5 and 45 minutes, so that the waiting
// time is part of the comparison.
TEST_F(RiderSettlementScreens, OrderRowsShowTheBoardsPicturesAndColours)
{
    // A colour of its own for each state, and one past the palette for 문의, which leaves the row's own. (The board
    // paints a charge of the second kind black as well; the settlement keeps the state's colour there.)
    theApp.m_arrStateColour = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9};
    const QDateTime now = Clock::Now();
    const struct
    {
        OrderState state;
        int minutesWaited;
        int chargeKind;
    } cases[] = {
        {OrderState::Reserved, 0, 0},   {OrderState::Received, 5, 0}, {OrderState::Received, 45, 0},
        {OrderState::Dispatched, 0, 0}, {OrderState::Finished, 0, 0}, {OrderState::Cancelled, 0, 0},
        {OrderState::Charged, 0, 0},    {OrderState::Inquiry, 0, 0},
    };
    for (const auto& [state, minutesWaited, chargeKind] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        auto order = std::make_shared<CObjOrder>();
        order->m_nOrderID = 1;
        order->m_nState = state;
        order->m_nCompanyID = theApp.m_nCompanyID;
        order->m_dtReceive = now.addSecs(-60 * minutesWaited);
        order->m_nColumn20 = chargeKind;
        const CRecordRiderRefreshList row(*order, now, theApp.m_nCompanyID);
        const CRecordRefreshList board(order, FillRule::Rebuilt, now);
        EXPECT_FALSE(row.Cell(0).icon.isNull());
        EXPECT_TRUE(SamePicture(row.Cell(0).icon, board.Cell(0).icon));
        ItemMetrics shown, onBoard;
        row.GetItemMetrics({0, 1, row.Cell(1)}, shown);
        board.GetItemMetrics({0, 1, board.Cell(1)}, onBoard);
        EXPECT_EQ(shown.background, onBoard.background);
    }
}

TEST_F(RiderSettlementScreens, ReportRowsMarkTheirFirstCellAsDataTotalOrRider)
{
    const QIcon data = RiderRowImage(RiderRowIcon::Data);
    const QIcon total = RiderRowImage(RiderRowIcon::Total);
    const QIcon rider = RiderRowImage(RiderRowIcon::Rider);
    ASSERT_FALSE(data.isNull() || total.isNull() || rider.isNull());
    // The three pictures have to differ first; if two were alike, the table below could not tell a
    // wrong picture from the right one.
    ASSERT_FALSE(SamePicture(data, total) || SamePicture(data, rider) || SamePicture(total, rider));

    const RiderLedgerDetail detail{.amount = -5000, .movedAt = "2026/11/03"};
    // A total is a total by its place above the data, not by its text: a day written like one stays a day.
    const struct
    {
        const char* row;
        RecordPtr record;
        QIcon icon;
    } cases[] = {
        {"finder", std::make_shared<CRecordReportRiderFind>(SettledRider{.riderId = kRider, .number = 901}), rider},
        {"sales", std::make_shared<CRecordReportRiderReport>(RiderSalesDay{.day = 20261103}), data},
        {"sales total", RiderSalesTotal({RiderSalesDay{.day = 20261103, .orders = 2}}), total},
        {"ledger", std::make_shared<CRecordReportRiderTongjang>(RiderStatementRow{.amount = 1000}), data},
        {"ledger total", RiderLedgerTotal({}), total},
        {"balances", std::make_shared<CRecordReportRiderBalanceAccounts>(RiderBalanceDay{.day = "합  계"}), data},
        {"counts", std::make_shared<CRecordReportRiderCntReport>(RiderPeriodCount{.number = 901}), data},
        {"details", std::make_shared<CRecordReportRiderDailyDetailLog>(detail), data},
        {"details total", RiderDetailTotal({detail}), total},
        {"months", std::make_shared<CRecordCoronaReport>(RiderMonth{.month = 202611}), data},
        {"months total", RiderMonthTotal({RiderMonth{.month = 202611}}), total},
    };
    for (const auto& [name, record, icon] : cases)
        EXPECT_TRUE(SamePicture(record->Cell(0).icon, icon)) << name;

    // A month of 0 stands for no month, so the cell stays blank instead of showing the number.
    const CRecordCoronaReport noMonth(RiderMonth{});
    EXPECT_EQ(noMonth.Cell(0).text, "");
    EXPECT_TRUE(noMonth.Cell(0).icon.isNull()) << "an empty month shows no picture";
}
