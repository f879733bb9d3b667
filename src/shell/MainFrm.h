#pragma once

#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/Telephone.h"
#include "controls/workspace/Workspace.h"
#include "core/ThreadSend.h"
#include "kit/commands/Commands.h"
#include "kit/frame/DockingPanes.h"
#include "kit/frame/NoticePopup.h"
#include "shell/frame/ViewTable.h"

#include <QMainWindow>
#include <QStackedWidget>
#include <QTimer>

class StatusBar;
class View;

/// The desk's line while no caller-ID box or CTI server is set up: nothing to dial on.
class NoTelephone : public Telephone
{
public:
    bool UsesCtiServer() const override { return false; }
    bool IsCtiConnected() const override { return false; }
    bool HasSerialPort() const override { return false; }
    bool DialOnSerialPort(const QString&) override { return false; }
    bool DialOnCti(const QString&, const QString&) override { return false; }
    bool SetRefused(const QString&, bool) override { return false; }
};

/// The program's one main window: the main screens, the docking panes, the change-log poller and the timers that
/// drive the desk. Its entry points stay short and hand the work on.
class CMainFrame : public QMainWindow, public Workspace
{
    Q_OBJECT
public:
    /// Arms the start-up load, which runs once the event loop does. `screens` are those that the program has.
    explicit CMainFrame(const CommandTarget& applicationCommands,
                        const std::map<ViewSlot, ViewFactory>& screens = ViewFactories());
    ~CMainFrame() override;

    /// The view on display, if any, and the one of a view id's slot (none for 222, or for an empty slot).
    View* ActiveView() const { return m_pActiveView; }
    int ViewIdOnDisplay() const { return m_nViewId; }
    View* FindView(int viewId) const;
    /// Shows the screen of that id, making it on first use. Ids outside the table, or without a screen, do nothing.
    void SwitchView(int viewId);
    /// The view commands' way in: nothing when that screen is on display already; else it also hands the property
    /// grid to it.
    void ShowView(int viewId);
    /// A ribbon tab that the operator chose: its screen, under the rule of the command that opens the same screen.
    void OnTabChosen(int viewId);

    /// The status bar that the frame writes to; the frame owns it.
    void SetStatusBar(StatusBar* bar);
    StatusBar* StatusBarOrNull() const { return m_wndStatusBar; }

    // The start-up load and what follows it.

    bool RunStartupLoad();
    void OnStartupLoad();
    void StartPoller();
    void WatchPoller();
    /// Where a new poller goes on from.
    int LastLogId() const { return m_nLastLogId; }
    CThreadSend* Poller() const { return m_pThreadSend.get(); }
    bool NewOrderRight() const { return m_bNewOrderRight; }

    // Data services

    void UpdateOrderCounts();
    void UpdateMoneyPanes();
    void UpdateSmsPane();
    void CountWorkingRiders();
    void PollNotices(int noticeId);
    void OnResetLayout();
    /// The postal-code pop-up's pick, for the address lines of the staff or rider record in the property grid.
    void OnAutoPost(const QString& postCode, const QString& address);

    // Workspace

    void OnIncomingCall(const IncomingCall& call) override;
    void OpenOrderForPhone(const QString& caller, int companyId) override;
    void OpenOrderForCustomer(const IncomingCall& call, int customerId) override;
    void OpenOrderEdit(int orderId, int customerId, int companyId) override;
    void OpenOrderCopy(int orderId, int customerId) override;
    void OpenRiderOrders(int riderId, const IncomingCall& call) override;
    QWidget& Window() override { return *this; }
    Telephone& Phone() override { return m_phone; }
    CommandRouter& Router() override { return m_router; }
    DockingPanes& Panes() override { return m_paneManager; }
    CPanePropertyGrid& PropertyGridPane() override { return m_wndPropertyGrid; }
    void SetStatusText(StatusPane pane, const QString& text) override;
    void RefreshCompanyMoney() override;
    void ReloadOrders() override;
    void RefreshSidePanes() override;

    static constexpr int kStatusPaneCount = 15;
    QString StatusText(int pane) const { return m_statusTexts.value(pane); }
    void SetPaneText(int pane, const QString& text);

signals:
    /// For the order board: the order is in the document afresh, or gone from it when `FindOrder` has it no more.
    void OrderChanged(int orderId, bool isNew);
    /// For the order board, after every order was loaded again.
    void OrdersReloaded();
    /// For the riders pane: the rider's row, from the document.
    void RiderChanged(int riderId);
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
    void ReplacePoller(QThread::Priority priority);
    void DeclareCommands();

    const CommandTarget& m_applicationCommands;
    const std::map<ViewSlot, ViewFactory> m_screens;
    CommandTarget m_commands;
    CommandRouter m_router;
    DockingPanes m_paneManager{*this};
    CPanePropertyGrid m_wndPropertyGrid;
    std::unique_ptr<CThreadSend> m_pThreadSend;
    NoticePopup m_wndNoticePopup{this};
    NoTelephone m_phone;
    StatusBar* m_wndStatusBar = nullptr;
    QHash<int, QString> m_statusTexts;

    bool m_bNewOrderRight = false;
    QString m_strPickedPostCode;
    QString m_strPickedAddress;
    int m_nLastLogId = 0;
    int m_nViewId = ViewId::Home;
    View* m_pActiveView = nullptr;
    std::map<ViewSlot, View*> m_pViews;
    QStackedWidget m_views;
    /// The panes as they stand at the start, for a reset when the office has stored no default of its own.
    QByteArray m_startLayout;

    QTimer m_startupLoad;
    QTimer m_pollerStart;
    QTimer m_boardRefresh;
    QTimer m_pollerWatchdog;
    QTimer m_closeWait;
    QTimer m_companyMoney;
    bool m_askingToReconnect = false;
    bool m_closing = false;
    bool m_mayClose = false;
};
