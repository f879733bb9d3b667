/*
 * Fixes the day when the dialog is built and lets the operator choose only an hour and minute,
 * which Time() joins to that day.
 */
#include "orders/PopReserver.h"

#include "platform/Clock.h"

CPopReserver::CPopReserver(int orderId, QWidget* parent) : Dialog("예약 설정", parent)
{
    const QDateTime now = Clock::Now();
    m_day = now.date();
    m_orderId.SetValue(QString::number(orderId));
    m_picker.setDisplayFormat("HH:mm");
    m_picker.setAlignment(Qt::AlignRight);
    // Opened at 14:05:37, the picker starts at 14:05:00.
    m_picker.setTime(QTime(now.time().hour(), now.time().minute()));
    SetBody(
        Column{Form{{"주문 번호", m_orderId}, {"예약 시간", m_picker}}, Row{Stretch, AcceptButton(), RejectButton()}});
}

QDateTime CPopReserver::Time() const
{
    return QDateTime(m_day, m_picker.time());
}
