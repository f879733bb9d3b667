/*
 * Lets the operator correct an order's destination and fare: the first show loads both, and
 * accepting writes them back under the same order id.
 */
#include "board/DlgInfoEditByTr.h"

#include "board/BoardQueries.h"

#include <QPushButton>

#include <limits>

CDlgInfoEditByTr::CDlgInfoEditByTr(QWidget* parent)
    : Dialog("정보 수정", parent), m_fare(0, 0, std::numeric_limits<int>::max())
{
    m_fare.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_okButton = AcceptButton();
    SetBody(Column{Form{{"도착지", Width(m_destination, 360)}, {"요금", Row{Width(m_fare, 110), "원", Stretch}}},
                   Row{Stretch, m_okButton, RejectButton()}});
}

void CDlgInfoEditByTr::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    // The exchange gives the old flag, so only the first show loads; showing the dialog again
    // keeps what was typed.
    if (!std::exchange(m_bLoaded, true))
        LoadInfo();
}

void CDlgInfoEditByTr::LoadInfo()
{
    const std::optional<OrderInfoEdit> info = LoadOrderInfoEdit(m_nOrderID);
    // Saving now would overwrite the order with empty values.
    m_okButton->setEnabled(info.has_value());
    if (!info)
        return;
    m_destination.SetValue(info->destination);
    m_fare.SetValue(info->fare);
}

bool CDlgInfoEditByTr::OnOK()
{
    // Checked here as well as on the button, so accepting by another way cannot save values that
    // were never loaded.
    if (!m_okButton->isEnabled())
        return false;
    // A failed save keeps the dialog open with what was typed.
    return SaveOrderInfoEdit(m_nOrderID, {m_destination.Value(), m_fare.Value()}).has_value();
}
