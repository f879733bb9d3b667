/*
 * Has a Python child read the workbook that the program asked the desktop to open, and splits what
 * it prints into rows.
 */
#include "support/Workbooks.h"

#include "support/Operator.h"

#include <QProcess>

namespace {

// `repr` escapes line breaks, so a cell cannot split its row. A formula shows as FORMULA, not as
// its text.
constexpr auto kReader = R"(
import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1], read_only=True).active.iter_rows():
    print('|'.join(('@' if c.number_format == '@' else '') +
                   ('' if c.value is None else repr(c.value) if c.data_type != 'f' else 'FORMULA') for c in row))
)";

} // namespace

std::vector<QString> TakeExportedRows()
{
    const std::vector<Desktop::Request> requests = TakeDesktopRequests();
    if (requests.size() != 1)
        throw std::runtime_error("Expected one opened workbook, not " + std::to_string(requests.size()));
    QProcess reader;
    // "-X utf8" makes Python print UTF-8 in any locale, as the decoding below expects.
    reader.start("/usr/bin/python3", {"-X", "utf8", "-c", kReader, requests.front().target});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error("The workbook cannot be read: " + reader.readAllStandardError().toStdString());
    // Drops the line break after the last row, which would otherwise give an extra empty one.
    const QStringList rows = QString::fromUtf8(reader.readAllStandardOutput()).chopped(1).split('\n');
    return {rows.begin(), rows.end()};
}
