/*
 * Covers restrictions of riders, both by days and towards one customer: registering and releasing
 * them, listing them by centre, and the dialogs and the list screen above them. A restriction is a
 * row of tbRiderStop that ends by release or when its days are over, and the tests move WDate into
 * the past to reach the second end without waiting. AskRiderStop only collects a choice from a
 * dialog. RegisterRestriction then writes that choice and reports the outcome in a box.
 */
#include "riders/DlgRiderStop.h"
#include "riders/DlgStopRider2.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using testing::_;

namespace {

using RiderStopScreens = OfficeTest;

// With thirteen characters it clears the ten that the dialog asks for, and its apostrophe has to
// survive the way into the table.
const QString kReason = "고객's 항의가 잦습니다";

/// Picks the first line that a search for `text` finds.
void PickRider(RiderStopDialog& dialog, const QString& text)
{
    Retype(Child<TextField>(dialog, 0), text);
    Click(dialog, "검색");
    auto& lookup = *dialog.findChild<CAutoRider*>();
    // These assertions leave only this helper, not the test that called it. After a failed lookup
    // the caller goes on with the rider unchanged.
    ASSERT_TRUE(lookup.isVisible());
    ASSERT_GT(lookup.List().count(), 0);
    // The pick is sent as the lookup's own signal, without a click on the line. The rider's id
    // comes from the item's user data, since the visible text is not an id.
    emit lookup.Picked(0, lookup.List().item(0)->data(Qt::UserRole).toInt());
}

} // namespace

TEST_F(RiderStopScreens, AnswerOneOnlyWhileARestrictionIsInForce)
{
    // Returns the procedure's own answer: 0 when the restriction was registered and 1 when one was
    // in force already.
    auto stop = [&](int rider, int days) {
        return Connect().Run("SELECT bp_RiderStopDay(1, ?, 0, ?, 'reason text')", rider, days).Value<int>();
    };
    EXPECT_EQ(stop(1, 3), 0);
    EXPECT_EQ(stop(1, 3), 1) << "already restricted";
    // One minute more than the three days is enough: the next call registers anew although nobody
    // released the old row.
    Sql("UPDATE tbRiderStop SET WDate = localtimestamp - interval '3 days 1 minute' WHERE RiderID = 1");
    EXPECT_EQ(stop(1, 3), 0) << "the old one ended by itself";

    // The sixth argument makes this a restriction towards customer 3, with 0 days. Repeating it is
    // refused in the same way, yet it does not stand in the way of the restriction by days that
    // follows, so the two kinds are weighed apart.
    EXPECT_EQ(Connect().Run("SELECT bp_RiderStopDay(1, 2, 0, 0, 'reason text', 3)").Value<int>(), 0);
    EXPECT_EQ(Connect().Run("SELECT bp_RiderStopDay(1, 2, 0, 0, 'reason text', 3)").Value<int>(), 1);
    EXPECT_EQ(stop(2, 1), 0) << "a customer's restriction is no restriction by days";

    // The release goes by the restriction's own id and not by rider and customer, so the id is
    // read first.
    const int customerStop = Number("SELECT max(StopID) FROM tbRiderStop WHERE CustomerID = 3");
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopRelease(?)", customerStop));
    EXPECT_EQ(Connect().Run("SELECT bp_RiderStopDay(1, 2, 0, 0, 'reason text', 3)").Value<int>(), 0) << "released";
}

