/*
 * Shows the order's number above a memo for the cancel reason, and refuses OK while the typed text
 * contains a "#"; an empty reason passes the check.
 */
#include "orders/PopCancel.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

} // namespace

CPopCancel::CPopCancel(int orderId, QWidget* parent) : Dialog("주문 취소 사유", parent)
{
    m_orderId.SetValue(QString::number(orderId));
    SetBackground(kBackground);
    SetBody(
        Column{Form{{"주문번호", m_orderId}, {"취소사유", m_reason}}, Row{Stretch, AcceptButton(), RejectButton()}});
}

bool CPopCancel::OnOK()
{
    // "#" divides the parts of a stored cancel text.
    if (m_reason.Value().contains('#'))
        return Refuse(m_reason, "(#)은 사용할수 없는 글자입니다.");
    return true;
}
