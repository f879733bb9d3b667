/*
 * Reads columns A and B of a workbook's first sheet, from row 2 on, into a list of cell pairs.
 * ReadWorkbook chooses the reader by the file's first bytes; an .xlsx is loaded into memory,
 * unzipped part by part and parsed as a stream. The shared strings are read before the sheet,
 * because its text cells hold only indexes into them. Limits on bytes, strings, cells and rows are
 * checked during the work, so an oversized file is refused before it fills the memory.
 */
#include "messaging/office/Workbook.h"

#include "messaging/office/XlsFile.h"

#include <QFile>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>

namespace {

using Cell = WorkbookCell;

// The column "XFD" by the counting of ColumnOf.
constexpr int kMostColumns = 16384;

/// An .xlsx is a zip archive of XML parts, read here from memory.
class ZipParts
{
public:
    // minizip copies the function table, so it may be a local; `opaque` however points at the
    // member m_archive, which must stay in place as long as the zip is open.
    explicit ZipParts(const QByteArray& archive) : m_archive(archive)
    {
        zlib_filefunc64_def functions{.zopen64_file = Open,
                                      .zread_file = Read,
                                      .zwrite_file = Write,
                                      .ztell64_file = Tell,
                                      .zseek64_file = Seek,
                                      .zclose_file = Close,
                                      .zerror_file = Error,
                                      .opaque = &m_archive};
        m_zip = unzOpen2_64("workbook", &functions);
    }
    // unzClose calls Close, which frees the cursor. It runs while m_archive still exists, since
    // members go only after this body.
    ~ZipParts()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    // A copy would close the same zip twice and read through a pointer into the other object.
    ZipParts(const ZipParts&) = delete;
    ZipParts& operator=(const ZipParts&) = delete;

    bool IsOpen() const { return m_zip != nullptr; }

    /// The part's bytes; nothing when the archive lacks it, it is damaged, or it unpacks to more than a list's
    /// sheet could need (`tooBig` then tells which).
    std::optional<QByteArray> Read(const QString& name, bool* tooBig = nullptr)
    {
        if (unzLocateFile(m_zip, name.toUtf8().constData(), 0) != UNZ_OK || unzOpenCurrentFile(m_zip) != UNZ_OK)
            return std::nullopt;
        QByteArray bytes;
        char buffer[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(m_zip, buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, read);
            // What counts is the bytes really unpacked, not the size the archive declares, so a
            // small file that swells is stopped at most one buffer past the limit.
            if (bytes.size() > kMostWorkbookPartBytes) {
                if (tooBig)
                    *tooBig = true;
                // Makes `whole` false below, while the part is still closed.
                read = -1;
                break;
            }
        }
        // The close comes first in the test so that it happens in every case. It also reports a
        // checksum that does not match, which a read to the end alone would not show.
        const bool whole = unzCloseCurrentFile(m_zip) == UNZ_OK && read == 0;
        return whole ? std::optional(bytes) : std::nullopt;
    }

private:
    // The reading position of one open stream; Open creates it and Close deletes it.
    struct Cursor
    {
        const QByteArray* bytes;
        ZPOS64_T at = 0;
    };

    static voidpf ZCALLBACK Open(voidpf opaque, const void*, int)
    {
        // The name is ignored: there is only the one archive in memory, which arrives as `opaque`.
        return new Cursor{static_cast<QByteArray*>(opaque)};
    }
    static uLong ZCALLBACK Read(voidpf, voidpf stream, void* buffer, uLong size)
    {
        auto* cursor = static_cast<Cursor*>(stream);
        const ZPOS64_T length = ZPOS64_T(cursor->bytes->size());
        // Near the end fewer bytes are given than asked for, and none at the end: at 95 of 100, a
        // request for 20 gets 5.
        const uLong count = cursor->at >= length ? 0 : uLong(std::min<ZPOS64_T>(size, length - cursor->at));
        std::memcpy(buffer, cursor->bytes->constData() + cursor->at, count);
        cursor->at += count;
        return count;
    }
    static uLong ZCALLBACK Write(voidpf, voidpf, const void*, uLong) { return 0; }
    static ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) { return static_cast<Cursor*>(stream)->at; }
    static long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
    {
        auto* cursor = static_cast<Cursor*>(stream);
        const ZPOS64_T length = ZPOS64_T(cursor->bytes->size());
        const ZPOS64_T base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? cursor->at
                              : origin == ZLIB_FILEFUNC_SEEK_END ? length
                                                                 : 0;
        // Keeps the position within 0 to the length, on which Read's pointer arithmetic relies.
        // The subtraction cannot overflow as base + offset could: with length 100 and base 90, an
        // offset of 20 fails because 90 is more than 80.
        if (offset > length || base > length - offset)
            return -1;
        cursor->at = base + offset;
        return 0;
    }
    static int ZCALLBACK Close(voidpf, voidpf stream)
    {
        delete static_cast<Cursor*>(stream);
        return 0;
    }
    static int ZCALLBACK Error(voidpf, voidpf) { return 0; }

