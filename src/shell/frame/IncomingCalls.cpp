/*
 * Turns a call, or a screen's wish to open an order, into a filled window. A call passes the
 * permission check, brings the frame forward, has its caller text split and is looked up among the
 * riders; if no rider's window takes it, a reception is taken from the slots and filled. The rider
 * windows call back into this object through lambdas that capture it, so it has to outlive them.
 */
#include "shell/frame/IncomingCalls.h"

#include "board/rider/DlgROrder2.h"
#include "companies/money/PopMoney.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "platform/Desktop.h"
#include "platform/Format.h"
#include "platform/InputMethod.h"
#include "reception/order/DlgOrder.h"
#include "reception/telephony/CallListQueries.h"
#include "shell/frame/FrameQueries.h"

namespace {

const QString kNewCustomerCaption = "신규 접수 - 신규 고객 입니다.";
const QString kAppOrderCaption = "앱 접수 - 앱 접수 고객 입니다.";

} // namespace

CallerText SplitCaller(const QString& caller)
{
    // "010 1234#57" gives phone "0101234" and customer 57. Without a "#", or with something other
    // than a number after it, the customer id stays 0; anything behind a second "#" is ignored.
    const QStringList parts = caller.split('#');
    CallerText text{.phone = parts.value(0)};
    text.phone.remove(' ');
    if (parts.size() > 1)
        text.customerId = parts[1].trimmed().toInt();
    return text;
}

IncomingCalls::IncomingCalls(QWidget& frame, std::function<void()> refreshSidePanes)
    : m_frame(frame), m_refreshSidePanes(std::move(refreshSidePanes)), m_receptions(frame)
{
}

bool IncomingCalls::MayOpenReception() const
{
    // Both must hold. The right starts out false, so calls are dropped until SetNewOrderRight has
    // granted it.
    return m_bNewOrderRight && theApp.MayTakeCalls();
}

void IncomingCalls::BringFrameToFront()
{
    // To the front without taking the place of the window the operator works in.
    m_frame.setWindowState(m_frame.windowState() & ~Qt::WindowMinimized);
    m_frame.show();
    m_frame.raise();
}

void IncomingCalls::OnIncomingCall(const IncomingCall& call)
{
    // A negative line skips this test, so a call that is tied to no line still gets through.
    if (call.line >= 0 && !IsCtiLineActive(call.line))
        return;
    if (!MayOpenReception())
        return;
    BringFrameToFront();
    const CallerText caller = SplitCaller(call.caller);
    // An empty number is never looked up and counts as rider 0. With noRiderCheck set, even a
    // rider's number goes on to a reception.
    if (const int riderId = caller.phone.isEmpty() ? 0 : theApp.Doc().GetRiderByPhone(caller.phone);
        riderId > 0 && !call.noRiderCheck) {
        OpenRiderOrders(riderId, call);
        return;
    }
    // Taken once and before the app order is looked up: with no window to be had the call ends
    // here, and the same window serves both outcomes below.
    CDlgOrder* window = m_receptions.Take();
    if (!window)
        return;
    // An order that the caller made in the customer app opens for editing, when this desk sees it.
    if (const int appOrderId = caller.phone.isEmpty() ? 0 : FindAppOrder(caller.phone); appOrderId > 0) {
        // An app order that the document does not hold falls through, and the call opens as an
        // ordinary one.
        if (const OrderPtr order = theApp.Doc().FindOrder(appOrderId)) {
            window->OpenEdit(appOrderId, order->CustomerId(), order->m_nCompanyID);
            window->setWindowTitle(kAppOrderCaption);
            Desktop::PlaySound("app_alarm2.wav");
            return;
        }
    }
    window->OpenFor(call);
    // A caller whom the search by his number found is no new customer, though the call named none.
    if (window->CustomerId() <= 0 && !caller.phone.isEmpty())
        window->setWindowTitle(kNewCustomerCaption);
}

void IncomingCalls::OpenOrderForPhone(const QString& caller, int companyId)
{
    if (!MayOpenReception())
        return;
    BringFrameToFront();
    const CallerText text = SplitCaller(caller);
    if (text.phone.isEmpty())
        return;
    CDlgOrder* window = m_receptions.Take();
    if (!window)
        return;
    // Rebuilds the text in its plain form: "010 1234 # 57" becomes "0101234#57", and a customer id
    // that is 0 or no number is left off.
    QString cleaned = text.phone;
    if (text.customerId > 0)
        cleaned += '#' + QString::number(text.customerId);
    // A negative company becomes 1, while 0 is passed on as it is. This path makes no rider
    // lookup, so a number typed in a rider's window opens an order and not another rider's window.
    window->OpenFor({.caller = cleaned, .companyId = companyId < 0 ? 1 : companyId, .noRiderCheck = true});
    if (window->CustomerId() <= 0)
        window->setWindowTitle(kNewCustomerCaption);
}

