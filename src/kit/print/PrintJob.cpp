/*
 * Prints a job's pages at a fixed scale. `Print` has a printer set up by the dialog, or by the
 * presenter installed in its place, and passes the chosen range to `PrintPages`, which draws each
 * page through the job's function.
 */
#include "kit/print/PrintJob.h"

#include "kit/Boxes.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// One presenter serves the whole program; while it is empty, `Print` shows the dialog.
std::function<bool(QPrinter&)>& Presenter()
{
    static std::function<bool(QPrinter&)> presenter;
    return presenter;
}

} // namespace

void SetPrintDialogPresenter(std::function<bool(QPrinter&)> presenter)
{
    Presenter() = std::move(presenter);
}

bool PrintPages(const PrintJob& job, QPrinter& printer, int first, int last)
{
    // Pages 3 to 99 of a five-page job become 3 to 5; 7 to 9 leaves nothing to print.
    first = std::max(first, 1);
    last = std::min(last, job.pageCount);
    if (first > last)
        return false;
    printer.setDocName(job.title);
    // Print from the paper's corner: the job's layout places every block itself.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Printer dots per unit: at 600 dpi and 23 units, 600 / 25.4 / 23 is about 1.027.
    const double scale = printer.resolution() / 25.4 / job.unitsPerMillimetre;
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage()) {
            painter.end();
            return false;
        }
        // Without save and restore, the scale would multiply from page to page.
        painter.save();
        painter.scale(scale, scale);
        job.paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

bool Print(const PrintJob& job, QWidget* parent)
{
    if (job.pageCount <= 0)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, job.pageCount);
    int first = 1, last = job.pageCount;
    if (Presenter()) {
        if (!Presenter()(printer))
            return false;
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("인쇄");
        dialog.setMinMax(1, job.pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // Any other choice keeps the full range set above.
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    if (!PrintPages(job, printer, first, last)) {
        ShowError("인쇄를 시작할 수 없습니다. 프린터 설정을 확인하십시오.", "오류");
        return false;
    }
    return true;
}
