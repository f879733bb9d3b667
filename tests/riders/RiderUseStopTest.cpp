/*
 * Tests the flag RIsStop that bars a rider, set for a list of riders by SetRidersStop and logged
 * in tbLogRider. The list is worked through in order: a call that fails is shown and passed over,
 * while a rider whose restriction by days still runs ends the whole run. RestrictSelectedRiders
 * and ReleaseSelectedRiders put a question before this and return whether the rider list is to be
 * searched again. The last test runs the procedure itself under different users.
 */
#include "riders/logs/RiderUseStop.h"

#include "core/App.h"
#include "support/Office.h"
#include "support/Screens.h"

namespace {

using RiderUseStops = OfficeTest;

/// "company:rider:work type:memo:user" of the rider log, oldest first.
std::vector<QString> LogRows(DatabaseTest& test)
{
    return test
        .Sql("SELECT CoID || ':' || RiderID || ':' || WorkType || ':' || Memo || ':' || UserID "
             "FROM tbLogRider ORDER BY NID")
        .Values<QString>();
}

// A failed result has to carry a diagnostic, since the first one is read without a check.
QString Outcome(const odbc::Result& result)
{
    return result ? QString("ran") : result.Diagnostics().front().state;
}

} // namespace

// Rider 7 is company 4's: his rows name his own company, whoever restricts him.
TEST_F(RiderUseStops, ChangeAndLogEachRiderUnderHisOwnCompanyAlsoWhenHeWasSoAlready)
{
    // Every rider is released and the log emptied, so that the counts and the full list of log
    // rows below hold exactly.
    Sql("UPDATE tbRider SET RIsStop = 0");
    Sql("DELETE FROM tbLogRider");

    // The count is of riders whose flag flipped, not of riders named. Restricting rider 1 a second
    // time therefore gives 0, although the attempt is logged like the first.
    EXPECT_EQ(SetRidersStop({1, 7}, RiderUse::Restricted).changed, 2);
    EXPECT_EQ(SetRidersStop({1}, RiderUse::Restricted).changed, 0) << "restricted already";
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RIsStop = 1"), 2);
    // The blanks around the memo are dropped before it is stored. The calls without a memo log a
    // text of their own, 사용제한 버튼.
    EXPECT_EQ(SetRidersStop({7}, RiderUse::Released, "  보험관리제한해제 ").changed, 1);
    // An unknown rider is told by the return value alone: no box is shown and no row is logged.
    EXPECT_EQ(SetRiderStop(99'999, RiderUse::Restricted), UseStopAnswer::NoSuchRider);

    // Four rows for three calls, because the first one named two riders. Work type 3 is the
    // restriction and 4 the release.
    EXPECT_THAT(LogRows(*this), ElementsAre("1:1:3:사용제한 버튼:admin", "4:7:3:사용제한 버튼:admin",
                                            "1:1:3:사용제한 버튼:admin", "4:7:4:보험관리제한해제:admin"));
    EXPECT_EQ(Number("SELECT RIsStop FROM tbRider WHERE RiderID = 7"), 0);
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    // A call that fails shows why, and the riders after it are still changed.
    Sql("UPDATE tbRider SET RIsStop = 1 WHERE RiderID = 10");
    // The constraint makes the database refuse rider 10's release. His flag has to be 1
    // beforehand, since adding a constraint checks the rows that exist.
    Sql("ALTER TABLE tbRider ADD CONSTRAINT rider_10_held CHECK (RiderID <> 10 OR RIsStop = 1)");
    // Rider 1 is released and rider 10 fails. Rider 2 was free already, so he adds nothing to the
    // count, which is why it is 1 although both 1 and 2 end with the flag at 0. A failure of this
    // kind does not set stopped.
    const UseStopOutcome outcome = SetRidersStop({1, 10, 2}, RiderUse::Released);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(outcome.changed, 1);
    EXPECT_THAT(TakeBoxes(), Not(IsEmpty()));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RiderID IN (1, 2) AND RIsStop = 0"), 2);
}

TEST_F(RiderUseStops, StopReleasingAtARiderWhoseRestrictionPeriodRuns)
{
    Sql("UPDATE tbRider SET RIsStop = 1 WHERE RiderID IN (1, 2, 3)");
    Sql("DELETE FROM tbLogRider");
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 2, 0, 3, 'late every night')"));
    // A restriction towards a customer has no period: it does not hold the release.
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 1, 0, 0, 'not for this one', 3)"));

    // Rider 1 is released, rider 2 has three days running and ends the run, and rider 3 is never
    // tried.
    const UseStopOutcome outcome = SetRidersStop({1, 2, 3}, RiderUse::Released);
    EXPECT_EQ(outcome.changed, 1);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용제한 기간이 남아있어서 제한상태를 해제 할 수 없습니다."));
    EXPECT_EQ(Text("SELECT string_agg(RiderID || '=' || RIsStop, ' ' ORDER BY RiderID) FROM tbRider "
                   "WHERE RiderID IN (1, 2, 3)"),
              "1=0 2=1 3=1");
    // The one row is rider 1's release; the refused attempt on rider 2 is not logged.
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogRider"), 1);

    // A minute past the three days the same release goes through, and the run reaches rider 3 as
    // well.
    Sql("UPDATE tbRiderStop SET WDate = localtimestamp - interval '3 days 1 minute' WHERE RiderID = 2");
    EXPECT_EQ(SetRidersStop({2, 3}, RiderUse::Released).changed, 2) << "the period is over";
}

