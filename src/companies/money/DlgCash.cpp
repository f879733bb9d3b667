/*
 * Builds a dialog for a choice, an amount and a memo, lets OK close it only within the movement
 * limit, and sends the accepted values to `SetCustomerPay` for one customer per call.
 */
#include "companies/money/DlgCash.h"

#include "companies/money/MoneyQueries.h"
#include "core/MoneyLimits.h"
#include "kit/Boxes.h"

#include <cstdlib>

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

} // namespace

CDlgCash::CDlgCash(QWidget* parent) : Dialog("페이 일괄수정", parent)
{
    SetBackground(kBackground);
    m_choice.Choice(static_cast<int>(Choice::Reset)).hide();
    SetBody(Column{m_choice, Form{{"페이", m_amount}, {"메모", m_memo}}, Row{Stretch, AcceptButton(), RejectButton()}});
}

bool CDlgCash::OnOK()
{
    // Widened before `std::abs`, because the absolute value of the lowest int does not fit in an
    // int.
    if (std::abs(static_cast<qint64>(Amount())) > kLargestMovement) {
        Say(kLargestMovementText);
        return false;
    }
    return true;
}

std::optional<qint64> ApplyPayChange(const CDlgCash& dialog, int customerId, int companyId)
{
    return SetCustomerPay(customerId, dialog.SignedAmount(), companyId, static_cast<int>(dialog.GetChoice()),
                          dialog.Memo());
}
