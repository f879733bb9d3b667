#include "messaging/office/Workbook.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <freexl.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>

namespace {

using Cell = WorkbookCell;

constexpr int kMostColumns = 16384;

/// An .xlsx is a zip archive of XML parts, read here from memory.
class ZipParts
{
public:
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
    ~ZipParts()
    {
        if (m_zip)
            unzClose(m_zip);
    }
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
            if (bytes.size() > kMostWorkbookPartBytes) {
                if (tooBig)
                    *tooBig = true;
                read = -1;
                break;
            }
        }
        const bool whole = unzCloseCurrentFile(m_zip) == UNZ_OK && read == 0;
        return whole ? std::optional(bytes) : std::nullopt;
    }

private:
    struct Cursor
    {
        const QByteArray* bytes;
        ZPOS64_T at = 0;
    };

    static voidpf ZCALLBACK Open(voidpf opaque, const void*, int)
    {
        return new Cursor{static_cast<QByteArray*>(opaque)};
    }
    static uLong ZCALLBACK Read(voidpf, voidpf stream, void* buffer, uLong size)
    {
        auto* cursor = static_cast<Cursor*>(stream);
        const ZPOS64_T length = ZPOS64_T(cursor->bytes->size());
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
        const ushort code = at + 7 <= text.size() && text[at] == '_' && text[at + 1] == 'x' && text[at + 6] == '_'
                                ? QStringView(text).sliced(at + 2, 4).toUShort(&isCode, 16)
                                : 0;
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
    const std::optional<QByteArray> workbook = zip.Read("xl/workbook.xml");
    const std::optional<QByteArray> relations = zip.Read("xl/_rels/workbook.xml.rels");
    if (!workbook || !relations)
        return std::nullopt;
    QString firstId;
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
        column = column * 26 + (c.unicode() - 'A' + 1);
    }
    return column - 1;
}

/// The bytes of one stream of a compound document (the container of the older workbooks), found by its name; nothing
/// when the document cannot be read so. Every chain is followed at most as far as the file has sectors, so a damaged
/// or hostile file ends the walk instead of looping.
class CompoundDocument
{
public:
    explicit CompoundDocument(const QByteArray& file) : m_file(file)
    {
        if (file.size() < 512)
            return;
        const int shift = Word16(0x1E);
        if (shift != 9 && shift != 12)
            return;
        m_sectorSize = 1 << shift;
        m_sectors = quint32((file.size() - 1) / m_sectorSize); // after the header's own
        // The allocation table's sectors: the first 109 named in the header, the rest in a chain of their own.
        std::vector<quint32> tableSectors;
        for (int at = 0; at < 109; ++at)
            tableSectors.push_back(Word32(0x4C + 4 * at));
        quint32 next = Word32(0x44);
        const qsizetype perSector = m_sectorSize / 4;
        for (quint32 step = 0; next < m_sectors && step <= m_sectors; ++step) {
            for (qsizetype at = 0; at + 1 < perSector; ++at)
                tableSectors.push_back(Word32(Offset(next) + 4 * at));
            next = Word32(Offset(next) + 4 * (perSector - 1));
        }
        for (const quint32 sector : tableSectors) {
            if (sector >= m_sectors || qsizetype(m_table.size()) > qsizetype(m_sectors))
                continue;
            for (qsizetype at = 0; at < perSector; ++at)
                m_table.push_back(Word32(Offset(sector) + 4 * at));
        }
        m_directory = Chain(m_table, Word32(0x30), file.size(), [this](quint32 sector) { return Sector(sector); });
    }

