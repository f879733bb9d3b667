#pragma once

#include "customers/stats/RecentOrderCommands.h"
#include "customers/view/CustomerModes.h"
#include "kit/commands/Commands.h"
#include "kit/lists/ReportList.h"

class CustomerBulkCommands;
class CustomerListTicks;
class QWidget;

/// What the operator does from a row of the customer screen's list: the customer list's row menu (ticking and hiding
/// the selected rows, merging and deleting them, 고객별기사사용제한, 고객 입출금 내역 and the volume levels, whose
/// commands are the bulk commands') and the recent orders' menu on their rider's cell. Their numbers repeat
/// elsewhere, so they run on a router of their own.
class CustomerRowCommands
{
public:
    /// The dialogs open over `owner`; a right click names the row that `bulk` merges into.
    CustomerRowCommands(ReportList& list, CustomerListTicks& ticks, CustomerBulkCommands& bulk, QWidget& owner);

    CommandTarget& Commands() { return m_rowCommands; }
    CommandRouter& Router() { return m_rowRouter; }

    /// The menu of the row clicked in that mode: the recent orders have one on their rider's cell alone, the other
    /// statistics none.
    void OnListRightClick(const ReportHit& hit, CustomerMode mode);

    void OnCheckSelected();
    void OnUncheckSelected();
    void OnHideSelected();
    void OnRestrictRiderForCustomer();
    /// 고객 입출금 내역 of the selected customer, or of a recent order's.
    void OnCashHistory();

private:
    void DeclareRowCommands();

    ReportList& m_list;
    CustomerListTicks& m_ticks;
    CustomerBulkCommands& m_bulk;
    QWidget& m_owner;
    CommandTarget m_rowCommands;
    CommandRouter m_rowRouter{{&m_rowCommands}};
    RecentOrderCommands m_recentOrders{m_rowCommands, [this] { return m_list.Selection<CRecordLastOrderSearch>(); }};
};
