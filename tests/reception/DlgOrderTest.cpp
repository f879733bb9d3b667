/*
 * Works the reception window as an operator does, with keys, clicks and half-composed syllables,
 * and checks the rows, message boxes and requests to the frame that come of it. A window is taken
 * from a limited set of slots, opened for a call, a stored order or a copy, and gives its slot
 * back when it is saved or closed. The same window object then serves the next call, so many tests
 * look for traces of the last one. Dialog, menu and answer handlers have to be set before the step
 * that opens the dialog, menu or question. Boxes and requests are taken after a step, which leaves
 * the next check with its own.
 */
#include "reception/order/DlgOrder.h"

#include "controls/map/MapPages.h"
#include "core/Formatters.h"
#include "core/MoneyLimits.h"
#include "customers/complaints/DlgCuComplants.h"
#include "messaging/DlgCuSms.h"
#include "platform/Clock.h"
#include "reception/ReceptionTesting.h"
#include "reception/customer/NoanswerMemo.h"
#include "reception/maps/DlgExplorer.h"
#include "reception/maps/DlgFindAddress.h"
#include "reception/maps/MapService.h"
#include "reception/order/CardGateway.h"
#include "reception/order/ReceptionSlots.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <QFile>
#include <QUrl>
#include <QWebEngineView>

namespace {

// Orders typed in these tests have no map position, so F5 asks this before it saves. A question
// gets yes unless AnswerNextQuestion(false) was called before it, and the save goes on.
const QString kNoPosition =
    "오더의 위치값이 없으면 단말기에서 거리계산 및 자동배차가 되지 않습니다.\n\n오더를 등록하시겠습니까?";
// Quotes, the pattern characters, a backslash and a character outside the basic plane.
const QString kDiscardQuestion =
    "저장하지 않은 접수 내용이 있습니다.\n닫으면 입력한 내용이 모두 지워집니다. 닫으시겠습니까?";
// A text spliced into SQL, read as a LIKE pattern or cut inside a surrogate pair would come back
// changed.
const QString kAwkward = "O'Brien \"%_\\ 😀";

class ReceptionScreens : public OfficeTest
{
protected:
    // Gives the next free window a caller's number and brings it to the front. With all slots
    // taken it throws, as there is no window to refer to. The reference outlives the call, because
    // a closed window is kept for reuse.
    CDlgOrder& OpenCall(const QString& caller)
    {
        CDlgOrder* dialog = m_windows.Take();
        if (!dialog)
            throw std::runtime_error("no free slot");
        dialog->OpenFor({caller});
        ShowActive(*dialog);
        return *dialog;
    }

    /// A new caller's order, typed as an operator would.
    static void TypeOrder(CDlgOrder& dialog, const QString& text)
    {
        // The places get different words in front of the same text, so a value stored in the wrong
        // column shows up.
        Type(Field(dialog, "customerName"), text);
        Type(Field(dialog, "start"), "전주역 " + text);
        Type(Field(dialog, "destination"), "효자동 " + text);
        Type(Field(dialog, "destinationDetail"), "2가 " + text);
        Type(Field<MemoField>(dialog, "note"), text);
    }

    // The highest order id, or 0 for an empty table. Compared before and after a step, it tells
    // whether an order was added.
    int LastOrder() { return Number("SELECT coalesce(max(OrderID), 0) FROM tbOrder"); }
    // The columns are joined by "|" into one text. concat_ws leaves out nulls together with their
    // separator, so a column that may be null needs a coalesce to keep its place. The column list
    // goes into the statement as it stands and must be SQL.
    QString Stored(int orderId, const QString& columns)
    {
        return Text("SELECT concat_ws('|', " + columns + ") FROM tbOrder WHERE OrderID = ?", orderId);
    }

    QWidget m_frame;
    // Declared after the frame it refers to, so the frame is built first and destroyed last.
    ReceptionSlots m_windows{m_frame};
};

} // namespace

// Follows one new caller from the opened window to the order, its logs and the customer record,
// then opens the window again for another call.
TEST_F(ReceptionScreens, ANewCallerIsStoredWithItsHistoryAndNothingOfItStaysForTheNextCall)
{
    CDlgOrder& dialog = OpenCall("010 1234 5678");
    Inspect(dialog, "reception-order");
    EXPECT_THAT(dialog.windowTitle(), HasText("신규 접수 - "));
    EXPECT_EQ(Field(dialog, "caller").Value(), "010-1234-5678");
    EXPECT_EQ(Field(dialog, "company").Value(), "한빛대리");
    TypeOrder(dialog, kAwkward);
    // The field already holds the company's default fare, so the fare is retyped over it.
    Retype(Field(dialog, "fare"), "18,000");
    EXPECT_EQ(Field(dialog, "fee").Value(), "4000") << "the fare table's band up to 20,000 takes 4,000";
    // The operator is still composing the last syllable when he saves.
    Compose(Field<MemoField>(dialog, "note"), "역");
    const int before = LastOrder();

    Press(Qt::Key_F5);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kNoPosition));
    const int order = LastOrder();
    ASSERT_GT(order, before);
    // The fare has lost its comma, and the remarks end in the syllable that was still being
    // composed at F5.
    EXPECT_EQ(Stored(order, "CoID, State, Phone, CustomerName, StartPlace, Destination, DestinationDetail, Remarks, "
                            "Fare, Fee, UserID, PayKind, coalesce(SourceOrderID, 0)"),
              "1|1|010-1234-5678|" + kAwkward + "|전주역 " + kAwkward + "|효자동 " + kAwkward + "|2가 " + kAwkward +
                  "|" + kAwkward + "역|18000|4000|admin|0|0");
    // A new order is logged as a change from state -1 to 1. One row in each log also shows that
    // the save did not run twice.
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogOrder WHERE OrderID = ? AND OldState = -1 AND NewState = 1", order), 1);
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog WHERE tbKind = 0 AND tbID = ?", order), 1);
    EXPECT_EQ(Number("SELECT CustomerID FROM tbOrder WHERE OrderID = ?", order),
              Number("SELECT CustomerID FROM tbCustomer WHERE CName = ? AND CHpDigits = '01012345678'", kAwkward))
        << "the new caller is stored as a customer first";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(m_windows.IsBusy(dialog.Slot()));

    // The same window takes the next call, with none of the last one.
    CDlgOrder& next = OpenCall("");
    // The saved window freed the first slot, so the same one must come back. On another window the
    // empty fields below would prove nothing.
    ASSERT_EQ(&next, &dialog);
    for (const char* name : {"caller", "phone", "customerName", "start", "destination", "destinationDetail", "rider"})
        EXPECT_EQ(Field(next, name).Value(), "") << name;
    EXPECT_EQ(Field<MemoField>(next, "note").Value(), "");
    EXPECT_EQ(Field(next, "fare").Value(), "15000") << "the company's default fare";
    EXPECT_EQ(Field<ChoiceField>(next, "payKind").currentText(), "현금");
}

// Both numbers belong to customer 1, and each is taken through a whole save, so that finding him
// by the registered one also puts his id on the order.
TEST_F(ReceptionScreens, AKnownCallerIsFoundByHisPhoneOrARegisteredOneAndHisOrderNamesHim)
{
    const QString owner = Text("SELECT CName FROM tbCustomer WHERE CustomerID = 1");
    Sql("UPDATE tbCustomer SET CMemo = '정문 앞' WHERE CustomerID = 1");
    for (const char* number : {"010 6000 0001", "063 555 7001"}) {
        CDlgOrder& dialog = OpenCall(number);
        EXPECT_EQ(Field(dialog, "customerName").Value(), owner) << number;
        EXPECT_EQ(Field<MemoField>(dialog, "note").Value(), "정문 앞") << "his directions are the order's remarks";
        EXPECT_GT(Field<ReportList>(dialog, "CuPastOrderList").RowCount(), 0) << "his orders are listed";
        // The start is the one thing typed; his name and remarks have come from his record.
        Retype(Field(dialog, "start"), "전주역");
        const int before = LastOrder();
        Press(Qt::Key_F5);
        TakeBoxes();
        ASSERT_GT(LastOrder(), before) << number;
        EXPECT_EQ(Stored(LastOrder(), "CustomerID, CustomerName, Remarks"), "1|" + owner + "|정문 앞");
    }
}

