#pragma once

#include "controls/excel/ExcelExport.h"

/// Asks for the sign-in password again; true when it was typed. A wrong one is refused with a box.
[[nodiscard]] bool ConfirmPassword();

/// What stands before every export: the user's right, his password again, and a row in the export log.
///
///     if (PassExportGate(m_list.RowCount(), "직원관리"))
///         ExportReportToExcel(m_list, TextColumns::AllBut({0}));
[[nodiscard]] bool PassExportGate(int rowCount, const QString& title, int extra = 0);
