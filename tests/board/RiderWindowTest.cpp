#include "board/rider/DlgROrder2.h"
#include "board/rider/RiderOrderRows.h"
#include "board/rider/RiderWindowMenu.h"
#include "companies/money/PopMoney.h"
#include "core/Formatters.h"
#include "kit/forms/Popup.h"
#include "messaging/DlgSms.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <QPointer>

namespace {

const QString kChanged = "상태가 이미 변경 되었습니다.\n 확인하고 다시 시도해 주세요";
const QString kFailed = "작업도중 에러가 발생하였습니다.";

constexpr int kRider = 4; ///< company 1's, number 104, with the dispatched order 3

class RiderWindowScreens : public OfficeTest
{
protected:
    // The orders that must not be listed lose the rider first, so the window holds exactly three
    // rows. The start of the business day plus 10 - OrderID seconds is the earliest OrderTime each
    // may keep: 8 seconds for order 2, 7 for order 3, 3 for order 7, so they stay distinct even
    // when all are lifted to it. A later time is left as it is.
    RiderWindowScreens()
    {
        // Three of the rider's orders with fares whose texts sort otherwise than their amounts.
        Sql("UPDATE tbOrder SET RiderID = NULL WHERE RiderID = ? AND OrderID NOT IN (2, 3, 7)", kRider);
        // Taken within the business day, so that a cancelled one stays listed also just after the day turns.
        Sql("UPDATE tbOrder SET RiderID = ?, Fare = CASE OrderID WHEN 2 THEN 30000 WHEN 3 THEN 9000 ELSE 12000 END, "
            "OrderTime = greatest(OrderTime, fn_BusinessDayStart() + (10 - OrderID) * interval '1 second') "
            "WHERE OrderID IN (2, 3, 7)",
            kRider);
    }

    /// What the frame gives a rider's window: here, requests to the stand-in frame.
    RiderWindowCalls FrameCalls()
    {
        // The lambdas hold this, so a window given them must be gone before the fixture is.
        return {.openOrderForPhone = [this](const QString& phone,
                                            int companyId) { Frame().OpenOrderForPhone(phone, companyId); },
                .onIncomingCall = [this](const IncomingCall& call) { Frame().OnIncomingCall(call); },
                .openOrderEdit = [this](int orderId, int customerId,
                                        int companyId) { Frame().OpenOrderEdit(orderId, customerId, companyId); },
                .refreshSidePanes = [this] { Frame().RefreshSidePanes(); }};
    }
    /// Opened as the frame opens it, and closed by the test's end.
    CDlgROrder2& OpenWindow(int slot = 0)
    {
        auto* window =
            new CDlgROrder2({.slot = slot, .riderId = kRider, .phone = "01055510004", .callRef = 0}, FrameCalls());
        m_windows.emplace_back(window);
        window->Open();
        return *window;
    }
    ~RiderWindowScreens() override
    {
        // A window deleted earlier leaves a null pointer here, and deleting null does nothing, so
        // none is deleted twice.
        for (const QPointer<CDlgROrder2>& window : m_windows)
            delete window.data();
    }

    ReportList& Orders(CDlgROrder2& window) { return Child<ReportList>(window, 0); }
    ReportList& CustomerOrders(CDlgROrder2& window) { return Child<ReportList>(window, 1); }
    ReportList& Cash(CDlgROrder2& window) { return Child<ReportList>(window, 2); }
    // Gives -1 when the order is not listed. A position holds only until the next sort or reload,
    // which is why rows are looked up by order number.
    int PositionOfOrder(ReportList& list, int orderId)
    {
        for (int position = 0; position < list.RowCount(); ++position)
            if (list.At(position)->Key() == orderId)
                return position;
        return -1;
    }
    int State(int orderId) { return Number("SELECT State FROM tbOrder WHERE OrderID = ?", orderId); }

private:
    std::vector<QPointer<CDlgROrder2>> m_windows;
};

// Flattens the menu in display order: a submenu's commands stand where the submenu was, while its
// own text and every other kind of item are left out. Item A, a submenu with B and C, then D gives
// A, B, C, D.
std::vector<QString> Texts(const std::vector<MenuItem>& items)
{
    std::vector<QString> texts;
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Submenu) {
            const auto inner = Texts(item.items);
            texts.insert(texts.end(), inner.begin(), inner.end());
        } else if (item.kind == MenuItem::Kind::Command) {
            texts.push_back(item.text);
        }
    }
    return texts;
}

} // namespace

