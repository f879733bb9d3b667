/*
 * Works the order board and its dialogs through their widgets, against a database of sample orders
 * that the tests change with SQL. Show fills the document's order cache and opens the board;
 * ribbon commands, keys and clicks then act on it, and Poll brings in what changed in the database
 * since. Handlers for dialogs, menus and questions are registered before the action that opens
 * them. What the program asks for or tells the user is gathered by TakeRequests and TakeBoxes, and
 * the stored result is read back with SQL.
 */
#include "board/BoardPolling.h"
#include "board/DlgInfoEditByTr.h"
#include "board/DlgOrderList2.h"
#include "board/ViewMain.h"
#include "board/rider/DlgReceivedOrder2.h"
#include "companies/money/PopMoney.h"
#include "controls/map/MapPages.h"
#include "controls/workspace/CommonCommands.h"
#include "core/ChangeLog.h"
#include "core/Formatters.h"
#include "messaging/DlgCuSms.h"
#include "messaging/DlgSms.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "reception/maps/DlgOrderMap.h"
#include "reception/maps/RiderMap.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>

#include <QAbstractItemView>
#include <QScrollBar>

using testing::_;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

namespace {

// Gives the ids in the order of the list's records, which callers read as top to bottom: front()
// is taken for the top row.
std::vector<int> OrderIds(const ReportList& list)
{
    std::vector<int> ids;
    for (const auto& row : list.Records<CRecordRefreshList>())
        ids.push_back(row->OrderId());
    return ids;
}

// Keeps the first two characters, so "3:배차" becomes "3:". A state can then be matched without its
// name or the time that may follow.
std::vector<std::string> StateTexts(const ReportList& list)
{
    std::vector<std::string> texts;
    for (const QString& text : ColumnTexts(list, BoardColumn::State))
        texts.push_back(text.left(2).toStdString());
    return texts;
}

} // namespace

// The log position kept here ties Show to Poll: a test calls Show first and then Poll as often as
// it needs. The alias after the class gives the command tests a suite name of their own on the
// same fixture.
class BoardScreens : public OfficeTest
{
protected:
    CViewMain& Show()
    {
        // Orders are loaded before the view opens, so the board has rows from the start. The
        // returned position is where the first Poll takes up the change log; changes made by SQL
        // before Show are already in the load.
        m_lastLog = theApp.Doc().LoadAllOrders();
        return Frame().ShowView<CViewMain>();
    }
    // Stores the position that PollBoard returns, so the next call goes on from there and does not
    // start again from the load.
    void Poll(CViewMain& board) { m_lastLog = PollBoard(board, m_lastLog); }
    int m_lastLog = 0;
};

using BoardOrderCommands = BoardScreens;

TEST_F(BoardScreens, ListsTheNightsOrdersAndTheStateKeysNarrowThem)
{
    CViewMain& board = Show();
    Inspect(Frame().Window(), "order-board");
    ReportList& list = board.List();
    // No number or id is cut short.
    namespace C = BoardColumn;
    for (const int column : {C::Number, C::State, C::MainNumber, C::Rider, C::Fare, C::Deposit, C::CallCount, C::Phone,
                             C::Receptionist, C::Date, C::ReserveTime, C::ReceiveTime, C::DispatchTime, C::DriveTime,
                             C::FinishTime, C::Distance, C::FirstReceived, C::Elapsed})
        EXPECT_THAT(CutTexts(list, column), IsEmpty()) << list.Caption(column).toStdString();
    // The checks on order and hidden states would say little about a nearly empty list, hence the
    // lower bound.
    ASSERT_GT(list.RowCount(), 10);
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), Format("총건수: %d", list.RowCount()));
    // 재접, 부과 and 문의 start hidden; the newest order is on top.
    const auto ids = OrderIds(list);
    EXPECT_THAT(ids, Contains(Sample::kDispatchedOrder));
    EXPECT_THAT(ids, Not(Contains(Sample::kReorderedOrder)));
    EXPECT_THAT(ids, Not(Contains(Sample::kChargedOrder)));
    // Read from the bottom up the ids rise, so from the top down they fall.
    EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));

    // The state keys go to the widget with the focus, so the list must have it before the first
    // key.
    list.View().setFocus();
    Press(Qt::Key_F4);
    EXPECT_THAT(StateTexts(list), Each("3:"));
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), Format("총건수: %d", list.RowCount()));
    // F1 switches all states on, even those hidden at the start. As they are all on now, the next
    // F1 switches them off and empties the list.
    Press(Qt::Key_F1);
    EXPECT_TRUE(Frame().Router().IsChecked(BoardTab::AllStates).value_or(false));
    EXPECT_THAT(OrderIds(list), Contains(Sample::kChargedOrder));
    Press(Qt::Key_F1);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), "총건수: 0");

    // 재접 brings 부과 along.
    ASSERT_TRUE(Frame().Router().Run(BoardTab::FirstState + 7));
    EXPECT_THAT(OrderIds(list), Contains(Sample::kReorderedOrder));
    EXPECT_THAT(OrderIds(list), Contains(Sample::kChargedOrder));
    // The list was empty before this command, so the rows seen here are just what the one switch
    // brought: states 7 and 8. Running it again takes both away.
    EXPECT_THAT(StateTexts(list), Each(testing::AnyOf("7:", "8:")));
    ASSERT_TRUE(Frame().Router().Run(BoardTab::FirstState + 7));
    EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(BoardScreens, TheRibbonsSearchAndTimeWindowNarrowAndWidenTheList)
{
    CViewMain& board = Show();
    ReportList& list = board.List();
    // Taken before any filter is set, so clearing the search can be checked against the full list.
    const int all = list.RowCount();
    RibbonTab& tab = Frame().Tab();

    // Unlike the receive time further down, this change is followed by neither LoadOrder nor Poll:
    // the Search command is expected to find the remark without them.
    Sql("UPDATE tbOrder SET Remarks = '공항 손님' WHERE OrderID = ?", Sample::kDispatchedOrder);
    tab.Combo(BoardTab::SearchFor).SetValue(4);
    tab.Edit(BoardTab::Search).SetValue("공항");
    ASSERT_TRUE(Frame().Router().Run(BoardTab::Search));
    EXPECT_THAT(OrderIds(list), ElementsAre(Sample::kDispatchedOrder));
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), "총건수: 1");

    // An empty text lifts the filter, but only once the command has been run again; setting the
    // field is not enough here.
    tab.Edit(BoardTab::Search).SetValue("");
    ASSERT_TRUE(Frame().Router().Run(BoardTab::Search));
    EXPECT_EQ(list.RowCount(), all);

    // Received two hours ago: gone within a one-hour window, back within the whole night.
    Sql("UPDATE tbOrder SET ReceiveTime = localtimestamp - interval '2 hours' WHERE OrderID = ?",
        Sample::kDispatchedOrder);
    // Brings the new receive time into the cache before the time window is applied, so that the
    // filter judges the two-hour-old time.
    theApp.Doc().LoadOrder(Sample::kDispatchedOrder);
    tab.Combo(BoardTab::TimeWindow).SetValue(1);
    ASSERT_TRUE(Frame().Router().Run(BoardTab::TimeWindow));
    EXPECT_THAT(OrderIds(list), Not(Contains(Sample::kDispatchedOrder)));
    tab.Combo(BoardTab::TimeWindow).SetValue(0);
    ASSERT_TRUE(Frame().Router().Run(BoardTab::TimeWindow));
    EXPECT_THAT(OrderIds(list), Contains(Sample::kDispatchedOrder));
}

