// What a list may hold, exported and read back: the input's lines are rows of two cells split by a tab, each written
// as the export writes it (a number when it reads as one, else the text). Reading the file as the SMS list reads a
// workbook must give back every cell below the captions as it was written (but for NULs, which no cell holds), and
// neither side may crash or stall.
#include "controls/excel/Workbook.h"
#include "messaging/office/Workbook.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kColumns = 2;

bool SameCell(const ExportTable::Value& written, const WorkbookCell& read)
{
    if (const auto* number = std::get_if<double>(&written))
        return read.kind == WorkbookCell::Kind::Number &&
               std::abs(read.number - *number) <= 1e-14 * std::max(1.0, std::abs(*number));
    // No cell holds a NUL: the export leaves them out.
    const QString text = QString(std::get<QString>(written)).remove(QChar(0));
    return text.isEmpty() ? read.kind == WorkbookCell::Kind::Empty
                          : read.kind == WorkbookCell::Kind::Text && read.text == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    if (lines.size() > 200)
        return 0;
    ExportTable table{.textColumns = std::vector<bool>(kColumns, false)};
    for (const QString caption : {"번호", "이름"})
        table.cells.emplace_back(caption);
    for (const QString& line : lines) {
        const QStringList cells = line.split('\t');
        for (int column = 0; column < kColumns; ++column) {
            const QString text = column < cells.size() ? cells[column] : QString();
            if (const std::optional<double> number = ExportedNumber(text))
                table.cells.emplace_back(*number);
            else
                table.cells.emplace_back(text);
        }
    }
    const QString path = folder.filePath("list.xlsx");
    std::atomic<int> rowsWritten = 0;
    if (const QString failed = WriteWorkbook(table, path, rowsWritten); !failed.isEmpty())
        std::abort();
    QString error;
    const std::optional<WorksheetColumns> sheet = ReadWorkbook(path, error);
    if (!sheet || qsizetype(sheet->rows.size()) > lines.size())
        std::abort();
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const auto at = [&](int column) -> const ExportTable::Value& {
            return table.cells[(row + 1) * kColumns + column];
        };
        const WorkbookCell empty;
        const auto& [a, b] = row < qsizetype(sheet->rows.size()) ? sheet->rows[row] : std::pair(empty, empty);
        for (const auto& [written, read] : {std::pair(&at(0), &a), std::pair(&at(1), &b)})
            if (!SameCell(*written, *read)) {
                const auto* text = std::get_if<QString>(written);
                fprintf(stderr, "row %lld: wrote %s, read %s\n", row + 1,
                        text ? qPrintable(*text) : qPrintable(QString::number(std::get<double>(*written))),
                        read->kind == WorkbookCell::Kind::Number ? qPrintable(QString::number(read->number))
                                                                 : qPrintable(read->text));
                std::abort();
            }
    }
    return 0;
}