TEST_F(RiderWindowScreens, ShowsTheRiderHisOrdersAndHisCashStatement)
{
    CDlgROrder2& window = OpenWindow();
    Inspect(window, "rider-orders");

    EXPECT_EQ(Child<TextField>(window, 1).Value(), "한빛대리");
    ReportList& orders = Orders(window);
    ASSERT_EQ(orders.RowCount(), 3);
    const auto dispatched = RowTexts(orders, PositionOfOrder(orders, Sample::kDispatchedOrder));
    // 배차: no progress time yet, no finish time, but the reception time.
    EXPECT_EQ(dispatched[1], "");
    EXPECT_EQ(dispatched[5], "한빛대리");
    EXPECT_EQ(dispatched[7], "9,000");
    EXPECT_NE(dispatched[11], "");
    EXPECT_EQ(dispatched[12], "");
    EXPECT_FALSE(dispatched[6].isEmpty());
    ClickRow(orders, PositionOfOrder(orders, Sample::kDispatchedOrder));
    EXPECT_GE(CustomerOrders(window).RowCount(), 1);
    EXPECT_GE(Cash(window).RowCount(), 1);
    // The statement runs newest first, so the sample's first deposit is the last row; a fresh
    // charge appears at row 0.
    EXPECT_EQ(RowTexts(Cash(window), Cash(window).RowCount() - 1)[3], "첫 충전");
}

TEST_F(RiderWindowScreens, HidesTheCustomerOfAnUnrelatedCompanysOrderAndKeepsListTwo)
{
    SignIn("admin7");
    // The order changes company but keeps its rider, so it is still listed while column 6, filled
    // in the test above, must be blank.
    Sql("UPDATE tbOrder SET CoID = 8 WHERE OrderID = 7");
    CDlgROrder2& window = OpenWindow();
    ReportList& orders = Orders(window);
    const int foreign = PositionOfOrder(orders, Sample::kWaitingOrder);
    ASSERT_GE(foreign, 0);
    EXPECT_EQ(RowTexts(orders, foreign)[6], "");

    ClickRow(orders, foreign);
    EXPECT_EQ(CustomerOrders(window).RowCount(), 0);
}

TEST_F(RiderWindowScreens, ACommandAfterSortingActsOnTheOrderOfTheRowClicked)
{
    CDlgROrder2& window = OpenWindow();
    ReportList& orders = Orders(window);
    // By text, "12,000" < "30,000" < "9,000"; by position before sorting, order 3 was not last.
    orders.SortBy(7, Qt::AscendingOrder);
    ASSERT_EQ(PositionOfOrder(orders, Sample::kDispatchedOrder), 2);

    PickFromNextMenu("고객취소");
    RightClickRow(orders, 2);
    // All three are checked, because a command that used the position from before the sort would
    // change order 2 or 7 instead.
    EXPECT_EQ(State(Sample::kDispatchedOrder), 5);
    EXPECT_EQ(State(Sample::kReceivedOrder), 1);
    EXPECT_EQ(State(Sample::kWaitingOrder), 6);
    // Reloaded with the order's new state.
    const auto row = orders.Find<CReportRecordSelectROrder>(Sample::kDispatchedOrder);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Order()->m_nState, OrderState::Cancelled);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(RiderWindowScreens, WaitOnlyFromReceivedAndALostCopyAfterAFineIsReported)
{
    CDlgROrder2& window = OpenWindow();
    ReportList& orders = Orders(window);

    PickFromNextMenu("대기 상태");
    RightClickRow(orders, PositionOfOrder(orders, Sample::kDispatchedOrder));
    EXPECT_THAT(TakeBoxes(), ElementsAre(kChanged));
    EXPECT_EQ(State(Sample::kDispatchedOrder), 2);

    // The command first sets the fined order to state 7 and then copies it. With the copying
    // procedure broken the first step stands, no order is added, and the last box has to tell the
    // operator so.
    BreakProcedure("bp_OrderDup");
    const int copies = Number("SELECT count(*) FROM tbOrder");
    PickFromNextMenu("신규복사+벌금");
    RightClickRow(orders, PositionOfOrder(orders, Sample::kDispatchedOrder));
    EXPECT_EQ(State(Sample::kDispatchedOrder), 7);
    EXPECT_EQ(Number("SELECT count(*) FROM tbOrder"), copies);
    const auto boxes = TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), kFailed);
}