    std::optional<QByteArray> Stream(QStringView name) const
    {
        constexpr int kEntry = 128;
        if (m_directory.size() < kEntry)
            return std::nullopt;
        const auto entry = [&](qsizetype index, int at) { return m_directory.constData() + index * kEntry + at; };
        for (qsizetype index = 0; (index + 1) * kEntry <= m_directory.size(); ++index) {
            const int length = qFromLittleEndian<quint16>(entry(index, 0x40));
            if (*entry(index, 0x42) != 2 || length < 2 || length > 64 ||
                QStringView(reinterpret_cast<const char16_t*>(entry(index, 0)), length / 2 - 1) != name)
                continue;
            const quint32 start = qFromLittleEndian<quint32>(entry(index, 0x74));
            const quint32 size = qFromLittleEndian<quint32>(entry(index, 0x78));
            if (size > quint32(m_file.size()))
                return std::nullopt;
            QByteArray stream;
            if (size >= Word32(0x38)) {
                stream = Chain(m_table, start, size, [this](quint32 sector) { return Sector(sector); });
            } else {
                // A small stream lies in the mini stream, which the root entry's chain holds.
                const auto sector = [this](quint32 at) { return Sector(at); };
                const QByteArray mini =
                    Chain(m_table, qFromLittleEndian<quint32>(entry(0, 0x74)), m_file.size(), sector);
                const QByteArray miniTable = Chain(m_table, Word32(0x3C), m_file.size(), sector);
                std::vector<quint32> miniSectors(size_t(miniTable.size() / 4));
                for (size_t at = 0; at < miniSectors.size(); ++at)
                    miniSectors[at] = qFromLittleEndian<quint32>(miniTable.constData() + 4 * at);
                stream = Chain(miniSectors, start, size, [&](quint32 sector) {
                    return qsizetype(sector) * 64 + 64 <= mini.size() ? mini.sliced(qsizetype(sector) * 64, 64)
                                                                      : QByteArray();
                });
            }
            if (stream.size() < qsizetype(size))
                return std::nullopt;
            stream.truncate(size);
            return stream;
        }
        return std::nullopt;
    }

private:
    qsizetype Offset(quint32 sector) const { return (qsizetype(sector) + 1) * m_sectorSize; }
    quint16 Word16(qsizetype at) const { return qFromLittleEndian<quint16>(m_file.constData() + at); }
    quint32 Word32(qsizetype at) const
    {
        return at + 4 <= m_file.size() ? qFromLittleEndian<quint32>(m_file.constData() + at) : 0xFFFFFFFE;
    }
    QByteArray Sector(quint32 sector) const
    {
        return sector < m_sectors
                   ? m_file.sliced(Offset(sector), std::min<qsizetype>(m_sectorSize, m_file.size() - Offset(sector)))
                   : QByteArray();
    }

    /// The sectors of a chain, up to `most` bytes; empty when the chain comes back to a sector it has passed, as the
    /// library would follow it round for ever.
    template <class Read>
    QByteArray Chain(const std::vector<quint32>& table, quint32 start, qsizetype most, Read read) const
    {
        QByteArray bytes;
        std::vector<bool> passed(table.size());
        for (quint32 sector = start; sector < table.size(); sector = table[sector]) {
            if (passed[sector])
                return {};
            passed[sector] = true;
            if (bytes.size() < most) {
                const QByteArray piece = read(sector);
                if (piece.isEmpty())
                    break;
                bytes += piece;
            }
        }
        return bytes;
    }

    const QByteArray& m_file;
    qsizetype m_sectorSize = 0;
    quint32 m_sectors = 0;
    std::vector<quint32> m_table;
    QByteArray m_directory;
};

} // namespace

