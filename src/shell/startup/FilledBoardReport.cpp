#include "shell/startup/FilledBoardReport.h"

#include "board/ViewMain.h"
#include "shell/CommandIds.h"
#include "shell/MainFrm.h"
#include "shell/signin/DlgLogIn.h"

#include <QCoreApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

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
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("filled board: %d rows, peak %ld KiB\n", board->List().RowCount(), usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
