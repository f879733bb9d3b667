#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// The floating window "기사위치정보" of the main window: a list for riders' positions, kept for the desk's whole run.
/// Nothing fills the list yet, and its buttons, which have nothing to act on, stay off.
class CDlgRiderPos : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRiderPos(QWidget* parent = nullptr);

    ReportList& List() { return m_list; }

    /// Where the window stands for a screen of that width: 100 pixels in from the right edge, below the caption.
    static QPoint PlaceOn(const QRect& screen, int windowWidth, int captionHeight);

private:
    CheckField m_all{"전체보기"};
    Button m_add{"추가"};
    Button m_delete{"삭제"};
    Button m_reset{"초기화"};
    ReportList m_list;
};