// The car's name has no part in what is typed here. It comes from the customer record and must
// reach the order at the first save and again at the edit.
TEST_F(ReceptionScreens, AKnownCustomersCarNameGoesWithHisOrdersAndHisComplaintsAreAtHand)
{
    Sql("UPDATE tbCustomer SET CCarName = '쏘나타 12가3456' WHERE CustomerID = 1");
    CDlgOrder& dialog = OpenCall("010 6000 0001");
    EXPECT_TRUE(ButtonIn(dialog, "고객민원").isEnabled());
    Retype(Field(dialog, "start"), "전주역");
    Press(Qt::Key_F5);
    TakeBoxes();
    const int order = LastOrder();
    EXPECT_EQ(Stored(order, "CustomerID, CarName"), "1|쏘나타 12가3456");

    // An edit sends it again rather than an empty one.
    CDlgOrder* edit = m_windows.Take();
    // The three numbers are the order, its customer and its company.
    edit->OpenEdit(order, 1, 1);
    ShowActive(*edit);
    // Nothing but the destination is changed, so the car's name can only be in the row afterwards
    // if the edit carried it along.
    Retype(Field(*edit, "destination"), "효자동");
    Press(Qt::Key_F5);
    TakeBoxes();
    EXPECT_EQ(Stored(order, "Destination, CarName"), "효자동|쏘나타 12가3456");

    // A new caller has no complaints yet, whatever company takes him.
    CDlgOrder& stranger = OpenCall("010 2468 1357");
    EXPECT_FALSE(ButtonIn(stranger, "고객민원").isEnabled());
}

TEST_F(ReceptionScreens, TheCompanyIsChosenByTypingItsName)
{
    CDlgOrder& dialog = OpenCall("01024680000");
    // A part of the name is enough: Enter completes it to the company's full name and switches the
    // introduction with it.
    Retype(Field(dialog, "company"), "모악");
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.CompanyId(), 7);
    EXPECT_EQ(Field(dialog, "company").Value(), "모악대리");
    EXPECT_THAT(Field(dialog, "introduction").Value(), HasText("모악대리입니다."));
    TypeOrder(dialog, "모악");
    Press(Qt::Key_F5);
    TakeBoxes();
    // The order belongs to company 7, while TakenByCoID keeps company 1, whose desk took the call.
    EXPECT_EQ(Stored(LastOrder(), "CoID, InGroupID, TakenByCoID"), "7|7|1");
}

// The call list row begins without a customer or a name. Saving the order fills in both and tells
// the frame, so that the shown list can follow.
TEST_F(ReceptionScreens, ASavedOrderNamesItsCallInTheCallList)
{
    Sql("INSERT INTO tbCallList (CoID, UserNo, Line, Phone, CallerName, CallTime) "
        "VALUES (1, ?, 1, '01024680009', '', localtimestamp)",
        theApp.m_nUserNo);
    const int callId = Number("SELECT max(CallID) FROM tbCallList");
    CDlgOrder* dialog = m_windows.Take();
    IncomingCall call{"01024680009"};
    // This id is what ties the window to the row in the call list; OpenCall sets none.
    call.callListId = callId;
    dialog->OpenFor(call);
    ShowActive(*dialog);
    TypeOrder(*dialog, "한손님");
    // Throws away what opening the window asked of the frame, so that the requests read below come
    // from the save.
    Frame().TakeRequests();

    Press(Qt::Key_F5);
    TakeBoxes();
    ASSERT_FALSE(dialog->isVisible());
    // The call's customer must be the one on the order just saved, who is himself new with this
    // save.
    EXPECT_EQ(Text("SELECT concat_ws('|', CustomerID, CallerName) FROM tbCallList WHERE CallID = ?", callId),
              QString("%1|한손님").arg(Number("SELECT CustomerID FROM tbOrder WHERE OrderID = ?", LastOrder())));
    EXPECT_THAT(Frame().TakeRequests(), testing::Contains(QString("OnCallNamed(%1, 한손님)").arg(callId)));

    // A reception that did not come from the list touches no call.
    CDlgOrder& other = OpenCall("01024680010");
    TypeOrder(other, "두손님");
    Press(Qt::Key_F5);
    TakeBoxes();
    for (const QString& request : Frame().TakeRequests())
        EXPECT_FALSE(request.startsWith("OnCallNamed")) << request.toStdString();
}

TEST_F(ReceptionScreens, ACallOnACompanysLineIsThatCompanysOrder)
{
    CDlgOrder* dialog = m_windows.Take();
    // The second value is the company whose line rang.
    dialog->OpenFor({"01024680001", 7});
    EXPECT_EQ(dialog->CompanyId(), 7);
    EXPECT_EQ(Field(*dialog, "company").Value(), "모악대리");

    // The strip blinks, and stops with the call.
    dialog->SetBlinking(true);
    EXPECT_TRUE(WaitUntil([&] { return dialog->BlinkLit(); }, std::chrono::seconds(2)));
    // Seen lit and then dark, the strip must really change and not just be switched on.
    EXPECT_TRUE(WaitUntil([&] { return !dialog->BlinkLit(); }, std::chrono::seconds(2)));
    ShowActive(*dialog);
    // Nothing was typed, so Escape closes without a question. The blinking has to end here too, or
    // the reused window would blink for the next call.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(m_windows.IsBusy(dialog->Slot()));
    EXPECT_FALSE(dialog->BlinkLit());

    // A line that names no company is a call of the desk's own.
    ASSERT_EQ(m_windows.Take(), dialog);
    // There is no company 42 here, so the order falls to company 1.
    dialog->OpenFor({"01024680003", 42});
    EXPECT_EQ(dialog->CompanyId(), 1);
    dialog->reject();
}

// A card payment needs an order id, so the order is saved before the payment window opens. A
// cancelled payment must leave a window that knows this order, or the second try would store
// another one.
TEST_F(ReceptionScreens, ACardPaymentSavesTheOrderOnceAndClosesWhenApproved)
{
    std::vector<std::pair<int, int>> payments; // order, amount
    bool approve = false;
    // The function takes the place of the payment window. It notes the order and the amount, and
    // its result says whether the payment went through.
    CDlgOrder::SetCardPaymentDialog([&](int, int, int order, int amount) {
        payments.emplace_back(order, amount);
        return approve;
    });
    CDlgOrder& dialog = OpenCall("01024680002");
    TypeOrder(dialog, "카드");
    Retype(Field(dialog, "fare"), "20000");
    auto& box = Field<ChoiceField>(dialog, "payKind");
    box.setFocus();
    // Four steps down from the first choice reach the card payment.
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(&box, Qt::Key_Down);

    Click(dialog, "카드결제");
    TakeBoxes();
    ASSERT_EQ(payments.size(), 1u);
    const int order = payments[0].first;
    // 20,000 and 3% of it, 600, make 20,600.
    EXPECT_EQ(payments[0].second, 20600) << "the fare and the card fee of 3%";
    EXPECT_EQ(order, LastOrder());
    // The button now offers an edit, since the order exists although it is unpaid.
    EXPECT_TRUE(ButtonIn(dialog, "수정(F5)").isVisible());

    // The operator cancelled the payment window; the second try pays the same order.
    approve = true;
    Click(dialog, "카드결제");
    TakeBoxes();
    // Cleared before the test ends, because the function refers to local variables of this test.
    CDlgOrder::SetCardPaymentDialog({});
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[1].first, order);
    EXPECT_EQ(LastOrder(), order);
    EXPECT_FALSE(dialog.isVisible());
}

// Three ways for a save to fail, one after another on the same window: the database refuses, it
// answers with a number that is no order, and the procedure breaks. The typed texts must outlast
// all three.
TEST_F(ReceptionScreens, AFailedSaveKeepsAllThatWasTyped)
{
    CDlgOrder& dialog = OpenCall("01098765432");
    TypeOrder(dialog, "그대로");
    const int before = LastOrder();

    // The floor is set one above the company's balance, which makes the balance too small by 1.
    Sql("UPDATE tbCompany SET BaseCallMoney = CallMoney + 1 WHERE CoID = 1");
    Press(Qt::Key_F5);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kNoPosition, "회사 충전금이 부족합니다."));

    Sql("UPDATE tbCompany SET BaseCallMoney = 0 WHERE CoID = 1");
    // An answer that is no order id is no save either.
    const QString signature = Text("SELECT oid::regprocedure::text FROM pg_proc WHERE proname = 'bp_order_in'");
    // The signature is read from the catalogue, so the function put in its place takes the same
    // arguments and the desk's call still finds it.
    Sql("DROP FUNCTION " + signature);
    Sql("CREATE FUNCTION " + signature + " RETURNS integer LANGUAGE sql AS 'SELECT -3'");
    // Dropping a function drops its grants too. Without EXECUTE the save would end in a permission
    // error, and the answer -3 would not be tested.
    Sql("REVOKE ALL ON FUNCTION " + signature + " FROM PUBLIC");
    Sql("GRANT EXECUTE ON FUNCTION " + signature + " TO korvel");
    Press(Qt::Key_F5);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kNoPosition, "오더를 저장하지 못했습니다."));
    EXPECT_TRUE(dialog.isVisible());

    BreakProcedure("bp_order_in");
    Press(Qt::Key_F5);
    const std::vector<QString> boxes = TakeBoxes();
    ASSERT_GE(boxes.size(), 2u);
    // The first box is the question about the position, so the database's error is the second.
    EXPECT_THAT(boxes[1], HasText("SQLSTATE:"));

    EXPECT_EQ(LastOrder(), before);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Field(dialog, "customerName").Value(), "그대로");
    EXPECT_EQ(Field(dialog, "start").Value(), "전주역 그대로");
    EXPECT_EQ(Field(dialog, "destinationDetail").Value(), "2가 그대로");
    EXPECT_EQ(Field<MemoField>(dialog, "note").Value(), "그대로");
}

