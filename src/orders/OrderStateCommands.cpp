/*
 * Carries out the order commands: each method asks the operator what it needs, calls one of the
 * state procedures and passes the answer through Report, which shows the box that fits it. An
 * empty answer means that the method stopped before the database was called, so nothing changed.
 * Follow-up work such as a copy, an SMS or the release of a safe number starts only after a
 * positive answer. RunKey is the way in from the keyboard and puts the key's guard before the same
 * methods. The order object is only read, so its state and rider stay as the screen had them, even
 * after a move.
 */
#include "orders/OrderStateCommands.h"

#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "orders/DlgCancelState.h"
#include "orders/DlgLogOrder.h"
#include "orders/OrderStateQueries.h"
#include "orders/PopCancel.h"
#include "orders/PopReserver.h"
#include "orders/SafeNumber.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace {

// Compared with the desk's in-group in Progress, where it stops an order without a rider before
// the rider choice opens.
constexpr int kInGroupWithoutMapPick = 293;
const QString kChanged = "상태가 이미 변경 되었습니다.\n 확인하고 다시 시도해 주세요";
const QString kFailed = "작업도중 에러가 발생하였습니다.";

// The gate for follow-up work: nothing, 0 and -1 all count as not moved.
bool Moved(const OrderStateCommands::Answer& answer)
{
    return answer && *answer > 0;
}

bool ConfirmWarning(const QString& text)
{
    return ShowBox({text, {}, Box::Icon::Warning, Box::Buttons::YesNo});
}

} // namespace

OrderStateCommands::OrderStateCommands(OrderCommandOptions options) : m_options(std::move(options)) {}

// Hands the answer back unchanged, so callers can wrap their query in it and still test the
// result. Nothing and positive answers stay silent. Only 0 redraws the row, because there the
// screen shows a state that the database no longer has.
OrderStateCommands::Answer OrderStateCommands::Report(Answer answer, const CObjOrder& order)
{
    if (!answer)
        return answer;
    if (*answer == 0) {
        Warn(kChanged);
        // The callback is optional, and calling an empty std::function would throw.
        if (m_options.refreshRow)
            m_options.refreshRow(order.m_nOrderID);
    } else if (*answer == -1) {
        Warn(kFailed);
    }
    return answer;
}

// A callback in the options replaces the dialog completely, including its way of giving up. Either
// way, nothing means that the operator chose no rider, and callers must then end without a
// database call.
std::optional<int> OrderStateCommands::PickRider(const CObjOrder& order, CPopState::Mode mode)
{
    if (m_options.pickRider)
        return m_options.pickRider(order, mode);
    CPopState chooser(order.m_nOrderID, mode, order.StartLatitude(), order.StartLongitude());
    if (!chooser.Run())
        return std::nullopt;
    return chooser.RiderId();
}

OrderStateCommands::Answer OrderStateCommands::Reserve(const CObjOrder& order)
{
    CPopReserver popup(order.m_nOrderID);
    if (!popup.Run())
        return std::nullopt;
    // The time is converted after the popup closes, with the clock read at that moment, since the
    // hour of now decides whether a day is added.
    const QDateTime stored = ReservationTimeToStore(popup.Time(), Clock::Now(), theApp.m_nReserveMinutes);
    return Report(StateToReserved(theApp.m_nCompanyID, order.m_nOrderID, order.m_nState, stored, theApp.m_strUserID),
                  order);
}

// Passes the state that the screen shows along with the target, and 0 as the new rider, since none
// is chosen on this path.
OrderStateCommands::Answer OrderStateCommands::MoveWithoutRider(const CObjOrder& order, OrderState target,
                                                                const QString& question)
{
    if (!Confirm(question))
        return std::nullopt;
    return Report(StateTo1To4(order.m_nOrderID, order.m_nState, target, order.m_nRiderID, 0, theApp.m_strUserID),
                  order);
}

OrderStateCommands::Answer OrderStateCommands::Receive(const CObjOrder& order)
{
    return MoveWithoutRider(order, OrderState::Received, "접수상태로 변경 하시겠습니까?");
}

