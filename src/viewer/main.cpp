// Lumaris, the rider map viewer: one company's working riders on the map. Korvel starts it with the company's id and
// the signed-in user's number, and its session in the environment; without them it ends at once.
#include "core/App.h"
#include "core/ViewerSession.h"
#include "kit/Boxes.h"
#include "platform/Paths.h"
#include "viewer/RiderMapWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Paths::PrepareRuntimeFolder();
    BrowserView::PrepareEngine();
    QApplication application(argc, argv);
    const auto numbers = ParseViewerArguments(QCoreApplication::arguments());
    if (!numbers)
        return 0;
    SetApplicationTitle("기사 관제");

    // Its own connection, bound to the desk's session; the user must be one of that company's.
    const QString session = kViewerSession.Get();
    if (session.isEmpty())
        return 0;
    odbc::SetDeskSession(session);
    AppBase app;
    if (!app.ConnectDB() || !app.LoadUserInfo(numbers->userNo) || app.m_nCompanyID != numbers->companyId)
        return 1;

    RiderMapWindow window(numbers->companyId);
    window.show();
    return QApplication::exec();
}
