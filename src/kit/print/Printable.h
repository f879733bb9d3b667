#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

/// What one run of printing knows, from the view's preparation to its end.
struct PrintInfo
{
    QPrinter* printer = nullptr;
    /// The window that the print dialog opens over.
    QWidget* parent = nullptr;
    /// A run for the preview window: no print dialog, every page.
    bool preview = false;
    /// The pages that the view has, set in its preparation.
    int minPage = 1;
    int maxPage = 0;
    /// Those chosen to print.
    int fromPage = 1;
    int toPage = 0;
    /// The page that the view is asked to prepare for and to print.
    int currentPage = 0;
    QString docName;
};

/// A screen that prints. The print loop asks it, in this order: to prepare (it counts its pages and lets
/// `DoPreparePrinting` show the print dialog), to begin, then for each page to prepare the painter and to print it,
/// and to end.
class Printable
{
public:
    virtual ~Printable() = default;

    /// False ends the run before anything is printed.
    virtual bool OnPreparePrinting(PrintInfo& info) = 0;
    virtual void OnBeginPrinting(QPainter& painter, PrintInfo& info);
    virtual void OnPrepareDC(QPainter& painter, PrintInfo& info);
    virtual void OnPrint(QPainter& painter, PrintInfo& info) = 0;
    virtual void OnEndPrinting(QPainter& painter, PrintInfo& info);
};

/// The print dialog for the view's pages, which a preview does without. False when the operator cancelled.
bool DoPreparePrinting(PrintInfo& info);

/// 프린터 설정: the paper and its orientation, which every later print and preview starts from.
void FilePrintSetup(QWidget* parent);

/// The print command: the view prepares, the operator chooses, the pages print. False when nothing was printed; a
/// printer that cannot start says so in a box.
bool FilePrint(Printable& view, QWidget* parent);
/// The preview command: the view's pages in the preview window, whose 인쇄 goes on as the print command does. False
/// when the view had nothing to show.
bool FilePrintPreview(Printable& view, QWidget* parent);

/// The print loop over the pages chosen in `info`, on a printer that is set up already. False when the printer could
/// not start.
bool PrintPages(Printable& view, PrintInfo& info);

/// Scales the painter so that `units` of it make one millimetre of paper, whatever the printer's resolution.
void SetUnitsPerMillimetre(QPainter& painter, const QPrinter& printer, double units);

/// The one seam that the print dialog passes: `presenter` sets the printer up in place of the operator and answers
/// whether to print. An empty one ends that.
void SetPrintDialogPresenter(std::function<bool(QPrinter&)> presenter);