TEST_F(BoardScreens, TheCompanyChoiceLimitsTheListAndTheMoneyInquiryWaitsTenSeconds)
{
    CViewMain& board = Show();
    ChoiceField& companies = Frame().Tab().Combo(BoardTab::Company);
    EXPECT_EQ(companies.itemText(0), "전체회사");
    ASSERT_TRUE(companies.SetValue(4));
    ASSERT_TRUE(Frame().Router().Run(BoardTab::Company));
    ASSERT_GT(board.List().RowCount(), 0);
    EXPECT_THAT(ColumnTexts(board.List(), BoardColumn::Company), Each(CompanyName(4)));
    // Choosing a company asks for one refresh of the side panes. Taking the request here also
    // empties the queue, so the counts below start from nothing.
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre("RefreshSidePanes()"));

    const QDateTime start = Clock::Now();
    // Sets the clock to an offset from the common start, not from the last press, and returns how
    // many requests the press caused. The command reports success even when it sends nothing.
    const auto inquireAt = [&](int seconds) {
        Clock::Set(start.addSecs(seconds));
        EXPECT_TRUE(Frame().Router().Run(BoardTab::MoneyInquiry));
        return Frame().TakeRequests().size();
    };
    EXPECT_EQ(inquireAt(0), 1u);
    // Eight seconds after the first inquiry nothing is sent, and this press does not restart the
    // wait: at 11 seconds the next one goes out, though just 3 have passed since.
    EXPECT_EQ(inquireAt(8), 0u);
    EXPECT_EQ(inquireAt(11), 1u);
}

TEST_F(BoardScreens, OwnCallsListsOnlyTheOrdersThatTheSignedInUserTook)
{
    CViewMain& board = Show();
    const int all = board.List().RowCount();
    // Read from the rows before the switch is used, so the expected count comes from the same list
    // that is narrowed next.
    const std::vector<QString> takers = ColumnTexts(board.List(), BoardColumn::Receptionist);
    const int mine = static_cast<int>(std::count(takers.begin(), takers.end(), theApp.m_strUserID));
    // The user needs some orders but not all of them; in either extreme the switch could do
    // nothing, or hide everything, and the counts would still agree.
    ASSERT_GT(mine, 0);
    ASSERT_LT(mine, all) << "the sample has orders of other users too";

    ASSERT_TRUE(Frame().Router().Run(BoardTab::OwnCalls));
    EXPECT_EQ(Frame().Router().IsChecked(BoardTab::OwnCalls), true);
    EXPECT_EQ(board.List().RowCount(), mine);
    EXPECT_THAT(ColumnTexts(board.List(), BoardColumn::Receptionist), Each(theApp.m_strUserID));
    // The same command switches the filter off again and restores the full list.
    ASSERT_TRUE(Frame().Router().Run(BoardTab::OwnCalls));
    EXPECT_EQ(Frame().Router().IsChecked(BoardTab::OwnCalls), false);
    EXPECT_EQ(board.List().RowCount(), all);
}

TEST_F(BoardScreens, ReceivedOrdersOpenForTheHeadOfficeOnlyAndTheSearchIsLogged)
{
    Show();
    // Counts the logged searches of this kind. It is run anew at each use, so counts from before
    // and after a press can be compared.
    const auto searches = [&] {
        return Text("SELECT count(*) FROM tbLogSearch WHERE Description LIKE '받은오더조회%'");
    };
    const QString before = searches();
    bool opened = false;
    // The handler merely notes that the window came up. It has to be registered before the command
    // that opens it.
    OnNextDialog<CDlgReceivedOrder2>([&](CDlgReceivedOrder2&) { opened = true; });
    ASSERT_TRUE(Frame().Router().Run(BoardTab::TakenOrders));
    EXPECT_TRUE(opened);
    // The highest NID is the newest entry, so this reads the line written by the press just made.
    EXPECT_EQ(Text("SELECT Description FROM tbLogSearch ORDER BY NID DESC LIMIT 1"),
              Format("받은오더조회 - %d, %d, 0", theApp.m_nCenterID, theApp.m_nCompanyID));

    // The button rests for three seconds after each press.
    EXPECT_FALSE(Frame().Router().IsEnabled(BoardTab::TakenOrders));
    // The button comes back through the event loop, which qWaitFor keeps running. The limit of ten
    // seconds leaves ample room over the three-second rest and ends the wait if the button stays
    // off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().Router().IsEnabled(BoardTab::TakenOrders); }, 10'000));
    // With this scope the user no longer counts as head office. The command itself still runs, so
    // the unchanged log count is what shows that the search was not made.
    theApp.m_nUserScope = 2;
    const QString logged = searches();
    ASSERT_TRUE(Frame().Router().Run(BoardTab::TakenOrders));
    EXPECT_EQ(searches(), logged);
    // Shows that the first press did raise the count; without this, a counter that stood still
    // would satisfy the check above.
    EXPECT_NE(logged, before);
}

