/*
 * Follows the order row's menu from the item tree, through the routing of its commands, to the
 * actions behind them. The first test alters a copied order and the settings in theApp and builds
 * the menu anew after each change. The other two run commands and read the outcome from the
 * database, the frame's requests and the message boxes. TakeBoxes hands over the boxes raised
 * since it was last called, so each check covers only the steps just before it.
 */
#include "orders/OrderRowMenu.h"
#include "core/Formatters.h"
#include "kit/commands/Commands.h"
#include "platform/Clock.h"
#include "support/Office.h"
#include "support/TestWorkspace.h"

namespace {

// Flattens the item tree depth first, a command before its own children. An item of another kind
// adds no text itself, but its children are still visited, so the entries of submenus are found as
// well.
std::vector<QString> Texts(const std::vector<MenuItem>& items)
{
    std::vector<QString> texts;
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command)
            texts.push_back(item.text);
        const auto inner = Texts(item.items);
        texts.insert(texts.end(), inner.begin(), inner.end());
    }
    return texts;
}

bool Has(const std::vector<QString>& texts, const QString& text)
{
    return std::ranges::find(texts, text) != texts.end();
}

using OrderRowMenus = OfficeTest;

} // namespace

TEST_F(OrderRowMenus, TrimTheStateCommandsToTheOrderAndTheCompany)
{
    // A copy, so the state and start time set below stay out of the document's order.
    CObjOrder order = *theApp.Doc().FindOrder(Sample::kDrivingOrder);
    const QDateTime now = Clock::Now();
    // Twenty minutes is past the fifteen at which the lock starts in this call group. The notice
    // then takes the place of the state commands, while copying and the rider message remain.
    order.m_dtProgress = now.addSecs(-20 * 60);
    theApp.m_nGroupID = kLockingCallGroup;
    auto texts = Texts(OrderRowMenuFor(order, OrderMenuColumn::Other, now).Items());
    EXPECT_EQ(texts.front(), "20 분 경과 수정불가능");
    EXPECT_EQ(texts[1], "신규 복사...(P)");
    EXPECT_TRUE(Has(texts, "기사문자...(G)"));

    order.m_dtProgress = now.addSecs(-14 * 60);
    // The empty second slot must leave no trace, not even a numbered 사유 2, and must not cut off
    // the reason after it.
    theApp.m_strCancelReason = {"고객취소", "", "연락안됨"};
    texts = Texts(OrderRowMenuFor(order, OrderMenuColumn::Other, now).Items());
    EXPECT_EQ(texts.front(), "대기 상태...(Q)");
    EXPECT_TRUE(Has(texts, "연락안됨"));
    EXPECT_FALSE(Has(texts, "사유 2"));
    EXPECT_TRUE(Has(texts, "기사충전...(D)"));

    // The settings and the state change together, so the missing entries below are not tied to one
    // setting each.
    theApp.m_nSetting34 = 1;
    theApp.m_bFlag21 = false;
    theApp.m_bFlag17 = false;
    order.m_nState = OrderState::Received;
    texts = Texts(OrderRowMenuFor(order, OrderMenuColumn::Other, now).Items());
    EXPECT_FALSE(Has(texts, "고객취소"));
    EXPECT_FALSE(Has(texts, "강제 배차...(R)"));
    EXPECT_FALSE(Has(texts, "기사충전...(D)"));
    EXPECT_FALSE(Has(texts, "기사문자...(G)"));
    // The column picks the menu: the same order with the same settings has a single entry under
    // Share.
    EXPECT_THAT(Texts(OrderRowMenuFor(order, OrderMenuColumn::Share, now).Items()), ElementsAre("공유하기"));
}

