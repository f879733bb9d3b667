// What an operator may bring as a list of numbers. An input that begins as a zip archive is read as an .xlsx whole,
// one that begins as a compound document as an .xls file; any other is a worksheet part and, after its first NUL, a
// shared-strings part. Nothing may crash, stall, or keep
// more rows than the list takes, whatever row numbers the file writes; every row read becomes a row of the list.
#include "messaging/office/NumberList.h"
#include "messaging/office/Workbook.h"
#include "messaging/office/XlsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    std::optional<WorksheetColumns> sheet;
    if (input.startsWith("PK")) {
        sheet = ReadXlsxArchive(input, error);
    } else if (input.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        // The file as the desk opens it; damaged or past the limits, the library is never given it.
        static QTemporaryDir folder;
        const QString path = folder.filePath("list.xls");
        if (QFile file(path); !file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
            std::abort();
        const std::optional<DeclaredSheets> declared = DeclaredXlsSheets(input);
        sheet = ReadWorkbook(path, error);
        if (sheet && (!declared || declared->cells > quint64(kMostWorksheetCells)))
            std::abort();
    } else {
        const qsizetype split = input.indexOf('\0');
        const std::optional<std::vector<QString>> shared =
            ReadSharedStrings(split < 0 ? QByteArray() : input.sliced(split + 1), error);
        if (shared)
            sheet = ReadWorksheetPart(split < 0 ? input : input.first(split), *shared, error);
    }
    if (!sheet) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (qsizetype(sheet->rows.size()) > kMostWorkbookRows)
        std::abort();
    for (const auto& [number, note] : sheet->rows) {
        (void)NumberOfCell(number);
        (void)NoteOfCell(note);
    }
    return 0;
}