// A lost link leaves open whether the order was stored. The window therefore has to keep its
// request id for the next try, by which the server can tell a repeat from a new order.
TEST_F(ReceptionScreens, ASaveThatLostItsLinkIsSentAgainUnderTheSameRequestAndStoredOnce)
{
    CDlgOrder& dialog = OpenCall("01098765432");
    TypeOrder(dialog, "끊김");
    const int before = LastOrder();
    // A fare that no movement may carry is refused with its reason, and everything typed stays.
    Retype(Field(dialog, "fare"), "100,000,001");
    Press(Qt::Key_F5);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kNoPosition, kLargestMovementText));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Field(dialog, "customerName").Value(), "끊김");
    Retype(Field(dialog, "fare"), "15,000");

    // The server drops the link under the save, so the desk cannot tell whether it was stored. A sequence, which no
    // rollback undoes, keeps the request that each try carried.
    const QString definition = Text("SELECT pg_get_functiondef(oid) FROM pg_proc WHERE proname = 'bp_order_in' "
                                    "AND pronargs = 41");
    Sql("CREATE SEQUENCE seen_request");
    // Keeps the function's head and replaces its body: it notes a hash of the request and then
    // ends its own connection, so the desk gets a broken link and no answer. abs is needed because
    // hashtext can be negative and a sequence by default starts at 1.
    Sql(definition.left(definition.indexOf("AS $function$")) +
        "AS $function$ BEGIN PERFORM setval('seen_request', abs(hashtext(p_request))); "
        "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN 0; END $function$");
    Press(Qt::Key_F5);
    const std::vector<QString> boxes = TakeBoxes();
    // SQLSTATE class 08 stands for connection errors.
    EXPECT_TRUE(std::ranges::any_of(boxes, [](const QString& box) { return box.contains("SQLSTATE:08"); }))
        << boxes.size();
    EXPECT_EQ(LastOrder(), before);
    EXPECT_TRUE(dialog.isVisible());
    const int seen = Number("SELECT last_value::integer FROM seen_request");

    // The operator saves again once the server is back: the same request, and one order.
    Sql(definition);
    ASSERT_TRUE(theApp.ConnectDB());
    Press(Qt::Key_F5);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kNoPosition));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Number("SELECT count(*) FROM tbOrder WHERE CustomerName = '끊김'"), 1);
    // The stored request has the same hash as the one noted in the lost try, so the second save
    // did not draw a new id.
    EXPECT_EQ(Number("SELECT abs(hashtext(RequestID::text)) FROM tbRequest WHERE ProcName = 'bp_order_in'"), seen);
}

// Three ways out of the window must ask the same question, with no as the default, and a no must
// leave fields, slot and the half-composed syllable as they were.
TEST_F(ReceptionScreens, LeavingTypedWorkAsksFirstAndNoKeepsAllOfIt)
{
    // Nothing typed: Esc closes at once, with no question.
    CDlgOrder& untouched = OpenCall("01055550001");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(untouched.isVisible());
    EXPECT_FALSE(m_windows.IsBusy(untouched.Slot()));

    CDlgOrder& dialog = OpenCall("01055550001");
    TypeOrder(dialog, "남길것");
    // The syllable is not committed yet, and it must neither be lost through the question nor be
    // missing from the name afterwards.
    Compose(Field(dialog, "customerName"), "홍");
    const auto expectTyped = [&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(m_windows.IsBusy(dialog.Slot()));
        EXPECT_EQ(Field(dialog, "customerName").Value(), "남길것홍");
        EXPECT_EQ(Field(dialog, "start").Value(), "전주역 남길것");
        EXPECT_EQ(Field(dialog, "destinationDetail").Value(), "2가 남길것");
        EXPECT_EQ(Field<MemoField>(dialog, "note").Value(), "남길것");
    };
    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [] { Press(Qt::Key_Escape); }, [&] { Click(dialog, "닫기"); }, [&] { dialog.close(); }}) {
        // The answer counts for one question, so it is set again in every round. Once none is set,
        // the question gets yes, which the last Escape of this test relies on.
        AnswerNextQuestion(false);
        leave();
        const std::vector<Box> boxes = TakeWholeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kDiscardQuestion);
        EXPECT_TRUE(boxes[0].defaultsToNo) << "Enter on the question keeps the work";
        expectTyped();
    }
    // A picked choice is work too, even with the texts put back.
    for (const char* name : {"customerName", "start", "destination", "destinationDetail"})
        Retype(Field(dialog, name), "");
    Field<MemoField>(dialog, "note").SetValue({});
    Field<ChoiceField>(dialog, "payKind").SetValue(1);
    AnswerNextQuestion(false);
    Press(Qt::Key_Escape);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kDiscardQuestion));
    EXPECT_TRUE(dialog.isVisible());

    // 예 lets it go, and the slot takes the next call.
    Press(Qt::Key_Escape);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kDiscardQuestion));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(m_windows.IsBusy(dialog.Slot()));
}

// An edit sends the order back from a window that was filled earlier. What the operator did not
// touch must stay as stored, including what another desk changed in between.
TEST_F(ReceptionScreens, AnEditKeepsTheStoredStateTimeDetailSourceAndCommission)
{
    const int order = Sample::kReceivedOrder;
    // Values that working them out anew would hardly give: a fee of 1234 for a fare of 22000 and a
    // reservation two hours in the past. If the edit recomputed them, they would change.
    Sql("UPDATE tbOrder SET DestinationDetail = '3층', SourceOrderID = 1, Fee = 1234, Fare = 22000, "
        "ReserveTime = localtimestamp - interval '2 hours' WHERE OrderID = ?",
        order);
    // Read back after the update, so the later comparison covers the time to its last digit.
    const QString unchanged = Stored(order, "DestinationDetail, SourceOrderID, Fee, ReserveTime");
    CDlgOrder* dialog = m_windows.Take();
    dialog->OpenEdit(order, 0, 1);
    ShowActive(*dialog);
    EXPECT_THAT(dialog->windowTitle(), HasText("데이타 수정 - "));
    EXPECT_EQ(ButtonIn(*dialog, "수정(F5)").text(), "수정(F5)");
    EXPECT_EQ(Field(*dialog, "fee").Value(), "1234") << "loading keeps the stored commission";
    EXPECT_FALSE(Field<ChoiceField>(*dialog, "state").isEnabled());

    // Meanwhile a rider takes it on another desk.
    Sql("UPDATE tbOrder SET State = 2, RiderID = 4 WHERE OrderID = ?", order);
    Retype(Field<MemoField>(*dialog, "note"), "문 앞에서");
    Press(Qt::Key_F5);
    TakeBoxes();

    EXPECT_EQ(Stored(order, "State, RiderID, Remarks"), "2|4|문 앞에서");
    EXPECT_EQ(Stored(order, "DestinationDetail, SourceOrderID, Fee, ReserveTime"), unchanged);
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogOrder WHERE OrderID = ? AND Memo = '수정'", order), 1);
}

// A double click on a past order copies its places into the open one, and the list must be gone by
// the time the window serves somebody else.
TEST_F(ReceptionScreens, TheCustomersHistoryFillsTheOrderAndLeavesWithTheCall)
{
    const int order = Number("SELECT max(OrderID) FROM tbOrder WHERE CustomerID = 2 AND CoID = 1");
    Sql("UPDATE tbOrder SET Destination = ? WHERE OrderID = ?", kAwkward, order);
    CDlgOrder* dialog = m_windows.Take();
    dialog->OpenEdit(order, 2, 1);
    ShowActive(*dialog);
    auto& history = Field<ReportList>(*dialog, "CuPastOrderList");
    // The list is measured against the procedure's own result, and the check below for at least
    // one row keeps two empty results from passing.
    ASSERT_EQ(history.RowCount(), Connect().Run("SELECT count(*) FROM bp_get_past_order_list1_ex(1, 2)").Value<int>());
    ASSERT_GT(history.RowCount(), 0);
    Inspect(*dialog, "reception-order-history");

    // Changed first, so that the value seen after the double click can only come from the row.
    Retype(Field(*dialog, "destination"), "다른 곳");
    const int row = RowOf(history, 4, kAwkward);
    ASSERT_GE(row, 0);
    DoubleClickRow(history, row, 4);
    EXPECT_EQ(Field(*dialog, "destination").Value(), kAwkward);

    Press(Qt::Key_Escape);
    // The destination was altered, so Escape asks first; the question gets yes.
    TakeBoxes();
    EXPECT_EQ(history.RowCount(), 0) << "the next call does not see this customer's orders";
    CDlgOrder& next = OpenCall("010 2222 3333");
    EXPECT_EQ(Field<ReportList>(next, "CuPastOrderList").RowCount(), 0);
}