TEST_F(RiderStopScreens, ListTheCentresOwnAndOtherCentresRestrictions)
{
    // Company 1 is a centre of its own; company 4 belongs to centre 3. Rider 7 is company 4's.
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 1, ?, 2, 'late every night')", Sample::kDispatchedOrder));
    // Rider 2 belongs to company 1 but company 4 registers this one, so it must not count among
    // the centre's own below.
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(4, 2, 0, 5, 'rude to a customer')"));
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 7, 0, 5, 'rude to a customer')"));
    // Customer 4 as the last argument keeps this row out of the lists by days. It is the one that
    // the list per customer finds at the end.
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 3, 0, 0, 'not for this one', 4)"));
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 4, 0, 1, 'ended long ago')"));
    // A period of one day that began two days ago is over, so rider 4 must not be listed.
    Sql("UPDATE tbRiderStop SET WDate = localtimestamp - interval '2 days' WHERE RiderID = 4");

    const auto own = LoadRiderStopsByDays(1, StopOwner::OwnCentre);
    ASSERT_TRUE(own);
    std::vector<int> riders;
    // Company and order are packed into one number so that a single comparison checks both. Rider
    // 7 of company 4 without an order gives 4 * 100 + 0 = 400, and rider 1 gives 100 plus his
    // order's id.
    for (const RiderStop& stop : *own)
        riders.push_back(stop.riderCompanyId * 100 + stop.orderId);
    EXPECT_THAT(riders, ElementsAre(400, 100 + Sample::kDispatchedOrder)) << "latest first, none ended";

    // Seen from centre 3, this is what others registered against its riders. Of company 1's
    // restrictions that leaves the one on rider 7; rider 1 belongs to company 1 itself.
    const auto others = LoadRiderStopsByDays(3, StopOwner::OtherCentres);
    ASSERT_TRUE(others);
    ASSERT_EQ(others->size(), 1U);
    EXPECT_EQ(others->front().registrarId, 1);
    EXPECT_EQ(others->front().rider, Text("SELECT RName FROM tbRider WHERE RiderID = 7") + "(107)");

    const auto perCustomer = LoadRiderStopsByCustomer(1, StopOwner::OwnCentre);
    ASSERT_TRUE(perCustomer);
    ASSERT_EQ(perCustomer->size(), 1U);
    EXPECT_EQ(perCustomer->front().customerPhone, "01060000004");
}

TEST_F(RiderStopScreens, AskForAReasonAndARiderAndTakeTheLookedUpRider)
{
    CDlgRiderStop dialog;
    dialog.SetRider(5, "105-someone");
    Inspect(dialog, "rider-stop");
    auto& reason = Child<MemoField>(dialog);

    // Nine characters are one short. The ten characters further down pass, which fixes the limit
    // from both sides.
    reason.SetValue("123456789");
    dialog.accept();
    EXPECT_THAT(TakeBoxes(), ElementsAre("사유를 상세하게 적어 주세요."));
    EXPECT_FALSE(dialog.isHidden() && dialog.result() == QDialog::Accepted);

    // The search goes by the rider's number, 112, while the dialog hands on his id, 12.
    PickRider(dialog, "112");
    EXPECT_EQ(dialog.RiderId(), 12) << "the pick replaces the order's rider";
    EXPECT_EQ(Child<TextField>(dialog, 1).Value(), "112-" + Text("SELECT RName FROM tbRider WHERE RiderID = 12"));
    reason.SetValue("1234567890");
    dialog.accept();
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    CDlgRiderStopCU perCustomer;
    perCustomer.SetCustomer(3, "someone", "01060000003");
    Inspect(perCustomer, "rider-stop-customer");
    // The reason is long enough, so the missing rider is all that can stop this dialog.
    Child<MemoField>(perCustomer).SetValue(kReason);
    perCustomer.accept();
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사를 선택해 주세요."));
}