// Opens the rider choice even when the order already has a rider, and sends both ids: with rider
// 12 on the order and 40 chosen, the call gets 12 and 40. States missing from the map go to the
// choice without a question.
OrderStateCommands::Answer OrderStateCommands::ForceDispatch(const CObjOrder& order)
{
    const std::map<OrderState, QString> questions{
        {OrderState::Dispatched, "[강제 배차] 상태 입니다.계속 하시겠습니까?"},
        {OrderState::Driving, "[진행] 상태 입니다.계속 하시겠습니까?"},
        {OrderState::Finished, "[종료] 상태 입니다.계속 하시겠습니까?"}};
    if (const auto question = questions.find(order.m_nState); question != questions.end() && !Confirm(question->second))
        return std::nullopt;
    const std::optional<int> rider = PickRider(order, CPopState::Mode::ForceDispatch);
    if (!rider)
        return std::nullopt;
    return Report(StateTo1To4(order.m_nOrderID, order.m_nState, OrderState::Dispatched, order.m_nRiderID, *rider,
                              theApp.m_strUserID),
                  order);
}

// Asks for a rider only when the order has none. Rider 12 on the order is sent as both old and
// new, 12 and 12; an order with 0 and a choice of 40 sends 0 and 40.
OrderStateCommands::Answer OrderStateCommands::MoveWithRider(const CObjOrder& order, OrderState target,
                                                             CPopState::Mode mode)
{
    int rider = order.m_nRiderID;
    if (rider <= 0) {
        const std::optional<int> picked = PickRider(order, mode);
        if (!picked)
            return std::nullopt;
        rider = *picked;
    }
    return Report(StateTo1To4(order.m_nOrderID, order.m_nState, target, order.m_nRiderID, rider, theApp.m_strUserID),
                  order);
}

// The check must come before MoveWithRider, which would otherwise open the rider choice for an
// order without one.
OrderStateCommands::Answer OrderStateCommands::Progress(const CObjOrder& order)
{
    if (order.m_nRiderID <= 0 && theApp.m_nInGroupID == kInGroupWithoutMapPick) {
        Say("기사가 없습니다.");
        return std::nullopt;
    }
    return MoveWithRider(order, OrderState::Driving, CPopState::Mode::Progress);
}

OrderStateCommands::Answer OrderStateCommands::Finish(const CObjOrder& order)
{
    return MoveWithRider(order, OrderState::Finished, CPopState::Mode::Finish);
}

// Started orders get a warning here, so a key press on a Driving order asks twice: first the
// guard's question, then this one.
OrderStateCommands::Answer OrderStateCommands::Wait(const CObjOrder& order)
{
    const bool started = order.m_nState == OrderState::Dispatched || order.m_nState == OrderState::Driving ||
                         order.m_nState == OrderState::Finished;
    if (started && !ConfirmWarning("진행중인 오더입니다. 대기상태로 변경하시겠습니까?"))
        return std::nullopt;
    // A locked order ends here without a box and without a call. Dispatched orders are not held,
    // as LockedMinutes locks only Driving and Finished.
    if (LockedMinutes(order, theApp.m_nGroupID, Clock::Now()))
        return std::nullopt;
    return Report(StateToWaiting(order.m_nOrderID, order.m_nState, order.m_nRiderID, theApp.m_strUserID), order);
}

OrderStateCommands::Answer OrderStateCommands::Inquiry(const CObjOrder& order)
{
    return MoveWithoutRider(order, OrderState::Inquiry, "문의상태로 변경 하시겠습니까?");
}

// Two separate calls: the order is moved first and copied only if that worked. A copy that fails
// is warned about but does not alter the answer, which speaks of the move alone.
OrderStateCommands::Answer OrderStateCommands::CopyWithFine(const CObjOrder& order)
{
    const Answer answer =
        Report(StateToReordered(order.m_nOrderID, order.m_nState, order.m_nRiderID, theApp.m_strUserID), order);
    if (Moved(answer))
        CopyAfterReorder(order, m_options.fineCopyNamesSource);
    return answer;
}

// Unlike CopyWithFine, this sends neither the shown state nor the rider, and the copy names its
// source whatever the options say.
OrderStateCommands::Answer OrderStateCommands::ReReceive(const CObjOrder& order)
{
    const Answer answer = Report(StateToReReceived(order.m_nOrderID, theApp.m_strUserID), order);
    if (Moved(answer))
        CopyAfterReorder(order, true);
    return answer;
}

