/*
 * Decides from an order, the desk's rights and times handed in what may be done, without changing
 * the order or asking anyone. The row menu and the letter keys share the small predicates at the
 * top, so a change to one of those moves both. A key goes through CommandOfKey to a command and
 * then through GuardOfKey, whose answer tells the caller to run, ignore, refuse or ask first. The
 * other functions work out lock minutes, the stored reservation time and which phone numbers
 * qualify. Only DeskRights::OfDesk reads the application object.
 */
#include "orders/OrderRules.h"

#include "core/App.h"

#include <cmath>

namespace {

using enum OrderState;

bool IsIn(OrderState state, std::initializer_list<OrderState> states)
{
    return std::ranges::find(states, state) != states.end();
}

// An id of 0 or below means no rider; MoveWithRider draws the same line before it asks for one.
bool HasRider(const CObjOrder& order)
{
    return order.m_nRiderID > 0;
}

bool MayReReceive(const CObjOrder& order)
{
    return !order.m_nPickup && IsIn(order.m_nState, {Received, Waiting}) && order.m_nPayKind != PayKind::Card;
}

// The user's right counts only at a top company that heads its in-group, and the order must have a
// rider to charge.
bool MayChargeRider(const CObjOrder& order, const DeskRights& rights)
{
    return rights.mayChargeRiders && rights.isTopCompany && rights.headsInGroup && HasRider(order);
}

// Needs the user's right and the company's setting together. Dispatched, Driving and Finished pass
// here, since OrderStateCommands::ForceDispatch asks about those three itself.
bool MayForceDispatch(const CObjOrder& order, const DeskRights& rights)
{
    return rights.mayForceDispatch && rights.companyMayForceDispatch &&
           !IsIn(order.m_nState, {Reordered, Charged, Inquiry});
}

KeyGuard Refuse(const QString& text)
{
    return {KeyGuard::Verdict::Refuse, text};
}

// Run with a question attached: the caller must get a yes first. An empty title leaves the default
// title to RunKey.
KeyGuard Ask(const QString& question, const QString& title = {})
{
    return {KeyGuard::Verdict::Run, {}, question, title};
}

} // namespace

// Filled by position, and the members are all bools, so a swapped pair would still compile and
// grant the wrong right. The order must follow the declaration of DeskRights.
DeskRights DeskRights::OfDesk()
{
    return {theApp.MayForceDispatch(), theApp.CompanyMayForceDispatch(), theApp.MayChargeRiders(),
            theApp.m_nOrgLevel == OrgLevel::Company, theApp.HeadsInGroup()};
}

bool IsCommandEnabled(OrderCommand command, const CObjOrder& order, const DeskRights& rights)
{
    const OrderState state = order.m_nState;
    switch (command) {
    case OrderCommand::Reserve: return IsIn(state, {Waiting, Received, Inquiry});
    case OrderCommand::Receive: return IsIn(state, {Reserved, Waiting, Inquiry});
    case OrderCommand::ForceDispatch: return MayForceDispatch(order, rights);
    case OrderCommand::Progress: return IsIn(state, {Dispatched, Cancelled});
    case OrderCommand::Finish: return HasRider(order) && IsIn(state, {Dispatched, Driving, Cancelled, Waiting});
    case OrderCommand::Wait: return IsIn(state, {Received, Dispatched, Driving, Cancelled, Inquiry});
    case OrderCommand::CopyWithFine: return IsIn(state, {Dispatched, Driving});
    case OrderCommand::ReReceive: return MayReReceive(order);
    case OrderCommand::RiderCharge: return MayChargeRider(order, rights);
    case OrderCommand::Inquiry: return IsIn(state, {Reserved, Received, Dispatched, Cancelled});
    case OrderCommand::Share: return order.m_nShare != ShareScope::Merged;
    case OrderCommand::RiderSms: return IsIn(state, {Driving, Finished});
    case OrderCommand::Cancel:
    case OrderCommand::Copy:
    case OrderCommand::History:
    case OrderCommand::CustomerSms:
    case OrderCommand::CallCopy: return true;
    }
    // The switch has no default, so a command added without a case ends here and stays disabled.
    return false;
}

