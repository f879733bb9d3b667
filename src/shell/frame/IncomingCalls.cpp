// Where a call goes: the frame decides between a rider's orders and a reception; those windows do the rest.
#include "shell/frame/IncomingCalls.h"

#include "board/rider/DlgROrder2.h"
#include "companies/money/PopMoney.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "platform/Desktop.h"
#include "reception/order/DlgOrder.h"
#include "reception/telephony/CallListQueries.h"
#include "shell/MainFrm.h"
#include "shell/frame/FrameQueries.h"

namespace {

const QString kNewCustomerCaption = "신규 접수 - 신규 고객 입니다.";
const QString kAppOrderCaption = "앱 접수 - 앱 접수 고객 입니다.";

} // namespace

CallerText SplitCaller(const QString& caller)
{
    const QStringList parts = caller.split('#');
    CallerText text{.phone = parts.value(0)};
    text.phone.remove(' ');
    if (parts.size() > 1)
        text.customerId = parts[1].trimmed().toInt();
    return text;
}

void CMainFrame::BringToFront()
{
    // To the front without taking the place of the window the operator works in.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

void CMainFrame::OnIncomingCall(const IncomingCall& call)
{
    if (call.line >= 0 && !IsCtiLineActive(call.line))
        return;
    if (!m_bNewOrderRight || !theApp.MayTakeCalls())
        return;
    BringToFront();
    const CallerText caller = SplitCaller(call.caller);
    if (const int riderId = caller.phone.isEmpty() ? 0 : theApp.Doc().GetRiderByPhone(caller.phone);
        riderId > 0 && !call.noRiderCheck) {
        OpenRiderOrders(riderId, call);
        return;
    }
    CDlgOrder* window = m_receptions.Take();
    if (!window)
        return;
    // An order that the caller made in the customer app opens for editing, when this desk sees it.
    if (const int appOrderId = caller.phone.isEmpty() ? 0 : FindAppOrder(caller.phone); appOrderId > 0) {
        if (const OrderPtr order = theApp.Doc().FindOrder(appOrderId)) {
            window->OpenEdit(appOrderId, order->CustomerId(), order->m_nCompanyID);
            window->setWindowTitle(kAppOrderCaption);
            Desktop::PlaySound("app_alarm2.wav");
            return;
        }
    }
    window->OpenFor(call);
    if (caller.customerId <= 0 && !caller.phone.isEmpty())
        window->setWindowTitle(kNewCustomerCaption);
}

void CMainFrame::OpenOrderForPhone(const QString& caller, int companyId)
{
    if (!m_bNewOrderRight || !theApp.MayTakeCalls())
        return;
    BringToFront();
    const CallerText text = SplitCaller(caller);
    if (text.phone.isEmpty())
        return;
    CDlgOrder* window = m_receptions.Take();
    if (!window)
        return;
    QString cleaned = text.phone;
    if (text.customerId > 0)
        cleaned += '#' + QString::number(text.customerId);
    window->OpenFor({.caller = cleaned, .companyId = companyId < 0 ? 1 : companyId, .noRiderCheck = true});
    if (text.customerId <= 0)
        window->setWindowTitle(kNewCustomerCaption);
}

void CMainFrame::OpenOrderForCustomer(const IncomingCall& call, int customerId)
{
    if (!m_bNewOrderRight || !theApp.MayTakeCalls())
        return;
    // Not split at "#": the customer is given apart.
    QString phone = call.caller;
    phone.remove(' ');
    phone.remove('#');
    if (!phone.isEmpty() && !call.noRiderCheck) {
        if (const int riderId = theApp.Doc().GetRiderByPhone(phone); riderId > 0) {
            OpenRiderOrders(riderId, call);
            return;
        }
    }
    CDlgOrder* window = m_receptions.Take();
    if (!window)
        return;
    IncomingCall opening = call;
    opening.caller = customerId > 0 ? phone + '#' + QString::number(customerId) : phone;
    window->OpenFor(opening);
    if (customerId <= 0 && !phone.isEmpty())
        window->setWindowTitle(kNewCustomerCaption);
}

void CMainFrame::OpenOrderEdit(int orderId, int customerId, int companyId)
{
    if (CDlgOrder* window = m_receptions.Take())
        window->OpenEdit(orderId, customerId, companyId);
}

void CMainFrame::OpenOrderCopy(int orderId, int customerId)
{
    if (!m_bNewOrderRight || !theApp.MayTakeCalls())
        return;
    if (CDlgOrder* window = m_receptions.Take())
        window->LoadOrder(customerId, orderId);
}

void CMainFrame::OpenRiderOrders(int riderId, const IncomingCall& call)
{
    const auto free = std::ranges::find_if(m_riderWindows, [](const QPointer<CDlgROrder2>& w) { return w.isNull(); });
    if (free == m_riderWindows.end())
        return;
    const int slot = static_cast<int>(free - m_riderWindows.begin());
    auto* window = new CDlgROrder2({.slot = slot,
                                    .riderId = riderId,
                                    .phone = SplitCaller(call.caller).phone,
                                    .callRef = call.line,
                                    .companyId = call.companyId,
                                    .callId = call.callListId},
                                   this);
    // The window deletes itself on close, which frees its slot.
    *free = window;
    if (theApp.MayChargeRiders())
        window->SetDepositInput([window](int rider) -> std::optional<RiderDeposit> {
            const auto charge = AskRiderCharge(rider, DepositKind::Cash, window);
            if (!charge)
                return std::nullopt;
            return RiderDeposit{.kind = charge->kind, .amount = charge->amount, .memo = charge->memo};
        });
    window->Open();
    if (call.callListId > 0 && !window->RiderName().isEmpty()) {
        SetCallListName(call.callListId, 0, window->RiderName());
        window->LoadCallListOfFirstOrder();
    }
}