TEST_F(RiderUseStops, AskFirstAndSearchAgainUnlessAPeriodHeldTheRelease)
{
    Sql("UPDATE tbRider SET RIsStop = 0");
    // Answers one question with no. The questions after it are answered with yes.
    AnswerNextQuestion(false);
    EXPECT_FALSE(RestrictSelectedRiders({1, 2}));
    EXPECT_THAT(TakeBoxes(), ElementsAre("현재 선택된 사용자를 제한 하시겠습니까?"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RIsStop = 1"), 0);

    // An empty selection is asked about too and counts as carried out, which accounts for one of
    // the two identical questions listed below.
    EXPECT_TRUE(RestrictSelectedRiders({}));
    EXPECT_TRUE(RestrictSelectedRiders({1, 2}));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RIsStop = 1"), 2);
    EXPECT_TRUE(Connect().Run("SELECT bp_RiderStopDay(1, 2, 0, 3, 'late every night')"));
    // Rider 2's period holds the release, and the result false means that the list is not searched
    // again.
    EXPECT_FALSE(ReleaseSelectedRiders({1, 2}));
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("현재 선택된 사용자를 제한 하시겠습니까?", "현재 선택된 사용자를 제한 하시겠습니까?",
                            "사용자 제한 설정을 해제 하시겠습니까?",
                            "사용제한 기간이 남아있어서 제한상태를 해제 할 수 없습니다."));
}

TEST_F(RiderUseStops, RefuseACallerWithoutTheRightOrOutsideTheRidersReach)
{
    Sql("UPDATE tbRider SET RIsStop = 0");
    // The second argument is the flag to set: 2 is no valid value and gives 22023. A memo of 1001
    // characters is too long and gives 22001.
    const struct
    {
        QString user;
        QString call;
        QString outcome;
    } cases[] = {
        {Sample::kOperator, "SELECT bp_SetRiderStop(1, 1)", "KV403"}, // no rider-management right
        {"admin4", "SELECT bp_SetRiderStop(1, 1)", "KV403"},          // company 1's rider
        {"admin4", "SELECT bp_SetRiderStop(7, 1)", "ran"},
        {Sample::kManager, "SELECT bp_SetRiderStop(1, 2)", "22023"},
        {Sample::kManager, "SELECT bp_SetRiderStop(1, 1, repeat('x', 1001))", "22001"},
    };
    for (const auto& [user, call, outcome] : cases)
        EXPECT_EQ(Outcome(Connect(Bound::As(user)).Run(call)), outcome)
            << user.toStdString() << ": " << call.toStdString();
    // Of the five calls the one for rider 7 ran, so he alone carries the flag. His log row names
    // his own company and the user who called.
    EXPECT_EQ(Text("SELECT string_agg(RiderID::text, ' ') FROM tbRider WHERE RIsStop = 1"), "7");
    EXPECT_EQ(Text("SELECT CoID || ':' || UserID FROM tbLogRider WHERE RiderID = 7"), "4:admin4");
}
