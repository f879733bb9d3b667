#pragma once

#include <QByteArray>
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

/// What the reader takes, far beyond any list an office sends to and far below what would stall the desk: a file past
/// them is refused whole, whatever its row numbers claim, so the work follows the cells the file holds.
inline constexpr int kMostWorkbookRows = 100'000;                     ///< rows of the list, below the titles
inline constexpr int kMostWorksheetCells = 1'000'000;                 ///< cells of the sheet, every column counted
inline constexpr int kLastWorksheetRow = 1'048'576;                   ///< the last row a sheet can have
inline constexpr qsizetype kMostWorkbookPartBytes = 64 * 1024 * 1024; ///< one unpacked part of an .xlsx

/// Reads an .xlsx or an .xls file, told apart by its first bytes; what went wrong in `error` when nothing came.
std::optional<WorksheetColumns> ReadWorkbook(const QString& path, QString& error);

/// The same for the bytes of an .xlsx archive.
std::optional<WorksheetColumns> ReadXlsxArchive(const QByteArray& archive, QString& error);
/// The texts of a workbook's shared-strings part; nothing when it holds more than a sheet could use.
std::optional<std::vector<QString>> ReadSharedStrings(const QByteArray& part, QString& error);
/// Columns A and B of a worksheet part, whose cells may name the `shared` strings.
std::optional<WorksheetColumns> ReadWorksheetPart(const QByteArray& part, const std::vector<QString>& shared,
                                                  QString& error);
