/*
 * Ties three buttons of the past orders' list to three windows. The button's toggled signal is the
 * way in: checking it loads and shows the window, unchecking it hides the window, and a window
 * that reports itself closed unchecks its button. Code that wants a window closed therefore
 * unchecks the button. The ids come from the shared ReceptionOrder, read when a window loads.
 */
#include "reception/order/SideWindows.h"

#include "reception/history/PastOrdersList.h"
#include "reception/order/ReceptionOrder.h"

SideWindows::SideWindows(QWidget& window, PastOrdersList& history, const ReceptionOrder& order,
                         std::function<QString()> customerName, std::function<QString()> riderText)
    : m_history(history), m_order(order), m_card(&window), m_cuComplaints(&window), m_riderComplaints(&window)
{
    // The subject is a function and not a value, because the dialog outlives a call and the
    // customer changes with the next one.
    m_cuComplaints.SetSubject([this, customerName = std::move(customerName)] {
        return ComplaintsDialog::Subject{m_order.customerId, customerName()};
    });
    m_riderComplaints.SetSubject([this, riderText = std::move(riderText)] {
        return ComplaintsDialog::Subject{m_order.riderId, riderText()};
    });
    connect(&m_history.RiderCardButton(), &QPushButton::toggled, this, [this](bool on) {
        ToggleSideWindow(m_history.RiderCardButton(), m_card, on, [this] { m_card.LoadRider(m_order.riderId); });
    });
    connect(&m_history.CustomerComplaintsButton(), &QPushButton::toggled, this, [this](bool on) {
        ToggleSideWindow(m_history.CustomerComplaintsButton(), m_cuComplaints, on,
                         [this] { m_cuComplaints.LoadComplaints(); });
    });
    connect(&m_history.RiderComplaintsButton(), &QPushButton::toggled, this, [this](bool on) {
        ToggleSideWindow(m_history.RiderComplaintsButton(), m_riderComplaints, on,
                         [this] { m_riderComplaints.LoadComplaints(); });
    });
    connect(&m_card, &CDlgRiderInfo2::Closed, this, [this] { m_history.RiderCardButton().setChecked(false); });
    connect(&m_cuComplaints, &ComplaintsDialog::Closed, this,
            [this] { m_history.CustomerComplaintsButton().setChecked(false); });
    connect(&m_riderComplaints, &ComplaintsDialog::Closed, this,
            [this] { m_history.RiderComplaintsButton().setChecked(false); });
}

void SideWindows::ToggleSideWindow(QPushButton& button, Dialog& window, bool show, const std::function<void()>& load)
{
    if (!show) {
        window.hide();
        return;
    }
    load();
    // The size is settled before placing, because the offset below is taken from the width: a
    // window 400 wide goes to -400.
    if (!window.isVisible())
        window.adjustSize();
    // Beside the reception, to the left of its edge, where it hides nothing the operator is typing into; a screen
    // without room there keeps it on the screen.
    window.PresentBeside(QPoint(-window.width(), 0));
    // If the window did not become visible, the button is released again.
    button.setChecked(window.isVisible());
}

// To be called after the order's rider or customer changes. Unchecking a disabled button fires its
// toggled signal, which hides the window that would otherwise show someone no longer on the order.
void SideWindows::UpdateSideWindows()
{
    const bool rider = m_order.riderId > 0;
    m_history.RiderCardButton().setEnabled(rider);
    m_history.RiderComplaintsButton().setEnabled(rider);
    // Complaints belong to a stored customer; a new caller has none yet.
    m_history.CustomerComplaintsButton().setEnabled(m_order.customerId > 0);
    for (QPushButton* button :
         {&m_history.RiderCardButton(), &m_history.CustomerComplaintsButton(), &m_history.RiderComplaintsButton()})
        if (!button->isEnabled())
            button->setChecked(false);
}

// The update closes only the windows whose id is gone; the loop closes the others as well.
void SideWindows::Reset()
{
    UpdateSideWindows();
    for (QPushButton* button :
         {&m_history.RiderCardButton(), &m_history.CustomerComplaintsButton(), &m_history.RiderComplaintsButton()})
        button->setChecked(false);
}
