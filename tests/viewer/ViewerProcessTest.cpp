#include "core/ViewerSession.h"
#include "core/database/Database.h"
#include "platform/Profile.h"
#include "support/Office.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

using ViewerProcess = DatabaseTest;

// The viewer works only for a desk's open session, which it reads on its standard input with the database password,
// as the desk hands them: without a session it ends at once; with the desk's, on a server that wants the password,
// it stays and shows its window, and neither its command line nor its environment holds the password.
TEST_F(ViewerProcess, RunsOnlyForTheDesksSessionWithWhatItWasHanded)
{
    const QString password = "viewer-process %'\\ 한";
    UseGuardedRole("guarded_viewer", password);

    const auto start = [&](const QByteArray& handed) {
        auto viewer = std::make_unique<QProcess>();
        viewer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Company 1 and its administrator, user 1.
        viewer->start(QCoreApplication::applicationDirPath() + "/Lumaris", {"1", "1"});
        EXPECT_TRUE(viewer->waitForStarted(10'000));
        viewer->write(handed);
        viewer->closeWriteChannel();
        return viewer;
    };

    {
        const auto viewer = start(kDatabasePassword.HandedLine(password));
        EXPECT_TRUE(viewer->waitForFinished(30'000)) << "still running without a session";
    }

    const auto viewer =
        start(kViewerSession.HandedLine(SessionOf(Sample::kAdmin)) + kDatabasePassword.HandedLine(password));
    EXPECT_FALSE(viewer->waitForFinished(5'000)) << "ended with " << viewer->exitCode();
    for (const QString& shown : {"cmdline", "environ"}) {
        QFile file(QString("/proc/%1/%2").arg(viewer->processId()).arg(shown));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << "the password is in its " << shown.toStdString();
    }
    viewer->kill();
    viewer->waitForFinished(10'000);
}
