#pragma once

#include <QString>

#include <optional>
#include <vector>

/// One cell as a workbook stores it: a text, a number, or nothing.
struct WorkbookCell
{
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;

    bool operator==(const WorkbookCell&) const = default;
};

/// The first worksheet of a workbook, read in the program: the cells of columns A and B of every row below the
/// first (which holds the titles), up to the last row that holds anything.
struct WorksheetColumns
{
    std::vector<std::pair<WorkbookCell, WorkbookCell>> rows;
    /// The sheet uses more than column A.
    bool hasSecondColumn = false;
};

/// Reads an .xlsx or an .xls file, told apart by its first bytes; what went wrong in `error` when nothing came.
std::optional<WorksheetColumns> ReadWorkbook(const QString& path, QString& error);
