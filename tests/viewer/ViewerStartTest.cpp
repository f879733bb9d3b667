#include "viewer/ViewerStart.h"

#include "core/App.h"
#include "platform/Profile.h"
#include "support/Office.h"

using ViewerStart = DatabaseTest;

// The viewer signs in to a server that wants a password with the one the desk handed it, acts for the desk's session
// only, and tells why it cannot open rather than ending without a word.
TEST_F(ViewerStart, OpensWithWhatTheDeskHandedAndSaysWhyItCannot)
{
    const QString password = "viewer %'\\ 한";
    UseGuardedRole("guarded_viewer", password);
    const ViewerArguments companyOne{.companyId = 1, .userNo = 1};
    const auto open = [&](const QString& session, const ViewerArguments& numbers) {
        odbc::SetDeskSession(session);
        AppBase app;
        const bool opened = OpenViewer(app, numbers) != nullptr;
        odbc::SetDeskSession({});
        return opened;
    };

    EXPECT_FALSE(open(SessionOf(Sample::kAdmin), companyOne));
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].startsWith("서버에 접속할수 없습니다.\n")) << boxes[0].toStdString();

    TakeHandedSecrets(kDatabasePassword.HandedLine(password));
    EXPECT_FALSE(open("no-such-session", companyOne));
    EXPECT_THAT(TakeBoxes(), ElementsAre(kSessionEndedText));
    EXPECT_FALSE(open(SessionOf(Sample::kAdmin), {.companyId = 2, .userNo = 1})) << "another company's user";
    EXPECT_THAT(TakeBoxes(), ElementsAre(kNotAllowedText));
    EXPECT_TRUE(open(SessionOf(Sample::kAdmin), companyOne));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    TakeHandedSecrets("DATABASE_PASSWORD=\n");
}
