#include "shell/Driver.h"

#include "shell/CommandIds.h"
#include "support/Office.h"

TEST(ApplicationCommands, SoundTogglesAndIsKeptAtOnce)
{
    CDriverApp app;
    CommandRouter router({&app.Commands()});
    const struct
    {
        int before, after;
    } cases[] = {{1, 0}, {0, 1}, {5, 1}};
    for (const auto& [before, after] : cases) {
        app.m_nSound = before;
        EXPECT_TRUE(router.Run(AppCommand::Sound));
        EXPECT_EQ(app.m_nSound, after) << before;
        EXPECT_EQ(kSound.Get(), after) << before;
        EXPECT_EQ(router.IsChecked(AppCommand::Sound), after == 1);
    }
}

TEST(ApplicationCommands, CallMoneyLogsAreForTheInGroupsAdministrator)
{
    CDriverApp app;
    CommandRouter router({&app.Commands()});
    app.m_nCompanyID = app.m_nInGroupID = 4;
    const struct
    {
        UserClass kind;
        int inGroupId;
        bool allowed;
    } cases[] = {{UserClass::Administrator, 4, true},
                 {UserClass::Deputy, 4, false},
                 {UserClass::Staff, 4, false},
                 {UserClass::Administrator, 3, false}};
    for (const auto& [kind, inGroupId, allowed] : cases) {
        app.m_nUserKind = kind;
        app.m_nInGroupID = inGroupId;
        EXPECT_EQ(router.IsAllowed(AppCommand::CallMoneyByDay), allowed);
        EXPECT_EQ(router.IsAllowed(AppCommand::ReorderFeeLog), allowed);
    }
}

using Reconnect = DatabaseTest;

TEST_F(Reconnect, AsksAgainAfterEveryFailureUntilTheUserGivesUp)
{
    CDriverApp app;
    const QVariant host = Profile::Read("Database", "Host");
    Profile::Write("Database", "Host", "/nonexistent");
    AnswerNextQuestion(true);
    AnswerNextQuestion(false);
    app.Reconnect();
    EXPECT_THAT(TakeBoxes(), ElementsAre("접속에 실패 하였습니다.\n 재시도 하시겠습니까?",
                                         "접속에 실패 하였습니다.\n 재시도 하시겠습니까?"));

    Profile::Write("Database", "Host", host);
    app.Reconnect();
    EXPECT_THAT(TakeBoxes(), ElementsAre("접속 성공"));
    EXPECT_TRUE(static_cast<bool>(app.Query("SELECT 1")));
}