    QByteArray m_archive;
    unzFile m_zip = nullptr;
};

/// A cell's text as written, with the characters that XML cannot carry back: a writer writes each as "_xHHHH_", and a
/// "_" that starts such a sequence in the text itself as "_x005F_".
QString Unescaped(const QString& text)
{
    if (!text.contains(u"_x"))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        bool isCode = false;
        // Seven characters make a sequence: "_x000D_" becomes a carriage return. "_x005F_x000D_"
        // becomes the literal "_x000D_", because the scan goes on behind the decoded underscore
        // and finds no new start.
        const ushort code = at + 7 <= text.size() && text[at] == '_' && text[at + 1] == 'x' && text[at + 6] == '_'
                                ? QStringView(text).sliced(at + 2, 4).toUShort(&isCode, 16)
                                : 0;
        // The conversion alone would also take "0x1F" or a leading blank, so each of the four
        // characters must be a hex digit.
        if (isCode &&
            std::ranges::all_of(QStringView(text).sliced(at + 2, 4), [](QChar c) { return isxdigit(c.unicode()); })) {
            plain += QChar(code);
            at += 7;
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

/// The text of the string item whose start the reader stands on: its runs' texts joined, phonetic hints left out.
QString ReadStringItem(QXmlStreamReader& xml)
{
    QString text;
    // Depth 1 is the item itself. Reading a text or skipping a hint consumes its end tag too, so
    // only other elements, such as runs, add a level. The loop leaves the reader on the item's
    // end, where the callers go on.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"rPh")
                xml.skipCurrentElement();
            else if (xml.name() == u"t")
                text += Unescaped(xml.readElementText());
            else
                ++depth;
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return text;
}

/// The path of the workbook's first worksheet within the archive.
std::optional<QString> FirstSheetPath(ZipParts& zip)
{
    // The workbook part lists the sheets in order but names only a relation id; the relations part
    // gives the path for it. The file name of a sheet says nothing about its place.
    const std::optional<QByteArray> workbook = zip.Read("xl/workbook.xml");
    const std::optional<QByteArray> relations = zip.Read("xl/_rels/workbook.xml.rels");
    if (!workbook || !relations)
        return std::nullopt;
    QString firstId;
    // The attribute is matched by its local name, so the namespace prefix does not matter, and
    // "sheetId" is not mistaken for it.
    for (QXmlStreamReader xml(*workbook); !xml.atEnd() && firstId.isEmpty();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                if (attribute.name() == u"id")
                    firstId = attribute.value().toString();
    for (QXmlStreamReader xml(*relations); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship" ||
            xml.attributes().value("Id") != firstId)
            continue;
        const QString target = xml.attributes().value("Target").toString();
        // A target with a leading slash counts from the archive's root, any other from "xl/":
        // "/xl/worksheets/a.xml" and "worksheets/a.xml" are the same part.
        return target.startsWith('/') ? target.mid(1) : "xl/" + target;
    }
    return std::nullopt;
}

/// The column of a cell reference, from 0: "B7" is 1.
int ColumnOf(QStringView reference)
{
    int column = 0;
    for (const QChar c : reference) {
        // Past the last column a sheet may have, the rest cannot matter.
        if (c < 'A' || c > 'Z' || column > kMostColumns)
            break;
        // The letters are digits of base 26 with A as 1: "AB12" gives 1 * 26 + 2 = 28, so column
        // 27 from 0. A reference without leading capitals gives -1, which the sheet reader passes
        // over.
        column = column * 26 + (c.unicode() - 'A' + 1);
    }
    return column - 1;
}

} // namespace

std::optional<std::vector<QString>> ReadSharedStrings(const QByteArray& part, QString& error)
{
    std::vector<QString> strings;
    QXmlStreamReader xml(part);
    while (xml.readNextStartElement()) {
        // Entered, not skipped: the next call then steps down to the items inside.
        if (xml.name() == u"sst")
            continue;
        if (xml.name() != u"si") {
            xml.skipCurrentElement();
            continue;
        }
        // No sheet within the limit of cells can use more.
        if (strings.size() == kMostWorksheetCells) {
            error = QString("통합 문서의 문자열이 %L1개를 넘습니다.").arg(kMostWorksheetCells);
            return std::nullopt;
        }
        // The position in this list is the index by which cells refer to a string, so empty items
        // are kept too.
        strings.push_back(ReadStringItem(xml));
    }
    return strings;
}

// Collects the filled cells of columns A and B by row number in one pass, then spreads them into a
// list without gaps. Rows and cells that omit their position are placed after the one before, so
// `rowNumber` and `lastColumn` have to be kept up even for cells that are not wanted.
std::optional<WorksheetColumns> ReadWorksheetPart(const QByteArray& part, const std::vector<QString>& shared,
                                                  QString& error)
{
    std::map<int, std::pair<Cell, Cell>> rows; // by the sheet's row number, only those that hold something
    WorksheetColumns columns;
    QXmlStreamReader xml(part);
    int rowNumber = 0;
    int lastColumn = -1;
    int cellCount = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            // A writer may leave out a row's number: it then follows the one before.
            const QStringView given = xml.attributes().value("r");
            bool isNumber = given.isEmpty();
            // After row 5, a row without a number is 6. With a number given, the conversion sets
            // `isNumber` itself.
            const qint64 number = isNumber ? rowNumber + 1 : given.toLongLong(&isNumber);
            if (!isNumber || number < 1 || number > kLastWorksheetRow) {
                error = QString("시트에 없는 행 번호(%1)가 있습니다. 시트의 행은 %L2행까지입니다.")
                            .arg(given.isEmpty() ? QString::number(number) : given.left(20).toString())
                            .arg(kLastWorksheetRow);
                return std::nullopt;
            }
            rowNumber = int(number);
            // So that a first cell without a reference lands in column A.
            lastColumn = -1;
            continue;
        }
        if (xml.name() != u"c")
            continue;
        // Counts cells of every column, empty ones included, because each costs parsing time.
        if (++cellCount > kMostWorksheetCells) {
            error = QString("시트의 셀이 %L1개를 넘습니다.").arg(kMostWorksheetCells);
            return std::nullopt;
        }
        // A writer may leave out a cell's reference: it then follows the one before.
        const QStringView reference = xml.attributes().value("r");
        // After "C7", a cell without a reference is column 3, that is D.
        const int column = reference.isEmpty() ? lastColumn + 1 : ColumnOf(reference);
        lastColumn = column;
        const QString type = xml.attributes().value("t").toString();
        QString value;
        QString inlineText;
        // The children are consumed even for a cell that is dropped below, which leaves the reader
        // at the cell's end.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v")
                value = xml.readElementText();
            else if (xml.name() == u"is")
                inlineText = ReadStringItem(xml);
            else
                xml.skipCurrentElement();
        }
        // Stands before the filter below, so a cell in row 1 or beyond column B sets it too, even
        // an empty one.
        if (column > 0)
            columns.hasSecondColumn = true;
        // Row 1 is not part of the list, and `rowNumber` is still 0 for a cell that comes before
        // any row.
        if (rowNumber < 2 || column < 0 || column > 1)
            continue;
        Cell cell;
        if (type == "s") {
            const qsizetype index = value.toLongLong();
            // An index beyond the shared strings leaves the cell empty.
            if (index >= 0 && index < qsizetype(shared.size()))
                cell = {Cell::Kind::Text, shared[index]};
        } else if (type == "inlineStr") {
            cell = {Cell::Kind::Text, inlineText};
        } else if (type == "str" || type == "e") {
            cell = {Cell::Kind::Text, Unescaped(value)};
        } else if (!value.isEmpty()) {
            bool isNumber = false;
            const double number = value.toDouble(&isNumber);
            // A value that does not parse as a number is kept as text, so the list can show it.
            cell = isNumber ? Cell{Cell::Kind::Number, {}, number} : Cell{Cell::Kind::Text, value};
        }
        // An empty text counts as nothing, so it cannot lengthen the list.
        if (cell.kind == Cell::Kind::Text && cell.text.isEmpty())
            cell = {};
        if (cell.kind == Cell::Kind::Empty)
            continue;
        // The list runs from row 2 to the last row that holds something, empty rows between included.
        if (rowNumber - 1 > kMostWorkbookRows) {
            error = QString("목록이 %L1행을 넘습니다(%L2행에 값이 있습니다).").arg(kMostWorkbookRows).arg(rowNumber);
            return std::nullopt;
        }
        (column == 0 ? rows[rowNumber].first : rows[rowNumber].second) = cell;
    }
    // The loop also ends at damaged XML, so the rows gathered up to there are not passed off as
    // the whole sheet.
    if (xml.hasError()) {
        error = "통합 문서의 시트가 손상되었습니다: " + xml.errorString();
        return std::nullopt;
    }
    if (!rows.empty()) {
        // The map is sorted, so its last key is the last filled row. Values in rows 2 and 5 give
        // four entries, at 0 and 3, with empty pairs between.
        columns.rows.resize(rows.rbegin()->first - 1);
        for (auto& [number, cells] : rows)
            columns.rows[number - 2] = std::move(cells);
    }
    return columns;
}

