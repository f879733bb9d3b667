#pragma once

#include "kit/forms/Dialog.h"

#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>

#include <functional>

/// The pages of a print as they will come out of the printer, a page at a time or two side by side. 인쇄 ends the
/// preview and leaves the printing to the caller; 닫기 and Esc end it without printing.
class PrintPreview : public Dialog
{
    Q_OBJECT
public:
    /// `paint` draws every page on the printer that it is given; the preview asks again whenever it lays them out.
    PrintPreview(QPrinter& printer, std::function<void(QPrinter&)> paint, QWidget* parent = nullptr);

    int PageCount() const { return m_pages.pageCount(); }
    int CurrentPage() const { return m_pages.currentPage(); }
    QPrintPreviewWidget& Pages() { return m_pages; }
    QPushButton& NextButton() { return m_next; }

private:
    void ShowPosition();

    QPrintPreviewWidget m_pages;
    QPushButton m_print{"인쇄(&P)..."};
    QPushButton m_next{"다음 페이지(&N)"};
    QPushButton m_previous{"이전 페이지(&V)"};
    QPushButton m_twoPages{"두 페이지(&T)"};
    QPushButton m_zoomIn{"확대(&I)"};
    QPushButton m_zoomOut{"축소(&O)"};
    QLabel m_position;
};
