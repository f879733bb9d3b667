/*
 * Checks the application object from its commands to its whole start-up. The command tests put a
 * router over the application's commands alone and set its fields by hand, with no sign-in. The
 * reconnect and start-up tests use a database and register the answers to dialogs and questions
 * before the call that opens them, because InitInstance and Reconnect ask while they run. Settings
 * outlive an application object, which lets a second one show what the first one saved.
 */
#include "shell/Driver.h"

#include "controls/dialogs/DlgPassword.h"
#include "shell/CommandIds.h"
#include "shell/MainFrm.h"
#include "shell/signin/DlgLogIn.h"
#include "support/Logs.h"
#include "support/Office.h"

TEST(ApplicationCommands, SoundTogglesAndIsKeptAtOnce)
{
    CDriverApp app;
    CommandRouter router({&app.Commands()});
    // Only 1 counts as on, so an odd stored value such as 5 switches to 1 and not to 0.
    const struct
    {
        int before, after;
    } cases[] = {{1, 0}, {0, 1}, {5, 1}};
    for (const auto& [before, after] : cases) {
        app.m_nSound = before;
        EXPECT_TRUE(router.Run(AppCommand::Sound));
        EXPECT_EQ(app.m_nSound, after) << before;
        // The setting is read straight after the command, with no exit in between, so it must be
        // written by the command itself.
        EXPECT_EQ(kSound.Get(), after) << before;
        EXPECT_EQ(router.IsChecked(AppCommand::Sound), after == 1);
    }
}

TEST(ApplicationCommands, TheReorderLogIsTheInGroupAdministratorsAndTheDailyStatementTheInGroupHeads)
{
    CDriverApp app;
    CommandRouter router({&app.Commands()});
    // The company heads its in-group when both numbers are equal. The cases keep company 4 and
    // switch the in-group between 4 and 3, and with 3 even an administrator is refused both
    // commands.
    app.m_nCompanyID = app.m_nInGroupID = 4;
    const struct
    {
        UserClass kind;
        int inGroupId;
        bool reorderLog;
        bool dailyStatement;
    } cases[] = {{UserClass::Administrator, 4, true, true},
                 {UserClass::Deputy, 4, false, true},
                 {UserClass::Staff, 4, false, true},
                 {UserClass::Administrator, 3, false, false},
                 {UserClass::Staff, 3, false, false}};
    for (const auto& [kind, inGroupId, reorderLog, dailyStatement] : cases) {
        app.m_nUserKind = kind;
        app.m_nInGroupID = inGroupId;
        EXPECT_EQ(router.IsAllowed(AppCommand::ReorderFeeLog), reorderLog) << static_cast<int>(kind) << inGroupId;
        EXPECT_EQ(router.IsAllowed(AppCommand::CallMoneyByDay), dailyStatement) << static_cast<int>(kind) << inGroupId;
    }
}

TEST(ApplicationCommands, TheRiderAppIsKeptByTheTopCompanysAdministrator)
{
    CDriverApp app;
    CommandRouter router({&app.Commands()});
    // A company that is its own head is the top one: head 1 allows the administrator, head 2 does
    // not.
    app.m_nCompanyID = 1;
    const struct
    {
        UserClass kind;
        int headCompanyId;
        bool allowed;
    } cases[] = {{UserClass::Administrator, 1, true},
                 {UserClass::Deputy, 1, false},
                 {UserClass::Staff, 1, false},
                 {UserClass::Administrator, 2, false}};
    for (const auto& [kind, headCompanyId, allowed] : cases) {
        app.m_nUserKind = kind;
        app.m_nHeadCompanyID = headCompanyId;
        EXPECT_EQ(router.IsAllowed(AppCommand::ShopItems), allowed);
        EXPECT_EQ(router.IsAllowed(AppCommand::RiderAppBanners), allowed);
    }
}

using Reconnect = DatabaseTest;

TEST_F(Reconnect, AsksAgainAfterEveryFailureUntilTheUserGivesUp)
{
    CDriverApp app;
    // Kept so that the second half can reconnect to the real server.
    const QVariant host = Profile::Read("Database", "Host");
    // PostgreSQL's client takes a host that begins with a slash as a socket directory, so this one
    // fails without any network.
    Profile::Write("Database", "Host", "/nonexistent");
    // The answers are used in order: yes leads to a second failed attempt and a second question,
    // and no ends the loop. Hence two boxes.
    AnswerNextQuestion(true);
    AnswerNextQuestion(false);
    app.Reconnect();
    EXPECT_THAT(TakeBoxes(), ElementsAre("접속에 실패 하였습니다.\n 재시도 하시겠습니까?",
                                         "접속에 실패 하였습니다.\n 재시도 하시겠습니까?"));

    Profile::Write("Database", "Host", host);
    // The same object must recover after the user gave up, and the query below shows that its
    // connection really works.
    app.Reconnect();
    EXPECT_THAT(TakeBoxes(), ElementsAre("접속 성공"));
    EXPECT_TRUE(static_cast<bool>(app.Query("SELECT 1")));
}

using StartUp = DatabaseTest;

