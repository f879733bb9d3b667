/*
 * Weighs the Excel export of 50,000 orders against a bare libxlsxwriter loop that writes the same
 * list. Order makes its cells on request, as the export meets them, while BareCells turns the list
 * into plain values before the clock starts. WriteBare then has only the writing left to do, so
 * the ratio shows what the export adds on top of the library. Both sides delete their workbook
 * after the timer stops.
 */
#include "bench/Figures.h"
#include "controls/excel/ExcelExport.h"
#include "controls/lists/ReportItems.h"
#include "kit/lists/ReportList.h"
#include "support/Operator.h"

#include <QProgressDialog>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

constexpr int kRows = 50'000;

/// An order as the board keeps it: typed values, its cells built when asked for.
class Order : public ReportRecord
{
public:
    explicit Order(int id) : m_id(id) {}

    // The values derive from the id alone, so every run exports the same data. Id 61 gives 13:01
    // as its time (61 % 24 and 61 % 60), 31,000 in column 7 and 2,500 in column 8.
    ReportCell Cell(int column) const override
    {
        switch (column) {
        case 0: return CMessageRecordItemIndex();
        case 1: return m_id;
        case 2: return QString("2026-12-28 %1:%2").arg(m_id % 24, 2, 10, QChar('0')).arg(m_id % 60, 2, 10, QChar('0'));
        case 3: return QString("고객%1").arg(m_id % 977);
        case 4: return QString("010-%1-%2").arg(1000 + m_id % 9000).arg(m_id % 10000, 4, 10, QChar('0'));
        case 5: return QString("서울 강남구 역삼동 %1-%2").arg(m_id % 800).arg(m_id % 37);
        case 6: return QString("경기 성남시 분당구 정자동 %1").arg(m_id % 500);
        case 7: return CMessageRecordItemCNumber(10'000 + m_id % 40 * 1000);
        case 8: return CMessageRecordItemCNumber(m_id % 7 * 500);
        case 9: return QString("기사%1").arg(m_id % 311);
        // Stays text, from "0100" to "0999", since a number would lose the leading zero.
        case 10: return QString("0%1").arg(m_id % 900 + 100);
        default: return "현금";
        }
    }
    qint64 Key() const override { return m_id; }

private:
    int m_id;
};

constexpr int kColumns = 12;

/// The cells as a writer that was handed them ready would see them.
struct BareCell
{
    std::string text;
    double number = 0;
    bool isText = true;
};

// Returns one flat run of cells, row after row with the captions first. Nothing marks where a row
// ends: WriteBare works it out from kColumns, so a row must add exactly that many cells.
std::vector<BareCell> BareCells(const ReportList& list)
{
    std::vector<BareCell> cells;
    for (int column = 0; column < kColumns; ++column)
        cells.push_back({list.Caption(column).toStdString()});
    int position = 0;
    for (const RecordPtr& record : list.Records()) {
        ++position;
        for (int column = 0; column < kColumns; ++column) {
            const ReportCell cell = record->Cell(column);
            // The row number is tested first because it comes from the record's place in the list,
            // counted from 1, and not from the cell's own value.
            if (cell.showsRowNumber)
                cells.push_back({{}, double(position), false});
            else if (cell.sortKey)
                cells.push_back({{}, *cell.sortKey, false});
            else
                cells.push_back({cell.text.toStdString()});
        }
    }
    return cells;
}

void WriteBare(const std::vector<BareCell>& cells, const QString& path)
{
    // The options keep only a pointer to these bytes, so the array has to live until the workbook
    // is closed.
    QByteArray folder = QFileInfo(path).path().toUtf8();
    // In constant memory mode the library writes a row out once a later one begins, so cells must
    // arrive in row order, as BareCells lays them out.
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder.data()};
    lxw_workbook* workbook = workbook_new_opt(path.toUtf8().constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* format = workbook_add_format(workbook);
    format_set_border(format, LXW_BORDER_THIN);
    for (size_t at = 0; at < cells.size(); ++at) {
        // With 12 columns, cell 25 goes to row 2, column 1; cells 0 to 11 are the captions in row
        // 0.
        const auto row = lxw_row_t(at / kColumns);
        const auto column = lxw_col_t(at % kColumns);
        if (cells[at].isText)
            worksheet_write_string(sheet, row, column, cells[at].text.c_str(), format);
        else
            worksheet_write_number(sheet, row, column, cells[at].number, format);
    }
    // The xlsx file is put together only here, so the close belongs inside the measured time.
    workbook_close(workbook);
}

} // namespace

// Named after its figure, which `scripts/bench export` picks.
TEST(Figures, export_50k_vs_bare_writer)
{
    ReportList list;
    list.SetColumns({{"No"},
                     {"번호"},
                     {"접수일시"},
                     {"고객명"},
                     {"전화번호"},
                     {"출발지"},
                     {"도착지"},
                     {"금액"},
                     {"수수료"},
                     {"기사"},
                     {"코드"},
                     {"지불"}});
    std::vector<RecordPtr> orders;
    for (int id = 1; id <= kRows; ++id)
        orders.push_back(std::make_shared<Order>(id));
    list.SetRecords(std::move(orders));
    const std::vector<BareCell> bare = BareCells(list);
    QTemporaryDir folder;

    const auto exported = [&] {
        // Set before each export, because the progress dialog appears while the export is running.
        OnNextDialog<QProgressDialog>([](QProgressDialog&) {});
        const double seconds = Seconds([&] { ExportReportToExcel(list, {4, 10}); });
        // Taken in every round, so that the check counts this export's request alone and its file
        // can be deleted.
        const auto opened = TakeDesktopRequests();
        EXPECT_EQ(opened.size(), 1u);
        for (const auto& request : opened)
            QFile::remove(request.target);
        return seconds;
    };
    const auto written = [&] {
        const QString path = folder.filePath("bare.xlsx");
        const double seconds = Seconds([&] { WriteBare(bare, path); });
        QFile::remove(path);
        return seconds;
    };
    Report("export_50k_vs_bare_writer", Ratio(9, exported, written), 1.5);
}
