#include "customers/stats/RecentOrderCommands.h"

#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "customers/view/CustomerTab.h"
#include "messaging/DlgSms.h"
#include "orders/OrderRowMenu.h"

OrderPtr RecentOrderAsOrder(const RecentOrder& o)
{
    auto order = std::make_shared<CObjOrder>();
    order->m_nOrderID = o.orderId;
    order->m_nState = static_cast<OrderState>(o.state);
    order->m_nCompanyID = o.companyId;
    order->m_strPhone = o.PhoneMasked() ? QString() : o.phone;
    order->m_nRiderID = o.riderId;
    order->m_nRiderNumber = o.riderNumber;
    order->m_nRiderCompanyID = o.riderCompanyId;
    order->m_strRiderName = o.riderName;
    order->m_strRiderPhone = o.riderPhone;
    order->m_strRiderPda = o.riderSecondPhone;
    order->m_nColumn5 = o.customerId;
    order->m_strColumn12 = o.customerName;
    order->m_nColumn18 = o.customerKind;
    order->m_nColumn45 = o.takenByCompanyId;
    return order;
}

RecentOrderCommands::RecentOrderCommands(CommandTarget& commands, Selection selection)
    : m_selection(std::move(selection))
{
    using namespace OrderMenu;
    const auto withRider = [this] {
        const auto row = First();
        return row && row->Order().riderId > 0;
    };
    commands.Rules(RiderStopDay).EnabledWhen(withRider);
    commands.Rules(Dial).EnabledWhen(withRider);
    commands.Rules(CustomerSms).EnabledWhen([this] {
        const auto row = First();
        return row && !row->Order().phone.isEmpty();
    });
    // The voice message opens for a row without a number too, for the operator to type one.
    commands.Rules(VoiceMessage).EnabledWhen([this] { return First() != nullptr; });
}

void RecentOrderCommands::OnRiderStopDay()
{
    if (const auto row = First(); row && row->Order().riderId > 0)
        m_actions.RestrictRider(*RecentOrderAsOrder(row->Order()), false);
}

void RecentOrderCommands::OnDialRider()
{
    if (const auto row = First())
        m_actions.Dial(*RecentOrderAsOrder(row->Order()), MessageTarget::Rider);
}

void RecentOrderCommands::OnRiderSms()
{
    std::vector<OrderPtr> orders;
    for (const auto& row : m_selection())
        orders.push_back(RecentOrderAsOrder(row->Order()));
    if (!orders.empty())
        m_actions.RiderSms(orders);
}

void RecentOrderCommands::OnCustomerSms()
{
    if (const auto row = First()) {
        const auto company = theApp.Doc().FindCompany(row->Order().companyId);
        SmsToCustomer(row->Order(), company ? company->Phone() : QString());
    }
}

void RecentOrderCommands::OnVoiceMessage()
{
    // The same dialog, answered at the signed-in company's own number.
    if (const auto row = First())
        SmsToCustomer(row->Order(), theApp.m_strCompanyTel);
}

Menu RecentOrderCommands::MenuFor(const CRecordLastOrderSearch& row)
{
    using namespace OrderMenu;
    std::vector<MenuItem> messages{{CustomerSms, "고객문자", "mail-message-new"}};
    if (row.Order().riderId > 0)
        messages.push_back({RiderSms, "기사문자", "mail-send"});
    return Menu{{"문자 메시지", std::move(messages)},
                {"음성 메시지", {{VoiceMessage, "음성 메시지 보내기", "audio-input-microphone"}}},
                {RiderStopDay, "기사사용제한", "dialog-cancel"},
                {RecentOrderMenu::RiderStopCustomer, "고객별기사사용제한", "dialog-cancel"},
                {Dial, "기사전화 걸기...", "call-start"}};
}

bool RecentOrderCommands::OnRiderStopCustomer()
{
    const auto row = First();
    if (!row)
        return false;
    if (row->Order().riderId > 0)
        m_actions.RestrictRider(*RecentOrderAsOrder(row->Order()), true);
    return true;
}

std::shared_ptr<CRecordLastOrderSearch> RecentOrderCommands::First() const
{
    const auto rows = m_selection();
    return rows.empty() ? nullptr : rows.front();
}

void RecentOrderCommands::SmsToCustomer(const RecentOrder& order, const QString& reply)
{
    if (!order.PhoneMasked()) {
        OpenSms(order.phone, reply, nullptr);
        return;
    }
    // A masked number never reached this desk: the operator sees the mask, and the server sends to the order's own
    // customer.
    CDlgSms dialog;
    dialog.m_strReceiver = order.phone;
    dialog.m_strReply = reply;
    dialog.m_sendToHidden = [orderId = order.orderId](const QString& message, const QString& replyTo,
                                                      PendingRequest& request) {
        return QueueOrderCustomerSms(orderId, message, replyTo, request);
    };
    dialog.Run();
}