std::optional<std::pair<quint32, quint32>> DeclaredXlsDimensions(const QByteArray& file)
{
    const CompoundDocument document(file);
    std::optional<QByteArray> stream = document.Stream(u"Workbook");
    if (!stream)
        stream = document.Stream(u"Book");
    if (!stream)
        return std::nullopt;
    // Records of a type and a length each, end to end: one that runs past the stream, or is longer than the format
    // lets a record be, makes the file damaged, whatever follows.
    constexpr quint16 kLongestRecord = 8224;
    std::vector<qsizetype> starts;
    qsizetype sheetAt = -1;
    for (qsizetype at = 0; at + 4 <= stream->size();) {
        const quint16 type = qFromLittleEndian<quint16>(stream->constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(stream->constData() + at + 2);
        if (length > kLongestRecord || at + 4 + length > stream->size())
            return std::nullopt;
        // The workbook's first sheet entry gives where that sheet's records begin.
        if (type == 0x0085 && length >= 4 && sheetAt < 0)
            sheetAt = qFromLittleEndian<quint32>(stream->constData() + at + 4);
        starts.push_back(at);
        at += 4 + length;
    }
    if (sheetAt < 0)
        return std::pair(0u, 0u);
    auto at = std::ranges::lower_bound(starts, sheetAt);
    if (at == starts.end() || *at != sheetAt)
        return std::nullopt;
    // Among the sheet's records, its dimensions come before its cells.
    for (; at != starts.end(); ++at) {
        const quint16 type = qFromLittleEndian<quint16>(stream->constData() + *at);
        const quint16 length = qFromLittleEndian<quint16>(stream->constData() + *at + 2);
        const char* data = stream->constData() + *at + 4;
        if (type == 0x0200 && length >= 14) // rows as 32 bits, then columns as 16
            return std::pair(qFromLittleEndian<quint32>(data + 4), quint32(qFromLittleEndian<quint16>(data + 10)));
        if (type == 0x0200 && length >= 10) // the older workbooks' rows as 16 bits
            return std::pair(quint32(qFromLittleEndian<quint16>(data + 2)),
                             quint32(qFromLittleEndian<quint16>(data + 6)));
        if (type == 0x000A && *at > sheetAt)
            break;
    }
    return std::pair(0u, 0u);
}

namespace {

std::optional<WorksheetColumns> ReadXls(const QString& path, QString& error)
{
    // The library sizes a table by the rows and columns the sheet declares, whatever cells it holds: a small file
    // past the limits is refused before it is given one. It also trusts what the file says of itself, so a damaged
    // one is never given to it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    if (file.size() > kMostWorkbookPartBytes) {
        error = QString("엑셀 파일이 %L1MB를 넘습니다.").arg(kMostWorkbookPartBytes / (1024 * 1024));
        return std::nullopt;
    }
    const std::optional<std::pair<quint32, quint32>> declared = DeclaredXlsDimensions(file.readAll());
    file.close();
    if (!declared) {
        error = "엑셀 파일이 손상되어 읽을 수 없습니다.";
        return std::nullopt;
    }
    if (quint64(declared->first) * declared->second > quint64(kMostWorksheetCells)) {
        error = QString("시트가 %L1행 %L2열에 걸쳐 있어 %L3칸을 넘습니다.")
                    .arg(declared->first)
                    .arg(declared->second)
                    .arg(kMostWorksheetCells);
        return std::nullopt;
    }
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        error = "엑셀 파일을 열 수 없습니다.";
        return std::nullopt;
    }
    WorksheetColumns columns;
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    const bool opened = freexl_select_active_worksheet(handle, 0) == FREEXL_OK &&
                        freexl_worksheet_dimensions(handle, &rowCount, &columnCount) == FREEXL_OK;
    if (!opened) {
        freexl_close(handle);
        error = "엑셀 파일의 첫 시트를 읽을 수 없습니다.";
        return std::nullopt;
    }
    if (rowCount > unsigned(kMostWorkbookRows) + 1) {
        freexl_close(handle);
        error = QString("목록이 %L1행을 넘습니다.").arg(kMostWorkbookRows);
        return std::nullopt;
    }
    columns.hasSecondColumn = columnCount > 1;
    const auto read = [&](unsigned int row, unsigned short column) {
        FreeXL_CellValue value{};
        if (column >= columnCount || freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK)
            return Cell{};
        switch (value.type) {
        case FREEXL_CELL_INT: return Cell{Cell::Kind::Number, {}, double(value.value.int_value)};
        case FREEXL_CELL_DOUBLE: return Cell{Cell::Kind::Number, {}, value.value.double_value};
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: {
            const QString text = QString::fromUtf8(value.value.text_value);
            return text.isEmpty() ? Cell{} : Cell{Cell::Kind::Text, text};
        }
        default: return Cell{};
        }
    };
    for (unsigned int row = 1; row < rowCount; ++row)
        columns.rows.emplace_back(read(row, 0), read(row, 1));
    freexl_close(handle);
    while (!columns.rows.empty() && columns.rows.back().first.kind == Cell::Kind::Empty &&
           columns.rows.back().second.kind == Cell::Kind::Empty)
        columns.rows.pop_back();
    return columns;
}

} // namespace