void IncomingCalls::OpenOrderForCustomer(const IncomingCall& call, int customerId)
{
    if (!MayOpenReception())
        return;
    // Not split at "#": the customer is given apart.
    QString phone = call.caller;
    phone.remove(' ');
    // The "#" has to go because one is added below as the separator: "010 12#34" for customer 57
    // becomes "0101234#57", which splits correctly again.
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
    // Works on a copy, so that the line, company and list entry of the call are kept and only the
    // caller text changes.
    IncomingCall opening = call;
    opening.caller = customerId > 0 ? phone + '#' + QString::number(customerId) : phone;
    window->OpenFor(opening);
    if (window->CustomerId() <= 0 && !phone.isEmpty())
        window->setWindowTitle(kNewCustomerCaption);
}

void IncomingCalls::OpenOrderEdit(int orderId, int customerId, int companyId)
{
    // Unlike the other ways to a reception, this one does not ask MayOpenReception, so an existing
    // order opens for editing without the new-order right.
    if (CDlgOrder* window = m_receptions.Take())
        window->OpenEdit(orderId, customerId, companyId);
}

void IncomingCalls::OpenOrderCopy(int orderId, int customerId)
{
    if (!MayOpenReception())
        return;
    // LoadOrder takes the customer id first, the reverse of OpenEdit. Both are ints, so the
    // compiler would not notice a swap.
    if (CDlgOrder* window = m_receptions.Take())
        window->LoadOrder(customerId, orderId);
}

void IncomingCalls::OpenRiderOrders(int riderId, const IncomingCall& call)
{
    // A QPointer turns null when its window is destroyed, so null marks a free slot. With all ten
    // in use nothing opens. The rider's id is not compared, so one rider can hold several slots.
    const auto free = std::ranges::find_if(m_riderWindows, [](const QPointer<CDlgROrder2>& w) { return w.isNull(); });
    if (free == m_riderWindows.end())
        return;
    const int slot = static_cast<int>(free - m_riderWindows.begin());
    auto* window = new CDlgROrder2(
        {.slot = slot,
         .riderId = riderId,
         .phone = SplitCaller(call.caller).phone,
         .callRef = call.line,
         .companyId = call.companyId,
         .callId = call.callListId},
        {.openOrderForPhone = [this](const QString& phone, int companyId) { OpenOrderForPhone(phone, companyId); },
         .onIncomingCall = [this](const IncomingCall& again) { OnIncomingCall(again); },
         .openOrderEdit = [this](int orderId, int customerId,
                                 int companyId) { OpenOrderEdit(orderId, customerId, companyId); },
         .refreshSidePanes = m_refreshSidePanes},
        &m_frame);
    // The window deletes itself on close, which frees its slot.
    *free = window;
    // Without the right to charge riders the window gets no deposit input at all. The lambda uses
    // the window as the parent of the question, and an unanswered question passes on as no
    // deposit.
    if (theApp.MayChargeRiders())
        window->SetDepositInput([window](int rider) -> std::optional<RiderDeposit> {
            const auto charge = AskRiderCharge(rider, DepositKind::Cash, window);
            if (!charge)
                return std::nullopt;
            return RiderDeposit{.kind = charge->kind, .amount = charge->amount, .memo = charge->memo};
        });
    window->Open();
    // Skipped for a call without a list entry, such as id 0, and for a rider without a name, so a
    // blank never overwrites the entry's name.
    if (call.callListId > 0 && !window->RiderName().isEmpty()) {
        SetCallListName(call.callListId, 0, window->RiderName());
        window->LoadCallListOfFirstOrder();
    }
}

bool IncomingCalls::MayDiscardReceptions()
{
    // Text still being composed, such as a half-finished Hangul syllable, has to reach its field
    // before the windows are asked about unsaved typing.
    InputMethod::Commit();
    std::vector<CDlgOrder*> unsaved;
    for (int slot = 0; slot < ReceptionSlots::kCount; ++slot)
        if (CDlgOrder* window = m_receptions.Window(slot);
            window && m_receptions.IsBusy(slot) && window->HoldsUnsavedTyping())
            unsaved.push_back(window);
    if (unsaved.empty())
        return true;
    // Yes only permits the discarding; the windows are left untouched here. No is the default, so
    // a stray Enter keeps the typing.
    if (ShowBox({.text = Format("저장하지 않은 접수 창이 %d개 있습니다.\n종료하면 입력한 내용이 모두 지워집니다. "
                                "종료하시겠습니까?",
                                static_cast<int>(unsaved.size())),
                 .icon = Box::Icon::Question,
                 .buttons = Box::Buttons::YesNo,
                 .defaultsToNo = true}))
        return true;
    unsaved.front()->Present();
    return false;
}
