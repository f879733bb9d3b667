#pragma once

#include "customers/stats/RecentOrders.h"
#include "kit/commands/Commands.h"
#include "kit/commands/Menu.h"
#include "orders/OrderRowActions.h"

#include <functional>
#include <memory>

/// The order as the shared row actions take it, from the row's own values: most orders of the list are no longer in
/// the document, and the actions must reach the row's rider all the same.
OrderPtr RecentOrderAsOrder(const RecentOrder& order);

/// What the operator does from a row of the recent orders: restricts or dials its rider, and sends him or the
/// customer an SMS (고객문자, and 음성 메시지 answered at the company's own number).
class RecentOrderCommands
{
public:
    using Selection = std::function<std::vector<std::shared_ptr<CRecordLastOrderSearch>>()>;
    RecentOrderCommands(CommandTarget& commands, Selection selection);

    /// The row menu; without a rider it leaves out the rider SMS and disables the restriction by days.
    static Menu MenuFor(const CRecordLastOrderSearch& row);

    /// The menu's commands on the first selected row (the rider SMS on every selected row). The screen owns the
    /// handlers and hands them here; the enable rules are declared with this object.
    void OnRiderStopDay();
    void OnDialRider();
    void OnRiderSms();
    void OnCustomerSms();
    void OnVoiceMessage();
    /// For the customer list's command of the same id, which acts on the list's own row when this answers false.
    bool OnRiderStopCustomer();

private:
    std::shared_ptr<CRecordLastOrderSearch> First() const;
    /// One SMS to the order's customer, by the number the row shows or, when it shows the mask, by the order.
    void SmsToCustomer(const RecentOrder& order, const QString& reply);

    Selection m_selection;
    OrderRowActions m_actions{DeskRowActions()};
};
