#pragma once

#include "board/rider/DlgROrder2.h"
#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/Telephone.h"
#include "controls/workspace/Workspace.h"
#include "kit/commands/Commands.h"
#include "kit/frame/DockingPanes.h"
#include "kit/frame/NoticePopup.h"
#include "reception/order/DlgOrder.h"
#include "reception/telephony/DeskTelephone.h"
#include "reception/telephony/DlgCallList.h"
#include "shell/frame/DeskPoller.h"
#include "shell/frame/IncomingCalls.h"
#include "shell/frame/StatusPanes.h"
#include "shell/frame/ViewSlots.h"

#include <QMainWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include <map>
#include <optional>

class CDlgAllCall;
class CDlgCostList;
class CDlgRiderPos;
class CPaneAddr;
class CPaneCost;
class CPaneNotice;
class CPaneOrg;
class CPaneRider;
class MainRibbon;
class Ribbon;
class RibbonTab;
class StatusBar;
class View;

/// The program's one main window: the main screens, the docking panes, the change-log poller and the timers that
/// drive the desk. Its entry points stay short and hand the work on.
class CMainFrame : public QMainWindow, public Workspace
{
    Q_OBJECT
public:
    /// Arms the start-up load, which runs once the event loop does. `screens` are those that the program has.
    CMainFrame(const CommandTarget& applicationCommands, const std::map<ViewSlot, ViewFactory>& screens);
    ~CMainFrame() override;

    /// The view on display, if any, and the one of a view id's slot (none for 222, or for an empty slot).
    View* ActiveView() const { return m_pActiveView; }
    int ViewIdOnDisplay() const { return m_nViewId; }
    /// While a screen is being made: the id it is made for, which tells the two screens of a shared slot apart.
    int ViewIdAsked() const { return m_nViewIdAsked; }
    View* FindView(int viewId) const;
    /// Shows the screen of that id, making it on first use. Ids outside the table, or without a screen, do nothing.
    void SwitchView(int viewId);
    /// The view commands' way in: nothing when that screen is on display already; else it also hands the property
    /// grid to it.
    void ShowView(int viewId);
    /// A ribbon tab that the operator chose: its screen, under the rule of the command that opens the same screen.
    void OnTabChosen(int viewId);

    /// The ribbon tab of a screen, through which its view reads and changes its controls; null when this user has no
    /// such tab.
    RibbonTab* Tab(int viewId) const;

    /// The status bar that the frame writes to; the frame owns it.
    void SetStatusBar(StatusBar* bar);
    StatusBar* StatusBarOrNull() const { return m_status.Bar(); }

    // The start-up load and what follows it.

    bool RunStartupLoad();
    void OnStartupLoad();
    /// Asks the operator to reconnect when the change-log poller has ended by itself.
    void WatchPoller() { m_poller.Watch(); }
    /// Where a new poller goes on from.
    int LastLogId() const { return m_poller.LastLogId(); }
    CThreadSend* Poller() const { return m_poller.Thread(); }
    bool NewOrderRight() const { return m_calls.NewOrderRight(); }

    // Data services

    void CountWorkingRiders();
    void PollNotices(int noticeId);
    void OnResetLayout();

    // Workspace

    void OnIncomingCall(const IncomingCall& call) override;
    void OpenOrderForPhone(const QString& caller, int companyId) override;
    void OpenOrderForCustomer(const IncomingCall& call, int customerId) override;
    void OpenOrderEdit(int orderId, int customerId, int companyId) override;
    void OpenOrderCopy(int orderId, int customerId) override;
    void OpenRiderOrders(int riderId, const IncomingCall& call) override;
    void OnCallNamed(int callId, const QString& name) override;
    /// For the address lines of the staff or rider record; other screens' records take nothing.
    void OnAutoPost(const QString& postCode, const QString& address) override;
    QWidget& Window() override { return *this; }
    Telephone& Phone() override { return m_telephone; }
    CommandRouter& Router() override { return m_router; }
    DockingPanes& Panes() override { return m_paneManager; }
    CPanePropertyGrid& PropertyGridPane() override { return m_wndPropertyGrid; }
    void SetStatusText(StatusPane pane, const QString& text) override;
    void RefreshCompanyMoney() override;
    void InquireCompanyMoney() override;
    void ReloadOrders() override;
    void RefreshSidePanes() override;

