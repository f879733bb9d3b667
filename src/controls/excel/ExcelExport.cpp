#include "controls/excel/ExcelExport.h"

#include "controls/excel/Workbook.h"
#include "core/Formatters.h"
#include "kit/Boxes.h"
#include "kit/lists/ReportList.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"

#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <numeric>

namespace {

/// Fewer are written before a progress box could be read.
constexpr size_t kCellsOfLongExport = 100'000;
constexpr std::chrono::milliseconds kProgressInterval(100);

ExportTable::Value ValueOf(ReportCell cell, bool asText)
{
    if (cell.text.isEmpty() && cell.iconMeansYes && !asText)
        return true;
    if (const auto number = asText ? std::nullopt : ExportedNumber(cell.text))
        return *number;
    return std::move(cell.text);
}

/// Fills in the rows of a table whose size and captions are set, telling in `rowsReady` how many are complete.
using RowFiller = std::function<void(ExportTable& table, std::atomic<int>& rowsReady)>;

/// The rows are taken now, so the export keeps them whatever happens to the list meanwhile. Their cells are built
/// while the file is being written.
RowFiller ListRows(const ReportList& list, const std::vector<int>& columns, ExportTable& table,
                   const TextColumns& textColumns)
{
    std::vector<RecordPtr> rows = list.Totals();
    const int totals = int(rows.size());
    std::ranges::copy(list.Records(), std::back_inserter(rows));
    for (const int column : columns)
        table.textColumns.push_back(textColumns.Contains(column));
    table.cells.resize((1 + rows.size()) * columns.size());
    for (size_t place = 0; place < columns.size(); ++place)
        table.cells[place] = list.Caption(columns[place]);

    return [rows = std::move(rows), totals, columns](ExportTable& table, std::atomic<int>& rowsReady) {
        constexpr int kRowsPerNotice = 256;
        auto cell = table.cells.begin() + std::ssize(columns);
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (size_t place = 0; place < columns.size(); ++place) {
                ReportCell shown = rows[row]->Cell(columns[place]);
                if (shown.showsRowNumber)
                    shown.text = row < totals ? QString() : QString::number(row - totals + 1);
                *cell++ = ValueOf(std::move(shown), table.textColumns[place]);
            }
            if (row % kRowsPerNotice == kRowsPerNotice - 1 || row == std::ssize(rows) - 1) {
                rowsReady.store(row + 2, std::memory_order_release); // the captions' row counts too
                rowsReady.notify_one();
            }
        }
    };
}

QString WriteShowingProgress(ExportTable& table, const RowFiller& fill, const QString& path)
{
    std::atomic<int> rowsWritten = 0;
    std::atomic<int> rowsReady = 1;
    if (table.cells.size() < kCellsOfLongExport) {
        fill(table, rowsReady);
        return WriteWorkbook(table, path, rowsWritten);
    }

    // The bar's last third stands for packing the file, of which the writer tells nothing.
    QProgressDialog progress("엑셀 파일을 만드는 중입니다.", QString(), 0, table.RowCount() * 3 / 2);
    progress.setWindowTitle(ApplicationTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &progress, [&] { progress.setValue(rowsWritten); });
    timer.start(kProgressInterval);

    QString failure;
    const std::unique_ptr<QThread> writer(
        QThread::create([&] { failure = WriteWorkbook(table, path, rowsWritten, &rowsReady); }));
    QEventLoop loop;
    QObject::connect(writer.get(), &QThread::finished, &loop, &QEventLoop::quit);
    writer->start();
    // Here, since the rows' cells may ask what only this thread may touch.
    fill(table, rowsReady);
    loop.exec();
    writer->wait();
    return failure;
}

QString g_nextExportName;

/// A file name of the screen's title: what no file system takes, or no shell would read plainly, becomes "_".
QString FileNameOf(const QString& screen)
{
    QString name = screen.simplified().left(60);
    for (QChar& letter : name)
        if (letter.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(letter))
            letter = u'_';
    return name.isEmpty() || name.startsWith(u'.') ? "엑셀" + name : name;
}

