/*
 * Runs the desk's state commands against the database and checks the order along with what moves
 * with it: the rider's balance, the customer's points and uses, the history and the messages. A
 * command works from the order as the desk last saw it, and the procedure behind it refuses if the
 * state has changed since. It answers 1 for a move, 0 for such a refusal and -1 for an error.
 * Tests therefore call Cached again before each further step, except where an outdated order is
 * the point. Choices that a user would make are laid ready in picks or OnNextDialog.
 */
#include "orders/OrderStateCommands.h"
#include "orders/DlgCancelState.h"
#include "orders/PopCancel.h"
#include "orders/PopReserver.h"
#include "orders/SafeNumber.h"
#include "platform/Clock.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

namespace {

const QString kChanged = "상태가 이미 변경 되었습니다.\n 확인하고 다시 시도해 주세요";
// Goes with an answer of -1, but also with a 1 when the order was moved and only the copy after it
// failed.
const QString kFailed = "작업도중 에러가 발생하였습니다.";

// The number helpers query the table on every call, so the checks compare stored values and not
// the desk's cached ones. The callbacks given to commands record or answer in place of windows.
class OrderStates : public OfficeTest
{
protected:
    /// The order as the desk has it now.
    CObjOrder Cached(int orderId)
    {
        // Loaded first, or FindOrder could return the order as it was before the last command, and
        // the next one would be refused as outdated.
        theApp.Doc().LoadOrder(orderId);
        const OrderPtr order = theApp.Doc().FindOrder(orderId);
        if (!order)
            throw std::runtime_error("The desk does not see that order");
        // Returned by value: the caller's copy keeps its old state when the order is loaded again,
        // which the tests with an outdated order rely on.
        return *order;
    }
    int State(int orderId) { return Number("SELECT State FROM tbOrder WHERE OrderID = ?", orderId); }
    int Rider(int orderId) { return Number("SELECT coalesce(RiderID, 0) FROM tbOrder WHERE OrderID = ?", orderId); }
    // A commission lowers this figure; pay that the customer spent on a ride raises it.
    int Balance(int riderId) { return Number("SELECT MISU FROM tbRider WHERE RiderID = ?", riderId); }
    int Pay(int customerId) { return Number("SELECT CCash FROM tbCustomer WHERE CustomerID = ?", customerId); }
    int Uses(int customerId) { return Number("SELECT CUseCnt FROM tbCustomer WHERE CustomerID = ?", customerId); }

    std::vector<int> refreshed;
    // Riders to be chosen, taken from the front. When it is empty, pickRider answers like a dialog
    // closed without a choice.
    std::vector<int> picks;
    OrderStateCommands commands{{.refreshRow = [this](int orderId) { refreshed.push_back(orderId); },
                                 .pickRider = [this](const CObjOrder&, CPopState::Mode) -> std::optional<int> {
                                     if (picks.empty())
                                         return std::nullopt;
                                     const int rider = picks.front();
                                     picks.erase(picks.begin());
                                     return rider;
                                 }}};
};

} // namespace

TEST_F(OrderStates, TakeTheCommissionOnceAndSettleAFinishedOrderOnceThenUndoBoth)
{
    const CObjOrder received = Cached(Sample::kReceivedOrder);
    const int customer = received.CustomerId();
    const int fee = received.Fee();
    // The copy in received was made before this update and lacks the new payment. The dispatch
    // still succeeds, because it is the state that must agree.
    Sql("UPDATE tbOrder SET PayKind = 5, SecondAmount = 4000 WHERE OrderID = ?", received.m_nOrderID);
    const int riderBefore = Balance(11), payBefore = Pay(customer), usesBefore = Uses(customer);
    // History rows with a higher NID belong to the moves of this test.
    const int historyBefore = Number("SELECT max(NID) FROM tbLogOrder");

    picks = {11};
    EXPECT_EQ(commands.ForceDispatch(received), 1);
    EXPECT_EQ(Rider(received.m_nOrderID), 11);
    EXPECT_EQ(Balance(11), riderBefore - fee);
    // Driving and finishing keep the rider, who pays nothing more.
    EXPECT_EQ(commands.Progress(Cached(received.m_nOrderID)), 1);
    EXPECT_EQ(commands.Finish(Cached(received.m_nOrderID)), 1);
    EXPECT_EQ(State(received.m_nOrderID), 4);
    EXPECT_EQ(Uses(customer), usesBefore + 1);
    // 1,000 points earned, 4,000 of pay spent, which the office owes the rider.
    EXPECT_EQ(Pay(customer), payBefore + 1000 - 4000);
    // With a balance of 10,000 and a fee of 3,000, dispatch leaves 7,000, finishing makes it
    // 11,000 and the step back to waiting restores 10,000.
    EXPECT_EQ(Balance(11), riderBefore - fee + 4000);

    // Taking a finished order back to waiting has to undo both settlements: the rider leaves and
    // gets his commission back, the 4,000 is withdrawn from him, and the customer's points and use
    // return to where they were.
    EXPECT_EQ(commands.Wait(Cached(received.m_nOrderID)), 1);
    EXPECT_EQ(State(received.m_nOrderID), 6);
    EXPECT_EQ(Rider(received.m_nOrderID), 0);
    EXPECT_EQ(Balance(11), riderBefore);
    EXPECT_EQ(Pay(customer), payBefore);
    EXPECT_EQ(Uses(customer), usesBefore);
    // One box for the whole run: dispatching, driving and finishing ask nothing here.
    EXPECT_THAT(TakeBoxes(), ElementsAre("진행중인 오더입니다. 대기상태로 변경하시겠습니까?"));
    EXPECT_THAT(Sql("SELECT OldState || '>' || NewState || ':' || coalesce(NewRiderID, 0) FROM tbLogOrder "
                    "WHERE OrderID = ? AND NID > ? ORDER BY NID",
                    received.m_nOrderID, historyBefore)
                    .Values<QString>(),
                ElementsAre("1>2:11", "2>3:11", "3>4:11", "4>6:0"));
}

