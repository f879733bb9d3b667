/*
 * Lays out a pay change's direction, amount and memo, and accepts only an amount above 0.
 */
#include "reception/customer/PayChangeDialog.h"

PayChangeDialog::PayChangeDialog(QWidget* parent) : Dialog("페이 일괄수정", parent)
{
    SetBody(Column{Form{{"구분", m_choice}, {"금액", m_amount}, {"메모", m_memo}},
                   Row{Stretch, AcceptButton(), RejectButton()}});
}

bool PayChangeDialog::OnOK()
{
    return m_amount.Value() > 0;
}
