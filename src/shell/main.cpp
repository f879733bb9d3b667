/*
 * Prepares the process, starts the driver, runs Qt's event loop and returns its exit code.
 */
#include "shell/Driver.h"

#include "kit/BrowserView.h"
#include "kit/Theme.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Clock::UseBusinessTimeZone();
    Paths::PrepareRuntimeFolder();
    BrowserView::PrepareEngine();
    QApplication application(argc, argv);
    Theme::Apply();
    CDriverApp driver;
    // A start that fails still exits with 0, without ExitInstance.
    if (!driver.InitInstance())
        return 0;
    const int exitCode = QApplication::exec();
    driver.ExitInstance();
    return exitCode;
}
