#include "shell/MainFrm.h"

#include "board/rider/DlgAllCall.h"
#include "companies/cards/DlgCardPayment.h"
#include "companies/fares/DlgCostList.h"
#include "companies/org/PaneOrg.h"
#include "controls/workspace/View.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/Theme.h"
#include "kit/commands/Menu.h"
#include "kit/frame/StatusBar.h"
#include "messaging/PaneNotice.h"
#include "reception/panes/PaneAddr.h"
#include "reception/panes/PaneCost.h"
#include "riders/PaneRider.h"
#include "shell/CommandIds.h"
#include "shell/ribbon/MainRibbon.h"
#include "shell/ribbon/ViewRights.h"
#include "shell/signin/SignInQueries.h"
#include "shell/status/MainStatusBar.h"

#include <QCloseEvent>

using namespace std::chrono_literals;

namespace {

constexpr auto kStartupLoadDelay = 100ms;
constexpr auto kFirstCloseWait = 200ms;
constexpr auto kCloseWait = 100ms;
constexpr auto kCompanyMoneyPeriod = 30000ms;
const QString kUserLayout = "User1Layout";
const QString kDefaultLayout = "DefaultLayout";

struct PaneSpec
{
    int id;
    const char* title;
    const char* icon;
    QSize size;
    Qt::DockWidgetArea side;
};

const PaneSpec kPanes[] = {
    {Pane::CallList, "수신 목록", "call-start", {200, 120}, Qt::RightDockWidgetArea},
    {Pane::Riders, "기사 정보", "system-users", {240, 120}, Qt::LeftDockWidgetArea},
    {Pane::Details, "상세 정보", "document-properties", {200, 120}, Qt::LeftDockWidgetArea},
    {Pane::Fares, "요금표 관리", "accessories-calculator", {200, 120}, Qt::RightDockWidgetArea},
    {Pane::PhoneBook, "전화번호부", "x-office-address-book", {200, 200}, Qt::RightDockWidgetArea},
    {Pane::Notices, "게시판", "mail-message", {200, 200}, Qt::RightDockWidgetArea},
    {Pane::Organisation, "접수 화면", "network-workgroup", {200, 120}, Qt::LeftDockWidgetArea},
    {Pane::AllCalls, "전체 오더", "view-list-details", {260, 120}, Qt::RightDockWidgetArea},
};

} // namespace

CMainFrame::CMainFrame(const CommandTarget& applicationCommands, const std::map<ViewSlot, ViewFactory>& screens)
    : m_applicationCommands(applicationCommands),
      m_screens(screens),
      m_router({&m_commands, &applicationCommands}),
      m_paneRouter({&m_commands, &applicationCommands})
{
    setWindowTitle(ApplicationTitle());
    setWindowIcon(Theme::Icon("korvel"));
    setMinimumSize(800, 480);
    setCentralWidget(&m_views);
    CreatePanes();
    DeclareCommands();
    CreateRibbon();
    SetStatusBar(new CMainStatusBar(theApp.m_strCompanyName, theApp.m_strUserID));
    // A reception's 카드결제 charges through the card window.
    CDlgOrder::SetCardPaymentDialog([this](int companyId, int customerId, int orderId, int amount) {
        return CDlgCardPayment(companyId, customerId, orderId, amount, this).Run();
    });
    connect(&m_wndPropertyGrid, &CPanePropertyGrid::NewRequested, this, [this](int ownerViewId) {
        if (m_pActiveView && ownerViewId == m_nViewId)
            m_pActiveView->FillPropertyGrid();
    });
    connect(&m_wndPropertyGrid, &CPanePropertyGrid::SaveRequested, this, [this](int ownerViewId) {
        if (m_pActiveView && ownerViewId == m_nViewId)
            m_pActiveView->SavePropertyGrid();
    });

    m_startupLoad.setSingleShot(true);
    m_startupLoad.callOnTimeout(this, &CMainFrame::OnStartupLoad);
    m_startupLoad.start(kStartupLoadDelay);
    m_boardRefresh.callOnTimeout(this, [this] {
        emit WaitingMinutesDue();
        CountWorkingRiders();
    });
    m_closeWait.setSingleShot(true);
    m_closeWait.callOnTimeout(this, &CMainFrame::OnCloseWait);
    m_companyMoney.setSingleShot(true);
    m_companyMoney.callOnTimeout(this, [this] {
        RefreshCompanyMoney();
        m_companyMoney.start(kCompanyMoneyPeriod);
    });
    m_companyMoney.start(kCompanyMoneyPeriod);
}

CMainFrame::~CMainFrame()
{
    CDlgOrder::SetCardPaymentDialog({});
    m_poller.End();
    Logout();
    m_router.SetChain({});
    for (auto& [slot, view] : m_pViews)
        delete view;
}