std::optional<std::vector<QString>> ReadSharedStrings(const QByteArray& part, QString& error)
{
    std::vector<QString> strings;
    QXmlStreamReader xml(part);
    while (xml.readNextStartElement()) {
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
        strings.push_back(ReadStringItem(xml));
    }
    return strings;
}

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
            const qint64 number = isNumber ? rowNumber + 1 : given.toLongLong(&isNumber);
            if (!isNumber || number < 1 || number > kLastWorksheetRow) {
                error = QString("시트에 없는 행 번호(%1)가 있습니다. 시트의 행은 %L2행까지입니다.")
                            .arg(given.isEmpty() ? QString::number(number) : given.left(20).toString())
                            .arg(kLastWorksheetRow);
                return std::nullopt;
            }
            rowNumber = int(number);
            lastColumn = -1;
            continue;
        }
        if (xml.name() != u"c")
            continue;
        if (++cellCount > kMostWorksheetCells) {
            error = QString("시트의 셀이 %L1개를 넘습니다.").arg(kMostWorksheetCells);
            return std::nullopt;
        }
        // A writer may leave out a cell's reference: it then follows the one before.
        const QStringView reference = xml.attributes().value("r");
        const int column = reference.isEmpty() ? lastColumn + 1 : ColumnOf(reference);
        lastColumn = column;
        const QString type = xml.attributes().value("t").toString();
        QString value;
        QString inlineText;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v")
                value = xml.readElementText();
            else if (xml.name() == u"is")
                inlineText = ReadStringItem(xml);
            else
                xml.skipCurrentElement();
        }
        if (column > 0)
            columns.hasSecondColumn = true;
        if (rowNumber < 2 || column < 0 || column > 1)
            continue;
        Cell cell;
        if (type == "s") {
            const qsizetype index = value.toLongLong();
            if (index >= 0 && index < qsizetype(shared.size()))
                cell = {Cell::Kind::Text, shared[index]};
        } else if (type == "inlineStr") {
            cell = {Cell::Kind::Text, inlineText};
        } else if (type == "str" || type == "e") {
            cell = {Cell::Kind::Text, Unescaped(value)};
        } else if (!value.isEmpty()) {
            bool isNumber = false;
            const double number = value.toDouble(&isNumber);
            cell = isNumber ? Cell{Cell::Kind::Number, {}, number} : Cell{Cell::Kind::Text, value};
        }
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
    if (xml.hasError()) {
        error = "통합 문서의 시트가 손상되었습니다: " + xml.errorString();
        return std::nullopt;
    }
    if (!rows.empty()) {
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
    if (tooBig) {
        error = QString("통합 문서의 시트가 %L1MB를 넘습니다.").arg(kMostWorkbookPartBytes / (1024 * 1024));
        return std::nullopt;
    }
    if (!sheet) {
        error = "통합 문서의 첫 시트를 읽을 수 없습니다.";
        return std::nullopt;
    }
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
        file.close();
        return ReadXls(path, error);
    }
    if (!head.startsWith("PK\x03\x04")) {
        error = "엑셀 파일(.xls, .xlsx)이 아닙니다.";
        return std::nullopt;
    }
    if (file.size() > kMostWorkbookPartBytes) {
        error = QString("엑셀 파일이 %L1MB를 넘습니다.").arg(kMostWorkbookPartBytes / (1024 * 1024));
        return std::nullopt;
    }
    const QByteArray archive = file.readAll();
    if (file.error() != QFile::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return ReadXlsxArchive(archive, error);
}