// Taking an order again stores a copy that names the old order as its source, and marks the old
// one as reordered.
TEST_F(ReceptionScreens, ReReceivingAnEditedOrderStoresItsCopyAndClosesTheWindow)
{
    const int order = Sample::kReceivedOrder;
    CDlgOrder* dialog = m_windows.Take();
    dialog->OpenEdit(order, 0, 1);
    ShowActive(*dialog);
    const int before = LastOrder();
    Click(*dialog, "재접수");
    TakeBoxes();
    EXPECT_EQ(Stored(order, "State"), QString::number(int(OrderState::Reordered)));
    // Looking just above the last id leaves out copies that were there before the click.
    EXPECT_EQ(Number("SELECT count(*) FROM tbOrder WHERE OrderID > ? AND SourceOrderID = ?", before, order), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(ButtonIn(*dialog, "재접수").isEnabled()) << "the reused window has no order to take again";

    // An order that moved on meanwhile is told, and the window closes all the same.
    dialog = m_windows.Take();
    dialog->OpenEdit(Sample::kWaitingOrder, 0, 1);
    ShowActive(*dialog);
    // The order moves on behind the window's back. The click must go by the state in the database
    // and not by the one that was loaded, so the row stays at 5 and no copy is announced.
    Sql("UPDATE tbOrder SET State = 5 WHERE OrderID = ?", Sample::kWaitingOrder);
    Click(*dialog, "재접수");
    EXPECT_THAT(TakeBoxes(), ElementsAre("상태가 이미 변경 되었습니다.\n 확인하고 다시 시도해 주세요"));
    EXPECT_EQ(Stored(Sample::kWaitingOrder, "State"), "5");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ReceptionScreens, TheRiderCardAndTheComplaintsOpenBesideTheWindowAndCloseWithTheCall)
{
    CDlgOrder* dialog = m_windows.Take();
    dialog->OpenEdit(Sample::kDispatchedOrder, 0, 1);
    ShowActive(*dialog);
    // Both windows are children of the reception and exist before their buttons are clicked, so
    // they can be held here and checked again after the call.
    auto& card = *dialog->findChild<CDlgRiderInfo2*>();
    auto& complaints = *dialog->findChild<CDlgCuComplants*>();
    Click(*dialog, "기사정보");
    ASSERT_TRUE(card.isVisible());
    EXPECT_EQ(card.Card().riderId, Number("SELECT RiderID FROM tbOrder WHERE OrderID = ?", Sample::kDispatchedOrder));
    // With the reception at x = 100 and a card 300 wide, the card stands at 0 instead of -200.
    EXPECT_EQ(card.x(), std::max(0, dialog->x() - card.width())) << "left of the window, or at the screen's edge";
    Click(*dialog, "고객민원");
    EXPECT_TRUE(complaints.isVisible());

    // Brings the reception back to the front, so that Escape goes to it and not to a window opened
    // beside it.
    ShowActive(*dialog);
    Press(Qt::Key_Escape);
    TakeBoxes();
    EXPECT_FALSE(card.isVisible());
    EXPECT_FALSE(complaints.isVisible());
    CDlgOrder& next = OpenCall("010 2222 3333");
    EXPECT_FALSE(ButtonIn(next, "기사정보").isEnabled()) << "a new caller has no rider";
    EXPECT_FALSE(ButtonIn(next, "기사정보").isChecked());
}

// The original is given a finished card payment. A copy that took over its transaction would look
// paid, and cancelling it would cancel the original's payment.
TEST_F(ReceptionScreens, ACopyIsANewUnpaidOrderWithoutTheRider)
{
    const int source = Sample::kDispatchedOrder;
    Sql("UPDATE tbOrder SET PayKind = 3, CardTID = 'T9', CardResult = '3001' WHERE OrderID = ?", source);
    CDlgOrder* copy = m_windows.Take();
    // The second number is the order to copy. Unlike OpenEdit, this leaves the window with a new
    // order, as its title shows.
    copy->LoadOrder(0, source);
    ShowActive(*copy);
    EXPECT_THAT(copy->windowTitle(), HasText("신규 접수 - "));
    EXPECT_EQ(Field(*copy, "rider").Value(), "");
    EXPECT_EQ(ButtonIn(*copy, "카드결제").text(), "카드결제") << "a copy offers no cancel of the original's payment";

    Press(Qt::Key_F5);
    TakeBoxes();
    const int order = LastOrder();
    ASSERT_NE(order, source);
    // The copy names order 3 as its source, has no rider and keeps payment kind 3, while the
    // transaction and its result are empty texts and still take their places between the
    // separators.
    EXPECT_EQ(Stored(order, "SourceOrderID, coalesce(RiderID, 0), PayKind, CardTID, CardResult, StartPlace"),
              "3|0|3|||" + Stored(source, "StartPlace"));
    EXPECT_EQ(Stored(source, "CardResult"), "3001");
}

// Leaving a field can set off a lookup or a recalculation. With nothing typed, none of them may
// alter the copied order.
TEST_F(ReceptionScreens, TabbingThroughACopyChangesNothingOfIt)
{
    CDlgOrder* copy = m_windows.Take();
    copy->LoadOrder(0, Sample::kFinishedOrder);
    ShowActive(*copy);
    const auto shown = [&] {
        QStringList values{QString::number(copy->CompanyId()), Field<MemoField>(*copy, "note").Value()};
        for (const char* name : {"company", "start", "startDetail", "destination", "destinationDetail", "fare"})
            values << Field(*copy, name).Value();
        // The button stands for the order's position, which no text field shows.
        values << (ButtonIn(*copy, "거점 수정").isEnabled() ? "base point" : "no base point");
        return values;
    };
    const QStringList before = shown();
    // Without a position at the start, the comparison at the end could not notice that it was
    // lost.
    ASSERT_EQ(before.last(), "base point");

    // Once round the whole window, from the company on, as an operator looking the order over would.
    TextField& company = Field(*copy, "company");
    company.setFocus();
    // The company has the focus at the start, so the first press is let through by its count.
    // After that the loop ends when the focus is back, or at 200 presses if the tab order never
    // returns.
    for (int presses = 0; presses < 200 && (presses == 0 || !company.hasFocus()); ++presses)
        Press(Qt::Key_Tab);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(company.hasFocus());
    EXPECT_EQ(shown(), before);
}

// The order is stored with a time earlier than the one picked, by the lead the company wants.
// Shown 10:20 and raised three hours, it is picked as 13:20 and stored as 12:50.
TEST_F(ReceptionScreens, AReservationIsStoredLessTheCompanysLead)
{
    CDlgOrder& dialog = OpenCall("01011112222");
    TypeOrder(dialog, "예약");
    auto& state = Field<ChoiceField>(dialog, "state");
    state.setFocus();
    QTest::keyClick(&state, Qt::Key_Home);
    ASSERT_EQ(state.currentText(), "예약");
    auto& reserve = Field<TimeField>(dialog, "reserve");
    ASSERT_TRUE(reserve.isEnabled());
    // Worked out before any key is pressed. A QTime runs over midnight, so 22:10 gives 01:10, and
    // the field has to do the same.
    const QTime picked = reserve.Value().addSecs(3 * 3600);
    reserve.setFocus();
    // Home puts the cursor on the hours, so the three steps up add hours and not minutes.
    QTest::keyClick(&reserve, Qt::Key_Home);
    for (int hour = 0; hour < 3; ++hour)
        QTest::keyClick(&reserve, Qt::Key_Up);
    ASSERT_EQ(reserve.Value().hour(), picked.hour());
    Press(Qt::Key_F5);
    TakeBoxes();

    const int order = LastOrder();
    EXPECT_EQ(Stored(order, "State"), "0");
    EXPECT_EQ(Stored(order, "to_char(ReserveTime, 'HH24:MI')"), picked.addSecs(-30 * 60).toString("HH:mm"));
}

TEST_F(ReceptionScreens, EachPaymentKindStoresItsAmountsAndItsNote)
{
    // The position in the list is not the number stored: the second choice is kind 4, the third
    // kind 2 and the fourth kind 3. A split payment takes the second amount out of the fare, so
    // 20,000 with 5,000 gives a note of 15,000 and 5,000. The card adds 3%, 600.
    const struct
    {
        int position;
        QString second;
        int kind;
        QString note;
        int cardFee;
    } cases[] = {
        {1, "", 1, "{후불20,000원 완료 후 즉시충전}", 0}, {2, "5,000", 4, "{현금15,000/후불5,000}", 0},
        {3, "", 2, "{후불20,000원 완료 후 즉시충전}", 0}, {4, "", 3, "{카드20,000원 완료 후 즉시충전}", 600},
        {5, "10000", 5, "{현금10,000/Z페이10,000}", 0},   {6, "", 6, "", 0},
    };
    for (const auto& [position, second, kind, note, cardFee] : cases) {
        // A new caller each time: a known one would bring his directions into the remarks.
        CDlgOrder& dialog = OpenCall(QString("0103333444%1").arg(position));
        TypeOrder(dialog, "지불");
        Retype(Field(dialog, "fare"), "20000");
        auto& box = Field<ChoiceField>(dialog, "payKind");
        box.setFocus();
        for (int step = 0; step < position; ++step)
            QTest::keyClick(&box, Qt::Key_Down);
        if (!second.isEmpty()) {
            Retype(Field(dialog, "secondAmount"), second);
            // Tab leaves the field the way an operator would before he saves.
            QTest::keyClick(&Field(dialog, "secondAmount"), Qt::Key_Tab);
        }
        Press(Qt::Key_F5);
        TakeBoxes();
        // The note is put in front of the typed remarks without a space, and the amount is stored
        // without its comma.
        EXPECT_EQ(Stored(LastOrder(), "PayKind, SecondAmount, Remarks, CardFee"),
                  QString("%1|%2|%3지불|%4").arg(kind).arg(ParseMoney(second)).arg(note).arg(cardFee))
            << position;
        EXPECT_FALSE(dialog.isVisible()) << position;
    }

    CDlgOrder& dialog = OpenCall("01033334444");
    TypeOrder(dialog, "지불");
    auto& box = Field<ChoiceField>(dialog, "payKind");
    box.setFocus();
    // The fifth choice is a split payment, and this time its second amount is left out. The save
    // stops after the question about the position and puts the cursor where the amount is missing.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(&box, Qt::Key_Down);
    const int before = LastOrder();
    Press(Qt::Key_F5);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kNoPosition, "Z페이금액란에 금액을 입력하세요!"));
    EXPECT_EQ(LastOrder(), before);
    EXPECT_TRUE(Field(dialog, "secondAmount").hasFocus());
}

