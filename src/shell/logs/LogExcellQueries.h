/*
 * Describes one logged export and declares the query for a day's entries.
 */
#pragma once

#include <QDate>
#include <QString>

#include <vector>

struct ExcelExport
{
    QString time;
    QString title;
    int rowCount = 0;
    QString userId;
    QString pcName;
    /* Tells whether the export was made on this PC. */
    QString pcSerial;
    int companyId = 0;
};

std::vector<ExcelExport> LoadExcelExports(int companyId, int centreId, QDate day);