void OrderStateCommands::CopyAfterReorder(const CObjOrder& order, bool namesSource)
{
    // The caller is still on the line: a copy that failed must not go unnoticed, or the call is lost.
    if (!CopyOrder(order.m_nOrderID, theApp.m_strUserID, namesSource))
        Warn(kFailed);
}

// Leaves the state of the source order alone, so there is no answer code to report; success is
// simply that CopyOrder gave a value.
bool OrderStateCommands::Copy(const CObjOrder& order)
{
    if (CopyOrder(order.m_nOrderID, theApp.m_strUserID, false))
        return true;
    Warn(kFailed);
    return false;
}

OrderStateCommands::Answer OrderStateCommands::Share(const CObjOrder& order)
{
    return Report(ShareWithCallGroup(theApp.m_nCompanyID, order.m_nOrderID, order.m_nShare, order.m_nRiderID), order);
}

// The typed reason is tested first because its index need not lie inside the company's list. Any
// other index must: with 9 reasons, 0 to 8 pass, while -1 or 12 ends with nothing and no box.
OrderStateCommands::Answer OrderStateCommands::Cancel(const CObjOrder& order, int reasonIndex)
{
    if (reasonIndex == CDlgCancelState::kTypedReason) {
        CPopCancel popup(order.m_nOrderID);
        if (!popup.Run())
            return std::nullopt;
        return CancelWith(order, reasonIndex, popup.Reason());
    }
    if (reasonIndex < 0 || reasonIndex >= static_cast<int>(theApp.m_strCancelReason.size()))
        return std::nullopt;
    return CancelWith(order, reasonIndex, theApp.m_strCancelReason[reasonIndex]);
}

// The user id is put before the reason, so user "desk1" with reason "X" stores "[desk1]X". Both
// ways through Cancel meet here, which keeps the prefix and the number's release the same for
// each.
OrderStateCommands::Answer OrderStateCommands::CancelWith(const CObjOrder& order, int reasonIndex,
                                                          const QString& reason)
{
    const Answer answer = Report(StateToCancelled(order.m_nOrderID, order.m_nState, order.m_nRiderID, reasonIndex,
                                                  "[" + theApp.m_strUserID + "]" + reason, theApp.m_strUserID),
                                 order);
    if (Moved(answer))
        ReleaseSafeNumberOf(order);
    return answer;
}

OrderStateCommands::Answer OrderStateCommands::OtherCompanyDone(const CObjOrder& order)
{
    const OtherCompanyAnswer answer =
        StateToOtherCompany(order.m_nOrderID, order.m_nState, order.m_nRiderID, theApp.m_strUserID);
    if (!answer.ran) {
        if (answer.lostLink)
            Say("서버와의 연결이 끊어 졌습니다. 재연결 후 사용 하세요");
        else
            Warn("작업도중 오류가 발생하였습니다. 상태를 확인 바람니다.");
        // Returned without Report, which would show a second failure box after the one above.
        return -1;
    }
    const Answer reported = Report(answer.value, order);
    if (Moved(reported))
        ReleaseSafeNumberOf(order);
    return reported;
}

void OrderStateCommands::ReleaseSafeNumberOf(const CObjOrder& order)
{
    // Only once the order is really cancelled: a refused cancel leaves the customer his number.
    if (order.m_strSafeNumber.isEmpty() || !theApp.m_nUseSafeNumber)
        return;
    ReleaseSafeNumber(order.m_strPhone, order.m_strSafeNumber);
}

// Builds the chooser itself instead of calling PickRider, because it also needs the company and
// the SMS choice from it. The pickRider option therefore has no effect here.
OrderStateCommands::Answer OrderStateCommands::DispatchToRider(const CObjOrder& order)
{
    CPopState chooser(order.m_nOrderID, CPopState::Mode::Dispatch, order.StartLatitude(), order.StartLongitude());
    if (!chooser.Run())
        return std::nullopt;
    // This runner has shown its own boxes for a failure; the operator still hears that the move did not happen.
    const std::optional<int> ran = StateToDrivingReported(order.m_nOrderID, order.m_nState, order.m_nRiderID,
                                                          chooser.RiderId(), theApp.m_strUserID);
    // An empty result means that the call failed, so it becomes -1; passed on empty, it would look
    // like an operator who gave up and Report would stay silent.
    const Answer answer = Report(ran.value_or(-1), order);
    if (Moved(answer) && chooser.SendsRiderSms())
        SendDispatchSms(chooser.CompanyId(), chooser.RiderId(), order.m_nOrderID);
    return answer;
}

