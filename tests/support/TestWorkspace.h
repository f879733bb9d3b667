/*
 * Gives one view under test a window, a ribbon, panes and a property grid, and plays both the
 * workspace and the telephone for it. `ShowView` builds the ribbon tab and the view and puts them
 * on screen. What the view then calls is added to a shared list of requests, kept as status text,
 * or answered from the public flags. The flags are read at each call, so a test can change them
 * between two actions.
 */
#pragma once

#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/Telephone.h"
#include "controls/workspace/View.h"
#include "controls/workspace/Workspace.h"
#include "kit/commands/Ribbon.h"
#include "kit/frame/DockingPanes.h"

#include <QMainWindow>

/// Stands in for the main frame under screens tested by themselves. It writes down what they ask for, as
/// "OpenOrderEdit(2, 2, 1)" or "DialOnCti(9, 01012345678)".
class TestWorkspace : public Workspace, public Telephone
{
public:
    TestWorkspace();

    /// The requests since the last call.
    std::vector<QString> TakeRequests() { return std::exchange(m_requests, {}); }
    // A pane whose text was never set gives an empty string; the lookup adds the entry, so the
    // method cannot be const.
    QString StatusText(StatusPane pane) { return m_statusTexts[pane]; }

    /// Shows a view, under its ribbon groups, in the window.
    template <class V>
    V& ShowView()
    {
        // The tab comes first because the view's constructor takes it. `V` needs a static
        // `RibbonGroups`. The 1 is the id by which `Tab` finds the tab again.
        auto* view = new V(m_ribbon.AddTab(1, "화면", Ribbon::TabColour::Blue, V::RibbonGroups()));
        Show(view);
        return *view;
    }
    // Call `ShowView` first, which adds this tab.
    RibbonTab& Tab() { return *m_ribbon.FindTab(1); }

    // By default the desk dials through a connected CTI server and has no serial port.
    bool usesCtiServer = true;
    bool ctiConnected = true;
    bool hasSerialPort = false;

    void OnIncomingCall(const IncomingCall& call) override;
    void OpenOrderForPhone(const QString& caller, int companyId) override;
    void OpenOrderForCustomer(const IncomingCall& call, int customerId) override;
    void OpenOrderEdit(int orderId, int customerId, int companyId) override;
    void OpenOrderCopy(int orderId, int customerId) override;
    void OpenRiderOrders(int riderId, const IncomingCall& call) override;
    void OnCallNamed(int callId, const QString& name) override;
    void OnAutoPost(const QString& postCode, const QString& address) override;
    QWidget& Window() override { return m_window; }
    // The same object, so dialling lands in the same list as the other requests, in the order they
    // came.
    Telephone& Phone() override { return *this; }
    CommandRouter& Router() override { return m_router; }
    DockingPanes& Panes() override { return m_panes; }
    CPanePropertyGrid& PropertyGridPane() override { return m_grid; }
    // Keeps only the last text of each pane and does not appear among the requests.
    void SetStatusText(StatusPane pane, const QString& text) override { m_statusTexts[pane] = text; }
    void RefreshCompanyMoney() override { m_requests.emplace_back("RefreshCompanyMoney()"); }
    void InquireCompanyMoney() override { m_requests.emplace_back("InquireCompanyMoney()"); }
    void ReloadOrders() override;
    void RefreshSidePanes() override { m_requests.emplace_back("RefreshSidePanes()"); }

    bool UsesCtiServer() const override { return usesCtiServer; }
    bool IsCtiConnected() const override { return ctiConnected; }
    bool HasSerialPort() const override { return hasSerialPort; }
    bool DialOnSerialPort(const QString& number) override;
    bool DialOnCti(const QString& dialPrefix, const QString& number) override;
    bool SetRefused(const QString& number, bool refused) override;

private:
    void Show(View* view);

    std::vector<QString> m_requests;
    std::map<StatusPane, QString> m_statusTexts;
    // The order matters: the ribbon is built from the router and the panes from the window.
    // Members are destroyed in reverse, so the ribbon, by then a child of the window, goes before
    // the window could delete it.
    CommandRouter m_router;
    QMainWindow m_window;
    Ribbon m_ribbon{m_router};
    DockingPanes m_panes{m_window};
    CPanePropertyGrid m_grid;
};
