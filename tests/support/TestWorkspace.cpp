/*
 * Writes down, as text a test can compare, what a view asks of its surroundings, while the view
 * sits in a real window with a ribbon and docked panes. `Show` wires the view to them. The
 * dialling methods record the request and then answer from the public flags; `ReloadOrders`
 * records nothing and loads the orders for real.
 */
#include "support/TestWorkspace.h"

#include "platform/Format.h"
#include "support/Office.h"

namespace {

// Gives a call the same five fields in the same order in every request that carries one.
QString Described(const IncomingCall& call)
{
    return Format("%s, %d, %d, %d, %d", call.caller, call.line, call.companyId, call.noRiderCheck, call.callListId);
}

} // namespace

TestWorkspace::TestWorkspace()
{
    m_window.resize(1366, 728);
    m_window.setMenuWidget(&m_ribbon);
    m_panes.Add(Pane::Details, "상세 정보", {}, {260, 120}, Qt::LeftDockWidgetArea);
    m_panes.SetContent(Pane::Details, &m_grid);
    m_panes.Add(Pane::Riders, "기사 정보", {}, {240, 120}, Qt::LeftDockWidgetArea);
}

void TestWorkspace::Show(View* view)
{
    // The main window takes ownership of its central widget, so nothing here deletes the view.
    m_window.setCentralWidget(view);
    m_router.SetChain({&view->Commands()});
    // The view is the receiver of these connections, so they end when it is destroyed.
    QObject::connect(&m_grid, &CPanePropertyGrid::NewRequested, view, &View::FillPropertyGrid);
    QObject::connect(&m_grid, &CPanePropertyGrid::SaveRequested, view, &View::SavePropertyGrid);
    QObject::connect(&m_ribbon, &Ribbon::KeyboardLeft, view, &View::TakeKeyboard);
    // A widget gets the keyboard only in an active window, so the window comes first; `OnShowView`
    // then runs with the view on screen.
    ShowActive(m_window);
    view->setFocus();
    view->OnShowView();
}

void TestWorkspace::OnIncomingCall(const IncomingCall& call)
{
    m_requests.push_back(Format("OnIncomingCall(%s)", Described(call)));
}

void TestWorkspace::OpenOrderForPhone(const QString& caller, int companyId)
{
    m_requests.push_back(Format("OpenOrderForPhone(%s, %d)", caller, companyId));
}

void TestWorkspace::OpenOrderForCustomer(const IncomingCall& call, int customerId)
{
    m_requests.push_back(Format("OpenOrderForCustomer(%s, %d)", Described(call), customerId));
}

void TestWorkspace::OpenOrderEdit(int orderId, int customerId, int companyId)
{
    m_requests.push_back(Format("OpenOrderEdit(%d, %d, %d)", orderId, customerId, companyId));
}

void TestWorkspace::OpenOrderCopy(int orderId, int customerId)
{
    m_requests.push_back(Format("OpenOrderCopy(%d, %d)", orderId, customerId));
}

void TestWorkspace::OpenRiderOrders(int riderId, const IncomingCall& call)
{
    m_requests.push_back(Format("OpenRiderOrders(%d, %s)", riderId, Described(call)));
}

void TestWorkspace::OnCallNamed(int callId, const QString& name)
{
    m_requests.push_back(Format("OnCallNamed(%d, %s)", callId, name));
}

void TestWorkspace::OnAutoPost(const QString& postCode, const QString& address)
{
    m_requests.push_back(Format("OnAutoPost(%s, %s)", postCode, address));
}

void TestWorkspace::ReloadOrders()
{
    theApp.Doc().LoadAllOrders();
}

bool TestWorkspace::DialOnSerialPort(const QString& number)
{
    // Recorded before the answer, so a test sees the attempt even where no port is there.
    m_requests.push_back(Format("DialOnSerialPort(%s)", number));
    return hasSerialPort;
}

bool TestWorkspace::DialOnCti(const QString& dialPrefix, const QString& number)
{
    m_requests.push_back(Format("DialOnCti(%s, %s)", dialPrefix, number));
    return ctiConnected;
}

bool TestWorkspace::SetRefused(const QString& number, bool refused)
{
    m_requests.push_back(Format("SetRefused(%s, %d)", number, refused));
    return ctiConnected;
}
