#include "messaging/office/Workbook.h"

#include <QFile>
#include <QXmlStreamReader>

#include <freexl.h>
#include <minizip/unzip.h>

#include <cmath>
#include <map>

namespace {

using Cell = WorkbookCell;

constexpr int kMostColumns = 16384;

/// An .xlsx is a zip archive of XML parts.
class ZipParts
{
public:
    explicit ZipParts(const QString& path) : m_zip(unzOpen64(QFile::encodeName(path).constData())) {}
    ~ZipParts()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    ZipParts(const ZipParts&) = delete;
    ZipParts& operator=(const ZipParts&) = delete;

    bool IsOpen() const { return m_zip != nullptr; }

    /// The part's bytes; nothing when the archive lacks it or it is damaged.
    std::optional<QByteArray> Read(const QString& name)
    {
        if (unzLocateFile(m_zip, name.toUtf8().constData(), 0) != UNZ_OK || unzOpenCurrentFile(m_zip) != UNZ_OK)
            return std::nullopt;
        QByteArray bytes;
        char buffer[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(m_zip, buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, read);
            // A worksheet of a list of numbers stays far below this; a larger part is no such list.
            if (bytes.size() > 256 * 1024 * 1024) {
                read = -1;
                break;
            }
        }
        const bool whole = unzCloseCurrentFile(m_zip) == UNZ_OK && read == 0;
        return whole ? std::optional(bytes) : std::nullopt;
    }

private:
    unzFile m_zip;
};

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
                text += xml.readElementText();
            else
                ++depth;
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return text;
}

std::vector<QString> ReadSharedStrings(const QByteArray& bytes)
{
    std::vector<QString> strings;
    QXmlStreamReader xml(bytes);
    while (xml.readNextStartElement()) {
        if (xml.name() == u"sst")
            continue;
        if (xml.name() == u"si")
            strings.push_back(ReadStringItem(xml));
        else
            xml.skipCurrentElement();
    }
    return strings;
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

std::optional<WorksheetColumns> ReadXlsx(const QString& path, QString& error)
{
    ZipParts zip(path);
    const std::optional<QString> sheetPath = zip.IsOpen() ? FirstSheetPath(zip) : std::nullopt;
    const std::optional<QByteArray> sheet = sheetPath ? zip.Read(*sheetPath) : std::nullopt;
    if (!sheet) {
        error = "통합 문서의 첫 시트를 읽을 수 없습니다.";
        return std::nullopt;
    }
    const std::vector<QString> shared = ReadSharedStrings(zip.Read("xl/sharedStrings.xml").value_or(QByteArray()));

    std::map<int, std::pair<Cell, Cell>> rows; // by the sheet's row number
    WorksheetColumns columns;
    QXmlStreamReader xml(*sheet);
    int rowNumber = 0;
    int lastColumn = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            const int given = xml.attributes().value("r").toInt();
            rowNumber = given > 0 ? given : rowNumber + 1;
            lastColumn = -1;
            continue;
        }
        if (xml.name() != u"c")
            continue;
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
            cell = {Cell::Kind::Text, value};
        } else if (!value.isEmpty()) {
            bool isNumber = false;
            const double number = value.toDouble(&isNumber);
            cell = isNumber ? Cell{Cell::Kind::Number, {}, number} : Cell{Cell::Kind::Text, value};
        }
        if (cell.kind == Cell::Kind::Text && cell.text.isEmpty())
            cell = {};
        if (cell.kind != Cell::Kind::Empty)
            (column == 0 ? rows[rowNumber].first : rows[rowNumber].second) = cell;
    }
    if (xml.hasError()) {
        error = "통합 문서의 시트가 손상되었습니다: " + xml.errorString();
        return std::nullopt;
    }
    if (!rows.empty())
        for (int number = 2; number <= rows.rbegin()->first; ++number)
            columns.rows.push_back(rows[number]);
    return columns;
}

std::optional<WorksheetColumns> ReadXls(const QString& path, QString& error)
{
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

std::optional<WorksheetColumns> ReadWorkbook(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QByteArray head = file.read(8);
    file.close();
    // A zip archive begins "PK"; the older workbooks are compound documents.
    if (head.startsWith("PK\x03\x04"))
        return ReadXlsx(path, error);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return ReadXls(path, error);
    error = "엑셀 파일(.xls, .xlsx)이 아닙니다.";
    return std::nullopt;
}