TEST_F(RiderWindowScreens, ForcedDispatchOfTheRidersOwnOrderNamesHimAsTheCurrentRider)
{
    CDlgROrder2& window = OpenWindow();
    ReportList& orders = Orders(window);
    PickFromNextMenu("강제 배차");
    OnNextDialog<CPopState>([](CPopState& popup) {
        Retype(Child<TextField>(popup, 1), "105");
        Press(Qt::Key_Return);
        // The search result arrives later, hence the wait. A failed ASSERT leaves only this
        // lambda, not the test.
        ASSERT_TRUE(WaitUntil([&] { return Child<ReportList>(popup).RowCount() > 0; }));
        ClickRow(Child<ReportList>(popup), 0);
        Click(popup, "확인");
    });
    RightClickRow(orders, PositionOfOrder(orders, Sample::kReceivedOrder));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(Number("SELECT RiderID FROM tbOrder WHERE OrderID = 2"), 5);
    // The highest NID is the newest log row. It must name rider 4, who held the order until rider
    // 5 got it.
    EXPECT_EQ(Number("SELECT OldRiderID FROM tbLogOrder WHERE OrderID = 2 ORDER BY NID DESC LIMIT 1"), kRider);
}

TEST_F(RiderWindowScreens, ChargingAddsTheAmountToTheBalanceShown)
{
    CDlgROrder2& window = OpenWindow();
    TextField& balance = Child<TextField>(window, 5);
    const int before = ParseMoney(balance.Value());
    ASSERT_TRUE(window.ChargeRider({DepositKind::Cash, 10'000, "현장 충전"}));
    EXPECT_EQ(balance.Value(), FormatMoney(before + 10'000));
    EXPECT_EQ(RowTexts(Cash(window), 0)[2], "10,000");
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider), before + 10'000);
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre("RefreshSidePanes()"));
}

TEST_F(RiderWindowScreens, TheChargeButtonAsksForTheDepositAndTheSmsItemsTextTheOrdersPeople)
{
    CDlgROrder2& window = OpenWindow();
    const int before = Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider);
    OnNextDialog<CPopMoney>([](CPopMoney& popup) {
        EXPECT_EQ(popup.RiderId(), kRider);
        EXPECT_EQ(popup.Kind(), DepositKind::Cash);
        // The amount is typed wherever the focus is, so the popup must open with the focus in its
        // amount box.
        Retype(*QApplication::focusWidget(), "2000");
        Click(popup, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("2,000 원")));
    });
    Click(window, "기사충전");
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider), before + 2000);
    EXPECT_EQ(Child<TextField>(window, 5).Value(), FormatMoney(before + 2000));
    Frame().TakeRequests();

    ReportList& orders = Orders(window);
    const int position = PositionOfOrder(orders, Sample::kDispatchedOrder);
    const auto order = std::dynamic_pointer_cast<CReportRecordSelectROrder>(orders.At(position))->Order();
    const QString companyPhone = theApp.Doc().FindCompany(order->m_nCompanyID)->Phone();
    // The rider's text goes to his phone, or to the PDA number when no phone is stored.
    for (const auto& [item, receiver] :
         {std::pair{"고객문자", order->m_strPhone},
          std::pair{"기사문자", order->m_strRiderPhone.isEmpty() ? order->m_strRiderPda : order->m_strRiderPhone}}) {
        // Stays unset if the SMS window never opens, so that case fails instead of comparing two
        // empty numbers.
        std::optional<QString> given;
        PickFromNextMenu(item);
        OnNextDialog<CDlgSms>([&](CDlgSms& dialog) {
            given = dialog.m_strReceiver;
            EXPECT_EQ(dialog.m_strReply, companyPhone);
        });
        RightClickRow(orders, position);
        EXPECT_EQ(given, receiver) << item;
    }
    // An empty phone would let the customer's case match without meaning, so the sample has to
    // hold one.
    EXPECT_FALSE(order->m_strPhone.isEmpty());
}