// Each check ends the sending with nothing queued, and the order's move stands regardless. A
// company that does not send these messages gets no box; a bad number or a negative balance is
// explained. A balance of exactly 0 still sends.
void OrderStateCommands::SendDispatchSms(int companyId, int riderId, int orderId)
{
    if (!theApp.SendsRiderSms())
        return;
    const QString phone = theApp.GetRiderPhone(riderId);
    if (!IsRiderMobileNumber(phone)) {
        Say(Format("기사 전화번호: %s\n기사 전화번호가 올바르지 않습니다.", phone), "문자전송 실패");
        return;
    }
    const qint64 balance = theApp.GetSmsBalance(companyId, static_cast<int>(theApp.m_fSmsUnitPrice));
    if (balance < 0) {
        Say(Format("현재 잔액이 %d입니다.\n 충전해 주세요. 문자를 발송하지 않습니다.", balance), "잔액 부족");
        return;
    }
    QueueDispatchSms(orderId);
}

// Only the three commands that live in callbacks can lack a handler. RunKey relies on this check
// when it calls them without testing again.
bool OrderStateCommands::HasHandler(OrderCommand command) const
{
    switch (command) {
    case OrderCommand::CustomerSms: return static_cast<bool>(m_options.customerSms);
    case OrderCommand::RiderSms: return static_cast<bool>(m_options.riderSms);
    case OrderCommand::RiderCharge: return static_cast<bool>(m_options.riderCharge);
    default: return true;
    }
}

// The order of steps matters: the handler check comes before the guard, so a key that this screen
// does not serve shows no refusal or question. Rights are read afresh for each key press. The
// answers of the methods are dropped, as they have already told the operator the outcome.
void OrderStateCommands::RunKey(QChar key, const CObjOrder& order)
{
    const std::optional<OrderCommand> command = CommandOfKey(key);
    if (!command || !HasHandler(*command))
        return;
    const KeyGuard guard = GuardOfKey(*command, order, DeskRights::OfDesk());
    if (guard.verdict == KeyGuard::Verdict::Ignore)
        return;
    if (guard.verdict == KeyGuard::Verdict::Refuse) {
        Say(guard.refusal);
        return;
    }
    if (!guard.confirmation.isEmpty() &&
        !Confirm(guard.confirmation, guard.confirmTitle.isEmpty() ? QString("상태변경 확인") : guard.confirmTitle))
        return;

    switch (*command) {
    case OrderCommand::Wait: Wait(order); break;
    case OrderCommand::Reserve: Reserve(order); break;
    case OrderCommand::Receive: Receive(order); break;
    case OrderCommand::ForceDispatch: ForceDispatch(order); break;
    case OrderCommand::Progress: Progress(order); break;
    case OrderCommand::Finish: Finish(order); break;
    case OrderCommand::Inquiry: Inquiry(order); break;
    case OrderCommand::ReReceive: ReReceive(order); break;
    case OrderCommand::Copy: Copy(order); break;
    case OrderCommand::CopyWithFine: CopyWithFine(order); break;
    case OrderCommand::Share: Share(order); break;
    // The braces give the dialog its own scope; without them the later case labels would jump past
    // its construction, which does not compile.
    case OrderCommand::Cancel: {
        CDlgCancelState dialog;
        if (!dialog.Run())
            break;
        // This choice has its own procedure and must be split off before Cancel, which knows only
        // the typed reason and the company's list.
        if (dialog.Choice() == CDlgCancelState::kOtherCompany)
            OtherCompanyDone(order);
        else
            Cancel(order, dialog.Choice());
        break;
    }
    case OrderCommand::History: CDlgLogOrder(order.m_nOrderID).Run(); break;
    case OrderCommand::CallCopy: Workspace::Current().OpenOrderCopy(order.m_nOrderID, order.CustomerId()); break;
    case OrderCommand::CustomerSms: m_options.customerSms(order); break;
    case OrderCommand::RiderSms: m_options.riderSms(order); break;
    case OrderCommand::RiderCharge: m_options.riderCharge(order); break;
    }
}
