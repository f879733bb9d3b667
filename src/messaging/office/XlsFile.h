#pragma once

#include "messaging/office/Workbook.h"

/// What the sheets of an .xls file declare of their size, which the library allocates by before it reads a cell.
struct DeclaredSheets
{
    quint32 rows = 0; ///< of the sheet that declares the most cells
    quint32 columns = 0;
    quint64 cells = 0; ///< of every sheet together, counted no further than past the limit
};

/// The sizes the sheets of an .xls file declare, read from its compound document; nothing when the file is damaged:
/// its workbook stream cannot be found, does not begin as a workbook of a version the library reads, or a record
/// runs past it or is too short for what it holds.
std::optional<DeclaredSheets> DeclaredXlsSheets(const QByteArray& file);

/// Reads an .xls file as ReadWorkbook does, refusing before the library sees it one that is damaged or declares a
/// sheet past the limits.
std::optional<WorksheetColumns> ReadXlsFile(const QString& path, QString& error);
