#pragma once

#include "core/model/ObjOrder.h"

#include <functional>
#include <vector>

/// Whom the row's dial and SMS commands address.
enum class MessageTarget { Rider = 0, Customer = 1 };

/// What the operator gave in a restriction dialog: the rider he settled on, who may be another than the order's.
struct RiderRestriction
{
    int riderId = 0;
    int days = 1;
    QString reason;
};

/// Where the screens that carry the row actions hand over to the riders' and the messaging windows.
struct RowActionOptions
{
    /// The restriction dialog for days, or with `forCustomer` for the order's customer, prepared with the order's
    /// rider; nothing when the operator cancelled.
    std::function<std::optional<RiderRestriction>(const CObjOrder&, bool forCustomer)> askRestriction;
    /// The single SMS window, with its receiver and reply numbers.
    std::function<void(const QString& receiver, const QString& reply)> openSms;
    /// The bulk SMS to the riders' numbers that can take one; the sending is for `selectedRows`, as its compose box
    /// and its message say, and its completion box counts the numbers sent to.
    std::function<void(const std::vector<QString>& receivers, int selectedRows)> sendBulkSms;
};

/// The desk's own windows for the row actions: the restriction dialog, the single SMS window and the bulk SMS charged
/// in coins. Every screen with order rows takes these.
RowActionOptions DeskRowActions();
/// The single SMS to the order's customer, answered at the order company's number.
void SendCustomerSms(const CObjOrder& order);
/// Asks for a deposit for the order's rider and books it.
void ChargeOrderRider(const CObjOrder& order);

/// The quick actions on the person behind an order row: dialling him and sending him an SMS.
class OrderRowActions
{
public:
    explicit OrderRowActions(RowActionOptions options = {});

    /// Dials the rider's or the customer's number on the desk's line. False when nothing was sent.
    bool Dial(const CObjOrder& order, MessageTarget target);
    /// The rider SMS: checked against the company's coins for every selected row, then the single window for one
    /// row and the bulk SMS for none or several.
    void RiderSms(const std::vector<OrderPtr>& selected);
    /// Restricts the rider whom the operator picked in the restriction dialog, for days or for the customer.
    void RestrictRider(const CObjOrder& order, bool forCustomer);
    bool CanRestrict() const { return static_cast<bool>(m_options.askRestriction); }
    /// Whether the SMS windows that the rider SMS ends in are there.
    bool CanSendSms() const { return m_options.openSms && m_options.sendBulkSms; }

private:
    RowActionOptions m_options;
};

/// The number that reaches a rider: his phone, else his terminal's.
QString RiderNumberOf(const CObjOrder& order);
