// Lumaris, the rider map viewer: one company's working riders on the map. Korvel starts it with the company's id and
// the signed-in user's number, and hands it the desk's session and database password on its standard input; without
// the numbers or the session it ends at once, and one that cannot open says why.
#include "core/App.h"
#include "core/ViewerSession.h"
#include "kit/Boxes.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "viewer/ViewerStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Paths::PrepareRuntimeFolder();
    BrowserView::PrepareEngine();
    QApplication application(argc, argv);
    TakeHandedSecrets(Desktop::ReadHandedInput());
    const auto numbers = ParseViewerArguments(QCoreApplication::arguments());
    if (!numbers)
        return 0;
    SetApplicationTitle("기사 관제");

    const QString session = kViewerSession.Get();
    if (session.isEmpty())
        return 0;
    odbc::SetDeskSession(session);
    AppBase app;
    const auto window = OpenViewer(app, *numbers);
    if (!window)
        return 1;
    window->show();
    return QApplication::exec();
}