TEST_F(BoardScreens, AnOrderChangedElsewhereMovesInPlaceKeepingSelectionAndScroll)
{
    CViewMain& board = Show();
    ReportList& list = board.List();
    const int rows = list.RowCount();
    // Find gives the record and PositionOf its present row. The lookup goes by order id because
    // rows can move when the list changes.
    const int position = list.PositionOf(list.Find(Sample::kReceivedOrder));
    ASSERT_GE(position, 0);
    ClickRow(list, position);
    QScrollBar& scroll = *list.View().verticalScrollBar();
    // If the list fitted its window the scroll value would stay 0, and the later comparison would
    // hold whatever the update did.
    ASSERT_GT(scroll.maximum(), 0);
    scroll.setValue(scroll.maximum() / 2);
    const int scrolled = scroll.value();

    // Another desk dispatches it.
    odbc::Connection other = Connect(true);
    ASSERT_TRUE(other.Run("UPDATE tbOrder SET State = 2, RiderID = 4, DispatchTime = localtimestamp + interval '1 "
                          "minute' WHERE OrderID = ?",
                          Sample::kReceivedOrder));
    Poll(board);
    const auto row = list.Find<CRecordRefreshList>(Sample::kReceivedOrder);
    ASSERT_TRUE(row);
    EXPECT_THAT(row->Cell(BoardColumn::State).text.toStdString(), StartsWith("3:배차"));
    // The update set rider id 4; the cell and the tool tip show his number, 104.
    EXPECT_THAT(row->Cell(BoardColumn::Rider).text.toStdString(), testing::HasSubstr("-104-"));
    EXPECT_THAT(row->Cell(BoardColumn::Rider).toolTip.toStdString(), testing::HasSubstr("기사번호:104"));
    // The row was changed and not added a second time, so the count stays, and selection and
    // scroll position stay with it.
    EXPECT_EQ(list.RowCount(), rows);
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), Format("총건수: %d", rows));
    ASSERT_TRUE(list.Selected<CRecordRefreshList>());
    EXPECT_EQ(list.Selected<CRecordRefreshList>()->OrderId(), Sample::kReceivedOrder);
    EXPECT_EQ(scroll.value(), scrolled);

    // Re-received, it no longer passes and leaves at once; a new order enters at once.
    ASSERT_TRUE(other.Run("UPDATE tbOrder SET State = 7 WHERE OrderID = ?", Sample::kReceivedOrder));
    // Copies the company and group fields of the old order, so the new one falls within the same
    // user's reach. Its state 1 is among those shown at the start.
    const int added = Number("INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, State, Phone) "
                             "SELECT CoID, GroupID, InGroupID, UserID, TakenByCoID, 1, Phone FROM tbOrder "
                             "WHERE OrderID = ? RETURNING OrderID",
                             Sample::kReceivedOrder);
    Poll(board);
    EXPECT_FALSE(list.Find(Sample::kReceivedOrder));
    EXPECT_TRUE(list.Find(added));
    EXPECT_EQ(OrderIds(list).front(), added);
    // One row left and one came, so the total is the same as before.
    EXPECT_EQ(list.RowCount(), rows);
    EXPECT_EQ(Frame().StatusText(StatusPane::RowCount), Format("총건수: %d", rows));
}

TEST_F(BoardScreens, RowsShowTheirOrderAsTheOperatorReadsIt)
{
    // Both updates come before Show, so the load picks them up and no poll is needed.
    Sql("UPDATE tbOrder SET ChargeKind = 1 WHERE OrderID = ?", Sample::kChargedOrder);
    Sql("UPDATE tbOrder SET Distance = 1500, PayKind = 3, CardResult = '3001', SafeNumber = '05041234567' "
        "WHERE OrderID = ?",
        Sample::kDrivingOrder);
    CViewMain& board = Show();
    ReportList& list = board.List();
    // Without this switch the charged order would have no row, and the lookup at the end would
    // find nothing.
    ASSERT_TRUE(Frame().Router().Run(BoardTab::FirstState + 7));

    const auto driving = list.Find<CRecordRefreshList>(Sample::kDrivingOrder);
    ASSERT_TRUE(driving);
    // The stored 1500 is shown in thousands with two decimals.
    EXPECT_EQ(driving->Cell(BoardColumn::Distance).text, "1.50");
    EXPECT_EQ(driving->Cell(BoardColumn::Payment).text, "신용카드(결제)");
    EXPECT_EQ(driving->Cell(BoardColumn::Company).text, "한빛대리");
    // The safe number stays out of the cell and appears in its tool tip, grouped 3-4-4:
    // 05041234567 becomes 050-4123-4567.
    EXPECT_EQ(driving->Cell(BoardColumn::Phone).toolTip, "가상번호:050-4123-4567");
    EXPECT_EQ(driving->Cell(BoardColumn::Number).text, QString::number(Sample::kDrivingOrder));

    const auto received = list.Find<CRecordRefreshList>(Sample::kReceivedOrder);
    ASSERT_TRUE(received);
    // Missing values leave cells and tool tip empty; no zero or bare label stands in for them.
    EXPECT_EQ(received->Cell(BoardColumn::Rider).text, "");
    EXPECT_EQ(received->Cell(BoardColumn::Distance).text, "");
    EXPECT_EQ(received->Cell(BoardColumn::Phone).toolTip, "");

    // The second kind of 부과 is painted black whatever its state's colour.
    const auto charged = list.Find<CRecordRefreshList>(Sample::kChargedOrder);
    ASSERT_TRUE(charged);
    ItemMetrics metrics;
    const ReportCell cell = charged->Cell(0);
    // Fills the metrics passed in, so the colours can be read without painting the row.
    charged->GetItemMetrics({1, 0, cell}, metrics);
    EXPECT_EQ(metrics.background, Bgr(0x212121));
    EXPECT_EQ(metrics.text, Bgr(0xFFFFFF));
}