// F5, the inquiry button and the card payment all store an order, so each of them has to respect
// the missing right. The payment window may not open either, as it would have no order to pay.
TEST_F(ReceptionScreens, WithoutTheCompanysReceptionRightNothingIsSaved)
{
    theApp.m_nSetting39 = 0;
    int paymentsOpened = 0;
    // Counts how often the payment window would have opened and would approve it, so a payment
    // that slipped through could not go unnoticed.
    CDlgOrder::SetCardPaymentDialog([&](int, int, int, int) { return ++paymentsOpened > 0; });
    CDlgOrder& dialog = OpenCall("01055556666");
    TypeOrder(dialog, "권한");
    auto& box = Field<ChoiceField>(dialog, "payKind");
    box.setFocus();
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(&box, Qt::Key_Down);
    const int before = LastOrder();

    Press(Qt::Key_F5);
    Click(dialog, "문 의");
    Click(dialog, "카드결제");
    CDlgOrder::SetCardPaymentDialog({});
    EXPECT_EQ(LastOrder(), before);
    EXPECT_EQ(paymentsOpened, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(ButtonIn(dialog, "접수(F5)").isEnabled());
}

// A cancel goes to the gateway with the keys of the order's company, and the order is marked as
// cancelled by the gateway's answer alone, not by the request.
TEST_F(ReceptionScreens, ACardCancelUsesOnlyTheOrdersCompanyKeysAndRecordsOnlyACancel)
{
    QByteArray answer = R"({"ResultCode":"2001","ResultMsg":"취소 완료"})";
    // The server reads the answer anew for each request, so assigning another text below changes
    // its next reply.
    StandInWebServer gateway([&](const WebRequest&) { return WebAnswer{answer, 200, "application/json"}; });
    kCardRelayHost.Set("http://127.0.0.1");
    kCardRelayPort.Set(QUrl(gateway.Address()).port());
    kCardCancelPassword.Set("12345678");
    Sql("INSERT INTO tbCardMerchant (CoID, MID, EncodeKey) VALUES (1, 'mid-1', 'key-1')");
    // Makes an order look paid by card. The transaction stands both on the order and in tbPayment,
    // and the card number that the cancel must send is in tbPayment.
    const auto pay = [this](int order, const QString& tid) {
        Sql("UPDATE tbOrder SET PayKind = 3, Fare = 20000, CardFee = 600, CardTID = ?, CardResult = '3001' "
            "WHERE OrderID = ?",
            tid, order);
        Sql("INSERT INTO tbPayment (OrderID, TID, ResultCode, CardNumber) VALUES (?, ?, '3001', '4111-****')", order,
            tid);
    };
    pay(Sample::kReceivedOrder, "T1");

    CDlgOrder* dialog = m_windows.Take();
    dialog->OpenEdit(Sample::kReceivedOrder, 0, 1);
    ShowActive(*dialog);
    Click(*dialog, "카드결제취소");
    EXPECT_THAT(TakeBoxes(), ElementsAre("금액: 20,600 카드결제를 취소하시겠습니까?", "취소 완료"));
    std::vector<WebRequest> requests = gateway.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, kCardCancelPath);
    // The key goes out with every byte percent-encoded, k as %6B, while the merchant id is sent as
    // it is.
    EXPECT_THAT(QString(requests[0].body),
                HasText("MID=mid-1&EncodeKey=%6B%65%79%2D%31&TID=T1&Moid=2&CardNo=4111-****"));
    // The fare of 20,000 and the card fee of 600 are cancelled together.
    EXPECT_THAT(QString(requests[0].body), HasText("CancelAmt=20600&"));
    EXPECT_EQ(Stored(Sample::kReceivedOrder, "CardResult"), "2001");
    EXPECT_FALSE(dialog->isVisible());

    // The same window, for a company without keys, and a refusal.
    Sql("UPDATE tbOrder SET CoID = 7 WHERE OrderID = ?", Sample::kWaitingOrder);
    pay(Sample::kWaitingOrder, "T2");
    answer = R"({"ResultCode":"2015","ResultMsg":"기취소 거래"})";
    ASSERT_EQ(m_windows.Take(), dialog);
    dialog->OpenEdit(Sample::kWaitingOrder, 0, 7);
    ShowActive(*dialog);
    Click(*dialog, "카드결제취소");
    const std::vector<QString> boxes = TakeBoxes();
    ASSERT_GE(boxes.size(), 2u);
    // Counted from the end, because other boxes may come before the question when the order is
    // opened.
    EXPECT_THAT(boxes.end()[-2], HasText("카드결제를 취소하시겠습니까?"));
    EXPECT_EQ(boxes.back(), "기취소 거래");
    requests = gateway.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // Company 1's keys are still in the table. Company 7 has none, so the fields go out empty
    // instead of borrowing them.
    EXPECT_THAT(QString(requests[0].body), HasText("MID=&EncodeKey=&TID=T2&"));
    // The gateway refused, so the order stays paid and the window stays open.
    EXPECT_EQ(Stored(Sample::kWaitingOrder, "CardResult"), "3001");
    EXPECT_TRUE(dialog->isVisible());

    // What the gateway recorded meanwhile shows on asking.
    Sql("UPDATE tbOrder SET CardResult = '2001' WHERE OrderID = ?", Sample::kWaitingOrder);
    Click(*dialog, "결제갱신");
    // With the result at 2001 the order no longer counts as paid, and the button offers a payment
    // instead of a cancel.
    EXPECT_EQ(ButtonIn(*dialog, "카드결제").text(), "카드결제");
}

// A slot is taken as soon as Take hands it out, before any call is opened in it. The eleventh Take
// gets null, and after one window is closed its slot is the one free place.
TEST_F(ReceptionScreens, TenWindowsAtMostAndAFreedSlotIsReused)
{
    std::vector<CDlgOrder*> opened;
    for (int call = 0; call < 11; ++call)
        opened.push_back(m_windows.Take());
    EXPECT_EQ(opened[10], nullptr);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(opened[slot]->Slot(), slot);

    opened[2]->OpenFor({"01077778888"});
    opened[2]->reject();
    EXPECT_EQ(m_windows.Take(), opened[2]);
    EXPECT_EQ(m_windows.Take(), nullptr);
}