TEST_F(RiderStopScreens, EnterInTheReasonMovesOnAndNeitherConfirmsNorBreaksTheLine)
{
    OnNextDialog<CDlgRiderStop>([](CDlgRiderStop& dialog) {
        auto& reason = Child<MemoField>(dialog);
        Type(reason, "매일 밤 손님을 기다리게 ");
        // The last syllable goes in through Compose and Return follows at once. The stored reason
        // at the end shows that the syllable is kept and that Return added no line break.
        Compose(reason, "함");
        Press(Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_THAT(TakeBoxes(), IsEmpty());
        EXPECT_TRUE(Child<IntField>(dialog).hasFocus()) << "the days come next";
        Retype(Child<IntField>(dialog), "3");
        Click(dialog, "확인");
    });
    // The rider is handed over with the call, so the script has only the reason and the days to
    // fill in.
    const auto choice = AskRiderStop({.riderId = 4, .riderText = "104-someone"});
    ASSERT_TRUE(choice);
    EXPECT_TRUE(RegisterRestriction(*choice, Sample::kDispatchedOrder));
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록되었습니다."));
    EXPECT_EQ(Text("SELECT Reason || '|' || Days FROM tbRiderStop WHERE RiderID = 4"), "매일 밤 손님을 기다리게 함|3");
}

TEST_F(RiderStopScreens, RegisterAndReleaseFromTheBadRiderList)
{
    // Both rows are registered before the screen opens. The later one, for rider 2, is expected on
    // top.
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 1, 0, 2, 'late every night')"));
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 2, 0, 2, 'late every night')"));
    CDlgStopRider2 dialog;
    Inspect(dialog, "bad-riders");
    auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_THAT(RowTexts(list, 0),
                ElementsAre(_, _, "한빛대리", "한빛대리", Text("SELECT RName FROM tbRider WHERE RiderID = 2") + "(102)",
                            "0", "2", _));

    // A new restriction refreshes the list; the same rider again is refused and changes nothing.
    for (const QString& answer : {"등록되었습니다.", "이미 사용제한된 기사입니다."}) {
        // A script serves one dialog, so it is queued again in each round. Rider 113 is
        // unrestricted in the first round and restricted by it in the second, which explains the
        // two answers and the unchanged count of 3.
        OnNextDialog<CDlgRiderStop>([](CDlgRiderStop& stop) {
            PickRider(stop, "113");
            Child<MemoField>(stop).SetValue(kReason);
            Click(stop, "확인");
        });
        Click(dialog, "불량기사 등록하기");
        EXPECT_THAT(TakeBoxes(), ElementsAre(answer));
        EXPECT_EQ(list.RowCount(), 3);
    }

    // Of several selected rows only the first is released.
    Click(dialog, "제한 해제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("먼저 해제할 항목을 선택하십시오."));
    // Row 2 is selected first and row 0 added to it, which leaves two rows selected.
    list.SelectRow(2);
    list.View().selectionModel()->select(list.View().model()->index(0, 0), QItemSelectionModel::Select);
    // The key is read before the click, because the release fills the list anew. It is the StopID
    // that the check below looks up.
    const int first = list.Selection<ReportRecord>().front()->Key();
    Click(dialog, "제한 해제");
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_FALSE(Text("SELECT ReleasedAt::text FROM tbRiderStop WHERE StopID = ?", first).isEmpty());
    EXPECT_EQ(Number("SELECT count(*) FROM tbRiderStop WHERE ReleasedAt IS NOT NULL"), 1);

    // Restrictions that other centres registered cannot be released here, so the button goes off
    // with this view and comes back with the centre's own.
    Click(dialog, "타회사에 등록된 기사");
    EXPECT_FALSE(ButtonIn(dialog, "제한 해제").isEnabled());
    Click(dialog, "등록한 기사");
    EXPECT_TRUE(ButtonIn(dialog, "제한 해제").isEnabled());
    Click(dialog, "고객별");
    // The view per customer has columns of its own. It is empty because the restrictions
    // registered in this test are all by days.
    EXPECT_EQ(list.Caption(2), "고객이름");
    EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(RiderStopScreens, KeepReleaseFromACompanyThatIsNoCentre)
{
    // Company 4 belongs to centre 3 and is no centre itself. Switching the view there and back
    // turns the button on again for a centre, and must not do so here.
    SignIn("admin4");
    CDlgStopRider2 dialog;
    EXPECT_FALSE(ButtonIn(dialog, "제한 해제").isEnabled());
    Click(dialog, "타회사에 등록된 기사");
    Click(dialog, "등록한 기사");
    EXPECT_FALSE(ButtonIn(dialog, "제한 해제").isEnabled());
}

TEST_F(RiderStopScreens, AskTowardsTheOrdersCustomerWithoutDays)
{
    OnNextDialog<CDlgRiderStopCU>([](CDlgRiderStopCU& dialog) {
        EXPECT_EQ(Child<TextField>(dialog, 0).Value(), "someone");
        EXPECT_EQ(dialog.CustomerId(), 3);
        Child<MemoField>(dialog).SetValue(kReason);
        Click(dialog, "확인");
    });
    // forCustomer selects the other dialog, CDlgRiderStopCU, for which the script above is queued.
    const auto choice = AskRiderStop({.riderId = 4,
                                      .riderText = "104-someone",
                                      .forCustomer = true,
                                      .customerId = 3,
                                      .customerName = "someone",
                                      .customerPhone = "01060000003"});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->riderId, 4);
    // This dialog asks for no period, so the choice carries 0 days and the customer has to be
    // given on registering.
    EXPECT_EQ(choice->days, 0);
    EXPECT_TRUE(RegisterRestriction(*choice, Sample::kDispatchedOrder, 3));
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록되었습니다."));
    EXPECT_EQ(Number("SELECT CustomerID FROM tbRiderStop WHERE RiderID = 4"), 3);

    // Towards a caller who is no customer it is refused, never kept as a restriction of no days.
    EXPECT_FALSE(RegisterRestriction(*choice, Sample::kDispatchedOrder, 0));
    EXPECT_THAT(TakeBoxes(), testing::Contains(HasText("SQLSTATE")));
    // The one row is the restriction accepted above; the refused call added none.
    EXPECT_EQ(Number("SELECT count(*) FROM tbRiderStop WHERE RiderID = 4"), 1);
}
