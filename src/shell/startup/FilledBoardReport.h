#pragma once

class CDlgLogIn;
class CMainFrame;

/// A way to measure how long the desk takes to open. With the environment variable KORVEL_REPORT_FILLED_BOARD set,
/// the saved sign-in is used at once, and as soon as the board holds and has painted the orders of the start-up load
/// the program prints one line, "filled board: <rows> rows, peak <KiB> KiB", and quits. An office never sets it.
bool ReportsFilledBoard();

/// Presses 로그인 in the sign-in window as soon as it opens.
void SignInUnattended(CDlgLogIn& dialog);

/// Shows the board, prints the line once it has painted, and quits.
void ReportFilledBoard(CMainFrame& frame);
