#pragma once

#include "core/model/ObjOrder.h"
#include "kit/lists/ReportList.h"

#include <QPushButton>
#include <QTimer>

#include <QWidget>

#include <array>
#include <vector>

/// Which history the list under the order shows.
enum class HistoryListMode {
    Today = 0,   ///< 당일내역: the customer's recent orders
    Older = 1,   ///< 과거내역
    Process = 2, ///< 처리내역: columns only
    Sms = 3,     ///< 문자내역
    Pay = 4,     ///< Z페이 ledger
};

/// What a double click on a row of today's orders copies into the order, by the column clicked.
enum class PastOrderPick {
    None,
    Whole,       ///< 접수일시: places, remarks, fare, region and start position
    Start,       ///< 출발정보: start, region and start position
    Destination, ///< 도착정보
    Remarks,     ///< 적요
    Fare,        ///< 금액
};
PastOrderPick PickForColumn(int column);

/// One command of the right-click menu of a history row; the owner carries it out.
struct PastOrderMenuItem
{
    int command = 0;
    QString text;
    bool cancelReason = false; ///< shown in the submenu "취소 사유"
};

/// What the menu depends on besides the order.
struct PastOrderMenuContext
{
    bool companyMayChangeStates = false; ///< the company's reception right
    bool companyMayForceDispatch = false;
    bool userMayForceDispatch = false;
    std::array<QString, 9> cancelReasons; ///< empty: not offered
    QDateTime now;
};

/// The menu of a row: today's orders get the state commands, copies and SMS; older orders only their change history.
/// Empty when the row gets no menu: an order before the running business day, or a 문의.
std::vector<PastOrderMenuItem> PastOrderMenuItems(const CObjOrder& order, HistoryListMode mode,
                                                  const PastOrderMenuContext& context);

/// Shows the menu at the point and gives the chosen command; 0 when the operator chose none.
int ChoosePastOrderCommand(const std::vector<PastOrderMenuItem>& items, const QPoint& screenPoint, QWidget* owner);

/// The history list of a reception with its row of mode buttons.
///
/// `Load` fills the current mode for a customer; in `Today` and `Older` each row keeps a whole copy of its order,
/// which the owner gets with `PastOrderPicked` (double click: copy places and fare) and `PastOrderMenu` (right click:
/// state commands, copy, SMS; the owner builds the menu, since the commands are its own).
class PastOrdersList : public QWidget
{
    Q_OBJECT
public:
    explicit PastOrdersList(QWidget* parent = nullptr);

    /// Loads the current mode for the customer; `companyId` is the reception's company. Returns the rows loaded,
    /// 0 for no customer.
    int Load(int customerId, int companyId);
    /// Loads again with the last customer, e.g. after a state command.
    int Reload();
    /// "갱신": today's or the older orders again; the button rests five seconds.
    void Refresh();
    void Clear();

    HistoryListMode Mode() const { return m_mode; }
    void SetMode(HistoryListMode mode);

    /// The orders of the last `Today` load, newest first, for the places' memo list.
    const std::vector<OrderPtr>& Orders() const { return m_orders; }
    /// The orders of the selected rows of `Today` or `Older`, in the order selected; the operator may select several
    /// for one rider SMS to them all.
    std::vector<OrderPtr> SelectedOrders() const;
    /// "과거내역" works once a customer is known.
    bool OlderEnabled() const;

    // The toggles of the owner's side windows: the order's rider card and the complaints about the customer and
    // about the rider.
    QWidget& ListArea() { return m_list; }
    QPushButton& RiderCardButton() { return m_riderCard; }
    QPushButton& CustomerComplaintsButton() { return m_customerComplaints; }
    QPushButton& RiderComplaintsButton() { return m_riderComplaints; }

signals:
    /// A double click on today's orders; `what` by the column (see `PickForColumn`).
    void PastOrderPicked(const CObjOrder& order, PastOrderPick what);
    void PastOrderMenu(const CObjOrder& order, const QPoint& screenPoint);
    /// A `Today` load finished: the places' memo list takes these.
    void OrdersLoaded(const std::vector<OrderPtr>& orders);
    void ModeChanged(HistoryListMode mode);

private:
    void Rebuild();

    HistoryListMode m_mode = HistoryListMode::Today;
    int m_customerId = 0;
    int m_companyId = 0;
    std::vector<OrderPtr> m_orders;
    ReportList m_list;
    std::vector<QPushButton*> m_modeButtons;
    QPushButton m_refresh{"갱신"};
    QTimer m_refreshRest; ///< "갱신" rests a while after each use, so that a hurried operator cannot pile up loads
    QPushButton m_riderCard{"기사정보"};
    QPushButton m_customerComplaints{"고객민원"};
    QPushButton m_riderComplaints{"기사민원"};
};

/// Whether an order was taken in the running business day (from 07:00 to 07:00), compared as date-times.
bool IsInBusinessDay(const QDateTime& taken, const QDateTime& now);
