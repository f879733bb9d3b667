/*
 * Checks the rider work log, the score dialog and a rider's change history against a database. The
 * tests write rows by SQL, drive the dialogs through the field, click and box helpers, and then
 * read back the list or the tables. A dialog that opens inside a call is scripted with
 * OnNextDialog, so the script has to be queued before the call that opens it. The closing checks
 * of the last test leave the screens and run two procedures as other users.
 */
#include "core/App.h"
#include "riders/logs/DlgLogRider.h"
#include "riders/logs/DlgRiderLog.h"
#include "riders/logs/DlgRiderScore.h"
#include "riders/logs/RiderUseStop.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using testing::_;

namespace {

using RiderLogScreens = OfficeTest;

QString RiderName(DatabaseTest& test, int riderId)
{
    return test.Text("SELECT RName FROM tbRider WHERE RiderID = ?", riderId);
}

// Reduces a call to one word that can be compared: "ran" on success, otherwise the state of its
// first diagnostic. front() is read without a check, so a failed result has to carry at least one.
QString Outcome(const odbc::Result& result)
{
    return result ? QString("ran") : result.Diagnostics().front().state;
}

} // namespace

// The business day runs from 07:00: a row a minute before its start belongs to the day before. Company 4 lies in
// another centre than company 1, and a rider log row of rider -1 names nobody.
TEST_F(RiderLogScreens, ListTheBusinessDaysRowsOfTheCompanyWithTheirLabelsAndPc)
{
    // Rider 2 starts unrestricted, because the call below counts a rider as changed only when his
    // flag really flips.
    Sql("UPDATE tbRider SET RIsStop = 0 WHERE RiderID = 2");
    // Two of these four rows must stay out of the list: the first lies a minute before the day
    // starts, and the last belongs to company 4. The third carries this PC's serial, which is what
    // makes its last column read 현재 PC while the second reads 다른 PC.
    Sql("INSERT INTO tbLogRider (CoID, RiderID, WorkType, UserID, PcName, HddSerial, Memo, WDate) VALUES "
        "(1, 1, 0, 'manager', 'desk2', 'other', 'before the day', fn_BusinessDayStart() - interval '1 minute'),"
        "(1, 1, 0, 'manager', 'desk2', 'other', '신규등록', fn_BusinessDayStart() + interval '1 minute'),"
        "(1, -1, 9, 'manager', 'desk2', ?, '엑셀', fn_BusinessDayStart() + interval '2 minutes'),"
        "(4, 7, 1, 'admin4', 'desk4', 'other', 'another centre', localtimestamp)",
        theApp.m_strHddSerial);
    // The restriction logs a row of its own. As the newest of the three it is expected at index 0,
    // above the two rows inserted by hand.
    ASSERT_EQ(SetRidersStop({2}, RiderUse::Restricted).changed, 1);

    CDlgLogRider dialog;
    Inspect(dialog, "rider-work-log");
    const auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_THAT(RowTexts(list, 0),
                ElementsAre(_, "한빛대리", "102", RiderName(*this, 2), "사용제한", "사용제한 버튼", "admin", _, _));
    EXPECT_THAT(RowTexts(list, 1),
                ElementsAre(_, "한빛대리", "0", "", "정보수정", "엑셀", "manager", "desk2", "현재 PC"));
    EXPECT_THAT(RowTexts(list, 2), ElementsAre(_, "한빛대리", "101", RiderName(*this, 1), "기사입사", "신규등록",
                                               "manager", "desk2", "다른 PC"));

    // The types outside 0 to 4 that are tried here share one label, as does the row of type 9
    // above.
    const std::pair<int, QString> labels[] = {{0, "기사입사"}, {1, "기사퇴사"}, {2, "재입사"},   {3, "사용제한"},
                                              {4, "제한해제"}, {5, "정보수정"}, {-1, "정보수정"}};
    for (const auto& [type, label] : labels)
        EXPECT_EQ(RiderWorkLabel(type), label) << type;
}