TEST_F(ReceptionScreens, F8PastesTheCallersUsualPlaceAndTheMapsRiderIsTheOneDispatched)
{
    Sql("UPDATE tbCustomer SET CDong = '효자동', CAdd1 = '3가 행복아파트' WHERE CustomerID = 3");
    CDlgOrder& dialog = OpenCall("01060000003");
    // The district and the usual place are joined without a space.
    const QString usual = "효자동3가 행복아파트";
    TextField& start = Field(dialog, "start");
    TextField& destination = Field(dialog, "destination");
    // Nowhere but in a place F8 does nothing.
    Field<MemoField>(dialog, "note").setFocus();
    Press(Qt::Key_F8);
    EXPECT_EQ(start.Value(), "");
    // In the start, the district and the usual place, and on.
    start.setFocus();
    Press(Qt::Key_F8);
    EXPECT_EQ(start.Value(), usual);
    // In the destination, the same, and on to the remarks.
    Retype(destination, "");
    Press(Qt::Key_F8);
    EXPECT_EQ(destination.Value(), usual);
    EXPECT_TRUE(Field<MemoField>(dialog, "note").hasFocus());

    // The rider edit shows a number no rider of the company has: the map's pick is not looked up again by it.
    auto* explorer = dialog.findChild<CDlgExplorer*>();
    ASSERT_NE(explorer, nullptr);
    // Sent by hand, as the map does when a rider is picked. It saves the order at once, without
    // F5, and the id 2 must win over the number in the text.
    emit explorer->RiderPicked(2, "999-지도기사");
    TakeBoxes();
    ASSERT_FALSE(dialog.isVisible()) << "saved";
    EXPECT_EQ(Stored(LastOrder(), "RiderID, StartPlace, Destination"), "2|" + usual + "|" + usual);
}

TEST_F(ReceptionScreens, ThePhoneThePlacesAndTheRemarksOfferThePresetTexts)
{
    // Written before the window opens, so that its menus can offer the text.
    Profile::Write("Setting", "SHORT_2", "정문 앞");
    CDlgOrder& dialog = OpenCall("");
    QWidget* edits[] = {&Field(dialog, "phone"), &Field(dialog, "start"), &Field(dialog, "destination"),
                        &Field<MemoField>(dialog, "note")};
    for (QWidget* edit : edits) {
        edit->setFocus();
        // The pick is set up before the menu opens, because the menu holds the test until it
        // closes.
        PickFromNextMenu("정문 앞");
        OpenContextMenu(*edit);
        const auto value = [edit] {
            // The remarks are a different class from the other three edits, so the value is read
            // by type. The plain cast below is right for those, which are all text fields.
            if (auto* memo = qobject_cast<MemoField*>(edit))
                return memo->Value();
            return static_cast<TextField*>(edit)->Value();
        };
        EXPECT_TRUE(WaitUntil([&] { return value() == "정문 앞"; })) << edit->objectName().toStdString();
    }
}

// Both detail fields search a map service. Without a key the operator gets the reason and no empty
// search window.
TEST_F(ReceptionScreens, WithoutAMapServiceEnterInThePlaceDetailsSaysWhyNothingIsFound)
{
    // An empty key turns the search off.
    kMapSearchKey.Set({});
    CDlgOrder& dialog = OpenCall("01013130002");
    for (const char* detail : {"startDetail", "destinationDetail"}) {
        Type(Field(dialog, detail), "시청");
        Press(Qt::Key_Return);
        EXPECT_THAT(TakeBoxes(), ElementsAre("지도 서비스가 설정되지 않아 주소를 검색할 수 없습니다.\n주소는 직접 "
                                             "입력하십시오."))
            << detail;
        EXPECT_FALSE(dialog.findChild<CDlgFindAddress*>()->isVisible());
    }
    // The details that were typed count as work, so even this reject asks before it closes.
    dialog.reject();
    EXPECT_THAT(TakeBoxes(), ElementsAre(kDiscardQuestion));
}

// Follows a point from the address search to the map page, then to a click on the page, and into
// the stored order. The coordinates are degrees times 1,000,000 all along, so the page's texts can
// be compared with the columns as they are.
TEST_F(ReceptionScreens, APointMovedOnTheMapPageIsTheStartThatTheOrderStores)
{
    StandInWebServer server(RecordedMapSearch);
    kMapSearchAddress.Set(server.Address());
    kMapSearchKey.Set("0123456789abcdef0123456789abcdef");
    // Without an address for tiles the page shows its notice, which is checked below; the point
    // can be moved all the same.
    kMapTiles.Set("");
    CDlgOrder& dialog = OpenCall("01013130001");
    TypeOrder(dialog, "지도");

    // The start is searched and the first place taken: the map opens beside the reception on that point.
    Type(Field(dialog, "startDetail"), "시청");
    Press(Qt::Key_Return);
    auto* found = dialog.findChild<CDlgFindAddress*>();
    ASSERT_TRUE(found && found->isVisible());
    found->List().SelectRow(0);
    QTest::keyClick(&found->List().View(), Qt::Key_Return);
    auto* explorer = dialog.findChild<CDlgExplorer*>();
    ASSERT_NE(explorer, nullptr);
    CHtmlMapView& page = explorer->Map();
    // The page loads on its own time, so its elements can only be asked for once it has finished.
    ASSERT_TRUE(WaitUntil([&] { return explorer->isVisible() && page.IsLoaded(); }));
    EXPECT_EQ(page.ElementText("la"), "37566501");
    // Beside the reception, or over its past orders where the screen has no room, never over its fields; the keys
    // stay with the reception, and the page says that no map is set.
    EXPECT_TRUE(dialog.isAncestorOf(QApplication::focusWidget()));
    ExpectNotOver(*explorer, dialog);
    EXPECT_TRUE(explorer->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(page.Evaluate("getComputedStyle(document.getElementById('nomap')).display")->toString(), "block");
    PictureDesk({&dialog, explorer}, "reception-with-map");

    // The operator puts the point elsewhere on the page and takes it into the order.
    auto* engine = page.findChild<QWebEngineView*>();
    ASSERT_TRUE(engine && engine->focusProxy());
    // The web view takes its mouse input in an inner widget, its focus proxy, so the click is sent
    // there. Left of and below the centre is west and south, which is why both numbers must fall.
    QTest::mouseClick(engine->focusProxy(), Qt::LeftButton, {}, engine->rect().center() + QPoint(-50, 30));
    ASSERT_TRUE(WaitUntil([&] { return page.ElementText("la") != "37566501"; }));
    // Read before the button is clicked, so the order is compared with what the page showed to the
    // operator.
    const QString la = *page.ElementText("la");
    const QString lo = *page.ElementText("lo");
    EXPECT_LT(la.toInt(), 37566501);
    EXPECT_LT(lo.toInt(), 126977966);
    ButtonIn(dialog, "거점 수정").click();

    // The page was clicked last. F5 has to go to the reception, so it is brought to the front
    // again.
    ShowActive(dialog);
    Press(Qt::Key_F5);
    TakeBoxes();
    ASSERT_FALSE(dialog.isVisible()) << "saved";
    EXPECT_EQ(Stored(LastOrder(), "StartLatitude, StartLongitude"), la + "|" + lo);
    // The setting lasts longer than the window, so the key is emptied again.
    kMapSearchKey.Set({});
}

TEST_F(ReceptionScreens, TheCallersNumberIsDialledOrRefusedOnceAndOnlyAMobileGetsAnSms)
{
    CDlgOrder& dialog = OpenCall("010 2222 3333");
    // Drops the requests made by opening the window, so that the next ones come from the dial
    // button.
    Frame().TakeRequests();
    Click(dialog, "☎");
    // Each company can dial out with its own prefix, so the expected one is read from the company
    // shown in the window. The number goes without dashes.
    const QString prefix = theApp.Doc().FindCompany(dialog.CompanyId())->DialPrefix();
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre("DialOnCti(" + prefix + ", 01022223333)"));

    // Refused once with the memo; a second refusal is told apart and changes nothing.
    const auto refuse = [&](const QString& memo) {
        OnNextDialog<CDlgNoanswerMemo>([&](CDlgNoanswerMemo& box) {
            Type(*box.findChild<MemoField*>(), memo);
            Click(box, "등록");
        });
        Click(dialog, "거부");
    };
    refuse(kAwkward);
    EXPECT_THAT(TakeBoxes(), ElementsAre("수신거부 등록되었습니다"));
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre("SetRefused(01022223333, 1)"));
    EXPECT_EQ(Text("SELECT Memo FROM tbCallEject WHERE Phone = '01022223333' AND LiftedAt IS NULL"), kAwkward);
    refuse("again");
    EXPECT_THAT(TakeBoxes(), ElementsAre("이미 등록된 전화번호입니다"));
    // The frame is told of the first refusal only, since the second changes nothing it would have
    // to show.
    EXPECT_THAT(Frame().TakeRequests(), IsEmpty());

    // A landline cannot receive a text message, so the box comes in place of the message window.
    Retype(Field(dialog, "phone"), "063-555-1234");
    Click(dialog, "고객문자");
    EXPECT_THAT(TakeBoxes(), ElementsAre("고객의 전화번호가 올바르지 않습니다."));
    Click(dialog, "기사문자");
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사 전화번호가 올바르지 않습니다.")) << "no rider yet";

    // Without the CTI server a caller is dialled on the caller-ID box, and cannot be turned away.
    Click(dialog, "닫기");
    EXPECT_THAT(TakeBoxes(), ElementsAre(kDiscardQuestion)) << "the phone was typed";
    for (const bool box : {false, true}) {
        // Set before the call is opened, as the window decides then which buttons to enable.
        Frame().usesCtiServer = false;
        Frame().hasSerialPort = box;
        CDlgOrder& next = OpenCall("010 2222 3333");
        EXPECT_EQ(ButtonIn(next, "☎").isEnabled(), box);
        EXPECT_FALSE(ButtonIn(next, "거부").isEnabled());
        // Nothing was typed, so the window closes without a question and its slot is free for the
        // next round.
        Click(next, "닫기");
    }
}

