// Lumaris, the rider map viewer: one company's working riders on the map. Korvel starts it with the company's id and
// the signed-in user's number; without them it ends at once. It acts for the desk's session, whose token Korvel
// writes on its standard input.
#include "core/App.h"
#include "kit/Boxes.h"
#include "platform/odbc/Connection.h"
#include "viewer/RiderMapWindow.h"

#include <QApplication>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Read only from a pipe: a terminal would wait for someone to type.
QString SessionOnInput()
{
    struct stat input = {};
    QFile file;
    if (fstat(STDIN_FILENO, &input) != 0 || !S_ISFIFO(input.st_mode) || !file.open(stdin, QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine(256)).trimmed();
}

} // namespace

int main(int argc, char* argv[])
{
    BrowserView::PrepareEngine();
    QApplication application(argc, argv);
    const auto numbers = ParseViewerArguments(QCoreApplication::arguments());
    if (!numbers)
        return 0;
    SetApplicationTitle("기사 관제");

    // Its own connection, bound to the desk's session; the user must be one of that company's.
    odbc::SetDeskSession(SessionOnInput());
    AppBase app;
    if (!app.ConnectDB() || !app.LoadUserInfo(numbers->userNo) || app.m_nCompanyID != numbers->companyId)
        return 1;

    RiderMapWindow window(numbers->companyId);
    window.show();
    return QApplication::exec();
}
