/*
 * Wraps each stored procedure for orders and riders in a typed function, so that callers never see
 * the call text or the parameter order. Most state changes hand back the procedure's return code
 * as it is. Functions with an optional or a struct also tell a call that failed from an answer,
 * and some of them show the diagnostics themselves. No rule is checked here; the caller must have
 * settled whether the move is allowed.
 */
#include "orders/OrderStateQueries.h"

#include "core/App.h"
#include "core/database/Requests.h"
#include "kit/Boxes.h"

namespace {

// The enumerator's number goes straight to the database, so renumbering OrderState would change
// what the procedures receive.
int Code(OrderState state)
{
    return static_cast<int>(state);
}

} // namespace

int StateToReserved(int companyId, int orderId, OrderState state, const QDateTime& storedTime, const QString& user)
{
    return theApp.ExecReturnProc("{? = call bp_StateTo0 (?,?,?,?,?,?)}", companyId, orderId, Code(state), 0, storedTime,
                                 user);
}

// Parameters are bound by position: shown state before target, present rider before new one. Both
// pairs have matching types, so a swap would compile.
int StateTo1To4(int orderId, OrderState state, OrderState target, int riderId, int newRiderId, const QString& user)
{
    return theApp.ExecReturnProc("{? = call bp_State1_4_ex (?,?,?,?,?,?)}", orderId, Code(state), Code(target), riderId,
                                 newRiderId, user);
}

// Calls the same procedure as StateTo1To4 with Driving as the fixed target, but can return
// nothing, which DispatchToRider turns into -1.
std::optional<int> StateToDrivingReported(int orderId, OrderState state, int riderId, int newRiderId,
                                          const QString& user)
{
    return theApp.ExecReturn("{? = call bp_State1_4_ex (?,?,?,?,?,?)}", orderId, Code(state), Code(OrderState::Driving),
                             riderId, newRiderId, user);
}

int StateToWaiting(int orderId, OrderState state, int riderId, const QString& user)
{
    return theApp.ExecReturnProc("{? = call bp_StateTo6 (?,?,?,?,?)}", orderId, Code(state), Code(OrderState::Waiting),
                                 riderId, user);
}

int StateToReordered(int orderId, OrderState state, int riderId, const QString& user)
{
    return theApp.ExecReturnProc("{? = call bp_StateTo7 (?,?,?,?,?,?)}", orderId, Code(state),
                                 Code(OrderState::Reordered), riderId, "[" + user + "]", user);
}

int StateToReReceived(int orderId, const QString& user)
{
    return theApp.ExecReturnProc("{? = call bp_StateTo7_1 (?,?)}", orderId, user);
}

int StateToCancelled(int orderId, OrderState state, int riderId, int reasonIndex, const QString& reason,
                     const QString& user)
{
    return theApp.ExecReturnProc("{? = call bp_StateTo5_ex (?,?,?,?,?,?,?)}", orderId, Code(state),
                                 Code(OrderState::Cancelled), riderId, reasonIndex, reason, user);
}

// Sends the present share scope and then Merged as the target. The menu withholds the command from
// an order that is already Merged.
int ShareWithCallGroup(int companyId, int orderId, ShareScope share, int riderId)
{
    return theApp.ExecReturnProc("{? = call bp_ShareTo2 (?,?,?,?,?,?)}", companyId, orderId, static_cast<int>(share),
                                 static_cast<int>(ShareScope::Merged), riderId, 0);
}

OtherCompanyAnswer StateToOtherCompany(int orderId, OrderState state, int riderId, const QString& user)
{
    const odbc::Result result =
        theApp.Connection().Run("{? = call bp_StateTo520_ex (?,?,?,?,?,?,?)}", orderId, Code(state),
                                Code(OrderState::Cancelled), riderId, 20, "[" + user + "]#타사처리", user);
    // Diagnostics appear here only for a lost link; for other failures the caller shows its own
    // warning.
    if (!result && result.LostLink())
        ShowDiagnostics(result);
    // The value is 0 when the call did not run, the same number as "changed meanwhile", so callers
    // must test `ran` before they read it.
    return {static_cast<bool>(result), result.LostLink(), result ? result.ReturnValue() : 0};
}

// Nothing means that the call failed or gave no value, and callers treat both as a failed copy.
// They test for presence only, so the value itself does not matter to them.
std::optional<int> CopyOrder(int orderId, const QString& user, bool keepSource)
{
    odbc::Result result = theApp.Connection().Run(
        keepSource ? "{ call bp_OrderDupWithPOID (?,?,?) }" : "{ call bp_OrderDup (?,?,?) }", orderId, user, QString());
    const std::optional<int> copy = result.Value<int>();
    if (!result && result.LostLink()) {
        ShowDiagnostics(result);
        Say("서버와의 연결이 끊어 졌습니다. 재연결 후 사용 하세요");
    }
    return result ? copy : std::nullopt;
}

// True says that the call ran; the procedure's return code is not read. Each call makes a new
// request id, so calling twice for one order makes two requests.
bool QueueDispatchSms(int orderId)
{
    const odbc::Result result = theApp.RunSave("{? = call bp_SmsOrderToRider (?,?)}", orderId, NewRequestId());
    if (!result)
        ShowDiagnostics(result);
    return static_cast<bool>(result);
}

// A customer id above 0 picks the longer form and `days` is then ignored: days 3 with customer 55
// sends 0 and 55. With customer 0, the 3 is sent and no customer.
std::optional<int> RestrictRider(int riderId, int orderId, int days, const QString& reason, int customerId)
{
    if (customerId > 0)
        return theApp.ExecReturn("{? = call bp_RiderStopDay (?,?,?,?,?,?)}", theApp.m_nCompanyID, riderId, orderId, 0,
                                 reason, customerId);
    return theApp.ExecReturn("{? = call bp_RiderStopDay (?,?,?,?,?)}", theApp.m_nCompanyID, riderId, orderId, days,
                             reason);
}

std::optional<std::vector<RiderForOrder>> SearchRidersForOrder(int number, const QString& name)
{
    odbc::Result result = theApp.Query("{ call bp_SearchRiderForOrder1 (?,?,?,?,?) }", theApp.m_nGroupID,
                                       theApp.m_nInGroupID, theApp.m_nCompanyID, number, name);
    auto riders = result.Rows(&RiderForOrder::riderId, &RiderForOrder::companyName, &RiderForOrder::name,
                              &RiderForOrder::latitude, &RiderForOrder::longitude);
    // An empty list means that no rider matched, and nothing means that the search failed. The
    // result is tested after the rows are read, so an error left by the reading counts too.
    return result ? std::optional(std::move(riders)) : std::nullopt;
}