std::optional<WorksheetColumns> ReadXlsxArchive(const QByteArray& archive, QString& error)
{
    ZipParts zip(archive);
    bool tooBig = false;
    const std::optional<QString> sheetPath = zip.IsOpen() ? FirstSheetPath(zip) : std::nullopt;
    const std::optional<QByteArray> sheet = sheetPath ? zip.Read(*sheetPath, &tooBig) : std::nullopt;
    std::optional<QByteArray> strings = sheet ? zip.Read("xl/sharedStrings.xml", &tooBig) : std::nullopt;
    // Asked before the missing sheet, since a part that is too big also comes back as nothing and
    // would get the wrong message. It covers the shared strings as well.
    if (tooBig) {
        error = QString("통합 문서의 시트가 %L1MB를 넘습니다.").arg(kMostWorkbookPartBytes / (1024 * 1024));
        return std::nullopt;
    }
    if (!sheet) {
        error = "통합 문서의 첫 시트를 읽을 수 없습니다.";
        return std::nullopt;
    }
    // A workbook without shared strings is valid, for instance one with numbers only; it is read
    // with an empty list.
    const std::optional<std::vector<QString>> shared = ReadSharedStrings(strings.value_or(QByteArray()), error);
    return shared ? ReadWorksheetPart(*sheet, *shared, error) : std::nullopt;
}

std::optional<WorksheetColumns> ReadWorkbook(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    // A zip archive begins "PK"; the older workbooks are compound documents.
    const QByteArray head = file.peek(8);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        // ReadXlsFile works from the path, so this handle is given up first.
        file.close();
        return ReadXlsFile(path, error);
    }
    if (!head.startsWith("PK\x03\x04")) {
        error = "엑셀 파일(.xls, .xlsx)이 아닙니다.";
        return std::nullopt;
    }
    // Checked before reading, so that a huge file is never loaded.
    if (file.size() > kMostWorkbookPartBytes) {
        error = QString("엑셀 파일이 %L1MB를 넘습니다.").arg(kMostWorkbookPartBytes / (1024 * 1024));
        return std::nullopt;
    }
    const QByteArray archive = file.readAll();
    // readAll has no failure value of its own; without this test a broken read would be reported
    // as a bad workbook.
    if (file.error() != QFile::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return ReadXlsxArchive(archive, error);
}
