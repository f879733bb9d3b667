/*
 * Runs the print loop with a fake three-page screen and a scripted print dialog, and compares the
 * hooks it calls with the expected order. A run goes from prepare through begin, then device setup
 * and drawing for each chosen page, to end. Printing goes to PDF files in a temporary folder, so
 * no printer is needed.
 */
#include "kit/print/Printable.h"
#include "kit/print/PrintPreview.h"
#include "support/Operator.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

/// A screen of three pages that notes what the print loop asks of it.
class Pages : public Printable
{
public:
    bool OnPreparePrinting(PrintInfo& info) override
    {
        calls.push_back("prepare");
        // The page count is set before DoPreparePrinting. Its result is passed on, because false,
        // as after a cancelled dialog, must stop the run before begin.
        info.maxPage = 3;
        return DoPreparePrinting(info);
    }
    void OnBeginPrinting(QPainter&, PrintInfo&) override { calls.push_back("begin"); }
    void OnPrepareDC(QPainter&, PrintInfo& info) override { calls.push_back(QString("dc %1").arg(info.currentPage)); }
    void OnPrint(QPainter&, PrintInfo& info) override
    {
        calls.push_back(QString("print %1").arg(info.currentPage));
        orientation = info.printer->pageLayout().orientation();
    }
    void OnEndPrinting(QPainter&, PrintInfo&) override { calls.push_back("end"); }

    std::vector<QString> calls;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

/// Answers the print dialog with a PDF file and the pages from `first` to `last`, or cancels it.
void AnswerPrintDialog(const QString& pdf, bool prints, int first = 0, int last = 0)
{
    // Captures by value, since the presenter is called after this function has returned.
    SetPrintDialogPresenter([=](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // With first left at 0 no range is set, and all pages are printed.
        if (first > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(first, last);
        }
        return prints;
    });
}

} // namespace

TEST(Printable, PrintsThePagesChosenThroughItsHooksAndNothingWhenTheDialogIsCancelled)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pages.pdf");
    Pages pages;
    AnswerPrintDialog(pdf, true, 2, 3);
    EXPECT_TRUE(FilePrint(pages, nullptr));
    EXPECT_THAT(pages.calls, ElementsAre("prepare", "begin", "dc 2", "print 2", "dc 3", "print 3", "end"));
    EXPECT_TRUE(QFile::exists(pdf));

    pages.calls.clear();
    AnswerPrintDialog(folder.filePath("cancelled.pdf"), false);
    EXPECT_FALSE(FilePrint(pages, nullptr));
    // A cancelled run has had no begin, so it gets no end either; code that pairs the two stays
    // balanced.
    EXPECT_THAT(pages.calls, ElementsAre("prepare"));
    EXPECT_FALSE(QFile::exists(folder.filePath("cancelled.pdf")));
    // The presenter stays installed after the test, so it is cleared to keep the captured path
    // from later ones.
    SetPrintDialogPresenter({});
}

TEST(Printable, ThePreviewShowsEveryPageAndItsPrintGoesOnThroughThePrintDialog)
{
    QTemporaryDir folder;
    Pages pages;
    // 프린터 설정 turns the paper; the preview and the print start from it.
    OnNextDialog<QPageSetupDialog>([](QPageSetupDialog& setup) {
        setup.findChild<QRadioButton*>("landscape")->click();
        setup.accept();
    });
    // The setup passes no result to the test; the landscape choice is remembered and shows in the
    // orientation that the pages record later.
    FilePrintSetup(nullptr);
    int shown = 0;
    OnNextDialog<PrintPreview>([&](PrintPreview& preview) {
        shown = preview.PageCount();
        EXPECT_EQ(pages.orientation, QPageLayout::Landscape);
        EXPECT_FALSE(pages.calls.empty()) << "the pages are drawn for the preview";
        pages.calls.clear();
        // The preview's traces are wiped, so the calls and the landscape value checked at the end
        // can come only from the print that follows.
        pages.orientation = QPageLayout::Portrait;
        Click(preview, "인쇄");
    });
    AnswerPrintDialog(folder.filePath("previewed.pdf"), true);
    EXPECT_TRUE(FilePrintPreview(pages, nullptr));
    SetPrintDialogPresenter({});
    EXPECT_EQ(shown, 3);
    // Printing from the preview starts over with prepare and does not reuse the pages already
    // drawn.
    EXPECT_THAT(pages.calls,
                ElementsAre("prepare", "begin", "dc 1", "print 1", "dc 2", "print 2", "dc 3", "print 3", "end"));
    EXPECT_EQ(pages.orientation, QPageLayout::Landscape);
}