TEST_F(RiderWindowScreens, TheDialItemsDialTheOrdersCustomerAndItsRiderOnTheDesksLine)
{
    CDlgROrder2& window = OpenWindow();
    ReportList& orders = Orders(window);
    const int position = PositionOfOrder(orders, Sample::kDispatchedOrder);
    const auto order = std::dynamic_pointer_cast<CReportRecordSelectROrder>(orders.At(position))->Order();
    const QString prefix = theApp.Doc().FindCompany(order->m_nCompanyID)->DialPrefix();
    for (const auto& [item, number] :
         {std::pair{"고객전화 걸기", order->m_strPhone}, std::pair{"기사전화 걸기", order->m_strRiderPhone}}) {
        PickFromNextMenu(item);
        RightClickRow(orders, position);
        EXPECT_THAT(Frame().TakeRequests(), ElementsAre(Format("DialOnCti(%s, %s)", prefix, DigitsOnly(number))))
            << item;
    }

    // A desk without a line offers neither.
    Frame().usesCtiServer = false;
    std::vector<bool> enabled;
    // Only looks at the menu and picks nothing. Two false entries prove that both items are still
    // there but disabled; had they been removed, the vector would be empty.
    OnNextDialog<QMenu>([&](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (action->text().contains("전화 걸기"))
                enabled.push_back(action->isEnabled());
    });
    RightClickRow(orders, position);
    EXPECT_THAT(enabled, ElementsAre(false, false));
}

TEST_F(RiderWindowScreens, ARiderWithoutASummaryLeavesNoNameOfThePreviousOne)
{
    CDlgROrder2& window = OpenWindow();
    // Makes sure there is a name to lose; otherwise the empty fields below would prove nothing.
    ASSERT_FALSE(Child<TextField>(window, 2).Value().isEmpty());
    Sql("UPDATE tbRider SET RPdaNum = '01099998888' WHERE RiderID = ?", kRider);
    BreakProcedure("bp_GetRider_ROrder");
    window.LoadRiderSummary();
    TakeBoxes();
    for (int field = 1; field <= 4; ++field)
        EXPECT_EQ(Child<TextField>(window, field).Value(), "") << field;
    // The balance falls back to 0, not to an empty text like the other four.
    EXPECT_EQ(Child<TextField>(window, 5).Value(), "0");
}

TEST_F(RiderWindowScreens, ARiderLookedUpByNumberTakesTheWindow)
{
    CDlgROrder2& window = OpenWindow();
    ShowActive(window);
    Retype(Child<IntField>(window), "105");
    Press(Qt::Key_Return);
    auto* lookup = window.findChild<Popup*>();
    // No wait here, unlike in the forced dispatch: the lookup must be visible as soon as Return is
    // handled.
    ASSERT_TRUE(lookup && lookup->isVisible());
    ReportList& riders = Child<ReportList>(*lookup);
    const int line = RowOf(riders, 0, "한빛대리 - " + Text("SELECT RName FROM tbRider WHERE RiderID = 5"));
    ASSERT_GE(line, 0);
    DoubleClickRow(riders, line);
    EXPECT_EQ(window.RiderId(), 5);
    EXPECT_FALSE(lookup->isVisible());
    EXPECT_EQ(Child<TextField>(window, 2).Value(), Text("SELECT RName FROM tbRider WHERE RiderID = 5"));
}

TEST_F(RiderWindowScreens, AnotherGroupWithoutThatNumberKeepsTheRiderAndTheBox)
{
    CDlgROrder2& window = OpenWindow();
    auto& otherGroup = Child<CheckField>(window);
    otherGroup.click();
    // The tick searches at once for the number already entered. With no hit, the rider stays and
    // the box unticks itself, so box and rider still agree.
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록된 기사가 없습니다!!"));
    EXPECT_FALSE(otherGroup.Value());
    EXPECT_EQ(window.RiderId(), kRider);
}

TEST_F(RiderWindowScreens, ReceptionGoesToThePhoneOrBackToTheCallThatRang)
{
    CDlgROrder2& window = OpenWindow();
    Click(window, "접수");
    // Built here because OpenWindow passes callRef 0. This one carries a call, so its 접수 hands the
    // call back to the frame through onIncomingCall instead of asking for an order by phone.
    auto* ringing = new CDlgROrder2({.slot = 1, .riderId = kRider, .phone = "01055510004", .callRef = 3, .callId = 9},
                                    FrameCalls());
    const std::unique_ptr<CDlgROrder2> owner(ringing);
    ringing->Open();
    Click(*ringing, "접수");
    const auto requests = Frame().TakeRequests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0], "OpenOrderForPhone(01055510004, 1)");
    EXPECT_THAT(requests[1].toStdString(), testing::HasSubstr("01055510004"));
}

