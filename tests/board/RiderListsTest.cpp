/*
 * Checks what two screens about riders show and when one of them may reload. LateTimesOf is tried
 * as a plain function over a table of states, while the windows run against order rows rewritten
 * by SQL, so that the exact rows to expect are known. The all-call tests run on a clock set by the
 * fixture and moved on by hand instead of waiting.
 */
#include "board/rider/DlgAllCall.h"
#include "board/rider/DlgReceivedOrder2.h"
#include "platform/Clock.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QPointer>

using ReceivedOrderScreens = OfficeTest;

// Each case gets filled progress and end times, so an empty text means the state hides a time that
// exists: state 5 shows 23:10 and 23:05 but not the end at 23:40. Equal times do not count as
// later, so state 4 dispatched at 23:05 shows no single time.
TEST(ReceivedOrderTimes, ShowsEachLateTimeOnlyFromTheStateThatSetsIt)
{
    const QString dispatched = "2026-12-28 23:10", progress = "2026-12-28 23:05", end = "2026-12-28 23:40";
    const struct
    {
        int state;
        QString dispatched;
        const char* single;
        const char* progress;
        const char* end;
    } cases[] = {
        {0, dispatched, "", "", ""},
        {1, dispatched, "", "", ""},
        {2, dispatched, "", "23:05", "23:40"},
        {3, dispatched, "", "", "23:40"},
        {4, dispatched, "23:10", "23:05", "23:40"},
        // 개별 only when it came after 진행, as text.
        {4, "2026-12-28 23:05", "", "23:05", "23:40"},
        {5, dispatched, "23:10", "23:05", ""},
        {6, dispatched, "", "", "23:40"},
        {8, dispatched, "23:10", "23:05", ""},
    };
    for (const auto& c : cases) {
        ReceivedOrder order{.dispatchTime = c.dispatched, .progressTime = progress, .endTime = end};
        order.state = c.state;
        const ReceivedOrderTimes times = LateTimesOf(order);
        EXPECT_EQ(times.single, c.single) << c.state;
        EXPECT_EQ(times.progress, c.progress) << c.state;
        EXPECT_EQ(times.end, c.end) << c.state;
    }
}

TEST_F(ReceivedOrderScreens, ListsTodaysOrdersOfOtherCompaniesDrivenByOurRiders)
{
    // Rider 3 is company 1's; order 40 is another company's.
    Sql("UPDATE tbOrder SET CoID = 7, RiderID = 3, State = 4, Fare = 25000, Fee = 5000, "
        "OrderTime = localtimestamp, EndTime = localtimestamp WHERE OrderID = 40");
    // Takes company 1's riders off the other foreign orders, leaving order 40 as the one row that
    // can match.
    Sql("UPDATE tbOrder SET RiderID = NULL WHERE RiderID IN (SELECT RiderID FROM tbRider WHERE RCoID = 1) "
        "AND CoID <> 1 AND OrderID <> 40");

    CDlgReceivedOrder2 dialog;
    Inspect(dialog, "received-orders");
    const auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 1);
    const auto row = RowTexts(list, 0);
    EXPECT_EQ(row[0], "40");
    EXPECT_EQ(row[1], "종료");
    EXPECT_EQ(row[2], "모악대리");
    EXPECT_EQ(row[4], "25,000");
    EXPECT_EQ(row[5], "5,000");
    EXPECT_EQ(row[10], Clock::Now().toString("MM-dd"));
    EXPECT_THAT(list.CellAt(0, 3).toolTip.toStdString(), testing::HasSubstr("기사번호: 103"));
    EXPECT_THAT(list.CellAt(0, 3).toolTip.toStdString(), testing::HasSubstr("010-5551-0003"));
}

namespace {

class AllCallScreens : public OfficeTest
{
protected:
    AllCallScreens()
    {
        // Clears states 1 and 6 first, then puts orders 2 and 7 back into them; run the other way
        // round it would empty the list.
        Sql("UPDATE tbOrder SET State = 5 WHERE State IN (1, 6)");
        Sql("UPDATE tbOrder SET State = 1, RegionCode = 4, StartPlace = '익산역', Destination = '모현동' "
            "WHERE OrderID = 2");
        Sql("UPDATE tbOrder SET State = 6, RegionCode = 0, StartPlace = '전주역', Destination = '효자동' "
            "WHERE OrderID = 7");
        Clock::Set(QDateTime(QDate(2026, 12, 28), QTime(23, 0)));
    }
    ~AllCallScreens() override { Clock::Set(QDateTime::currentDateTime()); }

    void Advance(int seconds) { Clock::Set(Clock::Now().addSecs(seconds)); }
};

} // namespace

TEST_F(AllCallScreens, ListsTheWaitingCallsAndReloadsNoMoreOftenThanEveryTenSeconds)
{
    CDlgAllCall monitor;
    monitor.resize(300, 400);
    // Hidden, it asks nothing.
    monitor.RefreshList();
    EXPECT_EQ(monitor.Count(), 0);
    monitor.show();
    Inspect(monitor, "all-calls");
    monitor.RefreshList();
    auto& list = Child<ReportList>(monitor);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_THAT(RowTexts(list, 0), ElementsAre("익산역", "모현동", "익산"));
    EXPECT_THAT(RowTexts(list, 1), ElementsAre("전주역", "효자동", "전주"));

    // A selector changed right after a refresh waits for the timer's next one.
    Sql("UPDATE tbOrder SET State = 5 WHERE OrderID = 2");
    // Order 2 has already left state 1 in the database and the new choice excludes order 7, so two
    // rows here can only be the old list.
    Child<ChoiceField>(monitor, 1).setCurrentIndex(2);
    EXPECT_EQ(list.RowCount(), 2);
    // Five seconds and nine ticks reload nothing; six more seconds, 11 in all, and one more tick
    // do.
    Advance(5);
    for (int tick = 0; tick < 9; ++tick)
        monitor.Tick();
    EXPECT_EQ(list.RowCount(), 2);
    Advance(6);
    monitor.Tick();
    // 익산 only, and its call is gone.
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(monitor.Count(), 0);

    // Esc leaves the monitor to its pane.
    QPointer guard(&monitor);
    QTest::keyClick(&list.View(), Qt::Key_Escape);
    EXPECT_TRUE(guard);
    EXPECT_TRUE(monitor.isVisible());
}

TEST_F(AllCallScreens, ACompanyThatHeadsNeitherItsGroupNorItsCentreSeesNothing)
{
    SignIn("admin6");
    CDlgAllCall monitor;
    // Shown first, because a hidden monitor asks nothing and would be empty whoever signed in. The
    // refusal is silent: no rows and no box.
    monitor.show();
    monitor.RefreshList();
    EXPECT_EQ(Child<ReportList>(monitor).RowCount(), 0);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}
