/*
 * Checks one dialog in its two uses: the list of a user's other open sign-ins shown at sign-in,
 * and the run log with the length of each one. AddSignIn writes the rows straight into the table
 * at chosen ages, and the tests then read the list back as text.
 */
#include "shell/history/DlgLoginHistory.h"

#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using testing::_;

namespace {

class SignInHistory : public OfficeTest
{
protected:
    /// A sign-in of company 1 that began `minutesAgo`; open unless it lasted `minutes`.
    void AddSignIn(const QString& userId, const QString& pcName, int minutesAgo, int minutes = -1)
    {
        // The outer CASE has no ELSE, so the default of -1 leaves LogoutTime null. With 90 and 60,
        // the sign-in starts 90 minutes back and ends 30 minutes back.
        Sql("INSERT INTO tbLogin (CoID, UserID, LoginKind, PcName, HddSerial, LoginTime, LogoutTime) "
            "VALUES (1, ?, CASE WHEN ? = 'admin' THEN 1 ELSE 2 END, ?, 's', "
            "localtimestamp - make_interval(mins => ?), "
            "CASE WHEN ? >= 0 THEN localtimestamp - make_interval(mins => ?) + make_interval(mins => ?) END)",
            userId, userId, pcName, minutesAgo, minutes, minutesAgo, minutes);
    }
};

using SignInHistoryScreens = SignInHistory;

TEST_F(SignInHistoryScreens, TheSignInCheckFindsTheUsersOtherOpenSignIns)
{
    AddSignIn("o'neil", "desk1", 30);
    AddSignIn("o'neil", "desk2", 90, 60);      // closed
    AddSignIn("o'neil", "desk3", 2 * 24 * 60); // left open by a desk that died long ago
    AddSignIn(Sample::kOperator, "desk4", 10);

    CDlgLoginHistory dialog;
    // Of the four rows one counts: desk2 is closed, desk3 is two days old and desk4 belongs to
    // another user.
    EXPECT_EQ(dialog.LoadCenterLoginCheck(1, "o'neil"), 1);
    Inspect(dialog, "sign-in-check");
    const auto& list = Child<ReportList>(dialog);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_THAT(RowTexts(list, 0), ElementsAre("o'neil", "사용자", "desk1", dialog.Records()[0].loginTime, "-", "-"));

    bool shown = false;
    OnNextDialog<CDlgLoginHistory>([&](CDlgLoginHistory&) { shown = true; });
    ShowOpenSignIns(nullptr, 1, Sample::kOperator);
    EXPECT_TRUE(shown);
    // Nothing open: the sign-in goes on without a window.
    ShowOpenSignIns(nullptr, 1, Sample::kTrainee);
}

TEST_F(SignInHistory, AFailedCheckSaysSoAndTheSignInGoesOn)
{
    BreakProcedure("bp_CenterLoginCheck");
    ShowOpenSignIns(nullptr, 1, Sample::kOperator);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("SQLSTATE:42501"), "인증요청 오류"));
}

TEST_F(SignInHistoryScreens, TheRunLogShowsHowLongEachSignInLasted)
{
    AddSignIn(Sample::kAdmin, "desk1", 200, 125);
    AddSignIn(Sample::kAdmin, "desk1", 20);
    AddSignIn(Sample::kOperator, "desk2", 100, 61);

    CDlgLoginHistory dialog;
    EXPECT_EQ(dialog.LoadRunLog(), 2);
    Inspect(dialog, "run-log");
    const auto& list = Child<ReportList>(dialog);
    EXPECT_THAT(RowTexts(list, 0), ElementsAre("admin", "관리자", "desk1", _, "-", "-"));
    EXPECT_THAT(RowTexts(list, 1), ElementsAre("admin", "관리자", "desk1", _, _, "2:05:00"));
    // The logout column must hold a time of its own and not repeat the login time.
    EXPECT_NE(RowTexts(list, 1)[4], RowTexts(list, 1)[3]);

    // An identifier that begins with "$" sees everyone's.
    theApp.m_strUserID = "$boss";
    EXPECT_EQ(dialog.LoadRunLog(), 3);
    // Newest start first: 20, 100 and 200 minutes ago. The 61 minutes read 1:01:00 and the 125
    // minutes 2:05:00.
    EXPECT_THAT(ColumnTexts(list, 5), ElementsAre("-", "1:01:00", "2:05:00"));
}

} // namespace
