#pragma once

#include <QString>

#include <vector>

/// Reads back, with an independent reader, the one workbook opened since the last `TakeDesktopRequests`.
/// One text for each row, its cells joined by "|": texts in single quotes, numbers and True bare, empty cells empty;
/// "@" before a cell in the text format.
std::vector<QString> TakeExportedRows();
