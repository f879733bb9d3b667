#pragma once

#include "customers/complaints/DlgCuComplants.h"
#include "riders/DlgRiderComplaints.h"
#include "riders/DlgRiderInfo2.h"

#include <QObject>

#include <functional>

class PastOrdersList;
class QPushButton;
struct ReceptionOrder;

/// The windows beside a reception: the order's rider's card, the customer's complaints and the rider's. The past
/// orders' buttons open and close them, and they close with the call.
class SideWindows : public QObject
{
    Q_OBJECT
public:
    /// `customerName` and `riderText` read the names the reception shows for the complaints' titles.
    SideWindows(QWidget& window, PastOrdersList& history, const ReceptionOrder& order,
                std::function<QString()> customerName, std::function<QString()> riderText);

    /// The buttons of the rider's windows need a rider, the customer's complaints a stored customer.
    void UpdateSideWindows();
    /// A new call's: every window closed.
    void Reset();

private:
    void ToggleSideWindow(QPushButton& button, Dialog& window, bool show, const std::function<void()>& load);

    PastOrdersList& m_history;
    const ReceptionOrder& m_order;
    CDlgRiderInfo2 m_card;
    CDlgCuComplants m_cuComplaints;
    CDlgRiderComplaints m_riderComplaints;
};
