// Where a call goes: the frame decides between a rider's orders and a reception; those windows do the rest.
#include "shell/frame/IncomingCalls.h"

#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "shell/MainFrm.h"

CallerText SplitCaller(const QString& caller)
{
    const QStringList parts = caller.split('#');
    CallerText text{.phone = parts.value(0)};
    text.phone.remove(' ');
    if (parts.size() > 1)
        text.customerId = parts[1].trimmed().toInt();
    return text;
}

void CMainFrame::OnIncomingCall(const IncomingCall& call)
{
    if (!m_bNewOrderRight || !theApp.MayTakeCalls())
        return;
    // To the front without taking the place of the window the operator works in.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    const CallerText caller = SplitCaller(call.caller);
    if (const int riderId = caller.phone.isEmpty() ? 0 : theApp.Doc().GetRiderByPhone(caller.phone);
        riderId > 0 && !call.noRiderCheck) {
        OpenRiderOrders(riderId, call);
        return;
    }
    // Here a free one of the ten reception windows opens for the caller, once the reception screens are part of the
    // program; until then the call opens nothing.
}

void CMainFrame::OpenOrderForPhone(const QString&, int)
{
    // Nothing opens until the reception window is part of the program.
}

void CMainFrame::OpenOrderForCustomer(const IncomingCall&, int)
{
    // Nothing opens until the reception window is part of the program.
}

void CMainFrame::OpenOrderEdit(int, int, int)
{
    // Nothing opens until the reception window is part of the program.
}

void CMainFrame::OpenOrderCopy(int, int)
{
    // Nothing opens until the reception window is part of the program.
}

void CMainFrame::OpenRiderOrders(int, const IncomingCall&)
{
    // Nothing opens until the rider's orders window is part of the program.
}