TEST_F(OrderStates, AStaleOrderIsRefusedWithTheChangedMessageAndItsRowIsRedrawn)
{
    // Keeps state 6 while another connection moves the order from 6 to 1.
    const CObjOrder seen = Cached(Sample::kWaitingOrder);
    ASSERT_EQ(
        Connect().Run("{? = call bp_State1_4_ex (?,?,?,?,?,?)}", seen.m_nOrderID, 6, 1, 0, 0, "other").ReturnValue(),
        1);

    // The desk cannot know of the change, so it asks its question first and learns of the refusal
    // from the procedure. That the order already stands in the wanted state makes no difference:
    // the old state did not match.
    EXPECT_EQ(commands.Receive(seen), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre("접수상태로 변경 하시겠습니까?", kChanged));
    EXPECT_THAT(refreshed, ElementsAre(seen.m_nOrderID));
    EXPECT_EQ(State(seen.m_nOrderID), 1);
}

TEST_F(OrderStates, OfTwoDesksMovingOneOrderOneWinsAndTheOtherIsToldItChanged)
{
    const CObjOrder seen = Cached(Sample::kReceivedOrder);
    std::array<int, 2> answers{};
    InParallel(2, [&](odbc::Connection& connection, int index) {
        // Each worker writes only its own element, so no lock is needed.
        answers[index] = connection
                             .Run("{? = call bp_State1_4_ex (?,?,?,?,?,?)}", seen.m_nOrderID, 1, 2, 0, 11 + index,
                                  QString("desk%1").arg(index))
                             .ReturnValue();
    });
    // Either desk may win. The single ledger row of Type 2 shows that only the winner's rider paid
    // the commission.
    EXPECT_THAT(answers, testing::UnorderedElementsAre(0, 1));
    EXPECT_EQ(Number("SELECT count(*) FROM tbTongjang WHERE OrderID = ? AND Type = 2", seen.m_nOrderID), 1);

    // A rider is chosen, yet the order in seen still has the state from before the two desks, so
    // the command comes too late as well.
    picks = {12};
    EXPECT_EQ(commands.ForceDispatch(seen), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kChanged));
}

TEST_F(OrderStates, FailuresAreReportedAndTheCopyAfterAReReceptionIsNotLostSilently)
{
    // A procedure that fails must give -1 and the error text, not the 0 of an order that has
    // changed.
    BreakProcedure("bp_StateTo6");
    EXPECT_EQ(commands.Wait(Cached(Sample::kReceivedOrder)), -1);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kFailed));

    BreakProcedure("bp_OrderDupWithPOID");
    // Two steps: the order goes to state 7 and is then copied. The first stays in force when the
    // copy fails, so the answer is 1 and the box is the only sign that the new order is missing.
    EXPECT_EQ(commands.ReReceive(Cached(Sample::kReceivedOrder)), 1);
    EXPECT_EQ(State(Sample::kReceivedOrder), 7);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kFailed));

    // Not in 접수 or 대기 any more: the procedure itself refuses.
    EXPECT_EQ(commands.ReReceive(Cached(Sample::kReceivedOrder)), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kChanged));
}

