/*
 * Lays out the refusal memo's single field above its two buttons.
 */
#include "reception/customer/NoanswerMemo.h"

CDlgNoanswerMemo::CDlgNoanswerMemo(QWidget* parent) : Dialog("거부메모", parent)
{
    SetBody(Column{Form{{"거부사유", Width(m_memo, 420)}}, Row{Stretch, AcceptButton("등록"), RejectButton()}});
}
