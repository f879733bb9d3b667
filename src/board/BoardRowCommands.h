#pragma once

#include "kit/lists/ReportList.h"
#include "orders/OrderRowMenu.h"

/// What the operator does to the order of a board row: the click that makes it the current one, the double click
/// that opens it, the row menus and their commands, and the letter keys of the state commands.
class BoardRowCommands
{
public:
    /// The letter keys are declared on `viewCommands`, for `view`. `refreshRow` brings an order's row up to date
    /// after a state command.
    BoardRowCommands(ReportList& list, QWidget& view, CommandTarget& viewCommands,
                     std::function<void(int orderId)> refreshRow);

    /// Of the row last clicked; -1 when the click hit no row, 0 when the order is beyond the operator's reach.
    int CurrentOrderId() const { return m_nCurrentOrderID; }
    /// Whom the quick actions dial and message.
    MessageTarget DialTarget() const { return m_messageTarget; }
    /// The row menus' commands. They answer the row menus alone: their numbers repeat on the main window's ribbon.
    CommandRouter& Router() { return m_rowRouter; }

private:
    void DeclareCommands();
    void DeclareOrderKeys(QWidget& view, CommandTarget& viewCommands);
    /// The order as it was when the row menu opened, while the current order id still names it and the document
    /// holds it; the menu's commands act on it and are enabled by it.
    OrderPtr RememberedOrder() const;
    std::vector<OrderPtr> SelectedOrders() const;
    /// The key's way to the rider SMS, while the SMS windows are there.
    std::function<void(const CObjOrder&)> RiderSmsKey();

    /// Makes the hit row's order the current one (-1 for no row) and gives it when the document holds it.
    OrderPtr TakeHitOrder(const ReportHit& hit);
    void OnRowClick(const ReportHit& hit);
    void OnRowDblClick(const ReportHit& hit);
    void OnRowRightClick(const ReportHit& hit);
    void OnEditInfo();

    ReportList& m_list;
    int m_nCurrentOrderID = 0;
    OrderPtr m_remembered;
    MessageTarget m_messageTarget = MessageTarget::Rider;
    OrderRowActions m_rowActions;
    OrderStateCommands m_stateCommands;
    CommandTarget m_rowCommands;
    CommandRouter m_rowRouter{{&m_rowCommands}};
};

/// Empties the property grid's order details, as a click on a row does.
void ClearOrderDetails();