TEST_F(ReceptionScreens, TheRiderSmsOfSeveralPastOrdersGoesOnceToAllTheirRiders)
{
    // The two newest orders of customer 2 get riders 1 and 2 and times one and two minutes ago.
    // That makes them the first two rows of his history, each with a different rider.
    Sql("UPDATE tbOrder o SET OrderTime = localtimestamp - (n.n || ' minutes')::interval, RiderID = n.n, State = 6 "
        "FROM (SELECT OrderID, row_number() OVER (ORDER BY OrderID DESC) AS n FROM tbOrder WHERE CustomerID = 2) n "
        "WHERE o.OrderID = n.OrderID AND n.n <= 2");
    CDlgOrder& dialog = OpenCall("01060000002");
    auto& history = *dialog.findChild<ReportList*>("CuPastOrderList");
    ASSERT_GE(history.RowCount(), 2);
    QTest::mouseClick(history.View().viewport(), Qt::LeftButton, {}, history.RevealCell(0, 1).center());
    // Ctrl adds the second row to the selection instead of replacing the first.
    QTest::mouseClick(history.View().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      history.RevealCell(1, 1).center());
    // Messages up to this id were queued earlier and are left out of the check.
    const int before = Number("SELECT coalesce(max(MID), 0) FROM tbSmsQueue");
    // The right click opens the menu and the menu opens the message window, all inside one call,
    // so both handlers have to be waiting before it. The click falls on a selected row and must
    // leave the other one selected.
    PickFromNextMenu("기사문자");
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& sms) {
        Type(Child<MemoField>(sms), "배차 안내");
        Click(sms, "문자 전송");
    });
    QTest::mouseClick(history.View().viewport(), Qt::RightButton, {}, history.RevealCell(1, 1).center());
    TakeBoxes();
    EXPECT_EQ(Text("SELECT string_agg(Phone || ':' || Msg, ',' ORDER BY Phone) FROM tbSmsQueue WHERE MID > ?", before),
              "01055510001:배차 안내,01055510002:배차 안내");
    dialog.reject();
}

TEST_F(ReceptionScreens, KeysAloneTakeACallAsWaitingInquiryOrSeveralCopies)
{
    // Enter moves on to the next field; Alt+R stores the call as 대기.
    CDlgOrder& dialog = OpenCall("01012120000");
    TypeOrder(dialog, "키보드");
    Field(dialog, "start").setFocus();
    Press(Qt::Key_Return);
    EXPECT_TRUE(Field(dialog, "startDetail").hasFocus());
    // This saves straight from the keyboard, with state 6 where F5 would store 1.
    Press(Qt::Key_R, Qt::AltModifier);
    TakeBoxes();
    EXPECT_EQ(Stored(LastOrder(), "State, CustomerName"), "6|키보드");
    EXPECT_FALSE(dialog.isVisible());

    // An inquiry needs neither a start nor a position.
    OpenCall("01012120001");
    Type(Field(dialog, "customerName"), "문의만");
    Click(dialog, "문 의");
    EXPECT_EQ(Stored(LastOrder(), "State, StartPlace, CustomerName"), "9||문의만");
    EXPECT_FALSE(dialog.isVisible());

    // A count of 2 stores the order twice; the window closes after the second.
    OpenCall("01012120002");
    TypeOrder(dialog, "두 대");
    auto& count = Field<ChoiceField>(dialog, "count");
    count.setFocus();
    // The list starts at 1, so one step down makes it 2.
    QTest::keyClick(&count, Qt::Key_Down);
    const int before = LastOrder();
    Press(Qt::Key_F5);
    // The first save takes one off the count and keeps the window and its texts, so the next F5
    // stores the second order without typing.
    EXPECT_EQ(count.currentText(), "1");
    EXPECT_TRUE(dialog.isVisible());
    Press(Qt::Key_F5);
    TakeBoxes();
    EXPECT_EQ(Number("SELECT count(*) FROM tbOrder WHERE OrderID > ? AND CustomerName = '두 대'", before), 2);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ReceptionScreens, ARepeatCallersNewDestinationReachedByEnterReplacesHisUsualOne)
{
    // Twice: the second call opens the same window again, left in the destination by the first.
    for (const QString& place : {"군산", "익산"}) {
        // Set again for each round, so both start from the same usual place.
        Sql("UPDATE tbCustomer SET CAdd1 = '익산역' WHERE CustomerID = 3");
        CDlgOrder& dialog = OpenCall("01060000003");
        TextField& destination = Field(dialog, "destination");
        ASSERT_EQ(destination.Value(), "익산역") << "his usual destination";
        // From the start's detail back to the start; a registered place, taken by Enter, moves on to the destination.
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(Field(dialog, "start").hasFocus());
        Type(Field(dialog, "start"), "전주역");
        Press(Qt::Key_Return);
        ASSERT_TRUE(destination.hasFocus());
        // Types into whatever has the focus and not into the destination by name. The text must
        // replace the old one there; if it were added, the first round would store 익산역군산역.
        QWidget& typedInto = *QApplication::focusWidget();
        Type(typedInto, place);
        Compose(typedInto, "역");
        Press(Qt::Key_F5);
        TakeBoxes();
        ASSERT_FALSE(dialog.isVisible()) << "saved";
        EXPECT_EQ(Stored(LastOrder(), "StartPlace, Destination"), "전주역|" + place + "역");
    }
}

TEST_F(ReceptionScreens, PresetsAndCoverSetTheCommission)
{
    CDlgOrder& dialog = OpenCall("01012340000");
    // Five steps down the list reach 10%. A tenth of 23,555 is 2,355.5, and the half is cut off.
    Retype(Field(dialog, "fare"), "23555");
    Click(dialog, "▼");
    auto& presets = Field<QListWidget>(dialog, "presets");
    ASSERT_TRUE(WaitUntil([&] { return presets.isVisible(); }));
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(&presets, Qt::Key_Down);
    QTest::keyClick(&presets, Qt::Key_Return);
    EXPECT_EQ(Field(dialog, "fee").Value(), "2355") << "10% of 23,555, truncated";
    EXPECT_FALSE(presets.isVisible());

    // 카바 puts the commission aside, 탁송 brings it back; the two are never both ticked.
    auto& cover = dynamic_cast<QCheckBox&>(ButtonIn(dialog, "카바"));
    auto& consign = dynamic_cast<QCheckBox&>(ButtonIn(dialog, "탁송"));
    // Ticking it sets the fee to 0 but must remember 2355, because the other box has to bring that
    // value back.
    cover.click();
    EXPECT_EQ(Field(dialog, "fee").Value(), "0");
    consign.click();
    EXPECT_FALSE(cover.isChecked());
    EXPECT_EQ(Field(dialog, "fee").Value(), "2355");
    dialog.reject();
    EXPECT_THAT(TakeBoxes(), ElementsAre(kDiscardQuestion));
}

