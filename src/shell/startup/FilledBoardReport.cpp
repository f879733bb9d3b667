#include "shell/startup/FilledBoardReport.h"

#include "board/ViewMain.h"
#include "shell/CommandIds.h"
#include "shell/MainFrm.h"
#include "shell/signin/DlgLogIn.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace {

/// The most memory that the program has held, in KiB. Not getrusage's, which counts the process that started it too,
/// as it was before the program replaced it.
long PeakKibibytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}

} // namespace

bool ReportsFilledBoard()
{
    return qEnvironmentVariableIsSet("KORVEL_REPORT_FILLED_BOARD");
}

void SignInUnattended(CDlgLogIn& dialog)
{
    QTimer::singleShot(0, &dialog, &CDlgLogIn::accept);
}

void ReportFilledBoard(CMainFrame& frame)
{
    frame.ShowView(ViewId::Board);
    auto* board = dynamic_cast<CViewMain*>(frame.ActiveView());
    if (!board) {
        std::fputs("filled board: this user has no board\n", stdout);
        QCoreApplication::exit(1);
        return;
    }
    board->List().repaint();
    std::printf("filled board: %d rows, peak %ld KiB\n", board->List().RowCount(), PeakKibibytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
