#include "messaging/office/XlsFile.h"

#include <QFile>
#include <QtEndian>

#include <freexl.h>

#include <algorithm>

namespace {

using Cell = WorkbookCell;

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

/// The record bytes that the shared strings fill: their own record's and those of the records that continue it.
using Pieces = std::vector<std::pair<const char*, qsizetype>>;

/// Whether the shared strings fit in their records. Each string says how many characters it has, and how many bytes
/// of formatting follow them, and the library copies as many as it says: a string that runs past its records would
/// have it read past them. A string's characters may go on in the next record, which then begins with a byte telling
/// their width again; its formatting may go on there too.
bool SharedStringsFit(const Pieces& pieces)
{
    std::size_t piece = 0;
    qsizetype at = 0;
    const auto left = [&] { return piece < pieces.size() ? pieces[piece].second - at : 0; };
    const auto byte = [&](qsizetype offset) { return quint8(pieces[piece].first[at + offset]); };
    const auto nextPiece = [&] {
        ++piece;
        at = 0;
        return piece < pieces.size();
    };
    // Bytes that may run on into the next records as they are.
    const auto skip = [&](quint64 count) {
        while (count > 0) {
            if (left() == 0 && !nextPiece())
                return false;
            const quint64 taken = std::min<quint64>(count, quint64(left()));
            at += qsizetype(taken);
            count -= taken;
        }
        return true;
    };
    if (pieces.empty() || left() < 8)
        return false;
    const quint32 strings = qFromLittleEndian<quint32>(pieces[0].first + 4);
    at = 8;
    for (quint32 string = 0; string < strings; ++string) {
        // A string begins where the last ended, in the next record when that one is full.
        if (left() == 0 && !nextPiece())
            return false;
        if (left() < 3)
            return false;
        quint32 characters = qFromLittleEndian<quint16>(pieces[piece].first + at);
        const quint8 flags = byte(2);
        at += 3;
        quint64 after = 0; // formatting runs and the phonetic block
        if (flags & 0x08) {
            if (left() < 2)
                return false;
            after += 4 * quint64(qFromLittleEndian<quint16>(pieces[piece].first + at));
            at += 2;
        }
        if (flags & 0x04) {
            if (left() < 4)
                return false;
            after += qFromLittleEndian<quint32>(pieces[piece].first + at);
            at += 4;
        }
        int width = (flags & 0x01) ? 2 : 1;
        while (characters > 0) {
            const quint32 here = std::min<quint32>(characters, quint32(left() / width));
            at += qsizetype(here) * width;
            characters -= here;
            if (characters == 0)
                break;
            // Only a record's end may part the characters, and the next record says their width again.
            if (left() != 0 || !nextPiece() || left() < 1)
                return false;
            width = (byte(0) & 0x01) ? 2 : 1;
            at += 1;
        }
        if (!skip(after))
            return false;
    }
    return true;
}

} // namespace

std::optional<DeclaredSheets> DeclaredXlsSheets(const QByteArray& file)
{
    const CompoundDocument document(file);
    std::optional<QByteArray> stream = document.Stream(u"Workbook");
    if (!stream)
        stream = document.Stream(u"Book");
    // The stream opens with the workbook's own beginning record, whose version tells how the rest are laid out.
    if (!stream || stream->size() < 8 || qFromLittleEndian<quint16>(stream->constData()) != 0x0809)
        return std::nullopt;
    const quint16 version = qFromLittleEndian<quint16>(stream->constData() + 4);
    if (version != 0x0600 && version != 0x0500)
        return std::nullopt;
    const bool wideRows = version == 0x0600;
    // Records of a type and a length each, end to end: one that runs past the stream, or is longer than the format
    // lets a record be, makes the file damaged, whatever follows.
    constexpr quint16 kLongestRecord = 8224;
    std::vector<qsizetype> starts;
    qsizetype sheetAt = -1;
    DeclaredSheets sheets;
    int beginnings = 0; // of the workbook and of each sheet
    bool sized = false; // the sheet at hand has its dimensions
    Pieces sharedStrings;
    quint16 previous = 0;
    for (qsizetype at = 0; at + 4 <= stream->size();) {
        const quint16 type = qFromLittleEndian<quint16>(stream->constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(stream->constData() + at + 2);
        const char* data = stream->constData() + at + 4;
        if (length > kLongestRecord || at + 4 + length > stream->size())
            return std::nullopt;
        // A sheet entry: where the sheet's records begin, its state and kind, and its name. One too short for what
        // it says of itself gives the library a sheet it keeps no account of, with a table it never frees. The first
        // gives where that sheet's records begin.
        if (type == 0x0085) {
            const qsizetype named = wideRows ? 8 : 7;
            if (length < named)
                return std::nullopt;
            const qsizetype nameBytes = quint8(data[6]) * ((wideRows && (data[7] & 0x01)) ? 2 : 1);
            if (named + nameBytes > length)
                return std::nullopt;
            if (sheetAt < 0)
                sheetAt = qFromLittleEndian<quint32>(data);
        }
        if (type == 0x0809) {
            ++beginnings;
            sized = false;
        }
        // A sheet's dimensions size a table in the library, which reads as many bytes as the version lays them out
        // in: a shorter record would have it read on into the record before. Another record of them in the same
        // sheet, or one before any sheet, would size another table and lose the first. Either makes the file
        // damaged.
        if (type == 0x0200) {
            if (length < (wideRows ? 14 : 10) || beginnings < 2 || sized)
                return std::nullopt;
            sized = true;
            const quint32 rows = wideRows ? qFromLittleEndian<quint32>(data + 4) : qFromLittleEndian<quint16>(data + 2);
            const quint32 columns = qFromLittleEndian<quint16>(data + (wideRows ? 10 : 6));
            const quint64 cells = quint64(rows) * columns;
            if (cells >= quint64(sheets.rows) * sheets.columns) {
                sheets.rows = rows;
                sheets.columns = columns;
            }
            // Once past the limit, the sum need grow no further.
            if (sheets.cells <= quint64(kMostWorksheetCells))
                sheets.cells += cells;
        }
        if ((type == 0x00FC && sharedStrings.empty()) ||
            (type == 0x003C && !sharedStrings.empty() && previous == 0x00FC))
            sharedStrings.emplace_back(data, length);
        if (type != 0x003C)
            previous = type;
        starts.push_back(at);
        at += 4 + length;
    }
    if (wideRows && !sharedStrings.empty() && !SharedStringsFit(sharedStrings))
        return std::nullopt;
    if (sheetAt >= 0 && !std::ranges::binary_search(starts, sheetAt))
        return std::nullopt;
    return sheets;
}

std::optional<WorksheetColumns> ReadXlsFile(const QString& path, QString& error)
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
    const std::optional<DeclaredSheets> declared = DeclaredXlsSheets(file.readAll());
    file.close();
    if (!declared) {
        error = "엑셀 파일이 손상되어 읽을 수 없습니다.";
        return std::nullopt;
    }
    if (quint64(declared->rows) * declared->columns > quint64(kMostWorksheetCells)) {
        error = QString("시트가 %L1행 %L2열에 걸쳐 있어 %L3칸을 넘습니다.")
                    .arg(declared->rows)
                    .arg(declared->columns)
                    .arg(kMostWorksheetCells);
        return std::nullopt;
    }
    if (declared->cells > quint64(kMostWorksheetCells)) {
        error = QString("통합 문서의 시트를 모두 합쳐 %L1칸을 넘습니다.").arg(kMostWorksheetCells);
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