TEST_F(OrderStates, ACopyStartsAsANewCallWithoutRiderOrCardPayment)
{
    const int source = Sample::kDispatchedOrder;
    // Fills the card fields, so that the copy has something to leave behind.
    Sql("UPDATE tbOrder SET PayKind = 3, CardTID = 'T1', CardResult = '3001', CardFee = 450 WHERE OrderID = ?", source);
    const CObjOrder dispatched = Cached(source);
    const int fee = dispatched.Fee();
    const int riderBefore = Balance(dispatched.m_nRiderID);

    // The source ends in state 7 and its rider gets the commission back, while the new order names
    // the source in SourceOrderID.
    EXPECT_EQ(commands.CopyWithFine(dispatched), 1);
    EXPECT_EQ(State(source), 7);
    EXPECT_EQ(Balance(dispatched.m_nRiderID), riderBefore + fee);
    // The highest OrderID is the copy. concat_ws skips NULL, so the two empty places in the
    // expected text prove that CardTID and CardResult are empty strings; the closing t says that
    // the start place was carried over.
    EXPECT_EQ(Text("SELECT concat_ws(',', State, coalesce(RiderID, 0), PayKind, CardTID, CardResult, CardFee, "
                   "SourceOrderID, StartPlace = (SELECT StartPlace FROM tbOrder WHERE OrderID = ?)) "
                   "FROM tbOrder WHERE OrderID = (SELECT max(OrderID) FROM tbOrder)",
                   source),
              QString("1,0,0,,,0,%1,t").arg(source));

    // A plain copy of the 재접 order is 접수 too, and names no order it replaces.
    EXPECT_TRUE(commands.Copy(Cached(source)));
    EXPECT_EQ(Text("SELECT concat_ws(',', State, coalesce(SourceOrderID, 0)) FROM tbOrder "
                   "WHERE OrderID = (SELECT max(OrderID) FROM tbOrder)"),
              "1,0");
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(OrderStates, ACancelReleasesTheSafeNumberOnlyWhenTheOrderWasCancelled)
{
    // Answers each request with the success code and keeps it, so the test can count the releases
    // that were sent.
    StandInWebServer service([](const WebRequest&) { return WebAnswer{"<ResultCode>0000</ResultCode>"}; });
    kSafeNumberHost.Set(QUrl(service.Address()).host());
    kSafeNumberPort.Set(QUrl(service.Address()).port());
    theApp.m_nUseSafeNumber = 1;
    Sql("UPDATE tbOrder SET SafeNumber = '0504 1234 5678' WHERE OrderID = ?", Sample::kReceivedOrder);
    const CObjOrder seen = Cached(Sample::kReceivedOrder);
    theApp.m_strCancelReason[1] = "배차지연";

    // Another desk moves the order from 1 to 6, which makes seen outdated. The refused cancel must
    // not send a release, since the order is still open and its number still in use.
    Connect().Run("{? = call bp_StateTo6 (?,?,?,?,?)}", seen.m_nOrderID, 1, 6, 0, "other");
    EXPECT_EQ(commands.Cancel(seen, 1), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kChanged));
    EXPECT_THAT(service.TakeRequests(), IsEmpty());

    EXPECT_EQ(commands.Cancel(Cached(seen.m_nOrderID), 1), 1);
    // The code is the index of the reason, and the user's name is put in brackets before the text.
    EXPECT_EQ(Text("SELECT CancelCode || CancelReason FROM tbOrder WHERE OrderID = ?", seen.m_nOrderID),
              "1[admin]배차지연");
    const auto requests = service.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].target.toStdString(), testing::StartsWith("/?Command=Release&CFNum1="));
    // The number is stored with spaces and sent without them.
    EXPECT_THAT(requests[0].target.toStdString(), testing::HasSubstr("&SafeNum=050412345678&key="));
}

TEST_F(OrderStates, ATypedReasonWithoutTheDividerCancels)
{
    // Set up before Cancel is called, because the popup opens inside that call.
    OnNextDialog<CPopCancel>([](CPopCancel& popup) {
        Inspect(popup, "cancel-reason");
        Type(Child<MemoField>(popup), "손님 #변심");
        // The # is refused and the popup stays open: the corrected text is typed into the same
        // one.
        Click(popup, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("(#)은 사용할수 없는 글자입니다."));
        Retype(Child<MemoField>(popup), "손님 변심");
        Click(popup, "확인");
    });
    // Takes the text from the popup instead of a company reason and stores it under code 9.
    EXPECT_EQ(commands.Cancel(Cached(Sample::kWaitingOrder), CDlgCancelState::kTypedReason), 1);
    EXPECT_EQ(Text("SELECT CancelCode || CancelReason FROM tbOrder WHERE OrderID = ?", Sample::kWaitingOrder),
              "9[admin]손님 변심");
}

