/*
 * Prepares the environment, the Qt application and the operator, then runs the tests.
 */
#include "kit/BrowserView.h"
#include "kit/Theme.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "support/Operator.h"

#include <QApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Listing the tests needs no screen, so it ends before any of the set-up.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Tests leave the developer's screen and keychain alone.
    const QString offscreen = "offscreen:configfile=" KORVEL_TEST_SCREEN;
    // Qt picks its platform when the application is constructed, so this must come before.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KORVEL_TEST_PLATFORM", offscreen).toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    Clock::UseBusinessTimeZone();
    Paths::PrepareRuntimeFolder();
    BrowserView::PrepareEngine();
    const QApplication application(argc, argv);
    Theme::Apply();
    InstallOperator();
    return RUN_ALL_TESTS();
}
