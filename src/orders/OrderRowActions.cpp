#include "orders/OrderRowActions.h"

#include "companies/money/PopMoney.h"
#include "controls/workspace/Telephone.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "messaging/BulkSms.h"
#include "messaging/DlgSms.h"
#include "orders/OrderRules.h"
#include "orders/OrderStateQueries.h"
#include "platform/Format.h"
#include "riders/DlgRiderStop.h"

RowActionOptions DeskRowActions()
{
    return {
        .askRestriction = [](const CObjOrder& order, bool forCustomer) -> std::optional<RiderRestriction> {
            const RiderStopPreset preset{
                .riderId = order.m_nRiderID,
                .riderText = order.m_nRiderID > 0 ? Format("%d-%s", order.m_nRiderNumber, order.m_strRiderName) : "",
                .forCustomer = forCustomer,
                .customerId = order.CustomerId(),
                .customerName = order.CustomerName(),
                .customerPhone = order.m_strPhone};
            const auto choice = AskRiderStop(preset);
            if (!choice)
                return std::nullopt;
            return RiderRestriction{.riderId = choice->riderId, .days = choice->days, .reason = choice->reason};
        },
        .openSms = [](const QString& receiver,
                      const QString& reply) { OpenSms(receiver, reply, &Workspace::Current().Window()); },
        .sendBulkSms =
            [](const std::vector<QString>& receivers, int selectedRows) {
                SendBulkSms(
                    receivers,
                    {.companyId = theApp.m_nCompanyID, .count = selectedRows, .wording = BulkSmsWording::Coins});
            },
    };
}

void SendCustomerSms(const CObjOrder& order)
{
    const auto company = theApp.Doc().FindCompany(order.m_nCompanyID);
    OpenSms(order.m_strPhone, company ? company->Phone() : theApp.m_strCompanyTel, &Workspace::Current().Window());
}

void ChargeOrderRider(const CObjOrder& order)
{
    if (order.m_nRiderID <= 0)
        return;
    if (const auto charge = AskRiderCharge(order.m_nRiderID, DepositKind::Cash, &Workspace::Current().Window()))
        theApp.SaveRiderMoney(charge->kind, charge->amount, order.m_nRiderID, charge->memo);
}

OrderRowActions::OrderRowActions(RowActionOptions options) : m_options(std::move(options)) {}

QString RiderNumberOf(const CObjOrder& order)
{
    return order.m_strRiderPhone.isEmpty() ? order.m_strRiderPda : order.m_strRiderPhone;
}

bool OrderRowActions::Dial(const CObjOrder& order, MessageTarget target)
{
    if (target == MessageTarget::Rider && order.m_nRiderID < 1)
        return false;
    const QString stored = target == MessageTarget::Rider ? order.m_strRiderPhone : order.m_strPhone;
    const std::optional<QString> number = DialableNumber(stored);
    if (!number) {
        Say("전화번호가 유효하지 않습니다.");
        return false;
    }
    Telephone& phone = Workspace::Current().Phone();
    if (phone.UsesCtiServer()) {
        const auto company = theApp.Doc().FindCompany(order.m_nCompanyID);
        return phone.IsCtiConnected() && company && phone.DialOnCti(company->DialPrefix(), *number);
    }
    return phone.HasSerialPort() && phone.DialOnSerialPort(*number);
}

void OrderRowActions::RiderSms(const std::vector<OrderPtr>& selected)
{
    const int rows = static_cast<int>(selected.size());
    const qint64 balance = theApp.GetCallMoney(theApp.m_nCompanyID);
    if (rows * theApp.m_fSmsUnitPrice > balance) {
        Say(Format("금액이 부족합니다.\r\n현재잔액 : %d 코인", balance));
        return;
    }
    if (rows == 1) {
        const CObjOrder& order = *selected.front();
        const auto company = theApp.Doc().FindCompany(order.m_nCompanyID);
        if (m_options.openSms)
            m_options.openSms(RiderNumberOf(order), company ? company->Phone() : QString());
        return;
    }
    std::vector<QString> receivers;
    for (const OrderPtr& order : selected) {
        const QString number = RiderNumberOf(*order);
        if (IsBulkSmsReceiver(number))
            receivers.push_back(number);
    }
    if (m_options.sendBulkSms)
        m_options.sendBulkSms(receivers, rows);
}

void OrderRowActions::RestrictRider(const CObjOrder& order, bool forCustomer)
{
    if (!m_options.askRestriction)
        return;
    const std::optional<RiderRestriction> asked = m_options.askRestriction(order, forCustomer);
    if (!asked || asked->riderId <= 0)
        return;
    const std::optional<int> answer = ::RestrictRider(asked->riderId, order.m_nOrderID, asked->days, asked->reason,
                                                      forCustomer ? order.CustomerId() : 0);
    if (!answer)
        return;
    Say(*answer == 1 ? "이미 사용제한된 기사입니다." : "등록되었습니다.");
}
