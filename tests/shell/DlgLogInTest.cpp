/*
 * Signs in through the real window against the test database and checks both what the operator is
 * told and what the application and the database hold afterwards. Most tests go through Try, which
 * types an id and a password into a new window and reports whether it closed signed in. Refusals
 * must leave the window open, the application signed out and, where counted, no new sign-in
 * record. The last test needs no database and checks how return values become answers.
 */
#include "shell/signin/DlgLogIn.h"

#include "shell/Driver.h"
#include "shell/signin/SignInQueries.h"
#include "support/Office.h"
#include "support/Screens.h"

namespace {

// Gives each test a connected application, since the sign-in window asks the database through it.
class SignIn : public DatabaseTest
{
protected:
    // EXPECT is used because googletest's ASSERT macros return from the function and cannot stand
    // in a constructor.
    SignIn() { EXPECT_TRUE(m_app.ConnectDB()); }

    /// Types into a fresh sign-in window and presses Enter; true when it closed signed in.
    bool Try(const QString& userId, const QString& password)
    {
        CDlgLogIn dialog({}, false, {});
        ShowActive(dialog);
        Type(Child<TextField>(dialog, 0), userId);
        Type(Child<TextField>(dialog, 1), password);
        Press(Qt::Key_Return);
        // The id is copied while the dialog still exists, for tests that check whether a refusal
        // kept or cleared it.
        m_userIdLeft = dialog.UserId();
        return dialog.result() == QDialog::Accepted && dialog.isHidden();
    }

    CDriverApp m_app;
    QString m_userIdLeft;
};

using SignInScreens = SignIn;

} // namespace