// Sends the awkward text through each field of the order and the customer, into the database and
// back into a reopened window. It then checks that editing an order leaves the customer record
// alone.
TEST_F(ReceptionScreens, EveryTextComesBackAsTypedAndAKnownCallerIsStoredOnlyByHisOwnButton)
{
    CDlgOrder& dialog = OpenCall("01077778888");
    TypeOrder(dialog, kAwkward);
    // Each field gets its own name in front of the text, so two columns that were swapped would
    // show.
    const char* customerTexts[] = {"dong", "usualPlace", "sketch", "address", "groupName"};
    for (const char* name : customerTexts)
        Type(Field(dialog, name), name + (" " + kAwkward));
    Type(Field<MemoField>(dialog, "memo"), "memo " + kAwkward);
    Press(Qt::Key_F5);
    TakeBoxes();
    ASSERT_FALSE(dialog.isVisible());
    const int order = LastOrder();
    // The columns stand in the order of the list below. The field named sketch is stored in CMemo,
    // and the one named memo in CPriMemo.
    const QString customer = "SELECT concat_ws('|', CName, CDong, CAdd1, CMemo, CAdd, GroupName, CPriMemo) FROM "
                             "tbCustomer WHERE CHpDigits = '01077778888'";
    const QString typed = QStringList{kAwkward,
                                      "dong " + kAwkward,
                                      "usualPlace " + kAwkward,
                                      "sketch " + kAwkward,
                                      "address " + kAwkward,
                                      "groupName " + kAwkward,
                                      "memo " + kAwkward}
                              .join('|');
    EXPECT_EQ(Text(customer), typed);

    // Opened again, the order and its customer show every text as it was typed.
    CDlgOrder* edit = m_windows.Take();
    edit->OpenEdit(order, 0, 1);
    ShowActive(*edit);
    EXPECT_EQ(Field(*edit, "customerName").Value(), kAwkward);
    for (const char* name : {"start", "destination", "destinationDetail"})
        EXPECT_TRUE(Field(*edit, name).Value().endsWith(" " + kAwkward)) << name;
    EXPECT_EQ(Field<MemoField>(*edit, "note").Value(), kAwkward);
    for (const char* name : customerTexts)
        EXPECT_EQ(Field(*edit, name).Value(), name + (" " + kAwkward)) << name;
    EXPECT_EQ(Field<MemoField>(*edit, "memo").Value(), "memo " + kAwkward);

    // The order takes the name the operator gives; the customer keeps his until his own button stores it.
    Retype(Field(*edit, "customerName"), "새 이름");
    Press(Qt::Key_F5);
    TakeBoxes();
    // The new name is on the order, and the customer's seven texts are still those of the first
    // save.
    EXPECT_EQ(Stored(order, "CustomerName"), "새 이름");
    EXPECT_EQ(Text(customer), typed);
    edit = m_windows.Take();
    edit->OpenEdit(order, 0, 1);
    ShowActive(*edit);
    Retype(Field(*edit, "customerName"), "새 이름");
    Click(*edit, "고객정보저장");
    EXPECT_TRUE(Text(customer).startsWith("새 이름|dong ")) << "stored by 고객정보저장";
}

// Neither the usual place nor the directions are typed here. Saving fills them from the order's
// own texts, and whether the number is a mobile or a landline decides which texts are used.
TEST_F(ReceptionScreens, ANewCallersEmptyUsualPlaceAndDirectionsComeFromHisFirstOrder)
{
    const struct
    {
        const char* number;
        const char* stored; // usual place, directions
    } cases[] = {
        {"01045450000", "효자동 채움|전주역 채움"}, // someone driven home: the destination, and the start
        {"0635451234", "전주역 채움|채움"},         // a business: the start, and the remarks
    };
    for (const auto& [number, stored] : cases) {
        CDlgOrder& dialog = OpenCall(number);
        TypeOrder(dialog, "채움");
        Press(Qt::Key_F5);
        TakeBoxes();
        EXPECT_EQ(Text("SELECT concat_ws('|', CAdd1, CMemo) FROM tbCustomer WHERE CHpDigits = ?", QString(number)),
                  stored)
            << number;
    }
}

TEST_F(ReceptionScreens, TheTopNumberOrAPhoneTypedAndLeftLooksTheCallerUp)
{
    // The name has to be the only one of its kind, so that the search loads him at once instead of
    // offering a list.
    Sql("UPDATE tbCustomer SET CName = '유일무이손님' WHERE CustomerID = 2");
    const auto nameOf = [this](int customer) {
        return Text("SELECT CName FROM tbCustomer WHERE CustomerID = ?", customer);
    };
    CDlgOrder& dialog = OpenCall("");
    TextField& caller = Field(dialog, "caller");
    TextField& phone = Field(dialog, "phone");

    // "/" and a name at the top looks the name up.
    Retype(caller, "/유일무이");
    Press(Qt::Key_Return);
    EXPECT_EQ(Field(dialog, "customerName").Value(), "유일무이손님");
    // The field may show the number with dashes, so they are taken out before comparing.
    EXPECT_EQ(StripPhone(phone.Value()), "01060000002");
    // A number at the top is looked up as it stands.
    Retype(caller, "01060000003");
    Press(Qt::Key_Return);
    EXPECT_EQ(Field(dialog, "customerName").Value(), nameOf(3));
    // A phone typed and left is looked up once, as Enter there would.
    Retype(phone, "01060000001");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Field(dialog, "customerName").Value(), nameOf(1));
    EXPECT_EQ(StripPhone(caller.Value()), "01060000003") << "a whole number at the top stays";
    // An empty phone moves on.
    Retype(phone, "");
    Press(Qt::Key_Return);
    EXPECT_FALSE(phone.hasFocus());
    EXPECT_EQ(Field(dialog, "customerName").Value(), nameOf(1));

    // 갱신 reloads the history and then rests.
    auto& refresh = Field<QPushButton>(dialog, "refreshHistory");
    Click(dialog, "갱신");
    EXPECT_FALSE(refresh.isEnabled());
    // The button stays off for a while after a reload, so that it cannot be pressed again and
    // again; it has to come back within seven seconds.
    EXPECT_TRUE(WaitUntil([&] { return refresh.isEnabled(); }, std::chrono::seconds(7)));

    // While a stored order is edited, the top number looks nobody up.
    Press(Qt::Key_Escape);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kDiscardQuestion));
    CDlgOrder* edit = m_windows.Take();
    edit->OpenEdit(Sample::kReceivedOrder, 0, 1);
    ShowActive(*edit);
    const QString shown = Field(*edit, "customerName").Value();
    // The order already has its customer. A lookup here would put another man's name on it.
    Retype(Field(*edit, "caller"), "/유일무이");
    Press(Qt::Key_Return);
    EXPECT_EQ(Field(*edit, "customerName").Value(), shown);
}

TEST_F(ReceptionScreens, TheRiderOfANewOrderHearsOfItBySmsUnlessHisPhoneIsNoMobile)
{
    // Switches on the message to the rider of a new order.
    theApp.m_bSetting6 = true;
    // Gives rider 2 a landline, so his message has to be refused while rider 1 still gets his.
    Sql("UPDATE tbRider SET RHPNum = '063-123-4567' WHERE RiderID = 2");
    const struct
    {
        const char* rider;
        const char* phone;
        std::vector<QString> boxes;
        int queued;
    } cases[] = {
        {"101", "01055510001", {kNoPosition}, 1},
        {"102", "0631234567", {kNoPosition, "기사 전화번호: 063-123-4567\n기사 전화번호가 올바르지 않습니다."}, 0},
    };
    for (const auto& [rider, phone, boxes, queued] : cases) {
        // The underscores match the digits of the time, which the test cannot know. After it come
        // the fare, the name, the start and destination, and the remarks; the caller's number is
        // the one to reply to.
        const QString queue = "SELECT count(*) FROM tbSmsQueue WHERE Phone = ? AND ReplyTel = '01056560000' AND "
                              "Msg LIKE '[__:__][15000][문자][전주역 문자/효자동 문자][문자]'";
        const int before = Number(queue, QString(phone));
        CDlgOrder& dialog = OpenCall("010 5656 0000");
        TypeOrder(dialog, "문자");
        Type(Field(dialog, "rider"), rider);
        Press(Qt::Key_F5);
        // For the second rider the refusal comes after the question about the position, and it
        // does not undo the save.
        EXPECT_EQ(TakeBoxes(), boxes) << rider;
        EXPECT_FALSE(dialog.isVisible()) << "the order is saved all the same";
        // The typed rider numbers 101 and 102 belong to the ids 1 and 2, so the last digit is the
        // id.
        EXPECT_EQ(Stored(LastOrder(), "RiderID"), QString(rider).right(1));
        EXPECT_EQ(Number(queue, QString(phone)) - before, queued) << rider;
    }
}
