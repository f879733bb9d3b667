#include "support/Office.h"

#include <QCoreApplication>
#include <QProcess>

using ViewerProcess = DatabaseTest;

// The viewer works only for a desk's open session, which it takes from its environment: without one, or with one
// that no longer opens, it ends at once; with the desk's, it stays and shows its window.
TEST_F(ViewerProcess, RunsOnlyForTheDesksSession)
{
    const auto start = [&](const QString& session) {
        auto viewer = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!session.isEmpty())
            environment.insert("KORVEL_VIEWER_SESSION", session);
        viewer->setProcessEnvironment(environment);
        viewer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Company 1 and its administrator, user 1.
        viewer->start(QCoreApplication::applicationDirPath() + "/Lumaris", {"1", "1"});
        EXPECT_TRUE(viewer->waitForStarted(10'000));
        return viewer;
    };

    for (const QString& session : {QString(), QString("no-such-session")}) {
        const auto viewer = start(session);
        EXPECT_TRUE(viewer->waitForFinished(30'000))
            << "still running for the session '" << session.toStdString() << "'";
    }

    const auto viewer = start(SessionOf(Sample::kAdmin));
    EXPECT_FALSE(viewer->waitForFinished(5'000)) << "ended with " << viewer->exitCode();
    viewer->kill();
    viewer->waitForFinished(10'000);
}
