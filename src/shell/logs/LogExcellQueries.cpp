/*
 * Reads one day's export log of a company and centre through a stored procedure, giving one
 * ExcelExport per row.
 */
#include "shell/logs/LogExcellQueries.h"

#include "core/App.h"

std::vector<ExcelExport> LoadExcelExports(int companyId, int centreId, QDate day)
{
    return theApp.Query("{ call bp_SelectLogExcell (?,?,?)}", companyId, centreId, day)
        .Rows(&ExcelExport::time, &ExcelExport::title, &ExcelExport::rowCount, &ExcelExport::userId,
              &ExcelExport::pcName, &ExcelExport::pcSerial, &ExcelExport::companyId);
}