TEST_F(SignInScreens, AdministratorSignsInAndOpensARecordOfIt)
{
    // The id and password are handed in, so a click on the button is enough to sign in.
    CDlgLogIn dialog(Sample::kAdmin, true, Sample::Password());
    Inspect(dialog, "sign-in");
    ShowActive(dialog);
    Click(dialog, "로그인");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    EXPECT_TRUE(theApp.m_bSignedIn);
    EXPECT_EQ(theApp.m_nCompanyID, 1);
    EXPECT_TRUE(theApp.IsCompanyAdmin());
    ASSERT_GT(theApp.m_nSessionNo, 0u);
    // The row is joined into one text: the user, kind 1 for an administrator, and true while no
    // logout time is set.
    EXPECT_EQ(Text("SELECT UserID || ' ' || LoginKind || ' ' || (LogoutTime IS NULL) FROM tbLogin WHERE LoginNo = ?",
                   static_cast<int>(theApp.m_nSessionNo)),
              "admin 1 true");
    // The desk's connection is bound to the session that the sign-in opened, and so is the next it opens.
    EXPECT_EQ(theApp.Query("SELECT UserID FROM bp_WhoCalls()").Value<QString>(), Sample::kAdmin);
    EXPECT_EQ(Number("SELECT count(*) FROM tbSession WHERE LoginNo = ?", static_cast<int>(theApp.m_nSessionNo)), 1);
    // Connecting again replaces the connection, and the new one must be tied to the same sign-in
    // without the password being typed again.
    ASSERT_TRUE(theApp.ConnectDB());
    EXPECT_EQ(theApp.Query("SELECT UserID FROM bp_WhoCalls()").Value<QString>(), Sample::kAdmin);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(SignIn, FiveWrongPasswordsLockTheLoginForTenMinutesAndSaySo)
{
    // The fifth failure still shows the ordinary message; the lock is first announced on the sixth
    // try.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        EXPECT_FALSE(Try(Sample::kAdmin, "wrong"));
        EXPECT_THAT(TakeBoxes(),
                    ElementsAre("사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오."));
    }
    // The right password is used here, to show that the lock comes before the password.
    EXPECT_FALSE(Try(Sample::kAdmin, Sample::Password()));
    EXPECT_THAT(TakeBoxes(), ElementsAre(kLockedText));
    EXPECT_FALSE(theApp.m_bSignedIn);

    // Moving the end of the lock one second into the past stands in for the ten minutes' wait.
    Sql("UPDATE tbSignInGuard SET LockedUntil = localtimestamp - interval '1 second'");
    EXPECT_TRUE(Try(Sample::kAdmin, Sample::Password()));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(SignIn, StaffSignInIsRecordedAsStaffWithHisOwnRights)
{
    // Blanks around the id and the password must be trimmed, or this sign-in would fail.
    ASSERT_TRUE(Try(" " + Sample::kTrainee + " ", " " + Sample::Password() + " "));
    EXPECT_EQ(theApp.m_strUserID, Sample::kTrainee);
    EXPECT_FALSE(theApp.IsCompanyAdmin());
    EXPECT_FALSE(theApp.MayExportExcel());
    EXPECT_EQ(Number("SELECT LoginKind FROM tbLogin WHERE LoginNo = ?", static_cast<int>(theApp.m_nSessionNo)), 2);
}

TEST_F(SignIn, RefusesWhatTheDatabaseRefusesAndStaysOpen)
{
    // Counted beforehand, so that the end of the test can show that no refusal opened a record.
    const int records = Number("SELECT count(*) FROM tbLogin");
    // The operator loses his authorisation and the manager is retired, which makes two refusals
    // that a correct password cannot get past.
    Sql("DELETE FROM tbAuthNew WHERE UserID = ?", Sample::kOperator);
    Sql("UPDATE tbUser SET Retired = 1 WHERE UserID = ?", Sample::kManager);
    // Wrong password, wrong letter case, unknown id and retired user all get the same words; only
    // the missing authorisation has its own. The administrator fails just twice, below the five
    // failures that lock a login.
    const struct
    {
        QString userId;
        QString password;
        QString box;
    } cases[] = {
        {Sample::kAdmin, "wrong", "사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오."},
        {Sample::kAdmin, Sample::Password().toUpper(),
         "사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오."},
        {"nobody", Sample::Password(), "사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오."},
        {Sample::kManager, Sample::Password(),
         "사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오."},
        {Sample::kOperator, Sample::Password(), "인증되지 않은 사용자입니다. 먼저 인증 요청을 하십시오."},
    };
    for (const auto& [userId, password, box] : cases) {
        EXPECT_FALSE(Try(userId, password)) << userId.toStdString();
        EXPECT_THAT(TakeBoxes(), ElementsAre(box)) << userId.toStdString();
    }
    EXPECT_FALSE(theApp.m_bSignedIn);
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogin"), records);
}

TEST_F(SignIn, ChecksWhatWasTypedBeforeAskingTheDatabase)
{
    const QString twenty(20, 'a');
    // An id that is empty or too long is cleared from its field, while a refused password leaves
    // the id standing. Twenty letters pass and twenty-one do not.
    const struct
    {
        QString userId;
        QString password;
        QString box;
        QString userIdLeft;
    } cases[] = {
        {"  ", "x", "아이디를 입력해 주세요.", ""},
        {twenty + "a", "x", "아이디는 최대 20자까지 입력할 수 있습니다.", ""},
        {"admin", " ", "비밀번호를 입력해 주세요.", "admin"},
        {"admin", twenty + "a", "비밀번호는 최대 20자까지 입력할 수 있습니다.", "admin"},
        // Twenty letters are allowed, and go to the database.
        {twenty, "x", "사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오.", twenty},
    };
    for (const auto& [userId, password, box, userIdLeft] : cases) {
        EXPECT_FALSE(Try(userId, password)) << userId.toStdString();
        EXPECT_THAT(TakeBoxes(), ElementsAre(box)) << userId.toStdString();
        EXPECT_EQ(m_userIdLeft, userIdLeft);
    }
}

TEST_F(SignIn, AFailedUserReadNeverLeavesTheDeskSignedIn)
{
    // With this procedure broken the right password is not enough, and the sign-in must fail as a
    // whole.
    BreakProcedure("bp_LoginAuthUserInfo");
    EXPECT_FALSE(Try(Sample::kAdmin, Sample::Password()));
    // Contains allows other boxes beside this one.
    EXPECT_THAT(TakeBoxes(),
                testing::Contains("사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오."));
    EXPECT_FALSE(theApp.m_bSignedIn);
    EXPECT_FALSE(theApp.IsCompanyAdmin());
    // No company may remain set from the half-finished sign-in, as rights depend on it.
    EXPECT_EQ(theApp.m_nCompanyID, 0);
}

TEST(SignInAnswers, TellTheUserNumberFromEachRefusal)
{
    // A positive value is the user's number and means success; 0, -1 and -2 each have their own
    // refusal. Other negative values, such as -3 and -100, must come out as Unexpected and not as
    // one of the known refusals.
    const struct
    {
        int returnValue;
        SignInAnswer answer;
    } cases[] = {{7, SignInAnswer::SignedIn}, {0, SignInAnswer::UnknownUser}, {-1, SignInAnswer::UnauthorisedPc},
                 {-2, SignInAnswer::Locked},  {-3, SignInAnswer::Unexpected}, {-100, SignInAnswer::Unexpected}};
    for (const auto& [returnValue, answer] : cases)
        EXPECT_EQ(AnswerOf(returnValue), answer) << returnValue;
}