void CMainFrame::CreateRibbon()
{
    m_ribbon = new Ribbon(m_router);
    setMenuWidget(m_ribbon);
    connect(m_ribbon, &Ribbon::KeyboardLeft, this, [this] {
        if (m_pActiveView)
            m_pActiveView->TakeKeyboard();
    });
    m_mainRibbon = std::make_unique<MainRibbon>(
        *m_ribbon, m_router, [this](int viewId) { OnTabChosen(viewId); },
        [this](int viewId) {
            const auto slot = SlotOf(viewId);
            return slot && m_screens.contains(*slot);
        });
    SetChain(nullptr);
}

void CMainFrame::SetChain(View* view)
{
    std::vector<const CommandTarget*> chain;
    if (view)
        chain.push_back(&view->Commands());
    chain.push_back(&m_commands);
    if (m_mainRibbon)
        chain.push_back(&m_mainRibbon->Commands());
    chain.push_back(&m_applicationCommands);
    m_router.SetChain(std::move(chain));
}

RibbonTab* CMainFrame::Tab(int viewId) const
{
    return m_mainRibbon ? m_mainRibbon->Tab(viewId) : nullptr;
}

void CMainFrame::CreatePanes()
{
    for (const PaneSpec& pane : kPanes)
        m_paneManager.Add(pane.id, pane.title, pane.icon, pane.size, pane.side);
    m_paneManager.SetContent(Pane::Details, &m_wndPropertyGrid);
    m_riders = new CPaneRider;
    m_paneManager.SetContent(Pane::Riders, m_riders);
    connect(this, &CMainFrame::RidersPaneRebuildDue, m_riders, &CPaneRider::RebuildRows);
    connect(this, &CMainFrame::RiderChanged, m_riders, &CPaneRider::UpdateRiderRow);
    connect(this, &CMainFrame::RiderAtWorkChanged, m_riders, &CPaneRider::SetRiderConnected);
    m_notices = new CPaneNotice(this);
    m_paneManager.SetContent(Pane::Notices, m_notices);
    m_allCalls = new CDlgAllCall(this);
    m_paneManager.SetContent(Pane::AllCalls, m_allCalls);
    m_fares = new CPaneCost;
    m_paneManager.SetContent(Pane::Fares, m_fares);
    connect(m_fares, &CPaneCost::ExcelRequested, this, [this] { m_router.Run(FrameCommand::FareListExcel); });
    m_phoneBook = new CPaneAddr;
    m_paneManager.SetContent(Pane::PhoneBook, m_phoneBook);
    connect(this, &CMainFrame::PhoneBookChanged, m_phoneBook, &CPaneAddr::LoadPhoneBook);
    connect(m_phoneBook, &CPaneAddr::ExcelRequested, this, [this] { m_router.Run(FrameCommand::PhoneBookExcel); });
    connect(m_phoneBook, &CPaneAddr::RowMenuRequested, this, [this](const QPoint& at) {
        Menu{{FrameCommand::Dial, "전화걸기"},
             {FrameCommand::PhoneBookSms, "문자메세지"},
             {FrameCommand::PhoneBookVoice, "음성메세지"}}
            .Popup(m_paneRouter, at);
    });
    m_organisation = new CPaneOrg;
    m_paneManager.SetContent(Pane::Organisation, m_organisation);
    m_fareList = new CDlgCostList(this);
    m_fareList->hide();
    connect(this, &CMainFrame::FareListChanged, m_fareList, &CDlgCostList::RefreshList);
    connect(this, &CMainFrame::NoticeArrived, m_notices, &CPaneNotice::LoadNotices);
    // Every pane starts closed, whatever stood open at the last close.
    m_startLayout = saveState();
}

View* CMainFrame::FindView(int viewId) const
{
    const auto slot = SlotOf(viewId);
    if (!slot || viewId == ViewId::TerminalNotices)
        return nullptr;
    const auto view = m_pViews.find(*slot);
    return view == m_pViews.end() ? nullptr : view->second;
}

void CMainFrame::SwitchView(int viewId)
{
    if (viewId == m_nViewId && !RefreshesHomePage(viewId) && m_pActiveView)
        return;
    const auto slot = SlotOf(viewId);
    if (!slot)
        return;
    View* view = FindView(viewId);
    View* replaced = nullptr;
    if (!view) {
        // 222 has no entry of its own: each switch to it makes a new notice form, which takes the slot.
        const auto factory = m_screens.find(*slot);
        if (factory == m_screens.end())
            return;
        m_nViewIdAsked = viewId;
        view = factory->second(*this);
        if (!view)
            return;
        m_views.addWidget(view);
        replaced = std::exchange(m_pViews[*slot], view);
    }
    View* previous = m_pActiveView;
    m_views.setCurrentWidget(view);
    m_pActiveView = view;
    // The slot keeps one screen: the one that a new form took it from goes.
    if (replaced && replaced != view)
        replaced->deleteLater();
    m_nViewId = viewId;
    SetChain(view);
    if (previous != view || IsHomePage(viewId))
        view->OnShowView();
    m_router.Refresh();
}

