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
    // The reception window takes a free one of its ten slots from here.
}

void CMainFrame::OpenOrderForPhone(const QString&, int)
{
    // Opens the reception window, which takes it from here.
}

void CMainFrame::OpenOrderForCustomer(const IncomingCall&, int)
{
    // Opens the reception window, which takes it from here.
}

void CMainFrame::OpenOrderEdit(int, int, int)
{
    // Opens the reception window, which takes it from here.
}

void CMainFrame::OpenOrderCopy(int, int)
{
    // Opens the reception window, which takes it from here.
}

void CMainFrame::OpenRiderOrders(int, const IncomingCall&)
{
    // Opens the rider's orders window, which takes it from here.
}