TEST_F(BoardScreens, DoubleClickOpensTheOrderForThoseWithTheRight)
{
    {
        CViewMain& board = Show();
        ReportList& list = board.List();
        // Taken from the cached order, because the request expected below names the customer as
        // well as the order.
        const int customer = theApp.Doc().FindOrder(Sample::kReceivedOrder)->CustomerId();
        DoubleClickRow(list, list.PositionOf(list.Find(Sample::kReceivedOrder)), BoardColumn::Phone);
        // Taking the requests empties the queue, so the check after the next double click sees
        // what that click alone caused.
        EXPECT_THAT(Frame().TakeRequests(),
                    ElementsAre(Format("OpenOrderEdit(%d, %d, 1)", Sample::kReceivedOrder, customer)));
        EXPECT_EQ(board.CurrentOrderId(), Sample::kReceivedOrder);

        // A 재접 order opens nothing.
        ASSERT_TRUE(Frame().Router().Run(BoardTab::FirstState + 7));
        DoubleClickRow(list, list.PositionOf(list.Find(Sample::kReorderedOrder)), BoardColumn::Phone);
        EXPECT_THAT(Frame().TakeRequests(), ElementsAre());
        // A refused double click leaves -1, a plain click on the same row leaves 0. Neither is an
        // order id, so code that uses CurrentOrderId must treat both as no order.
        EXPECT_EQ(board.CurrentOrderId(), -1);

        // A click on it leaves it beyond reach for the state commands.
        ClickRow(list, list.PositionOf(list.Find(Sample::kReorderedOrder)));
        EXPECT_EQ(board.CurrentOrderId(), 0);
    }
    // The same double click on the same order now sends no request, as this user lacks the right.
    // Show is called again so that the board is opened for the new user.
    SignIn(Sample::kTrainee);
    CViewMain& board = Show();
    ReportList& list = board.List();
    DoubleClickRow(list, list.PositionOf(list.Find(Sample::kReceivedOrder)), BoardColumn::Phone);
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre());
}

TEST_F(BoardScreens, TheRowMenuCopiesTheCallAndOffersChargingOnlyWithTheRight)
{
    CViewMain& board = Show();
    ReportList& list = board.List();
    const int customer = theApp.Doc().FindOrder(Sample::kDispatchedOrder)->CustomerId();
    // The choice is set up before the right click, because the menu opens and is answered during
    // that click.
    PickFromNextMenu("콜 복사");
    RightClickRow(list, list.PositionOf(list.Find(Sample::kDispatchedOrder)));
    EXPECT_THAT(Frame().TakeRequests(),
                ElementsAre(Format("OpenOrderCopy(%d, %d)", Sample::kDispatchedOrder, customer)));
    EXPECT_TRUE(board.RowMenuRouter().IsAllowed(OrderMenu::RiderCharge));

    // The right belongs to the signed-in user, so the board is shown again before its menu is
    // asked.
    SignIn(Sample::kOperator);
    EXPECT_FALSE(Show().RowMenuRouter().IsAllowed(OrderMenu::RiderCharge));
}

TEST_F(BoardScreens, LayoutResetNarrowsTwoColumnsAndKeepsThemForTheNextStart)
{
    const auto callKindWidth = [](CViewMain& board) {
        // The cast to a reference throws if the view is no QTableView, so a different kind of list
        // ends the test with an error and not with a meaningless width.
        return dynamic_cast<QTableView&>(board.List().View()).horizontalHeader()->sectionSize(BoardColumn::CallKind);
    };
    CViewMain& board = Show();
    const int built = callKindWidth(board);
    // The reset asks first, so its answer must be waiting before the command is run.
    AnswerNextQuestion(true);
    ASSERT_TRUE(Frame().Router().Run(ViewCommand::ResetLayout));
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 설정되어있는 항목을 초기화하시겠습니까?"));
    const int reset = callKindWidth(board);
    EXPECT_LT(reset, built);
    // Resetting the layout must not lose the rows.
    EXPECT_GT(board.List().RowCount(), 0);

    // Showing the view again builds its columns anew. The width must be the reset one, which can
    // only hold if the reset was stored.
    CViewMain& again = Frame().ShowView<CViewMain>();
    EXPECT_EQ(callKindWidth(again), reset);
}

TEST_F(BoardScreens, TheTenMinuteRefreshMovesTheWaitingBadgesOfReceivedOrdersOnly)
{
    // Five minutes of waiting are set before the load, so the icon starts at 5.
    Sql("UPDATE tbOrder SET ReceiveTime = localtimestamp - interval '5 minutes' WHERE OrderID = ?",
        Sample::kReceivedOrder);
    CViewMain& board = Show();
    // Looks the row up at each call, so the test holds no record that an update might have
    // replaced.
    const auto row = [&](int orderId) { return board.List().Find<CRecordRefreshList>(orderId); };
    ASSERT_TRUE(row(Sample::kReceivedOrder));
    EXPECT_EQ(row(Sample::kReceivedOrder)->IconIndex(), 5);
    EXPECT_EQ(row(Sample::kDispatchedOrder)->IconIndex(), 32);

    // 5 + 40 minutes make 45, which the icon caps at 30. The refresh is called directly, so the
    // test does not have to wait for it; a dispatched order keeps its fixed icon 32.
    Clock::Set(Clock::Now().addSecs(40 * 60));
    board.UpdateWaitingMinutes();
    EXPECT_EQ(row(Sample::kReceivedOrder)->IconIndex(), 30);
    EXPECT_EQ(row(Sample::kDispatchedOrder)->IconIndex(), 32);
}

// The two readers go to the database and not to the dialog, so they show what was really saved.
// They and the editor all work on the driving order.
class BoardDialogScreens : public OfficeTest
{
protected:
    QString Destination() { return Text("SELECT Destination FROM tbOrder WHERE OrderID = ?", Sample::kDrivingOrder); }
    int Fare() { return Number("SELECT Fare FROM tbOrder WHERE OrderID = ?", Sample::kDrivingOrder); }
    /// Opens the destination and fare editor on the driving order: true when it saved.
    static bool EditDrivingOrder()
    {
        // Run returns once the dialog has closed, so the handler that fills it in must have been
        // registered beforehand.
        CDlgInfoEditByTr dialog;
        dialog.m_nOrderID = Sample::kDrivingOrder;
        return dialog.Run();
    }
};

TEST_F(BoardDialogScreens, InfoEditShowsAndSavesTheDestinationAndFare)
{
    Sql("UPDATE tbOrder SET Destination = '전주역', Fare = 15000 WHERE OrderID = ?", Sample::kDrivingOrder);
    OnNextDialog<CDlgInfoEditByTr>([](CDlgInfoEditByTr& dialog) {
        Inspect(dialog, "info-edit");
        auto& destination = Child<TextField>(dialog, 0);
        // Fields are found by type and position, so the index 0 means the first text field and the
        // first number field. A new field of either type placed ahead of them would shift these
        // lookups.
        auto& fare = Child<IntField>(dialog, 0);
        EXPECT_EQ(destination.Value(), "전주역");
        EXPECT_EQ(fare.Value(), 15000);
        // The apostrophes would break a statement put together from raw text; the value must
        // arrive unchanged. The comma in the fare is a thousands separator and is dropped, leaving
        // 18000.
        Retype(destination, "O'Brien's 호프");
        Retype(fare, "18,000");
        Click(dialog, "확인");
    });
    EXPECT_TRUE(EditDrivingOrder());
    EXPECT_EQ(Destination(), "O'Brien's 호프");
    EXPECT_EQ(Fare(), 18000);
}

