/*
 * Checks the right before asking for the password, so a user without it sees no password dialog.
 */
#include "controls/excel/ExportGate.h"

#include "controls/dialogs/DlgPassword.h"
#include "core/App.h"

bool ConfirmPassword()
{
    CDlgPassword dialog;
    if (!dialog.Run())
        return false;
    if (dialog.GetPassword() == theApp.GetLoginPassword())
        return true;
    ShowError("사용할 권한이 없습니다. 관리자에게 문의하십시오.", "오류");
    return false;
}

bool PassExportGate(int rowCount, const QString& title, int extra)
{
    if (!theApp.MayExportExcel()) {
        theApp.ShowNoPermission();
        return false;
    }
    if (!ConfirmPassword())
        return false;
    // Logged before the export runs, so the row stands even if writing the workbook then fails.
    theApp.SaveExcelLog(rowCount, title, extra);
    NameNextExport(title);
    return true;
}