/// Copies a workbook that no program opened into the user's documents, under a name of its own; the path, or nothing
/// when it could not be copied.
std::optional<QString> KeepInDocuments(const QString& written, const QString& screen, const QDateTime& at)
{
    const QDir documents(Paths::DocumentsFolder());
    const QString stem = FileNameOf(screen) + "_" + at.toString("yyyyMMdd-HHmmss");
    QString target = documents.filePath(stem + ".xlsx");
    for (int copy = 2; QFileInfo::exists(target); ++copy)
        target = documents.filePath(QString("%1 (%2).xlsx").arg(stem).arg(copy));
    if (!QFile::copy(written, target))
        return std::nullopt;
    return target;
}

/// Writes the workbook into a folder of its own, which only its owner can enter and which goes again on failure.
void Export(ExportTable& table, const RowFiller& fill)
{
    const QString screen = std::exchange(g_nextExportName, {});
    const QString exports = Paths::CacheFolder() + "/exports";
    QDir().mkpath(exports);
    QTemporaryDir folder(exports + "/XXXXXX");
    QString path;
    QString failure = folder.errorString();
    const QDateTime at = Clock::Now();
    if (folder.isValid()) {
        const WaitCursor wait;
        path = folder.filePath(at.toString("yyyyMMdd-HHmmss") + ".xlsx");
        failure = WriteShowingProgress(table, fill, path);
    }
    if (!folder.isValid() || !failure.isEmpty()) {
        Warn("[엑셀] 프로그램 실행시  알수 없는 오류가 발생하였습니다.\n파일을 저장하지 못했습니다: " + failure);
        return;
    }
    if (Desktop::Open(QUrl::fromLocalFile(path))) {
        // The program reads it from there, as an unsaved workbook that the operator saves where he likes.
        folder.setAutoRemove(false);
        return;
    }
    // Kept where the operator finds it again; the private copy goes.
    const std::optional<QString> kept = KeepInDocuments(path, screen, at);
    if (!kept)
        folder.setAutoRemove(false);
    Warn("[엑셀] 프로그램을 실행할 수 없습니다.\n파일은 다음 위치에 저장되었습니다:\n" + kept.value_or(path));
}

} // namespace

void NameNextExport(const QString& screen)
{
    g_nextExportName = screen;
}

namespace {

void ExportList(const ReportList& list, const std::vector<int>& columns, const TextColumns& textColumns)
{
    ExportTable table;
    const RowFiller fill = ListRows(list, columns, table, textColumns);
    Export(table, fill);
}

/// From the first digit on, where the model's name has ended.
QString PlateOf(const QString& carName)
{
    const auto digit = std::ranges::find_if(carName, [](QChar letter) { return letter >= u'0' && letter <= u'9'; });
    return digit == carName.end() ? carName : carName.mid(digit - carName.begin());
}

} // namespace

void ExportReportToExcel(const ReportList& list, const TextColumns& textColumns)
{
    ExportList(list, list.DisplayedColumns(), textColumns);
}

void ExportListToExcel(const ReportList& list, const TextColumns& textColumns)
{
    std::vector<int> columns(list.ColumnCount());
    std::iota(columns.begin(), columns.end(), 0);
    ExportList(list, columns, textColumns);
}

void ExportPayListToExcel(const std::vector<PayListEntry>& entries, const TextColumns& flags)
{
    if (entries.empty())
        return;
    const bool amountAsText = flags.Contains(1);
    ExportTable table{{flags.Contains(0), flags.Contains(0), amountAsText},
                      {QString("은행"), QString("차량정보"), QString("지급액")}};
    for (const PayListEntry& entry : entries) {
        table.cells.emplace_back(entry.account);
        table.cells.emplace_back(PlateOf(entry.carName));
        if (amountAsText)
            table.cells.emplace_back(FormatMoney(entry.paidThousands));
        else
            table.cells.emplace_back(entry.paidThousands * 1000.0);
    }
    Export(table, [&](ExportTable&, std::atomic<int>& rowsReady) { rowsReady = table.RowCount(); });
}
