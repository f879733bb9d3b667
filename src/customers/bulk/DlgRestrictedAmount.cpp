/*
 * Lays out a dialog of one right-aligned amount field, whose value the caller reads after OK.
 */
#include "customers/bulk/DlgRestrictedAmount.h"

#include "kit/Theme.h"

CDlgRestrictedAmount::CDlgRestrictedAmount(QWidget* parent) : Dialog("출금제한금액 설정", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_amount.setAlignment(Qt::AlignRight);
    SetBody(Column{Row{"금액", Grow(m_amount)}, Row{Stretch, AcceptButton("확인"), RejectButton("취소")}});
}