void CMainFrame::ShowView(int viewId)
{
    if (m_pActiveView && FindView(viewId) == m_pActiveView && !IsHomePage(viewId))
        return;
    SwitchView(viewId);
    m_wndPropertyGrid.m_nOwnerViewId = viewId;
    m_wndPropertyGrid.m_bSaveEnabled = false;
}

void CMainFrame::OnTabChosen(int viewId)
{
    if (!MayShowView(viewId, theApp, theApp))
        return;
    // Until the start-up load has filled the caches no screen opens; the one chosen meanwhile opens after it.
    if (m_startupLoad.isActive()) {
        m_viewChosenEarly = viewId;
        return;
    }
    ShowView(viewId);
}

void CMainFrame::SetStatusBar(StatusBar* bar)
{
    setStatusBar(bar);
    m_status.SetBar(bar);
    bar->setVisible(theApp.MayShowStatusBar());
}

void CMainFrame::SetPaneText(int pane, const QString& text)
{
    m_status.SetText(pane, text);
}

void CMainFrame::SetStatusText(StatusPane pane, const QString& text)
{
    SetPaneText(static_cast<int>(pane), text);
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_status.UpdateOrderCounts();
}

bool CMainFrame::event(QEvent* event)
{
    const auto type = event->type();
    if (type == WM_LOG_NOTIFY || type == WM_LOG_MONEY || type == WM_LOG_SMS) {
        OnChangeLog(static_cast<const ChangeLogEvent&>(*event));
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_mayClose) {
        Logout();
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    if (m_closing || !m_calls.MayDiscardReceptions())
        return;
    m_closing = true;
    m_poller.StopWatching();
    m_paneManager.SaveLayout(kUserLayout);
    m_closeWait.start(kFirstCloseWait);
}

void CMainFrame::OnCloseWait()
{
    if (m_loadingStartup) {
        m_closeWait.start(kCloseWait);
        return;
    }
    if (!m_poller.StopWithin(kCloseWait)) {
        m_closeWait.start(kCloseWait);
        return;
    }
    CloseNow();
}

void CMainFrame::CloseNow()
{
    m_mayClose = true;
    close();
}

void CMainFrame::Logout()
{
    // Every call from now on would be refused for want of a session.
    for (QTimer* timer : {&m_startupLoad, &m_boardRefresh, &m_companyMoney})
        timer->stop();
    m_poller.CancelStart();
    if (theApp.m_nSessionNo > 0 && CloseSignInRecord(theApp.m_nSessionNo))
        theApp.m_nSessionNo = 0;
    // The session closed with the record; nothing opened from now on should try to bind to it.
    odbc::SetDeskSession({});
}

void CMainFrame::OnResetLayout()
{
    if (!m_paneManager.LoadLayout(kDefaultLayout))
        restoreState(m_startLayout);
}

void CMainFrame::OnAutoPost(const QString& postCode, const QString& address)
{
    m_strPickedPostCode = postCode;
    m_strPickedAddress = address;
    // The two screens whose records have an address, and the ids of its postal-code and address lines in each; the
    // rider form has no postal-code line.
    const auto lines = m_nViewId == ViewId::Staff    ? std::pair(657, 658)
                       : m_nViewId == ViewId::Riders ? std::pair(0, 608)
                                                     : std::pair(0, 0);
    if (!m_pActiveView || lines.second == 0)
        return;
    if (lines.first != 0)
        m_wndPropertyGrid.m_wndGrid.SetText(lines.first, postCode);
    m_wndPropertyGrid.m_wndGrid.SetText(lines.second, address);
}

void CMainFrame::OnIncomingCall(const IncomingCall& call)
{
    m_calls.OnIncomingCall(call);
}

void CMainFrame::OpenOrderForPhone(const QString& caller, int companyId)
{
    m_calls.OpenOrderForPhone(caller, companyId);
}

void CMainFrame::OpenOrderForCustomer(const IncomingCall& call, int customerId)
{
    m_calls.OpenOrderForCustomer(call, customerId);
}

void CMainFrame::OpenOrderEdit(int orderId, int customerId, int companyId)
{
    m_calls.OpenOrderEdit(orderId, customerId, companyId);
}

void CMainFrame::OpenOrderCopy(int orderId, int customerId)
{
    m_calls.OpenOrderCopy(orderId, customerId);
}

void CMainFrame::OpenRiderOrders(int riderId, const IncomingCall& call)
{
    m_calls.OpenRiderOrders(riderId, call);
}

void CMainFrame::OnCallNamed(int callId, const QString& name)
{
    m_telephone.CallList().SetCustomerName(callId, name);
}
