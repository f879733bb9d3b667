#pragma once

#include "messaging/office/Workbook.h"

/// The rows and columns that the first sheet of an .xls file declares (none when it declares nothing), read from its
/// compound document; nothing when the file is damaged: its workbook stream cannot be found, or a record runs past it.
std::optional<std::pair<quint32, quint32>> DeclaredXlsDimensions(const QByteArray& file);

/// Reads an .xls file as ReadWorkbook does, refusing before the library sees it one that is damaged or declares a
/// sheet past the limits.
std::optional<WorksheetColumns> ReadXlsFile(const QString& path, QString& error);
