#include "reception/order/ContactButtons.h"

#include "controls/workspace/Telephone.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "messaging/DlgSms.h"
#include "reception/customer/CallActions.h"
#include "reception/customer/CustomerSection.h"
#include "reception/customer/NoanswerMemo.h"
#include "reception/order/ReceptionOrder.h"

ContactButtons::ContactButtons(QWidget& window, CustomerSection& customer, const ReceptionOrder& order)
    : m_window(window), m_customer(customer), m_order(order)
{
    m_dial.setToolTip("전화걸기");
    m_refuse.setToolTip("수신거부 등록");
    m_dial.OnClick([this] { OnDial(); });
    m_refuse.OnClick([this] { OnCallRefusal(); });
    m_customerSms.OnClick([this] { OnCustomerSms(); });
    m_riderSms.OnClick([this] { OnRiderSms(); });
}

void ContactButtons::EnableForLine()
{
    const Telephone& line = Workspace::Current().Phone();
    m_dial.setEnabled(line.UsesCtiServer() || line.HasSerialPort());
    m_refuse.setEnabled(line.UsesCtiServer());
}

void ContactButtons::OnDial()
{
    TextField& caller = m_customer.CallerEdit();
    caller.SetValue(caller.Value().remove('-'));
    const QString number = caller.Value().trimmed();
    const auto company = theApp.Doc().FindCompany(m_order.companyId);
    if (number.isEmpty() || !company)
        return;
    Telephone& phone = Workspace::Current().Phone();
    // The line refuses a number that would forge a record; nothing is shown, as for a line that is down.
    if (phone.UsesCtiServer())
        phone.DialOnCti(company->DialPrefix(), number);
    else if (phone.HasSerialPort())
        phone.DialOnSerialPort(number);
}

void ContactButtons::OnCallRefusal()
{
    TextField& caller = m_customer.CallerEdit();
    caller.SetValue(caller.Value().remove('-'));
    const QString number = caller.Value().trimmed();
    if (number.isEmpty())
        return;
    if (!RefusalRecord(number))
        return Say("전화번호가 올바르지 않습니다.");
    CDlgNoanswerMemo memo(&m_window);
    if (!memo.Run() || !theApp.Doc().FindCompany(m_order.companyId))
        return;
    const RefusalOutcome outcome =
        RefuseCalls(m_order.companyId, number, theApp.m_strUserID, m_customer.NameEdit().Value().trimmed(),
                    m_order.customerId, memo.Memo());
    Say(RefusalMessage(outcome));
    if (outcome == RefusalOutcome::Registered)
        Workspace::Current().Phone().SetRefused(number, true);
}

void ContactButtons::OpenSms(const QString& receiver)
{
    const auto company = theApp.Doc().FindCompany(m_order.companyId);
    CDlgSms sms(&m_window);
    sms.m_strReceiver = receiver;
    sms.m_strReply = company ? company->Phone() : QString();
    sms.Run();
}

void ContactButtons::OnCustomerSms()
{
    const QString number = m_customer.PhoneEdit().Value().trimmed();
    if (!IsSmsNumber(number)) {
        ShowBox({"고객의 전화번호가 올바르지 않습니다.", "오류", Box::Icon::Error});
        return;
    }
    OpenSms(number);
}

void ContactButtons::OnRiderSms()
{
    const QString number = m_order.riderId > 0 ? theApp.GetRiderPhone(m_order.riderId) : QString();
    if (!IsSmsNumber(number)) {
        ShowBox({"기사 전화번호가 올바르지 않습니다.", "오류", Box::Icon::Error});
        return;
    }
    OpenSms(number);
}

void ContactButtons::SmsToCustomer()
{
    OpenSms(m_customer.PhoneEdit().Value().trimmed());
}

void ContactButtons::SmsToRider(const CObjOrder& order)
{
    const qint64 balance = theApp.GetCallMoney(theApp.m_nCompanyID);
    if (!CoinsCover(1, theApp.m_fSmsUnitPrice, balance))
        return Say(QString("금액이 부족합니다.\n현재잔액 : %1 코인").arg(balance));
    if (order.m_nRiderID < 1)
        return Say("기사정보가 없습니다.");
    OpenSms(RiderSmsNumber(order));
}