    /// The caller-ID terminals, the CTI link and the received-call list.
    DeskTelephone& DeskPhone() { return m_telephone; }
    /// The ten reception windows, and the ten rider-order windows (empty where a slot is free).
    ReceptionSlots& Receptions() { return m_calls.Receptions(); }
    static constexpr int kRiderWindowCount = IncomingCalls::kRiderWindowCount;
    CDlgROrder2* RiderWindow(int slot) const { return m_calls.RiderWindow(slot); }
    CDlgCostList& FareList() { return *m_fareList; }
    CPaneNotice& NoticesPane() { return *m_notices; }
    CPaneRider& RidersPane() { return *m_riders; }
    CDlgAllCall& AllCallsMonitor() { return *m_allCalls; }
    CPaneCost& FaresPane() { return *m_fares; }
    CPaneAddr& PhoneBookPane() { return *m_phoneBook; }
    CPaneOrg& OrganisationPane() { return *m_organisation; }
    /// Null until 기사위치 first opened it.
    CDlgRiderPos* RiderPositions() const { return m_riderPositions; }

    static constexpr int kStatusPaneCount = StatusPanes::kCount;
    QString StatusText(int pane) const { return m_status.Text(pane); }
    void SetPaneText(int pane, const QString& text);

signals:
    /// For the order board: the order is in the document afresh, or gone from it when `FindOrder` has it no more.
    void OrderChanged(int orderId, bool isNew);
    /// For the order board, after every order was loaded again.
    void OrdersReloaded();
    /// For the riders pane: the rider's row, from the document.
    void RiderChanged(int riderId);
    /// For the riders pane: the change log has the rider at work, or away.
    void RiderAtWorkChanged(int riderId, bool atWork);
    /// For the rider list: the change log named the rider, whether or not the document holds him.
    void RiderNamed(int riderId);
    /// For the board's company choosers.
    void CompaniesReloaded();
    /// Every ten minutes, for the board's waiting minutes.
    void WaitingMinutesDue();
    /// For the side windows, which fill themselves from the document and the database.
    void RidersPaneRebuildDue();
    void FareListChanged();
    void PhoneBookChanged();
    /// A notice for this desk has come.
    void NoticeArrived(int noticeId);
    /// The start-up load has filled the caches and shown the first screen; the desk's work begins.
    void StartupLoaded();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreatePanes();
    void OnChangeLog(const ChangeLogEvent& event);
    void OnOrderChanged(int orderId);
    void OnCompaniesChanged(int inGroupId);
    void OnCloseWait();
    void CloseNow();
    void Logout();
    void DeclareCommands();
    void DeclarePhoneBookCommands();
    void ShowRiderPositions();
    void CreateRibbon();
    void SetChain(View* view);

    const CommandTarget& m_applicationCommands;
    const std::map<ViewSlot, ViewFactory> m_screens;
    CommandTarget m_commands;
    CommandRouter m_router;
    /// The side panes' row menus answer to the frame, never to the view on display, whose ids repeat theirs.
    CommandRouter m_paneRouter;
    Ribbon* m_ribbon = nullptr;
    std::unique_ptr<MainRibbon> m_mainRibbon;
    DockingPanes m_paneManager{*this};
    CPanePropertyGrid m_wndPropertyGrid;
    NoticePopup m_wndNoticePopup{this};
    DeskTelephone m_telephone{*this};
    IncomingCalls m_calls{*this, [this] { RefreshSidePanes(); }};
    DeskPoller m_poller{*this, [this] { return m_closing; }, [this] { CloseNow(); }};
    CDlgAllCall* m_allCalls = nullptr;
    CPaneNotice* m_notices = nullptr;
    CPaneRider* m_riders = nullptr;
    CDlgCostList* m_fareList = nullptr;
    CPaneCost* m_fares = nullptr;
    CPaneAddr* m_phoneBook = nullptr;
    CPaneOrg* m_organisation = nullptr;
    CDlgRiderPos* m_riderPositions = nullptr;
    StatusPanes m_status;

    QString m_strPickedPostCode;
    QString m_strPickedAddress;
    int m_nViewId = ViewId::Home;
    int m_nViewIdAsked = ViewId::Home;
    View* m_pActiveView = nullptr;
    std::map<ViewSlot, View*> m_pViews;
    QStackedWidget m_views;
    /// The panes as they stand at the start, for a reset when the office has stored no default of its own.
    QByteArray m_startLayout;

    QTimer m_startupLoad;
    /// While the start-up load runs, its progress box lets timers fire: a close waits for the load's end.
    bool m_loadingStartup = false;
    /// A tab the operator chose before the start-up load: its screen is the first one shown.
    std::optional<int> m_viewChosenEarly;
    QTimer m_boardRefresh;
    QTimer m_closeWait;
    QTimer m_companyMoney;
    bool m_closing = false;
    bool m_mayClose = false;
};
