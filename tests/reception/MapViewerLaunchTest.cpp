/*
 * Checks which program is started as the map viewer, what it is handed, and what the operator is
 * told when it can't be fetched or started. Start requests are recorded, and each test compares
 * the recorded requests and message boxes with what it expects. The server for fetching the viewer
 * is set to a closed port throughout, so an attempt to fetch fails and shows up as a box.
 */
#include "reception/maps/MapViewerLaunch.h"

#include "core/database/Database.h"
#include "platform/Format.h"
#include "platform/odbc/Connection.h"
#include "support/Operator.h"
#include "support/Peers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The session and the database password go on the viewer's standard input, never on its command line or in its
// environment, which stay readable while it runs.
TEST(MapViewerLaunch, StartsTheInstalledViewerAtOnceWithTheCompanyTheUserTheSessionAndThePassword)
{
    // Session and password are process-wide settings that the launch reads, so they are set before
    // it and emptied right after. The request expected in a later test names no input text, and
    // leftovers from here would show there.
    odbc::SetDeskSession("the-desks-token");
    kDatabasePassword.Set("typed at the desk");
    kViewerFtpHost.Set(Format("127.0.0.1:%d", ClosedPort()));
    LaunchMapViewer(4, 12);
    odbc::SetDeskSession({});
    kDatabasePassword.Set({});
    const QString installed = ProgramFolder() + "/Lumaris";
    ASSERT_TRUE(QFileInfo(installed).isExecutable()) << "built beside the tests";
    // The input has one name and value per line. Blanks in the password arrive as %20, so the
    // viewer has to decode the value.
    EXPECT_THAT(
        TakeDesktopRequests(),
        ElementsAre(Desktop::Request{Desktop::Request::Start,
                                     installed,
                                     {"4", "12"},
                                     {},
                                     "VIEWER_SESSION=the-desks-token\nDATABASE_PASSWORD=typed%20at%20the%20desk\n"}));
}

TEST(MapViewerLaunch, AViewerThatCannotStartSaysSo)
{
    kViewerFtpHost.Set(Format("127.0.0.1:%d", ClosedPort()));
    FailNextDesktopRequest();
    LaunchMapViewer(4, 12);
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("[기사 관제] 프로그램을 실행할 수 없습니다.\n" + ProgramFolder() + "/Lumaris"));
    // The failed start is recorded too, so a count of one means that it was not tried again.
    EXPECT_EQ(TakeDesktopRequests().size(), 1u);
}

TEST(MapViewerLaunch, StartsAFetchedViewerWithoutFetchingItAgain)
{
    const QTemporaryDir noneInstalled;
    const QString program = MapViewerProgram(noneInstalled.path());
    ASSERT_FALSE(QFileInfo::exists(program));
    // An empty file is enough to play the viewer, because the start is recorded rather than
    // carried out.
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    kViewerFtpHost.Set(Format("127.0.0.1:%d", ClosedPort()));
    LaunchMapViewer(4, 12, noneInstalled.path());
    EXPECT_THAT(TakeDesktopRequests(), ElementsAre(Desktop::Request{Desktop::Request::Start, program, {"4", "12"}}));
    // A fetch from the closed port would have failed with a box, so having none shows that the
    // file already there was used.
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "no fetch";
}

TEST(MapViewerLaunch, AnUnreachableServerIsToldOnceAndNothingStarts)
{
    const QTemporaryDir noneInstalled;
    kViewerFtpHost.Set(Format("127.0.0.1:%d", ClosedPort()));
    LaunchMapViewer(4, 12, noneInstalled.path());
    const auto boxes = TakeWholeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, Box::Icon::Warning);
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty());
    // Nothing may be left under this name after a failed fetch: the next launch would take it for
    // a fetched viewer and start it.
    EXPECT_FALSE(QFileInfo::exists(MapViewerProgram(noneInstalled.path())));
}

TEST(MapViewerLaunch, RunsOnlyWhatHasTheConfiguredSha256)
{
    const QString abc = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    EXPECT_TRUE(HasSha256("abc", abc));
    // Hexadecimal digits match in either case, so the digest may be configured in capitals or
    // small letters.
    EXPECT_TRUE(HasSha256("abc", abc.toLower()));
    EXPECT_FALSE(HasSha256("abd", abc));
    EXPECT_FALSE(HasSha256("", ""));
    EXPECT_FALSE(HasSha256("abc", "")) << "nothing configured, nothing run";
}
