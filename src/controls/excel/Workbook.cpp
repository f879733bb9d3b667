#include "controls/excel/Workbook.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <xlsxwriter.h>

namespace {

constexpr int kMostExactDigits = 15;
constexpr int kLongestText = 32'767;
// In characters.
constexpr int kWidestColumn = 100;
constexpr int kColumnMargin = 2;

const QRegularExpression& EscapeLike()
{
    static const QRegularExpression pattern("_(?=x[0-9A-Fa-f]{4})");
    return pattern;
}

/// Hangul takes the room of two digits.
int WidthOf(const QString& text)
{
    return int(text.size() + std::ranges::count_if(text, [](QChar letter) { return letter.unicode() >= 0x1100; }));
}

int WidthOf(double number)
{
    int width = number < 0 ? 2 : 1;
    for (double rest = std::abs(number); rest >= 10; rest /= 10)
        ++width;
    return number == std::trunc(number) ? width : width + 3;
}

lxw_error WriteCell(lxw_worksheet* sheet, int row, int column, const ExportTable::Value& value, lxw_format* format,
                    int& width)
{
    if (const auto* text = std::get_if<QString>(&value)) {
        width = std::max(width, WidthOf(*text));
        // A string cell is never evaluated, whatever it begins with. The writer takes a C string, and no cell can
        // hold a NUL: one would cut the text short. A spreadsheet reads "_xHHHH_" in a cell as the character of that
        // code, which the writer uses for those XML cannot carry; a text that holds one literally keeps its "_" so. The
        // sequence's last "_" may be the first of the writer's own escape of a control character that follows, so any
        // "_x" and four hex digits is kept so, which reads back the same wherever it is not needed.
        QString cell = *text;
        cell.remove(QChar(0));
        if (cell.contains(u"_x"))
            cell.replace(EscapeLike(), "_x005F_");
        return worksheet_write_string(sheet, row, column, cell.left(kLongestText).toUtf8().constData(), format);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        width = std::max(width, WidthOf(*number));
        return worksheet_write_number(sheet, row, column, *number, format);
    }
    width = std::max(width, int(std::size("TRUE")));
    return worksheet_write_boolean(sheet, row, column, std::get<bool>(value), format);
}

void AwaitRow(int row, const std::atomic<int>* rowsReady)
{
    if (!rowsReady)
        return;
    for (int ready = rowsReady->load(std::memory_order_acquire); ready <= row;
         ready = rowsReady->load(std::memory_order_acquire))
        rowsReady->wait(ready, std::memory_order_acquire);
}

lxw_error WriteSheet(lxw_workbook* workbook, const ExportTable& table, std::atomic<int>& rowsWritten,
                     const std::atomic<int>* rowsReady)
{
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    if (!sheet)
        return LXW_ERROR_CREATING_TMPFILE;
    lxw_format* general = workbook_add_format(workbook);
    lxw_format* text = workbook_add_format(workbook);
    format_set_border(general, LXW_BORDER_THIN);
    format_set_border(text, LXW_BORDER_THIN);
    format_set_num_format(text, "@");

    const int columns = int(table.textColumns.size());
    std::vector<int> widths(columns);
    auto cell = table.cells.begin();
    for (int row = 0; row < table.RowCount(); rowsWritten = ++row) {
        AwaitRow(row, rowsReady);
        for (int column = 0; column < columns; ++column)
            if (const lxw_error error =
                    WriteCell(sheet, row, column, *cell++, table.textColumns[column] ? text : general, widths[column]))
                return error;
    }
    for (int column = 0; column < columns; ++column)
        worksheet_set_column(sheet, column, column, std::min(widths[column] + kColumnMargin, kWidestColumn), nullptr);
    return LXW_NO_ERROR;
}

} // namespace

std::optional<double> ExportedNumber(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    text = text.mid(negative ? 1 : 0);
    if (text.isEmpty() || !text.front().isDigit() || !text.back().isDigit() ||
        (text.size() > 1 && text[0] == u'0' && text[1] != u'.'))
        return std::nullopt;

    double digits = 0;
    int count = 0;
    double divisor = 0; // until the point
    for (const QChar letter : text) {
        if (letter >= u'0' && letter <= u'9' && ++count <= kMostExactDigits) {
            digits = digits * 10 + (letter.unicode() - u'0');
            divisor *= 10;
        } else if (letter == u'.' && divisor == 0) {
            divisor = 1;
        } else if (letter != u',' || divisor != 0) {
            return std::nullopt;
        }
    }
    return (negative ? -digits : digits) / std::max(divisor, 1.0);
}

QString WriteWorkbook(const ExportTable& table, const QString& path, std::atomic<int>& rowsWritten,
                      const std::atomic<int>* rowsReady)
{
    // The rows hold personal data, so the writer's scratch files stay in the same private folder.
    QByteArray folder = QFile::encodeName(QFileInfo(path).path());
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder.data()};
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook)
        return lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED);
    const lxw_error writing = WriteSheet(workbook, table, rowsWritten, rowsReady);
    const lxw_error closing = workbook_close(workbook);
    return writing || closing ? lxw_strerror(writing ? writing : closing) : QString();
}
