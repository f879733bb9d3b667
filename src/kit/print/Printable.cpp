#include "kit/print/Printable.h"

#include "kit/Boxes.h"
#include "kit/print/PrintPreview.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <optional>

namespace {

std::function<bool(QPrinter&)>& Presenter()
{
    static std::function<bool(QPrinter&)> presenter;
    return presenter;
}

/// What 프린터 설정 chose, until the program ends.
std::optional<QPageLayout>& PageSetup()
{
    static std::optional<QPageLayout> layout;
    return layout;
}

/// A printer as 프린터 설정 left the paper.
void SetUp(QPrinter& printer)
{
    if (PageSetup())
        printer.setPageLayout(*PageSetup());
    // Pages are laid out from the paper's corner: a view places every block itself.
    printer.setFullPage(true);
}

} // namespace

void FilePrintSetup(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PageSetup().value_or(printer.pageLayout()));
    if (QPageSetupDialog(&printer, parent).exec() == QDialog::Accepted)
        PageSetup() = printer.pageLayout();
}

void Printable::OnBeginPrinting(QPainter&, PrintInfo&) {}
void Printable::OnPrepareDC(QPainter&, PrintInfo&) {}
void Printable::OnEndPrinting(QPainter&, PrintInfo&) {}

void SetPrintDialogPresenter(std::function<bool(QPrinter&)> presenter)
{
    Presenter() = std::move(presenter);
}

bool DoPreparePrinting(PrintInfo& info)
{
    info.fromPage = info.minPage;
    info.toPage = info.maxPage;
    if (info.preview)
        return true;
    QPrinter& printer = *info.printer;
    printer.setFromTo(info.minPage, info.maxPage);
    if (Presenter()) {
        if (!Presenter()(printer))
            return false;
    } else {
        QPrintDialog dialog(&printer, info.parent);
        dialog.setWindowTitle("인쇄");
        dialog.setMinMax(info.minPage, info.maxPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    if (printer.printRange() == QPrinter::PageRange) {
        info.fromPage = std::max(printer.fromPage(), info.minPage);
        info.toPage = std::min(printer.toPage(), info.maxPage);
    }
    return true;
}

bool PrintPages(Printable& view, PrintInfo& info)
{
    QPrinter& printer = *info.printer;
    if (!info.docName.isEmpty())
        printer.setDocName(info.docName);
    QPainter painter;
    if (info.fromPage > info.toPage || !painter.begin(&printer))
        return false;
    view.OnBeginPrinting(painter, info);
    bool printed = true;
    for (int page = info.fromPage; page <= info.toPage; ++page) {
        if (page > info.fromPage && !printer.newPage()) {
            printed = false;
            break;
        }
        info.currentPage = page;
        painter.save();
        view.OnPrepareDC(painter, info);
        view.OnPrint(painter, info);
        painter.restore();
    }
    view.OnEndPrinting(painter, info);
    return painter.end() && printed;
}

bool FilePrint(Printable& view, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer);
    PrintInfo info{.printer = &printer, .parent = parent};
    if (!view.OnPreparePrinting(info))
        return false;
    if (!PrintPages(view, info)) {
        ShowError("인쇄를 시작할 수 없습니다. 프린터 설정을 확인하십시오.", "오류");
        return false;
    }
    return true;
}

bool FilePrintPreview(Printable& view, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer);
    PrintInfo info{.printer = &printer, .parent = parent, .preview = true};
    if (!view.OnPreparePrinting(info))
        return false;
    // The preview asks for its pages again whenever it is laid out anew.
    PrintPreview preview(
        printer,
        [&view, info](QPrinter& shown) mutable {
            info.printer = &shown;
            PrintPages(view, info);
        },
        parent);
    if (preview.Run())
        FilePrint(view, parent);
    return true;
}

void SetUnitsPerMillimetre(QPainter& painter, const QPrinter& printer, double units)
{
    const double scale = printer.resolution() / 25.4 / units;
    painter.scale(scale, scale);
}
