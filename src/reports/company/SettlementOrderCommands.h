#pragma once

#include "kit/commands/Menu.h"
#include "kit/lists/ReportList.h"
#include "orders/OrderRowActions.h"
#include "reports/company/CompanySettlementRows.h"

/// What the operator does from an order of 접수 내역 조회: the board's order menu trimmed to what a past order
/// allows (its log, its rider's restriction, dialling and messages) and the double click that opens a reception for
/// the order's customer, which Enter on the chosen row does too. The orders are past ones, so no state command is
/// offered.
class SettlementOrderCommands
{
public:
    /// Enter on a row. The id is the list's own: no menu or bar shows it.
    static constexpr CommandId OpenCustomer = 1;

    explicit SettlementOrderCommands(ReportList& list);

    /// Without a rider the rider SMS is left out and the restriction by days is disabled.
    static Menu MenuFor(const CRecordOrderSearchList& row);
    CommandRouter& Router() { return m_router; }
    /// The row that the last right click or double click named.
    std::shared_ptr<CRecordOrderSearchList> Current() const { return m_current; }

    void OnRightClick(const ReportHit& hit);
    void OnDoubleClick(const ReportHit& hit);

private:
    void DeclareCommands();
    /// A reception for the row's customer, when the server gave the desk one.
    void OpenCustomerOf(std::shared_ptr<CRecordOrderSearchList> row);
    OrderPtr CurrentOrder() const;

    ReportList& m_list;
    std::shared_ptr<CRecordOrderSearchList> m_current;
    OrderRowActions m_actions{DeskRowActions()};
    CommandTarget m_commands;
    CommandRouter m_router{{&m_commands}};
};