TEST_F(BoardDialogScreens, InfoEditSavesNothingAfterARefusedFareAFailedLoadOrEsc)
{
    Sql("UPDATE tbOrder SET Destination = '전주역', Fare = 15000 WHERE OrderID = ?", Sample::kDrivingOrder);
    OnNextDialog<CDlgInfoEditByTr>([](CDlgInfoEditByTr& dialog) {
        Retype(Child<TextField>(dialog, 0), "다른 곳");
        // Not a whole number, so the dialog complains and stays open, and Escape has to close it.
        // The new destination was valid, yet it is not saved either: both fields are stored
        // together or not at all.
        Retype(Child<IntField>(dialog, 0), "12a");
        Click(dialog, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("정수를 입력하십시오.")));
        Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(EditDrivingOrder());
    EXPECT_EQ(Destination(), "전주역");
    EXPECT_EQ(Fare(), 15000);

    // Makes the load fail. The dialog still opens, but with a message and a disabled button, so
    // fields that were not loaded can't be written over the stored values.
    BreakProcedure("bp_GetInfoEditByTr");
    OnNextDialog<CDlgInfoEditByTr>([](CDlgInfoEditByTr& dialog) {
        EXPECT_THAT(TakeBoxes(), Not(ElementsAre()));
        EXPECT_FALSE(ButtonIn(dialog, "확인").isEnabled());
        Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(EditDrivingOrder());
    EXPECT_EQ(Destination(), "전주역");
    EXPECT_EQ(Fare(), 15000);
}

TEST_F(BoardDialogScreens, TheCustomersOrderListShowsHisOrdersAndTakesANewCall)
{
    const int customer = Number("SELECT CustomerID FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder);
    Sql("UPDATE tbOrder SET ReceiveTime = localtimestamp - interval '12 minutes' WHERE OrderID = ?",
        Sample::kReceivedOrder);
    Sql("UPDATE tbOrder SET State = 9 WHERE OrderID = ? AND CustomerID = ?", Sample::kInquiryOrder, customer);
    // Works out the expected number of rows on its own, from the customer's orders of the last 90
    // days. ODate holds the date as an integer such as 20261228, so comparing the numbers compares
    // the dates.
    const int orders = Number("SELECT count(*) FROM tbOrder WHERE CustomerID = ? AND ODate >= to_char(current_date "
                              "- 90, 'YYYYMMDD')::integer",
                              customer);

    // Shown with show() and not Run(), so the test goes on while the window is open. Customer,
    // company and phone are set first, since the list is filled from them.
    CDlgOrderList2 dialog;
    dialog.m_nCustomerID = customer;
    dialog.m_nCompanyID = 1;
    dialog.m_strPhone = "01060000001";
    dialog.show();
    Inspect(dialog, "customer-orders");
    const auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), orders);
    const auto row = list.Find(Sample::kReceivedOrder);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->Cell(0).icon.isNull());

    Click(dialog, "수정");
    // The button passes the caller's number on in a single request to the main frame.
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre(HasText("01060000001")));
}

TEST(CustomerOrderRules, ImagesAndRiderTexts)
{
    const QDateTime now(QDate(2026, 12, 28), QTime(23, 0));
    CustomerOrder order;
    order.state = 1;
    // The waiting minutes serve as the icon as they do on the board, with the same cap at 30. A
    // receive time still ahead differs: here the result is negative, where BoardIconIndex gives 0.
    order.receivedAt = now.addSecs(-12 * 60);
    EXPECT_EQ(CustomerOrderIconIndex(order, now), 12);
    order.receivedAt = now.addSecs(-45 * 60);
    EXPECT_EQ(CustomerOrderIconIndex(order, now), 30);
    order.receivedAt = now.addSecs(120);
    EXPECT_LT(CustomerOrderIconIndex(order, now), 0);
    order.state = 9;
    EXPECT_EQ(CustomerOrderIconIndex(order, now), 39);
    // A charged order of kind 1 shares icon 39 with an order in state 9.
    order.state = 8;
    order.chargeKind = 1;
    EXPECT_EQ(CustomerOrderIconIndex(order, now), 39);
}

// Needs the office fixture because the company's name has to be looked up, unlike the pure icon
// rules above.
TEST_F(BoardDialogScreens, RiderTextsOfTheCustomersList)
{
    CustomerOrder order;
    EXPECT_EQ(CustomerOrderRiderText(order), "");
    order.riderId = 1;
    order.riderNumber = 101;
    order.riderCompanyId = 1;
    // A rider of the user's own company is shown by number alone; one of another company has its
    // name added after a dash.
    EXPECT_EQ(CustomerOrderRiderText(order), "101");
    order.riderCompanyId = 4;
    EXPECT_EQ(CustomerOrderRiderText(order), "101-" + CompanyName(4));
    // No company has this id, so a placeholder takes the place of the name. It comes before the
    // number, which is padded with spaces.
    order.riderCompanyId = 999;
    order.riderNumber = 7;
    EXPECT_EQ(CustomerOrderRiderText(order), "(이름없음)   7");
}

TEST_F(BoardDialogScreens, TheRefusalMemoTakesAnyTextEvenNone)
{
    OnNextDialog<CDlgNoanswerMemo>([](CDlgNoanswerMemo& dialog) {
        Inspect(dialog, "refusal-memo");
        Click(dialog, "등록");
    });
    CDlgNoanswerMemo memo;
    // Registering without a text still counts as done. A caller must go by the result of Run,
    // since an empty memo does not mean that the window was cancelled.
    EXPECT_TRUE(memo.Run());
    EXPECT_EQ(memo.Memo(), "");
}