TEST_F(RiderLogScreens, SaveAScoreIntoTheHistoryAndKeepTheDialogOpenWhenTheSaveFails)
{
    // A known score to start from: finding 40 again at the end shows that neither attempt saved.
    Sql("UPDATE tbRider SET Score = 40 WHERE RiderID = 3");

    // Not a number: the field complains and nothing is saved.
    OnNextDialog<CDlgRiderScore>([](CDlgRiderScore& dialog) {
        Inspect(dialog, "rider-score");
        EXPECT_EQ(Child<TextField>(dialog, 0).Value(), "103");
        Retype(Child<IntField>(dialog), "8점");
        Click(dialog, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("정수")));
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(AskRiderScore(3, 103, RiderName(*this, 3)));

    // From here the procedure fails, so the valid score 85 passes the field's own check and is
    // stopped by the call.
    BreakProcedure("bp_SetRiderScore");
    OnNextDialog<CDlgRiderScore>([](CDlgRiderScore& dialog) {
        Retype(Child<IntField>(dialog), "85");
        Type(Child<MemoField>(dialog), "친절 's 칭찬");
        Click(dialog, "확인");
        EXPECT_THAT(TakeBoxes(), Not(IsEmpty())) << "the call's diagnostics";
        EXPECT_TRUE(dialog.isVisible()) << "what was typed stays";
    });
    EXPECT_FALSE(AskRiderScore(3, 103, RiderName(*this, 3)));
    EXPECT_EQ(Number("SELECT Score FROM tbRider WHERE RiderID = 3"), 40);
}

TEST_F(RiderLogScreens, ShowTheScoreChangeInTheRidersHistoryNewestFirst)
{
    Sql("UPDATE tbRider SET Score = 40 WHERE RiderID = 3");
    // The row is dated an hour back so that the score change made below is certainly newer and the
    // order of the history can be tested.
    Sql("INSERT INTO tbRiderChange (RiderID, Content, Remark, UserID, WDate) "
        "VALUES (3, '이름', '김 → 이', 'manager', localtimestamp - interval '1 hour')");
    OnNextDialog<CDlgRiderScore>([](CDlgRiderScore& dialog) {
        Retype(Child<IntField>(dialog), "85");
        // Pasted into a statement, the apostrophe would end a quoted literal. The history row
        // below shows that the remark arrives unchanged.
        Type(Child<MemoField>(dialog), "친절 's 칭찬");
        Click(dialog, "확인");
    });
    EXPECT_TRUE(AskRiderScore(3, 103, RiderName(*this, 3)));
    EXPECT_EQ(Number("SELECT Score FROM tbRider WHERE RiderID = 3"), 85);

    // The same score again changes nothing, so it is not written twice.
    OnNextDialog<CDlgRiderScore>([](CDlgRiderScore& dialog) {
        Retype(Child<IntField>(dialog), "85");
        Click(dialog, "확인");
    });
    EXPECT_TRUE(AskRiderScore(3, 103, RiderName(*this, 3)));

    CDlgRiderLog dialog(3);
    Inspect(dialog, "rider-history");
    const auto& list = Child<ReportList>(dialog);
    // One row is the insert above and one the first save. A third would mean that repeating 85 had
    // been logged.
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_THAT(RowTexts(list, 0), ElementsAre(_, "기사점수: 친절 's 칭찬", "40 → 85", "admin"));
    EXPECT_THAT(RowTexts(list, 1), ElementsAre(_, "이름", "김 → 이", "manager"));

    // The operator may not set a score, and admin4 of company 4 may not read the history of a
    // rider of company 1.
    EXPECT_EQ(Outcome(Connect(Bound::As(Sample::kOperator)).Run("SELECT bp_SetRiderScore(3, 1, '', '12')")), "KV403");
    EXPECT_EQ(Outcome(Connect(Bound::As("admin4")).Run("SELECT * FROM bp_SelectRiderLog(3)")), "KV403");
}
