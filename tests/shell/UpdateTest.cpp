/*
 * Checks how a new program version is noticed, fetched, verified and put in place. The swap tests
 * work on files in a temporary folder, the installer tests compare a SHA-256 before anything
 * starts, and the dialog test joins download and check against a local web server. Programs and
 * pages that would be opened are read back as recorded desktop requests. The last test compares
 * the program's version with the one in the database.
 */
#include "shell/startup/Update.h"

#include "platform/Clock.h"
#include "shell/Driver.h"
#include "shell/startup/WebAddresses.h"
#include "support/Office.h"
#include "support/Peers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

namespace {

// The file is closed when the local QFile is destroyed, so its bytes can be read as soon as this
// returns.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

TEST(WaitingUpdate, TakesTheProgramsPlaceInOneRenameAndStarts)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(kProgramFile);
    EXPECT_EQ(SwapUpdatedProgram(folder.path()), SwapResult::NothingWaiting);
    // The waiting file's name is matched with its case, so this file does not count as an update.
    WriteFile(folder.filePath("korvel.dat"), "other case");
    EXPECT_EQ(SwapUpdatedProgram(folder.path()), SwapResult::NothingWaiting);
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty());

    WriteFile(program, "old");
    WriteFile(folder.filePath(kWaitingUpdateFile), "new");
    EXPECT_EQ(SwapUpdatedProgram(folder.path()), SwapResult::Started);
    EXPECT_EQ(ReadFile(program), "new");
    EXPECT_FALSE(QFile::exists(folder.filePath(kWaitingUpdateFile)));
    // WriteFile sets no execute permission, so the swap itself has to provide it before the
    // program is started.
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_THAT(TakeDesktopRequests(), ElementsAre(Desktop::Request{Desktop::Request::Start, program}));
}

TEST(WaitingUpdate, ThatCannotTakeThePlaceLeavesTheOldProgramToRun)
{
    QTemporaryDir folder;
    // Makes the program's path a directory with something in it, which a rename cannot replace.
    // The waiting file must survive the failure.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QString(kProgramFile) + "/in-use"));
    WriteFile(folder.filePath(kWaitingUpdateFile), "new");
    EXPECT_EQ(SwapUpdatedProgram(folder.path()), SwapResult::Failed);
    EXPECT_TRUE(QFile::exists(folder.filePath(kWaitingUpdateFile)));
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty());
}

TEST(Installer, RunsOnlyWithTheHashThatTheDatabaseHolds)
{
    const QByteArray installer = "#!/bin/sh\necho installing\n";
    const QString sha256 = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    // The last value is the right hash less its final digit, so a matching beginning is not
    // enough. Further down the upper-case form is accepted, as the case of hex digits does not
    // matter.
    for (const QString& wrong : {QString(), QString(64, '0'), sha256.left(63)})
        EXPECT_FALSE(RunInstaller(installer, wrong, "KVL148")) << wrong.toStdString();
    EXPECT_THAT(TakeDesktopRequests(), IsEmpty());

    ASSERT_TRUE(RunInstaller(installer, sha256.toUpper(), "KVL148"));
    const auto requests = TakeDesktopRequests();
    ASSERT_EQ(requests.size(), 1u);
    const QFileInfo started(requests[0].target);
    EXPECT_EQ(started.fileName(), "KVL148");
    EXPECT_EQ(ReadFile(started.filePath()), installer);
    // Nobody else can put another file in its place.
    EXPECT_EQ(QFileInfo(started.path()).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);
}

TEST(UpdateDialog, FetchesTheVersionsInstallerAndRunsItWhenItsHashMatches)
{
    const QByteArray installer = "#!/bin/sh\necho 148\n";
    // Gives the same answer to every request, so the path is checked separately from the recorded
    // request. The version 148 becomes part of the file name there.
    StandInWebServer server([&](const WebRequest&) { return WebAnswer{.body = installer}; });
    kUpdateServer.Set(server.Address());
    kMakerWebSite.Set("https://maker.invalid/");

    CDlgUpdate good(148, QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex());
    ASSERT_TRUE(good.DownloadAndRun());
    EXPECT_EQ(server.TakeRequests().at(0).target, "/Apps/pc/ZUNOUpgrade_148.exe");
    const auto started = TakeDesktopRequests();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(ReadFile(started[0].target), installer);

    // The download works but the hash differs, so nothing is started: one box appears and the
    // maker's site is opened.
    CDlgUpdate tampered(148, QString(64, 'a'));
    EXPECT_FALSE(tampered.DownloadAndRun());
    const auto boxes = TakeWholeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "업그레이드");
    EXPECT_THAT(boxes[0].text, HasText("업데이트 파일을 찾을수 없습니다.\n"));
    EXPECT_THAT(TakeDesktopRequests(), ElementsAre(Desktop::Request{Desktop::Request::Open, "https://maker.invalid/"}));
}

using VersionCheck = DatabaseTest;

TEST_F(VersionCheck, SetsTheClockWhenEqualAndKeepsTheNewVersionWhenNot)
{
    CDriverApp app;
    ASSERT_TRUE(app.ConnectDB());
    // Puts the clock far off, so that landing within 60 seconds of the system time can only come
    // from the version check.
    Clock::Set(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    EXPECT_EQ(app.CheckVersion(), CDriverApp::VersionCheck::Equal);
    EXPECT_LT(std::abs(Clock::Now().secsTo(QDateTime::currentDateTime())), 60);

    Sql("UPDATE tbVersion SET Version = 148 WHERE Program = 'PELMARK'");
    EXPECT_EQ(app.CheckVersion(), CDriverApp::VersionCheck::Different);
    // The differing version is kept for the caller, and the check itself shows no box.
    EXPECT_EQ(app.m_nServerVersion, 148);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}
