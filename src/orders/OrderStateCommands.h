#pragma once

#include "core/model/ObjOrder.h"
#include "orders/OrderRules.h"
#include "orders/PopState.h"

#include <functional>
#include <optional>

/// Where the screens that change orders differ.
struct OrderCommandOptions
{
    /// Draws the order's row again from the cache, after the database said that it had changed meanwhile.
    std::function<void(int orderId)> refreshRow;
    /// Names a new rider for 강제 배차, or for 진행 and 종료 without a rider; nothing when the operator gave up.
    /// By default the dispatch rider choice.
    std::function<std::optional<int>(const CObjOrder&, CPopState::Mode)> pickRider;
    /// Whether the copy after 신규복사+벌금 names the order it replaces; the rider's window makes a plain copy.
    bool fineCopyNamesSource = true;
    /// The letter keys of commands that other screens own; a key without one does nothing.
    std::function<void(const CObjOrder&)> customerSms;
    std::function<void(const CObjOrder&)> riderSms;
    std::function<void(const CObjOrder&)> riderCharge;
};

/// The order state commands, once for every screen that moves orders. Each takes the order as the screen has it
/// (never a row position), asks what it must, runs the procedure and tells the operator what the answer means. The
/// database moves the order; the change log brings its new state to every desk.
///
/// Each gives the procedure's answer (1 moved, 0 changed meanwhile, -1 failed), or nothing when it ended before a call.
class OrderStateCommands
{
public:
    using Answer = std::optional<int>;

    explicit OrderStateCommands(OrderCommandOptions options = {});

    Answer Reserve(const CObjOrder& order);
    Answer Receive(const CObjOrder& order);
    Answer ForceDispatch(const CObjOrder& order);
    Answer Progress(const CObjOrder& order);
    Answer Finish(const CObjOrder& order);
    Answer Wait(const CObjOrder& order);
    Answer Inquiry(const CObjOrder& order);
    /// 신규복사+벌금: 재접, then a copy.
    Answer CopyWithFine(const CObjOrder& order);
    /// 신규 접수: 재접 without a fine, then a copy.
    Answer ReReceive(const CObjOrder& order);
    Answer Share(const CObjOrder& order);
    /// 0 to 8 one of the company's reasons; 9 asks for a typed one.
    Answer Cancel(const CObjOrder& order, int reasonIndex);
    /// 타사처리(적립).
    Answer OtherCompanyDone(const CObjOrder& order);
    /// 기사배차: the rider chosen in the dispatch rider choice takes the order as 진행.
    Answer DispatchToRider(const CObjOrder& order);
    /// 신규 복사. True when the copy was made.
    bool Copy(const CObjOrder& order);

    /// The SMS that sends the rider to the order, when the company sends them and has the credit.
    void SendDispatchSms(int companyId, int riderId, int orderId);

    /// A letter key of the board (Q W E R T Y U I O P A S D F G H), with its own guard and confirmation.
    void RunKey(QChar key, const CObjOrder& order);

private:
    /// False for a key whose screen another one owns and has not handed over: it does nothing, and asks nothing.
    bool HasHandler(OrderCommand command) const;
    Answer Report(Answer answer, const CObjOrder& order);
    std::optional<int> PickRider(const CObjOrder& order, CPopState::Mode mode);
    Answer MoveWithRider(const CObjOrder& order, OrderState target, CPopState::Mode mode);
    /// After the operator said yes to `question`; the order keeps its rider.
    Answer MoveWithoutRider(const CObjOrder& order, OrderState target, const QString& question);
    Answer CancelWith(const CObjOrder& order, int reasonIndex, const QString& reason);
    void CopyAfterReorder(const CObjOrder& order, bool namesSource);
    void ReleaseSafeNumberOf(const CObjOrder& order);

    OrderCommandOptions m_options;
};
