#pragma once

#include "controls/workspace/Workspace.h"
#include "reception/order/ReceptionSlots.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class CDlgROrder2;
class QWidget;

/// A caller's number as the line or a list gives it: the phone, then perhaps "#" and a customer id.
struct CallerText
{
    QString phone; ///< without blanks
    int customerId = 0;
};

CallerText SplitCaller(const QString& caller);

/// Where a call goes: a rider's number to his orders, any other to one of the ten receptions. It keeps those
/// windows; they do the rest.
class IncomingCalls
{
public:
    static constexpr int kRiderWindowCount = 10;

    /// `frame` owns the windows and comes to the front for a call; `refreshSidePanes` refills its side panes after a
    /// rider's window charged the rider.
    IncomingCalls(QWidget& frame, std::function<void()> refreshSidePanes);
    Q_DISABLE_COPY_MOVE(IncomingCalls)

    /// 신규 접수 as the start-up load found it: without it no reception opens for a call.
    void SetNewOrderRight(bool may) { m_bNewOrderRight = may; }
    bool NewOrderRight() const { return m_bNewOrderRight; }

    void OnIncomingCall(const IncomingCall& call);
    void OpenOrderForPhone(const QString& caller, int companyId);
    void OpenOrderForCustomer(const IncomingCall& call, int customerId);
    void OpenOrderEdit(int orderId, int customerId, int companyId);
    void OpenOrderCopy(int orderId, int customerId);
    void OpenRiderOrders(int riderId, const IncomingCall& call);

    ReceptionSlots& Receptions() { return m_receptions; }
    /// Empty where a slot is free.
    CDlgROrder2* RiderWindow(int slot) const { return m_riderWindows.at(slot); }
    /// False, with the first such window brought forward, when the operator keeps receptions that hold unsaved
    /// typing.
    bool MayDiscardReceptions();

private:
    bool MayOpenReception() const;
    void BringFrameToFront();

    QWidget& m_frame;
    std::function<void()> m_refreshSidePanes;
    bool m_bNewOrderRight = false;
    ReceptionSlots m_receptions;
    std::array<QPointer<CDlgROrder2>, kRiderWindowCount> m_riderWindows;
};