TEST_F(OrderStates, AnotherCompanysOrderCountsTheCustomersUseAndPoints)
{
    const CObjOrder seen = Cached(Sample::kWaitingOrder);
    const int uses = Uses(seen.CustomerId()), pay = Pay(seen.CustomerId());
    // Stored as a cancel with code 20, which counts like a finished order: one more use and 1,000
    // points.
    EXPECT_EQ(commands.OtherCompanyDone(seen), 1);
    EXPECT_EQ(Text("SELECT State || ':' || CancelCode || CancelReason FROM tbOrder WHERE OrderID = ?", seen.m_nOrderID),
              "5:20[admin]#타사처리");
    EXPECT_EQ(Uses(seen.CustomerId()), uses + 1);
    EXPECT_EQ(Pay(seen.CustomerId()), pay + 1000);
    // Taken back, it no longer counts.
    EXPECT_EQ(commands.Receive(Cached(seen.m_nOrderID)), 1);
    EXPECT_EQ(Uses(seen.CustomerId()), uses);
    EXPECT_EQ(Pay(seen.CustomerId()), pay);
    // Empties the boxes left by these commands; their wording is not checked here.
    TakeBoxes();
}

TEST_F(OrderStates, AReservationIsStoredWithoutItsLeadAndIsReceivedWhenItsTimeComes)
{
    // At 23:00 the 00:10 picked below means tomorrow, and 30 minutes less is 23:40 today, the
    // value expected in the table.
    Clock::Set(QDateTime(Clock::Today(), QTime(23, 0)));
    OnNextDialog<CPopReserver>([](CPopReserver& popup) {
        Inspect(popup, "reservation");
        popup.Picker().setTime(QTime(0, 10));
        Click(popup, "확인");
    });
    EXPECT_EQ(commands.Reserve(Cached(Sample::kWaitingOrder)), 1);
    EXPECT_EQ(Text("SELECT to_char(ReserveTime, 'YYYY-MM-DD HH24:MI:SS') FROM tbOrder WHERE OrderID = ?",
                   Sample::kWaitingOrder),
              Clock::Today().toString("yyyy-MM-dd") + " 23:40:00");

    // Set by the server's own time, because Clock::Set moves the clock of the desk and not that of
    // the database.
    Sql("UPDATE tbOrder SET ReserveTime = localtimestamp - interval '1 minute' WHERE OrderID = ?",
        Sample::kWaitingOrder);
    // No desk command is involved: this call for the group is what turns the due reservation into
    // a received order.
    Connect().Run("{ call bp_NextLogID3 (?,?,?) }", Sample::kCallGroup, 0, 0);
    EXPECT_EQ(State(Sample::kWaitingOrder), 1);
    EXPECT_EQ(Text("SELECT OldState || '>' || NewState || Memo FROM tbLogOrder WHERE OrderID = ? ORDER BY NID DESC "
                   "LIMIT 1",
                   Sample::kWaitingOrder),
              "0>1예약 시간");
}

TEST_F(OrderStates, KeysRDAndUKeepToTheirGuards)
{
    std::vector<int> charged;
    // Only riderCharge is supplied, so charged tells whether the key D got past its guard.
    OrderStateCommands keys{{.riderCharge = [&](const CObjOrder& order) { charged.push_back(order.m_nOrderID); }}};
    const CObjOrder driving = Cached(Sample::kDrivingOrder);

    theApp.m_bFlag17 = false;
    // Dropped silently, like R further down: the boxes taken after E contain nothing but E's
    // refusal.
    keys.RunKey('D', driving);
    EXPECT_THAT(charged, IsEmpty());
    theApp.m_bFlag17 = true;
    keys.RunKey('D', driving);
    EXPECT_THAT(charged, ElementsAre(driving.m_nOrderID));

    // Without the company's forced-dispatch setting no rider choice opens.
    theApp.m_bFlag21 = true;
    theApp.m_nSetting41 = 0;
    keys.RunKey('R', Cached(Sample::kReceivedOrder));

    keys.RunKey('E', Cached(Sample::kDispatchedOrder));
    EXPECT_THAT(TakeBoxes(), ElementsAre("진행중인 오더는 접수상태로 변경할 수 없습니다!"));

    theApp.m_strCancelReason = {"고객취소", "", "연락안됨"};
    OnNextDialog<CDlgCancelState>([](CDlgCancelState& dialog) {
        Inspect(dialog, "cancel-state");
        auto& reasons = Child<ChoiceField>(dialog);
        // Two of the three reasons have a text, so the field holds two entries besides the
        // company's own.
        ASSERT_EQ(reasons.count(), 4);
        EXPECT_EQ(reasons.itemText(1), "연락안됨");
        // The position in the field is not the code. The empty slot is skipped, so entry 1 is the
        // reason at index 2, and the order is stored with CancelCode 2.
        reasons.setCurrentIndex(1);
        Click(dialog, "확인");
    });
    keys.RunKey('U', Cached(Sample::kReceivedOrder));
    EXPECT_EQ(Text("SELECT State || ':' || CancelCode || CancelReason FROM tbOrder WHERE OrderID = ?",
                   Sample::kReceivedOrder),
              "5:2[admin]연락안됨");
}