// The first matching check wins. An empty guard means run with no question at this point: Receive
// and Inquiry return one because their methods ask for themselves, and asking here too would put
// the question twice.
KeyGuard GuardOfKey(OrderCommand command, const CObjOrder& order, const DeskRights& rights)
{
    const OrderState state = order.m_nState;
    const bool driving = IsIn(state, {Dispatched, Driving});
    switch (command) {
    case OrderCommand::Wait:
        if (state == Waiting)
            return Refuse("현재 대기상태 입니다!");
        return Ask("대기상태로 변경하시겠습니까?");
    case OrderCommand::Reserve:
        if (state == Cancelled)
            return Refuse("취소상태에서 예약상태로 변경할 수 없습니다!");
        if (state == Finished)
            return Refuse("종료상태에서 예약상태로 변경할 수 없습니다!");
        if (driving)
            return Refuse("진행중인 오더는 예약상태로 변경할 수 없습니다!");
        return Ask("예약상태로 변경하시겠습니까?");
    case OrderCommand::Receive:
        if (state == Received)
            return Refuse("현재 접수상태 입니다!");
        if (state == Cancelled)
            return Refuse("취소상태에서 접수상태로 변경할 수 없습니다!");
        if (state == Finished)
            return Refuse("종료상태에서 접수상태로 변경할 수 없습니다!");
        if (driving)
            return Refuse("진행중인 오더는 접수상태로 변경할 수 없습니다!");
        return {};
    case OrderCommand::ForceDispatch:
        // The menu's rule, so that the key cannot do what the menu withholds.
        if (!MayForceDispatch(order, rights))
            return {KeyGuard::Verdict::Ignore};
        return {};
    case OrderCommand::Progress:
        if (!IsIn(state, {Dispatched, Cancelled}))
            return Refuse("현재상태에서 진행상태로 변경할 수 없습니다!");
        return Ask("진행상태로 변경하시겠습니까?");
    case OrderCommand::Finish:
        if (!HasRider(order) || !IsIn(state, {Dispatched, Driving, Cancelled, Waiting}))
            return Refuse("현재상태에서 종료상태로 변경할 수 없습니다!");
        return Ask("종료상태로 변경하시겠습니까?");
    case OrderCommand::Inquiry:
        if (!IsIn(state, {Reserved, Received, Dispatched, Cancelled}))
            return Refuse("현재상태에서 문의상태로 변경할 수 없습니다!");
        return {};
    case OrderCommand::ReReceive:
        if (!MayReReceive(order))
            return Refuse("현재상태에서 신규접수할 수 없습니다!");
        return Ask("신규접수 하시겠습니까?");
    case OrderCommand::Copy: return Ask("신규복사 하시겠습니까?");
    case OrderCommand::CopyWithFine:
        if (!driving)
            return Refuse("현재상태에서 신규복사 + 벌금을 진행할 수 없습니다!");
        return Ask("신규복사 + 벌금을 진행하시겠습니까?");
    case OrderCommand::CustomerSms: return Ask("고객문자를 사용 하시겠습니까?", "고객 문자");
    case OrderCommand::RiderSms:
        if (!IsIn(state, {Driving, Finished}))
            return Refuse("현재상태에서 기사문자를 사용할 수 없습니다!");
        return Ask("기사문자를 사용 하시겠습니까?", "기사 문자");
    case OrderCommand::CallCopy: return Ask("콜 복사를 진행 하시겠습니까?", "콜 복사");
    case OrderCommand::RiderCharge:
        // As the menu item, which stays only for a top company heading its in-group and a user with the right.
        if (!MayChargeRider(order, rights))
            return {KeyGuard::Verdict::Ignore};
        return {};
    case OrderCommand::Cancel:
    case OrderCommand::History:
    case OrderCommand::Share: return {};
    }
    return {};
}

// Upper-cased first, so 'q' and 'Q' give the same command. Share has no letter.
std::optional<OrderCommand> CommandOfKey(QChar key)
{
    switch (key.toUpper().unicode()) {
    case 'Q': return OrderCommand::Wait;
    case 'W': return OrderCommand::Reserve;
    case 'E': return OrderCommand::Receive;
    case 'R': return OrderCommand::ForceDispatch;
    case 'T': return OrderCommand::Progress;
    case 'Y': return OrderCommand::Finish;
    case 'U': return OrderCommand::Cancel;
    case 'I': return OrderCommand::Inquiry;
    case 'O': return OrderCommand::ReReceive;
    case 'P': return OrderCommand::Copy;
    case 'A': return OrderCommand::CopyWithFine;
    case 'S': return OrderCommand::History;
    case 'F': return OrderCommand::CustomerSms;
    case 'G': return OrderCommand::RiderSms;
    case 'H': return OrderCommand::CallCopy;
    case 'D': return OrderCommand::RiderCharge;
    default: return std::nullopt;
    }
}

// The presence of a value is the lock itself; Wait tests only that and ignores the number.
std::optional<int> LockedMinutes(const CObjOrder& order, int callGroup, const QDateTime& now)
{
    if (callGroup != kLockingCallGroup || !IsIn(order.m_nState, {Driving, Finished}))
        return std::nullopt;
    // The division drops odd seconds: 899 seconds give 14 and no lock, 900 give 15 and a lock. A
    // start later than now never reaches 15.
    const qint64 minutes = order.m_dtProgress.secsTo(now) / 60;
    if (minutes < 15)
        return std::nullopt;
    return static_cast<int>(std::min<qint64>(minutes, std::numeric_limits<int>::max()));
}

QDateTime ReservationTimeToStore(const QDateTime& picked, const QDateTime& now, int leadMinutes)
{
    const QDateTime whole(picked.date(), QTime(picked.time().hour(), picked.time().minute()));
    // Both hours are tested below because the lead can cross midnight. With a lead of 20, 07:10
    // becomes 06:50, caught by the result's hour; 00:10 becomes 23:50 of the day before, caught
    // only by the picked hour. At 22:00 each gets a day, giving 06:50 tomorrow and 23:50 today.
    // The test on `now` passes from 08:00 on.
    QDateTime stored = whole.addSecs(-60LL * leadMinutes);
    // Hour 7 itself is neither morning nor evening here.
    if ((stored.time().hour() < 7 || whole.time().hour() < 7) && now.time().hour() > 7)
        stored = stored.addDays(1);
    return stored;
}

// Stripped before it is measured: "02-123-4567" counts as 9 characters and passes, "123-456"
// counts as 6 and does not.
std::optional<QString> DialableNumber(const QString& number)
{
    QString digits = number;
    digits.remove('-').remove(' ');
    const bool breaksRecord = std::ranges::any_of(
        digits, [](QChar c) { return c == '|' || c == '$' || c == ']' || c.category() == QChar::Other_Control; });
    if (breaksRecord || digits.size() < 7)
        return std::nullopt;
    return digits;
}

bool IsRiderMobileNumber(const QString& number)
{
    return number.size() >= 10 && number.startsWith("01");
}

// Hyphens count here: "010-1234-5678" has 13 characters and just fits.
bool IsBulkSmsReceiver(const QString& number)
{
    return number.size() >= 10 && number.size() <= 13 && number.startsWith("01");
}