TEST_F(StartUp, SignsInThroughItsWindowOpensTheDeskAndRemembersTheSignIn)
{
    {
        // The block ends this application before the second one starts, as two runs of the program
        // would.
        CDriverApp app;
        OnNextDialog<CDlgLogIn>([](CDlgLogIn& dialog) {
            Type(Child<TextField>(dialog, 0), Sample::kAdmin);
            Type(Child<TextField>(dialog, 1), Sample::Password());
            Click(dialog, "아이디/비밀번호 저장");
            Click(dialog, "로그인");
        });
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(app.MainFrame(), nullptr);
        EXPECT_TRUE(app.MainFrame()->isVisible());
        EXPECT_EQ(app.MainFrame()->windowTitle(), "주노 대리운전 - admin");
        EXPECT_EQ(kLastUserId.Get(), Sample::kAdmin);
        EXPECT_EQ(kSavesSignIn.Get(), 1);
        // The setting gives the password back readable, though the profile's text must not contain
        // it, as the next test checks.
        EXPECT_EQ(kSavedPassword.Get(), Sample::Password());
        app.MainFrame()->close();
        // The window may hide only after events have run, so the test waits before it calls
        // ExitInstance.
        ASSERT_TRUE(WaitUntil([&] { return app.MainFrame()->isHidden(); }));
        app.ExitInstance();
    }
    CDriverApp app;
    // The second start must offer the saved id and password. These checks run inside the handler,
    // while InitInstance has the window open.
    OnNextDialog<CDlgLogIn>([](CDlgLogIn& dialog) {
        EXPECT_EQ(dialog.UserId(), Sample::kAdmin);
        EXPECT_EQ(dialog.Password(), Sample::Password());
        Click(dialog, "종료");
    });
    // Leaving the sign-in window ends the start-up before a main window is made.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.MainFrame(), nullptr);
    // The first run's record must have been closed on its way out, and the second run opened none.
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogin WHERE LogoutTime IS NULL"), 0);
}

TEST_F(StartUp, ASavedSignInLeavesItsPasswordInNeitherTheProfileNorALog)
{
    // Capturing begins before the application exists, so that its start-up is covered too.
    const LogCapture logs(*this);
    {
        CDriverApp app;
        OnNextDialog<CDlgLogIn>([](CDlgLogIn& dialog) {
            Type(Child<TextField>(dialog, 0), Sample::kAdmin);
            Type(Child<TextField>(dialog, 1), Sample::Password());
            Click(dialog, "아이디/비밀번호 저장");
            Click(dialog, "로그인");
        });
        ASSERT_TRUE(app.InitInstance());
        app.MainFrame()->close();
        ASSERT_TRUE(WaitUntil([&] { return app.MainFrame()->isHidden(); }));
        app.ExitInstance();
    }
    // Finding the id first shows that the sign-in was saved; without it the missing password would
    // prove nothing.
    EXPECT_THAT(ProfileText(), HasText("UserID=admin"));
    EXPECT_THAT(ProfileText(), testing::Not(HasText(Sample::Password())));
    // Likewise the procedure's name must be in the log, so the sign-in call was logged and only
    // its password left out.
    EXPECT_THAT(logs.Text(), testing::AllOf(HasText("bp_LoginAuthLevel2"), testing::Not(HasText(Sample::Password()))));
}

TEST_F(StartUp, AsksForTheDatabasePasswordWhenTheServerWantsIt)
{
    // A blank, a percent sign, a quote, a backslash and a Korean letter would each expose a step
    // that formats or quotes the password wrongly.
    const QString password = "net-desk %'\\ 한";
    UseGuardedRole("guarded_desk", password);
    const auto answer = [](const QString& typed) {
        // The text is captured by copy, because the handler runs after this lambda has returned.
        OnNextDialog<CDlgPassword>([typed](CDlgPassword& dialog) {
            Type(Child<TextField>(dialog, 0), typed);
            Click(dialog, "확인");
        });
    };
    {
        // A wrong password is asked again; the right one is kept for the desk's other connections.
        CDriverApp app;
        // Two answers are queued: the first, with an extra x, is refused, and the second is right.
        answer(password + "x");
        answer(password);
        // Reaching the sign-in window shows that the connection was made, so the test leaves
        // there.
        OnNextDialog<CDlgLogIn>([](CDlgLogIn& dialog) { Click(dialog, "종료"); });
        EXPECT_FALSE(app.InitInstance());
        EXPECT_THAT(TakeBoxes(), IsEmpty());
        EXPECT_EQ(kDatabasePassword.Get(), password);
    }
    {
        // Turning the question down ends the start-up with the usual message.
        kDatabasePassword.Set({});
        CDriverApp app;
        // Nothing is typed and the question is cancelled, which must end in one message and not in
        // another question.
        OnNextDialog<CDlgPassword>([](CDlgPassword& dialog) { Click(dialog, "취소"); });
        EXPECT_FALSE(app.InitInstance());
        EXPECT_THAT(TakeBoxes(), ElementsAre("서버에 접속할수 없습니다."));
    }
}

TEST_F(StartUp, EndsWithItsMessageWhenTheServerCannotBeReached)
{
    // No password question is prepared here: an unreachable server must lead straight to the
    // message.
    Profile::Write("Database", "Host", "/nonexistent");
    CDriverApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_THAT(TakeBoxes(), ElementsAre("서버에 접속할수 없습니다."));
}
