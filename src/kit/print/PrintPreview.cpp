/*
 * Shows a print's pages in a dialog with buttons for paging, zooming and printing. The preview
 * widget requests its pages through the caller's paint function and reports changes back, upon
 * which `ShowPosition` renews the page label and the paging buttons.
 */
#include "kit/print/PrintPreview.h"

#include "kit/Theme.h"

#include <QScreen>

// The preview widget keeps a pointer to the caller's printer, which must therefore outlive the
// dialog.
PrintPreview::PrintPreview(QPrinter& printer, std::function<void(QPrinter&)> paint, QWidget* parent)
    : Dialog("인쇄 미리 보기", parent), m_pages(&printer)
{
    // Connected before `updatePreview` below, or the first layout would find nobody to draw the
    // pages.
    connect(&m_pages, &QPrintPreviewWidget::paintRequested, this,
            [paint = std::move(paint)](QPrinter* shown) { paint(*shown); });
    m_print.setIcon(Theme::Icon("document-print"));
    m_twoPages.setCheckable(true);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of them.
    for (QPushButton* button : {&m_print, &m_next, &m_previous, &m_twoPages, &m_zoomIn, &m_zoomOut})
        button->setAutoDefault(false);
    connect(&m_print, &QPushButton::clicked, this, &PrintPreview::accept);
    connect(&m_next, &QPushButton::clicked, this, [this] { m_pages.setCurrentPage(m_pages.currentPage() + 1); });
    connect(&m_previous, &QPushButton::clicked, this, [this] { m_pages.setCurrentPage(m_pages.currentPage() - 1); });
    connect(&m_twoPages, &QPushButton::toggled, this, [this](bool two) {
        m_pages.setViewMode(two ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
        m_pages.fitInView();
    });
    connect(&m_zoomIn, &QPushButton::clicked, this, [this] { m_pages.zoomIn(); });
    connect(&m_zoomOut, &QPushButton::clicked, this, [this] { m_pages.zoomOut(); });
    connect(&m_pages, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::ShowPosition);
    m_pages.setViewMode(QPrintPreviewWidget::SinglePageView);
    m_pages.setZoomMode(QPrintPreviewWidget::FitInView);
    // The pages are laid out now, so that the count and the buttons hold before the window shows.
    m_pages.updatePreview();
    ShowPosition();

    QPushButton* close = RejectButton("닫기(&C)");
    close->setAutoDefault(false);
    SetBody(
        Column{Row{m_print, m_next, m_previous, m_twoPages, m_zoomIn, m_zoomOut, Space(12), m_position, Stretch, close},
               Grow(m_pages)});
    // Each side is limited separately: an available area of 1366 by 728 allows 1229 by 655, so the
    // window becomes 1000 by 655.
    const QSize screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableSize();
    // Tall enough for a page to read, and within the smallest desk's screen.
    resize(QSize(1000, 720).boundedTo(screen * 9 / 10));
}

void PrintPreview::ShowPosition()
{
    const int count = m_pages.pageCount();
    const int current = m_pages.currentPage();
    m_position.setText(QString("%1 / %2 페이지").arg(current).arg(count));
    // Pages count from 1, so a single page disables both buttons. The click handlers rely on this
    // and check no limits themselves.
    m_previous.setEnabled(current > 1);
    m_next.setEnabled(current < count);
}
