/*
 * Shows one photo in a web view and leaves the decision to the caller, through the way the dialog
 * is closed.
 */
#include "riders/editor/DlgImageView.h"

#include "controls/map/HtmlMapView.h"
#include "kit/Theme.h"
#include "riders/editor/PhotoPages.h"

QString CDlgImageView::Caption(Kind kind)
{
    switch (kind) {
    case InsurancePolicy: return "보험증권사진";
    case CarFront: return "차량 전면사진";
    case OwnPhoto: return "내사진";
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case CarRegistration: break;
    }
    return "차량등록증사진";
}

CDlgImageView::CDlgImageView(const QString& photo, Kind kind, QWidget* parent)
    : Dialog(Caption(kind), parent), m_view(new CHtmlMapView)
{
    SetBackground(Theme::kDialogBackground);
    m_view->setMinimumSize(566, 408);
    m_view->OpenPage(PhotoPageAddress(PhotoPage::Viewer, photo));
    SetBody(Column{m_view, Row{Grow(AcceptButton("반려처리")), Grow(RejectButton("닫기"))}});
}
