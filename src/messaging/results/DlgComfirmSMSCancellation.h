#pragma once

#include "kit/forms/Dialog.h"

/// Asks before a reserved sending is cancelled; a sending to one number offers only 취소.
class CDlgComfirmSMSCancellation : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgComfirmSMSCancellation(QWidget* parent = nullptr);

    QString m_strReserveNo = "0";
    bool m_bCanCancel = true;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Label m_question{"선택하신 SMS 예약을 취소하시겠습니까?"};
    QPushButton* m_confirm;
};
