#pragma once

#include "core/model/ObjOrder.h"
#include "kit/lists/ReportList.h"

#include <QWidget>

#include <vector>

/// Which history the list under the order shows.
enum class HistoryListMode {
    Today = 0,   ///< 당일내역: the customer's recent orders
    Older = 1,   ///< 과거내역
    Process = 2, ///< 처리내역: columns only
    Sms = 3,     ///< 문자내역
    Pay = 4,     ///< Z페이 ledger
};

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
    void Clear();

    HistoryListMode Mode() const { return m_mode; }
    void SetMode(HistoryListMode mode);

    /// The orders of the last `Today` load, newest first, for the places' memo list.
    const std::vector<OrderPtr>& Orders() const { return m_orders; }
    /// "과거내역" works once a customer is known.
    bool OlderEnabled() const;

signals:
    void PastOrderPicked(const CObjOrder& order);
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
};

/// Whether an order was taken in the running business day (from 07:00 to 07:00), compared as date-times.
bool IsInBusinessDay(const QDateTime& taken, const QDateTime& now);