TEST_F(RiderWindowScreens, TheMenuFitsTheOrder)
{
    CObjOrder order;
    order.m_nCompanyID = 1;
    const QDateTime now = Clock::Now();
    for (const OrderState state : {OrderState::Reordered, OrderState::Charged, OrderState::Inquiry}) {
        order.m_nState = state;
        EXPECT_FALSE(RiderWindowMenuFor(order, now)) << static_cast<int>(state);
    }

    order.m_nState = OrderState::Received;
    // Index 2 holds the third reason; once empty, its item 사유 3 is left out.
    theApp.m_strCancelReason[2].clear();
    auto texts = Texts(RiderWindowMenuFor(order, now)->Items());
    EXPECT_THAT(texts, testing::Contains("고객취소"));
    EXPECT_THAT(texts, testing::Not(testing::Contains("사유 3")));
    EXPECT_THAT(texts, testing::Not(testing::Contains("종료 상태...(Y)")));
    EXPECT_THAT(texts, testing::Contains("기사문자...(G)"));

    theApp.m_nGroupID = kLockingCallGroup;
    order.m_nState = OrderState::Driving;
    // 20 minutes and 5 seconds ago, just past the limit at which this group's driving orders lock.
    // now is passed in, so the elapsed time is exactly 1205 seconds however slow the test runs.
    order.m_dtProgress = now.addSecs(-20 * 60 - 5);
    texts = Texts(RiderWindowMenuFor(order, now)->Items());
    EXPECT_EQ(texts.front(), "20분 경과 수정불가능");
    EXPECT_EQ(texts[1], "신규 복사...(P)");
}

TEST_F(RiderWindowScreens, ItemsFollowTheStateOfTheOrderClicked)
{
    CDlgROrder2& window = OpenWindow();
    ReportList& orders = Orders(window);
    // 대기: 예약 and 접수 enabled; 배차: 진행 and 신규복사+벌금 but not 강제 배차. The SMS always, 타사 이동 never.
    const struct
    {
        int order;
        const char* item;
        bool enabled;
    } cases[] = {
        {Sample::kWaitingOrder, "예약 상태", true},       {Sample::kWaitingOrder, "접수 상태", true},
        {Sample::kWaitingOrder, "진행 상태", false},      {Sample::kDispatchedOrder, "진행 상태", true},
        {Sample::kDispatchedOrder, "강제 배차", false},   {Sample::kDispatchedOrder, "신규복사+벌금", true},
        {Sample::kReceivedOrder, "신규복사+벌금", false}, {Sample::kReceivedOrder, "고객문자", true},
        {Sample::kReceivedOrder, "타사 이동", false},     {Sample::kReceivedOrder, "대기 상태", true},
    };
    for (const auto& [orderId, item, enabled] : cases) {
        // An item missing from the menu leaves this unset, which is not equal to false: a disabled
        // item must be present.
        std::optional<bool> seen;
        OnNextDialog<QMenu>([&, item = QString(item)](QMenu& menu) {
            // Walks the menu and its submenus with a stack, since items may sit at either level.
            // Texts are matched by their start because they can go on with an ending such as
            // ...(G).
            std::vector<QMenu*> menus{&menu};
            while (!menus.empty()) {
                QMenu* current = menus.back();
                menus.pop_back();
                for (QAction* action : current->actions()) {
                    if (action->menu())
                        menus.push_back(action->menu());
                    else if (action->text().startsWith(item))
                        seen = action->isEnabled();
                }
            }
        });
        RightClickRow(orders, PositionOfOrder(orders, orderId));
        EXPECT_EQ(seen, enabled) << orderId << " " << item;
    }
}

// Slot 0 sits at 800 - 500 - 20 = 280, half the screen less half the window less 20. Each slot
// adds 20 to the right, and slot modulo 4 adds 30 down: slot 7 is 140 right and 90 down, at (420,
// 370), while slot 4 is back at the top height of 280.
TEST(RiderWindowPlacement, StepsRightForEachSlotAndDownForEachOfFour)
{
    const QSize screen(1600, 1200);
    const struct
    {
        int slot;
        QPoint at;
    } cases[] = {{0, {800 - 500 - 20, 300 - 20}},
                 {1, {800 + 20 - 500 - 20, 330 - 20}},
                 {4, {800 + 80 - 500 - 20, 300 - 20}},
                 {7, {800 + 140 - 500 - 20, 390 - 20}}};
    for (const auto& [slot, at] : cases)
        EXPECT_EQ(RiderWindowPosition(slot, screen, 1000), at) << slot;
}