TEST_F(BoardOrderCommands, TheRowMenuRunsTheSharedCommandsAndFollowsTheClickedColumn)
{
    CViewMain& board = Show();
    ReportList& list = board.List();
    // Opens the row's menu and copies its texts while it is open, as the menu is gone when the
    // click returns. The handler fills a local by reference, which works because the right click
    // does not return before the handler has run.
    const auto menuOf = [&](int order, int column) {
        std::vector<QString> texts;
        OnNextDialog<QMenu>([&](QMenu& menu) { texts = MenuTexts(menu); });
        RightClickRow(list, list.PositionOf(list.Find(order)), column);
        return texts;
    };

    // The main menu carries the state commands, then the board's own items with the fare edit last.
    const auto main = menuOf(Sample::kWaitingOrder, BoardColumn::Number);
    ASSERT_FALSE(main.empty());
    EXPECT_EQ(main.front(), "대기 상태...(Q)");
    EXPECT_EQ(main.back(), "정보수정");
    EXPECT_THAT(main, IsSupersetOf({"오더수정내역...(S)", "콜 복사...(H)"}));
    EXPECT_THAT(main, Not(Contains("기사문자...(G)"))) << "the order is not under way";
    // The SMS windows and the rider charge are the desk's; a restriction needs the order's rider.
    for (CommandId id : {OrderMenu::CustomerSms, OrderMenu::RiderSms, OrderMenu::RiderCharge})
        EXPECT_TRUE(board.RowMenuRouter().IsEnabled(id)) << id;
    // The waiting order has no rider to restrict. It may go to received, but not straight to under
    // way.
    EXPECT_FALSE(board.RowMenuRouter().IsEnabled(OrderMenu::RiderStopDay));
    EXPECT_TRUE(board.RowMenuRouter().IsEnabled(OrderMenu::Receive));
    EXPECT_FALSE(board.RowMenuRouter().IsEnabled(OrderMenu::Progress));

    EXPECT_THAT(menuOf(Sample::kDrivingOrder, BoardColumn::Rider), IsSupersetOf({"기사문자", "기사배차"}));
    EXPECT_EQ(board.DialTarget(), MessageTarget::Rider);
    EXPECT_THAT(menuOf(Sample::kDrivingOrder, BoardColumn::Phone), Contains("고객문자"));
    EXPECT_EQ(board.DialTarget(), MessageTarget::Customer);
    // The texts are of no interest here; the right click alone is what could change the dial
    // target.
    menuOf(Sample::kDrivingOrder, BoardColumn::Number);
    EXPECT_EQ(board.DialTarget(), MessageTarget::Customer) << "another column keeps whom the menu dials";
    // Yet the main menu's dial items name whom they dial.
    PickFromNextMenu("기사전화 걸기");
    RightClickRow(list, list.PositionOf(list.Find(Sample::kDrivingOrder)));
    // Kept in a variable because taking the requests empties the queue, and two checks follow.
    const auto dialled = Frame().TakeRequests();
    ASSERT_EQ(dialled.size(), 1u);
    EXPECT_THAT(dialled[0], HasText(DigitsOnly(theApp.Doc().FindOrder(Sample::kDrivingOrder)->m_strRiderPhone)));

    // A command moves the order in the database; the change log brings the new state to the row.
    PickFromNextMenu("접수 상태");
    RightClickRow(list, list.PositionOf(list.Find(Sample::kWaitingOrder)));
    // No answer was set up, and the question still counts as confirmed: the state is 1 in the next
    // check.
    EXPECT_THAT(TakeBoxes(), ElementsAre("접수상태로 변경 하시겠습니까?"));
    EXPECT_EQ(Number("SELECT State FROM tbOrder WHERE OrderID = ?", Sample::kWaitingOrder), 1);
    // The command wrote to the database; the row shows the new state after this poll.
    Poll(board);
    const auto row = std::dynamic_pointer_cast<CRecordRefreshList>(list.Find(Sample::kWaitingOrder));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->State(), OrderState::Received);

    // An order that another desk moved meanwhile is refused, and its row stays as the cache has it.
    Sql("UPDATE tbOrder SET State = 2 WHERE OrderID = ?", Sample::kReceivedOrder);
    PickFromNextMenu("대기 상태");
    RightClickRow(list, list.PositionOf(list.Find(Sample::kReceivedOrder)));
    EXPECT_THAT(TakeBoxes(), ElementsAre("상태가 이미 변경 되었습니다.\n 확인하고 다시 시도해 주세요"));
    EXPECT_EQ(Number("SELECT State FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder), 2);
    ASSERT_TRUE(list.Find(Sample::kReceivedOrder));
}

TEST_F(BoardOrderCommands, TheRiderAndContactMenusOpenThePlainSmsWindowAtTheDesksNumber)
{
    CViewMain& board = Show();
    ReportList& list = board.List();
    const OrderPtr order = theApp.Doc().FindOrder(Sample::kDrivingOrder);
    ASSERT_TRUE(order);
    // 문자 메시지 goes to the person of the clicked column; 음성 메시지 always to the rider.
    const struct
    {
        int column;
        const char* item;
        QString receiver;
    } cases[] = {
        {BoardColumn::Phone, "문자 메시지 보내기", order->m_strPhone},
        {BoardColumn::Rider, "문자 메시지 보내기", order->m_strRiderPhone},
        {BoardColumn::Phone, "음성 메시지 보내기", order->m_strRiderPhone},
    };
    for (const auto& [column, item, receiver] : cases) {
        // Stays without a value if the window does not open, which the comparison tells apart from
        // a window with an empty receiver.
        std::optional<QString> given;
        PickFromNextMenu(item);
        OnNextDialog<CDlgSms>([&](CDlgSms& dialog) {
            given = dialog.m_strReceiver;
            // The reply number is the desk's own, whoever receives the message.
            EXPECT_EQ(dialog.m_strReply, theApp.m_strCompanyTel);
            // Closes the window without sending, so the three cases don't affect one another.
            dialog.reject();
        });
        RightClickRow(list, list.PositionOf(list.Find(Sample::kDrivingOrder)), column);
        EXPECT_EQ(given, receiver) << item << " at column " << column;
    }
    // If the two numbers were equal or both empty, the table above could not tell customer from
    // rider.
    EXPECT_FALSE(order->m_strPhone.isEmpty());
    EXPECT_NE(order->m_strPhone, order->m_strRiderPhone);
}

TEST_F(BoardOrderCommands, TheRiderSmsToSeveralSelectedRowsIsOneSendingForThemAll)
{
    // Of the three rows the received order has no rider to write to.
    const int orders[] = {Sample::kReceivedOrder, Sample::kDrivingOrder, Sample::kFinishedOrder};
    CViewMain& board = Show();
    ReportList& list = board.List();
    // Finds the position anew at each call, since the order of rows may change while the test
    // runs.
    const auto row = [&](int order) { return list.PositionOf(list.Find(order)); };
    ClickRow(list, row(orders[0]));
    for (const int order : {orders[1], orders[2]})
        ClickRow(list, row(order), 0, Qt::ControlModifier);
    ASSERT_EQ(list.Selection<CRecordRefreshList>().size(), 3U);

    // Both figures are read before sending, so the checks below measure the change and don't rely
    // on the sample's amounts.
    const int sendings = Number("SELECT count(*) FROM tbSmsMsg");
    const int callMoney = Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1");
    // Starts at a value no sending can have, so a window that stayed shut shows up as -1.
    int total = -1;
    PickFromNextMenu("기사문자");
    OnNextDialog<CDlgCuSms>([&](CDlgCuSms& sms) {
        total = sms.m_nTotal;
        Type(Child<MemoField>(sms), "배차 안내");
        Click(sms, "문자 전송");
    });
    // The row clicked is already part of the selection, which therefore stays whole: the window
    // counts 3.
    RightClickRow(list, row(Sample::kDrivingOrder), BoardColumn::Number);
    EXPECT_EQ(total, 3);
    EXPECT_THAT(TakeBoxes(), ElementsAre("2건 전송완료"));

    // One sending for the three rows selected; the two riders' numbers are queued and paid for.
    ASSERT_EQ(Number("SELECT count(*) FROM tbSmsMsg"), sendings + 1);
    const int sending = Number("SELECT max(MID) FROM tbSmsMsg");
    // The total is the 3 rows selected, but the cost is that of the 2 messages queued: 40, or 20
    // apiece. The same 40 leaves the company's balance below.
    EXPECT_EQ(Text("SELECT TotalSend || '|' || Cost || '|' || Msg FROM tbSmsMsg WHERE MID = ?", sending),
              "3|40|배차 안내");
    EXPECT_EQ(Text("SELECT string_agg(Phone, ',' ORDER BY Phone) FROM tbSmsQueue WHERE MID = ?", sending),
              "01055510005,01055510006");
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1"), callMoney - 40);

    // Every other command acts on the row clicked, and only on it.
    PickFromNextMenu("대기 상태");
    RightClickRow(list, row(Sample::kReceivedOrder));
    // The three rows are still selected, but just the received order moved, to 6. The states are
    // joined by rising order id, so driving and finished follow as 3 and 4.
    EXPECT_EQ(Text("SELECT string_agg(State::text, ',' ORDER BY OrderID) FROM tbOrder WHERE OrderID IN (?, ?, ?)",
                   orders[0], orders[1], orders[2]),
              "6,3,4");
}

TEST_F(BoardOrderCommands, ForceDispatchTakesTheRiderPickedOnTheOrdersMap)
{
    CViewMain& board = Show();
    ReportList& list = board.List();
    // Picks a rider of company 1 who is at work; the lowest id makes the choice the same in each
    // run.
    const int rider = Number("SELECT min(RiderID) FROM tbRider WHERE RCoID = 1 AND AtWork = 1");
    PickFromNextMenu("강제 배차");
    OnNextDialog<CDlgOrderMap>([rider](CDlgOrderMap& map) {
        // Stands in for a pick on the map: the dialog hands its choice over in this field, and
        // accept closes it as confirmed.
        map.m_nPickedRiderID = rider;
        map.accept();
    });
    RightClickRow(list, list.PositionOf(list.Find(Sample::kReceivedOrder)));
    EXPECT_EQ(Number("SELECT State FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder), 2);
    EXPECT_EQ(Number("SELECT RiderID FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder), rider);
}

TEST_F(BoardOrderCommands, ForceDispatchIsWorkedFromTheKeyboardAlone)
{
    Sql("UPDATE tbOrder SET StartLatitude = 35824200, StartLongitude = 127147000 WHERE OrderID = ?",
        Sample::kReceivedOrder);
    // All riders go off work and two come back, so the map has exactly two to list. Their
    // latitudes are 2000 and 3000 units above the start, which puts rider 2 nearer than rider 3.
    Sql("UPDATE tbRider SET AtWork = 0");
    Sql("UPDATE tbRider SET AtWork = 1, Latitude = 35824200 + RiderID * 1000, Longitude = 127147000 "
        "WHERE RiderID IN (2, 3)");
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark) "
        "SELECT RiderID, 12, 10000, RCoID, 'admin', '충전' FROM tbRider WHERE RiderID IN (2, 3)");
    kMapTiles.Set("");
    CViewMain& board = Show();
    ReportList& list = board.List();
    // Keys reach the focused widget of the active window, so the window is made active before the
    // list takes the focus.
    ShowActive(Frame().Window());
    list.View().setFocus();
    // Goes to the top row and then down as many times as the order's position, so the row is
    // chosen without a mouse.
    Press(Qt::Key_Home);
    for (int row = 0; row < list.PositionOf(list.Find(Sample::kReceivedOrder)); ++row)
        Press(Qt::Key_Down);
    ASSERT_EQ(board.CurrentOrderId(), Sample::kReceivedOrder) << "the arrows choose the order as a click does";

    std::optional<int> marked;
    OnNextDialog<CDlgOrderMap>([&](CDlgOrderMap& map) {
        // The riders may arrive after the window has opened, so the list is awaited before a key
        // is pressed.
        ASSERT_TRUE(WaitUntil([&] { return map.Riders().RowCount() == 2; }));
        ASSERT_EQ(QApplication::focusWidget(), &map.SearchText());
        // Tab reaches the list, which then marks a rider; Down from the search text goes there as well.
        for (int presses = 0; presses < 5 && !map.Riders().isAncestorOf(QApplication::focusWidget()); ++presses)
            Press(Qt::Key_Tab);
        // The loop above gives up after five presses, so a list that Tab cannot reach fails here
        // and does not hang the test.
        ASSERT_TRUE(map.Riders().isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(map.Riders().CurrentRow(), 0);
        map.SearchText().setFocus();
        // The first Down moves the focus from the search text into the list, where row 0 is
        // marked; the second moves the mark to row 1.
        Press(Qt::Key_Down);
        ASSERT_TRUE(map.Riders().isAncestorOf(QApplication::focusWidget()));
        Press(Qt::Key_Down);
        const auto row = map.Riders().Selected<CReportRecordRiderList>();
        ASSERT_TRUE(row);
        EXPECT_EQ(map.Riders().PositionOf(row), 1);
        marked = row->m_rider.riderId;
        Press(Qt::Key_Return);
    });
    // R starts the forced dispatch of the row chosen above. The map opens and is worked by the
    // handler within this key press.
    Press(Qt::Key_R);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    // A failed ASSERT in the handler leaves the handler alone, not the test. In that case marked
    // has no value, and the test must stop before it is read below.
    ASSERT_TRUE(marked);
    EXPECT_EQ(Number("SELECT State FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder), 2);
    EXPECT_EQ(Number("SELECT RiderID FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder), *marked);
}

TEST_F(BoardOrderCommands, TheLetterKeysActOnTheClickedOrderWithTheirOwnGuards)
{
    CViewMain& board = Show();
    ReportList& list = board.List();
    // Clicks the row and then gives the list the focus, so that the letter pressed next reaches
    // it.
    const auto click = [&](int order) {
        ClickRow(list, list.PositionOf(list.Find(order)));
        list.View().setFocus();
    };

    click(Sample::kDispatchedOrder);
    Press(Qt::Key_E);
    EXPECT_THAT(TakeBoxes(), ElementsAre("진행중인 오더는 접수상태로 변경할 수 없습니다!"));
    // The refusal must also leave the stored state alone, which a message box by itself does not
    // show.
    EXPECT_EQ(Number("SELECT State FROM tbOrder WHERE OrderID = ?", Sample::kDispatchedOrder), 2);

    click(Sample::kReceivedOrder);
    Press(Qt::Key_Q);
    EXPECT_THAT(TakeBoxes(), ElementsAre("대기상태로 변경하시겠습니까?"));
    // The question counts as confirmed because no other answer was set up, so the order is now in
    // state 6.
    EXPECT_EQ(Number("SELECT State FROM tbOrder WHERE OrderID = ?", Sample::kReceivedOrder), 6);

    // F writes to the customer, answered at the order company's number; D charges the order's rider.
    click(Sample::kDrivingOrder);
    const OrderPtr driving = theApp.Doc().FindOrder(Sample::kDrivingOrder);
    // The phone and rider number are read from this pointer later, so a missing order ends the
    // test here.
    ASSERT_NE(driving, nullptr);
    QString receiver;
    OnNextDialog<CDlgSms>([&](CDlgSms& dialog) {
        receiver = dialog.m_strReceiver;
        dialog.reject();
    });
    Press(Qt::Key_F);
    // The question comes before the window; by now both have been dealt with, as the key press
    // returns after the handler closed the window.
    EXPECT_THAT(TakeBoxes(), ElementsAre("고객문자를 사용 하시겠습니까?"));
    EXPECT_EQ(receiver, driving->m_strPhone);
    ShowActive(Frame().Window()); // the keyboard went with the closed window
    click(Sample::kDrivingOrder);
    // 0 is no rider's id here, so it shows if the window did not open.
    int charged = 0;
    OnNextDialog<CPopMoney>([&](CPopMoney& pop) {
        charged = pop.RiderId();
        pop.reject();
    });
    Press(Qt::Key_D);
    EXPECT_EQ(charged, driving->m_nRiderID);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    ShowActive(Frame().Window());

    // An order beyond reach takes no key.
    ASSERT_TRUE(Frame().Router().Run(BoardTab::FirstState + 7));
    click(Sample::kReorderedOrder);
    EXPECT_EQ(board.CurrentOrderId(), 0);
    Press(Qt::Key_P);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(BoardOrderCommands, NoRowMenuWithoutTheRightToTakeCallsOrTheCompanysSetting)
{
    CViewMain& board = Show();
    ReportList& list = board.List();
    const int position = list.PositionOf(list.Find(Sample::kWaitingOrder));
    theApp.m_nRight7 = false;
    RightClickRow(list, position);
    // A refused right click does not even choose the row: the current order does not become the
    // one clicked.
    EXPECT_NE(board.CurrentOrderId(), Sample::kWaitingOrder);
    // The right is given back, so the second refusal rests on the company's setting alone.
    theApp.m_nRight7 = true;
    theApp.m_nSetting39 = 0;
    RightClickRow(list, position);
    EXPECT_NE(board.CurrentOrderId(), Sample::kWaitingOrder);
}

TEST_F(BoardOrderCommands, TheLetterKeysWorkForTheAdministratorOfACompanyJustRegistered)
{
    // Registers the company by calling the database procedure directly, in the group of company 3
    // and with dawn1 as its sign-in name. The result is the new id, or 0 when the call gives none,
    // which the next check catches.
    const int company = Connect()
                            .Run("SELECT bp_SaveCompanyEx(0, 0, i.CoGroup, 3, '새벽대리', '김새벽', 'dawn1', ?, "
                                 "'063-555-0901', '', '010-5550-0900', '', '', 0, 0, 0, 0, 0, 20, 0, 0, 0, 1, 0, 1, "
                                 "'', '', 0, '', 0, '', '', '', '', '', '', '', '', '', '', '', 0, 3, 4, "
                                 "'063-555-0900', 0) FROM bp_GetCompanyInfo(3, 0) i",
                                 Sample::Password())
                            .Value<int>()
                            .value_or(0);
    ASSERT_GT(company, 0);
    // A new company has no orders. This one is moved to it before the sign-in and the load, so
    // that the new administrator's board has a row to act on.
    Sql("UPDATE tbOrder SET CoID = ? WHERE OrderID = ?", company, Sample::kDispatchedOrder);
    SignIn("dawn1");
    CViewMain& board = Show();
    ReportList& list = board.List();
    ASSERT_NE(list.Find(Sample::kDispatchedOrder), nullptr);
    ClickRow(list, list.PositionOf(list.Find(Sample::kDispatchedOrder)));
    list.View().setFocus();
    Press(Qt::Key_E);
    // The refusal is about the order's state, so the key did reach the command and the user's
    // rights let it through.
    EXPECT_THAT(TakeBoxes(), ElementsAre("진행중인 오더는 접수상태로 변경할 수 없습니다!"));
    // The row is still the chosen one after the refusal, so this key acts on the same order
    // without another click.
    Press(Qt::Key_Y);
    EXPECT_THAT(TakeBoxes(), ElementsAre("종료상태로 변경하시겠습니까?"));
}
