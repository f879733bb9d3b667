/*
 * Asks whether a reserved sending is to be cancelled. The caller sets the reservation number and
 * the permission to cancel before running the dialog, as both are read when it is shown.
 */
#include "messaging/results/DlgComfirmSMSCancellation.h"

#include "kit/Theme.h"
#include "platform/Format.h"

#include <QPushButton>

CDlgComfirmSMSCancellation::CDlgComfirmSMSCancellation(QWidget* parent) : Dialog("SMS 예약 취소", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_confirm = AcceptButton("확인");
    SetBody(Column{Group("SMS 예약 취소", Column{m_question, "* 발송 예정 시각 약 30분전까지만 취소할 수 있습니다.",
                                                 "* 예약 시스템 상황에 따라 예약 취소가 불가능할 수 있습니다.",
                                                 "* 예약 건수가 2건 이상일 경우 취소할 수 있습니다."}),
                   Row{Stretch, m_confirm, RejectButton("취소")}});
}

void CDlgComfirmSMSCancellation::showEvent(QShowEvent* event)
{
    // An empty number leaves the general question standing; the default "0" counts as a number.
    if (!m_strReserveNo.isEmpty())
        m_question.setText(Format("예약 번호 %s 건을 취소하시겠습니까?", m_strReserveNo));
    m_confirm->setEnabled(m_bCanCancel);
    Dialog::showEvent(event);
}