TEST_F(OrderRowMenus, RunTheirCommandsOnTheRememberedOrder)
{
    OrderPtr remembered = theApp.Doc().FindOrder(Sample::kWaitingOrder);
    OrderStateCommands commands;
    OrderRowActions actions;
    CommandTarget target;
    // The order is fetched through the lambda whenever the router asks, so clearing remembered at
    // the end is enough to disable Copy.
    AddOrderCommands(
        target, [&] { return remembered; }, commands, actions, [] { return MessageTarget::Customer; });
    CommandRouter router({&target});

    EXPECT_FALSE(router.IsEnabled(OrderMenu::Progress));
    EXPECT_FALSE(router.IsEnabled(OrderMenu::MoveToOtherCompany));
    EXPECT_FALSE(router.IsEnabled(OrderMenu::RiderStopDay)) << "restriction belongs to the riders' dialogs";
    EXPECT_TRUE(router.Run(OrderMenu::Receive));
    EXPECT_THAT(TakeBoxes(), ElementsAre("접수상태로 변경 하시겠습니까?"));
    EXPECT_EQ(Number("SELECT State FROM tbOrder WHERE OrderID = ?", Sample::kWaitingOrder), 1);

    // The customer's number goes to the CTI server with the company's prefix.
    EXPECT_TRUE(router.Run(OrderMenu::Dial));
    const auto requests = Frame().TakeRequests();
    // One request for two commands: Receive sends none. It is an ASSERT because requests[0] is
    // read next.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].startsWith("DialOnCti(")) << requests[0].toStdString();
    // Searched for inside the request, since the prefix stands in front of the digits.
    EXPECT_THAT(requests[0], HasText(DigitsOnly(remembered->m_strPhone)));

    remembered = nullptr;
    EXPECT_FALSE(router.IsEnabled(OrderMenu::Copy));
}

TEST_F(OrderRowMenus, RestrictTheRiderPickedInTheDialogAndSendTheDispatchSmsOnlyToAMobileWithCredit)
{
    const OrderPtr order = theApp.Doc().FindOrder(Sample::kDrivingOrder);
    // Rider 12 for 3 days. The apostrophe in the reason must reach the table as text and not end
    // an SQL literal.
    std::optional<RiderRestriction> answer = RiderRestriction{12, 3, "고객's 항의로 인한 제한"};
    OrderRowActions actions{{.askRestriction = [&](const CObjOrder&, bool) { return answer; }}};
    actions.RestrictRider(*order, false);
    actions.RestrictRider(*order, false);
    // The repeated call before this one was refused because the rider was already restricted. With
    // true the restriction is for this order's customer alone, so the general one does not block
    // it; it is stored with the CustomerID and 0 days in spite of the 3 in the answer.
    actions.RestrictRider(*order, true);
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록되었습니다.", "이미 사용제한된 기사입니다.", "등록되었습니다."));
    EXPECT_EQ(Text("SELECT string_agg(RiderID || ':' || Days || ':' || coalesce(CustomerID, 0) || Reason, ',' "
                   "ORDER BY StopID) FROM tbRiderStop WHERE OrderID = ?",
                   order->m_nOrderID),
              QString("12:3:0고객's 항의로 인한 제한,12:0:%1고객's 항의로 인한 제한").arg(order->CustomerId()));

    OrderStateCommands commands;
    theApp.m_bSetting6 = true;
    const int queued = Number("SELECT count(*) FROM tbSmsQueue");
    // A number with the prefix 02 is no mobile number. The refusal shows it in the box, and the
    // count further down proves that nothing was queued for it.
    Sql("UPDATE tbRider SET RHPNum = '0212345678' WHERE RiderID = 12");
    commands.SendDispatchSms(1, 12, order->m_nOrderID);
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사 전화번호: 0212345678\n기사 전화번호가 올바르지 않습니다."));
    commands.SendDispatchSms(1, order->m_nRiderID, order->m_nOrderID);
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsQueue"), queued + 1);
    // Brings the credit to -1: with smsMoney at 500 the new row holds -501, and the two add up to
    // the balance shown in the box.
    Sql("INSERT INTO tbSmscoin (coid, coin) SELECT 1, -smsMoney - 1 FROM tbCompany WHERE CoID = 1");
    commands.SendDispatchSms(1, order->m_nRiderID, order->m_nOrderID);
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 잔액이 -1입니다.\n 충전해 주세요. 문자를 발송하지 않습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbSmsQueue"), queued + 1);
}
