#include "board/ViewMain.h"

#include "board/DlgInfoEditByTr.h"
#include "board/rider/DlgReceivedOrder2.h"
#include "controls/excel/ExportGate.h"
#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"
#include "kit/lists/ReportHeaderMenu.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "reception/maps/DlgOrderMap.h"

#include <QShortcut>

namespace {

const QString kLayoutSection = "CViewMain";
constexpr int kElapsedRefreshMs = 30'000;
constexpr int kMoneyInquirySeconds = 10;

/// The states that the ribbon's toggles 259 to 267 stand for, in their order.
constexpr std::array<OrderState, kStateFlagCount> kToggledStates{
    OrderState::Reserved,  OrderState::Received, OrderState::Dispatched, OrderState::Driving, OrderState::Finished,
    OrderState::Cancelled, OrderState::Waiting,  OrderState::Reordered,  OrderState::Inquiry,
};

std::vector<ReportColumn> BoardColumns(bool resetWidths)
{
    const auto centre = Qt::AlignCenter;
    const auto right = Qt::AlignRight;
    return {
        {"번호", 80, centre},  {"상태", 85, centre},
        {"공유", 40, centre},  {"전화", 40},
        {"접수회사", 72},      {"대표번호", resetWidths ? 72 : 80},
        {"기사", 120},         {"지불", 70, centre},
        {"금액", 55, right},   {"입금", 45, right},
        {"콜수", 40, right},   {"연락처", 90, right},
        {"고객명", 80},        {"출발정보", 150},
        {"도착정보", 150},     {"적요", 120},
        {"접수자", 52},        {"콜구분", resetWidths ? 40 : 80},
        {"날짜", 52, centre},  {"예약", 52, centre},
        {"접수", 52, centre},  {"배차", 52, centre},
        {"진행", 52, centre},  {"종료", 52, centre},
        {"콜센타", 52},        {"취소사유", 120},
        {"배차거리(Km)", 120}, {"최초접수", 52, centre},
        {"경과시간", 60},      {"기사구분", 60},
        {"도착지2", 60},
    };
}

/// Whether the operator may act on the order of a row he clicked.
bool IsWithinReach(const CObjOrder& order)
{
    if (static_cast<int>(order.m_nState) > static_cast<int>(OrderState::Waiting))
        return false;
    const CDriverDoc& doc = theApp.Doc();
    switch (static_cast<int>(theApp.m_nOrgLevel)) {
    case 0: return !(doc.IsUnknownCompany(order.m_nCompanyID) && doc.IsUnknownTelGroup(order.m_nCompanyID));
    case 1: return !doc.IsUnknownTelGroup(order.m_nCompanyID);
    case 2: return order.m_nCompanyID == theApp.m_nCompanyID;
    default: return false;
    }
}

/// The letter keys of the order commands, each with a command of its own: a key keeps to its own guard, not to
/// the rules that enable the menu's items.
constexpr std::array<std::pair<char, CommandId>, 16> kOrderKeys{{
    {'Q', 32987},
    {'W', 32986},
    {'E', 32988},
    {'R', 32989},
    {'T', 32990},
    {'Y', 32991},
    {'U', 32992},
    {'I', 33005},
    {'O', 32997},
    {'P', 32996},
    {'A', 32998},
    {'S', 32999},
    {'F', 33000},
    {'G', 33001},
    {'H', 33002},
    {'D', 33004},
}};

/// Which of the row menus a right click on the column opens.
OrderMenuColumn MenuColumnOf(int column)
{
    switch (column) {
    case BoardColumn::Share: return OrderMenuColumn::Share;
    case BoardColumn::Rider: return OrderMenuColumn::Rider;
    case BoardColumn::Phone: return OrderMenuColumn::Contact;
    default: return OrderMenuColumn::Other;
    }
}

Interval& MoneyInquiryThrottle()
{
    static Interval interval{kMoneyInquirySeconds, QDateTime(QDate(2010, 6, 10), QTime(17, 17))};
    return interval;
}

} // namespace

std::vector<RibbonGroup> CViewMain::RibbonGroups()
{
    using Control = RibbonControl;
    using namespace BoardTab;
    std::vector<Control> states{Control::Large(AllStates, "전체", "view-list-details").Separated()};
    const QStringList captions{"예약", "접수", "배차", "진행", "종료", "취소", "대기", "재접", "문의"};
    for (int i = 0; i < kStateFlagCount; ++i)
        states.push_back(Control::Small(FirstState + i, captions[i]));
    states.push_back(Control::Small(TakenOrders, "받음"));
    states.push_back(Control::Small(Pickup, "픽업"));
    states.push_back(Control::Small(Consign, "탁송"));
    return {
        {257, "상태별 보기", states},
        {270,
         "조회",
         {Control::Combo(Company, "회사", 130),
          Control::Combo(SearchFor, "타입", 130, {"연락처", "고객명", "출발정보", "도착정보", "적요"}),
          Control::Edit(Search, "검색", 130), Control::Edit(Rider, "기사/사번", 150).Separated(),
          Control::Combo(Payment, "지불 방법", 150, {"전체", "선불", "후불", "서비스"}),
          Control::Combo(TimeWindow, "시간설정", 150, {"전체오더", "1시간이내", "2시간이내"}).Separated(),
          Control::Combo(CustomerType, "고객타입", 150, {"전체", "개인", "업소"}),
          Control::Large(Reload, "갱신", "view-refresh"),
          Control::Large(MoneyInquiry, "금액조회", "view-financial-list"),
          Control::Large(OwnCalls, "본인콜", "user-identity")},
         false,
         true},
        {348,
         "기타",
         {Control::Large(ViewCommand::SaveLayout, "설정 저장", "document-save").Described("설정한 항목을 저장합니다."),
          Control::Large(ViewCommand::ResetLayout, "설정 초기화", "edit-undo")
              .Described("설정된 항목을 초기화합니다.")}},
    };
}

namespace {

// On the board the operator picks the rider for 강제 배차, or for 진행 and 종료 without one, among those on the map of
// the order's start.
std::optional<int> PickRiderOnMap(const CObjOrder& order, QWidget* parent)
{
    CDlgOrderMap map(order.StartLatitude(), order.StartLongitude(), parent);
    if (!map.Run() || map.m_nPickedRiderID <= 0)
        return std::nullopt;
    return map.m_nPickedRiderID;
}

} // namespace

CViewMain::CViewMain(RibbonTab& tab, QWidget* parent)
    : m_tab(tab),
      m_rowActions(DeskRowActions()),
      m_stateCommands(
          {.refreshRow = [this](int orderId) { UpdateOrderRow(false, orderId); },
           .pickRider = [this](const CObjOrder& order, CPopState::Mode) { return PickRiderOnMap(order, this); },
           .customerSms = SendCustomerSms,
           .riderSms = RiderSmsKey(),
           .riderCharge = ChargeOrderRider})
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    Tight(Column{m_wndReport}).FillToEdges(*this);

    m_filter.mayViewFinished = theApp.MayViewFinishedOrders();
    DeclareCommands();
    DeclareKeys();
    DeclareOrderKeys();

    m_wndReport.SetMultipleSelection(false);
    m_wndReport.EnableHeaderMenu();
    connect(&m_wndReport, &ReportList::Clicked, this, &CViewMain::OnRowClick);
    connect(&m_wndReport, &ReportList::DoubleClicked, this, &CViewMain::OnRowDblClick);
    connect(&m_wndReport, &ReportList::RightClicked, this, &CViewMain::OnRowRightClick);

    m_tab.Combo(BoardTab::Payment).SetValue(0);
    m_tab.Combo(BoardTab::CustomerType).SetValue(0);
    FillCompanyCombos();
    SetColumns(false);
    m_wndReport.LoadLayout(kLayoutSection);

    m_elapsedTimer.setInterval(kElapsedRefreshMs);
    connect(&m_elapsedTimer, &QTimer::timeout, this, &CViewMain::RefreshElapsed);
    m_elapsedTimer.start();

    RebuildRows();
}

void CViewMain::DeclareCommands()
{
    using namespace BoardTab;
    m_commands.On(AllStates, [this] { OnAllStates(); }).CheckedWhen([this] {
        return std::all_of(m_filter.flags.begin(), m_filter.flags.begin() + kStateFlagCount, std::identity());
    });
    for (int i = 0; i < kStateFlagCount; ++i) {
        const OrderState state = kToggledStates[static_cast<size_t>(i)];
        m_commands.On(FirstState + i, [this, state] { OnStateToggle(state); }).CheckedWhen([this, i] {
            return m_filter.flags[static_cast<size_t>(i)];
        });
    }
    m_takenPause.setSingleShot(true);
    m_commands.On(TakenOrders, [this] { OnTakenOrders(); })
        .EnabledWhen([this] { return !m_takenPause.isActive(); })
        .CheckedWhen([this] { return m_filter.Flag(BoardFlag::Taken); });
    for (const auto [id, flag] : {std::pair{Pickup, BoardFlag::Pickup}, std::pair{Consign, BoardFlag::Consign}})
        m_commands
            .On(id,
                [this, flag] {
                    m_filter.SetFlag(flag, !m_filter.Flag(flag));
                    RebuildRows();
                })
            .CheckedWhen([this, flag] { return m_filter.Flag(flag); });

    m_commands.On(Company, [this] { OnCompanyChosen(); });
    for (CommandId id : {SearchFor, Search, Rider, Payment, CustomerType})
        m_commands.On(id, [this] { OnScopeReload(); });
    m_commands.On(TimeWindow, [this] { OnTimeWindow(); });
    m_commands.On(Reload, [this] { OnReload(); });
    m_commands.On(MoneyInquiry, [this] { OnMoneyInquiry(); });
    m_commands
        .On(OwnCalls,
            [this] {
                m_bOwnCalls = !m_bOwnCalls;
                RebuildRows();
            })
        .CheckedWhen([this] { return m_bOwnCalls; });

    m_commands.On(ViewCommand::ExportExcel, [this] { OnExportExcel(); });
    m_commands.On(ViewCommand::RunExcel, [this] { OnExportExcel(); });
    m_commands.On(ViewCommand::SaveLayout, [this] { OnSaveLayout(); });
    m_commands.On(ViewCommand::ResetLayout, [this] { OnResetLayout(); });

    AddOrderCommands(
        m_rowCommands, [this] { return RememberedOrder(); }, m_stateCommands, m_rowActions,
        [this] { return m_messageTarget; });
    m_rowCommands.On(OrderMenu::EditInfo, [this] { OnEditInfo(); });
    m_rowCommands.On(OrderMenu::RiderSms, [this] { m_rowActions.RiderSms(SelectedOrders()); }).EnabledWhen([this] {
        return m_rowActions.CanSendSms();
    });
    m_rowCommands.On(OrderMenu::CustomerSms, [this] {
        if (const OrderPtr order = RememberedOrder())
            SendCustomerSms(*order);
    });
    m_rowCommands
        .On(OrderMenu::RiderCharge,
            [this] {
                if (const OrderPtr order = RememberedOrder())
                    ChargeOrderRider(*order);
            })
        .EnabledWhen([] { return theApp.MayChargeRiders() && theApp.m_nOrgLevel == OrgLevel::Company; });
}

void CViewMain::DeclareKeys()
{
    for (int key = Qt::Key_F1; key <= Qt::Key_F10; ++key) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { OnStateKey(key); });
    }
}

void CViewMain::DeclareOrderKeys()
{
    CommandRouter& router = Workspace::Current().Router();
    for (const auto& [letter, id] : kOrderKeys) {
        m_commands.On(id, [this, letter] {
            if (const OrderPtr order = theApp.Doc().FindOrder(m_nCurrentOrderID))
                m_stateCommands.RunKey(QChar(letter), *order);
        });
        router.AddKey(*this, QKeySequence(Qt::Key(letter)), id);
    }
}

OrderPtr CViewMain::RememberedOrder() const
{
    if (!m_remembered || m_remembered->m_nOrderID != m_nCurrentOrderID || !theApp.Doc().FindOrder(m_nCurrentOrderID))
        return nullptr;
    return m_remembered;
}

OrderState CViewMain::RememberedState() const
{
    return m_remembered ? m_remembered->m_nState : OrderState::Reserved;
}

bool CViewMain::RememberedHasRider() const
{
    return m_remembered && m_remembered->m_nRiderID > 0;
}

std::function<void(const CObjOrder&)> CViewMain::RiderSmsKey()
{
    if (!m_rowActions.CanSendSms())
        return nullptr;
    return [this](const CObjOrder&) { m_rowActions.RiderSms(SelectedOrders()); };
}

void CViewMain::OnTakenOrders()
{
    m_filter.SetFlag(BoardFlag::Taken, !m_filter.Flag(BoardFlag::Taken));
    RebuildRows();
    m_takenPause.start(std::chrono::seconds(3));
    if (theApp.CallBranchId() != 0)
        return;
    theApp.SaveSearchLog(
        Format("받은오더조회 - %d, %d, %d", theApp.m_nCenterID, theApp.m_nCompanyID, theApp.CallBranchId()));
    CDlgReceivedOrder2(&Workspace::Current().Window()).Run();
}

std::vector<OrderPtr> CViewMain::SelectedOrders() const
{
    std::vector<OrderPtr> orders;
    for (const auto& row : m_wndReport.Selection<CRecordRefreshList>())
        if (const OrderPtr order = theApp.Doc().FindOrder(row->OrderId()))
            orders.push_back(order);
    return orders;
}

// Filling

BoardViewer CViewMain::Viewer() const
{
    return {theApp.m_nCompanyID, static_cast<int>(theApp.m_nOrgLevel), &theApp.Doc().Companies()};
}

void CViewMain::ReadRibbon()
{
    using namespace BoardTab;
    m_filter.customerKindChoice = m_tab.Combo(CustomerType).currentIndex();
    m_filter.riderText = m_tab.Edit(Rider).Value();
    m_filter.payChoice = m_tab.Combo(Payment).currentIndex();
    m_filter.searchText = m_tab.Edit(Search).Value();
    m_filter.searchField = m_tab.Combo(SearchFor).currentIndex();
}

bool CViewMain::PassesFilters(const CObjOrder& order) const
{
    return ::PassesFilters(order, m_filter, Viewer(), Clock::Now());
}

std::shared_ptr<CRecordRefreshList> CViewMain::MakeRow(const OrderPtr& order, FillRule rule) const
{
    return std::make_shared<CRecordRefreshList>(order, rule, Clock::Now());
}

void CViewMain::WriteCount(bool always)
{
    if (always || isVisible())
        Workspace::Current().ShowRowCount(m_wndReport.RowCount());
}

void CViewMain::RebuildRows()
{
    ReadRibbon();
    const BoardViewer viewer = Viewer();
    const QDateTime now = Clock::Now();
    std::vector<RecordPtr> rows;
    for (const auto& [id, order] : theApp.Doc().Orders())
        if (::PassesFilters(*order, m_filter, viewer, now))
            rows.push_back(std::make_shared<CRecordRefreshList>(order, FillRule::Rebuilt, now));
    m_wndReport.SetRecords(std::move(rows));
    WriteCount(true);
}

void CViewMain::UpdateOrderRow(bool /*isNew*/, int orderId)
{
    ReadRibbon();
    const OrderPtr order = theApp.Doc().FindOrder(orderId);
    // An order that this desk no longer holds, or that no longer passes, leaves the list at once.
    if (!order || !PassesFilters(*order)) {
        if (m_wndReport.Find(orderId)) {
            m_wndReport.Remove(orderId);
            WriteCount(false);
        }
        return;
    }
    m_wndReport.Put(MakeRow(order, FillRule::Rebuilt));
    WriteCount(false);
}

void CViewMain::ReapplyFilters(OrderState state, bool on)
{
    ReadRibbon();
    const BoardFlag flag = FlagOfState(state);
    const BoardViewer viewer = Viewer();
    const QDateTime now = Clock::Now();
    std::vector<RecordPtr> rows;
    for (const auto& row : m_wndReport.Records<CRecordRefreshList>())
        if (on || FlagOfState(row->State()) != flag)
            rows.push_back(row);
    if (on)
        for (const auto& [id, order] : theApp.Doc().Orders())
            if (FlagOfState(order->m_nState) == flag && !m_wndReport.Find(id) &&
                ::PassesFilters(*order, m_filter, viewer, now))
                rows.push_back(std::make_shared<CRecordRefreshList>(order, FillRule::Widened, now));
    m_wndReport.SetRecords(std::move(rows));
    WriteCount(false);
}

void CViewMain::RebuildForScope()
{
    ReadRibbon();
    const BoardViewer viewer = Viewer();
    const QDateTime now = Clock::Now();
    const CDriverDoc& doc = theApp.Doc();
    std::vector<RecordPtr> rows;
    for (const auto& row : m_wndReport.Records<CRecordRefreshList>()) {
        const OrderPtr order = doc.FindOrder(row->OrderId());
        if (order && ::PassesFilters(*order, m_filter, viewer, now))
            rows.push_back(row);
    }
    for (const auto& [id, order] : doc.Orders())
        if (!m_wndReport.Find(id) && ::PassesFilters(*order, m_filter, viewer, now))
            rows.push_back(std::make_shared<CRecordRefreshList>(order, FillRule::Widened, now));
    m_wndReport.SetRecords(std::move(rows));
    WriteCount(true);
}

void CViewMain::UpdateWaitingMinutes()
{
    const QDateTime now = Clock::Now();
    for (const auto& row : m_wndReport.Records<CRecordRefreshList>())
        if (row->State() == OrderState::Received && theApp.Doc().FindOrder(row->OrderId()))
            row->SetWaitingAt(now);
    m_wndReport.RefreshAll();
}

void CViewMain::RefreshElapsed()
{
    const QDateTime now = Clock::Now();
    for (const auto& row : m_wndReport.Records<CRecordRefreshList>())
        row->SetElapsedAt(now);
    m_wndReport.RefreshAll();
}

void CViewMain::ShowOrderCount()
{
    ClearOrderGrid();
    WriteCount(false);
}

void CViewMain::ClearOrderGrid()
{
    Workspace::Current().PropertyGridPane().m_wndGrid.SetCategories({{"주문정보", {}}});
}

void CViewMain::FillCompanyCombos()
{
    ChoiceField& combo = m_tab.Combo(BoardTab::Company);
    combo.clear();
    combo.Add("전체회사", 0);
    if (theApp.m_nOrgLevel <= OrgLevel::Company) {
        for (const CompanyInfo& company : theApp.Doc().OwnCompanies())
            combo.Add(company.m_strName, company.m_nCompanyID);
    } else if (const auto own = theApp.Doc().FindCompany(theApp.m_nCompanyID)) {
        combo.Add(own->m_strName, own->m_nCompanyID);
    }
    combo.SetValue(0);
}

// The filters

void CViewMain::OnAllStates()
{
    const bool all = !std::all_of(m_filter.flags.begin(), m_filter.flags.begin() + kStateFlagCount, std::identity());
    std::fill_n(m_filter.flags.begin(), kStateFlagCount, all);
    RebuildRows();
}

void CViewMain::OnStateToggle(OrderState state)
{
    const BoardFlag flag = FlagOfState(state);
    m_filter.SetFlag(flag, !m_filter.Flag(flag));
    ReapplyFilters(state, m_filter.Flag(flag));
}

void CViewMain::OnStateKey(int key)
{
    if (key == Qt::Key_F1) {
        const bool all =
            !std::all_of(m_filter.flags.begin(), m_filter.flags.begin() + kStateFlagCount, std::identity());
        std::fill_n(m_filter.flags.begin(), kStateFlagCount, all);
    } else {
        // F2 to F10 show one state alone.
        std::fill_n(m_filter.flags.begin(), kStateFlagCount, false);
        m_filter.flags[static_cast<size_t>(key - Qt::Key_F2)] = true;
    }
    RebuildRows();
}

void CViewMain::OnCompanyChosen()
{
    m_filter.companyId = std::max(0, m_tab.Combo(BoardTab::Company).Value());
    OnScopeReload();
}

void CViewMain::OnTimeWindow()
{
    constexpr std::array<qint64, 3> kWindows{24 * 3600, 3600, 2 * 3600};
    const int choice = m_tab.Combo(BoardTab::TimeWindow).currentIndex();
    if (choice >= 0 && choice < static_cast<int>(kWindows.size()))
        m_filter.windowSeconds = kWindows[static_cast<size_t>(choice)];
    RebuildForScope();
}

void CViewMain::OnReload()
{
    Workspace& frame = Workspace::Current();
    frame.ReloadOrders();
    RebuildRows();
    frame.RefreshSidePanes();
}

void CViewMain::OnScopeReload()
{
    Workspace& frame = Workspace::Current();
    frame.ReloadOrders();
    RebuildForScope();
    frame.RefreshSidePanes();
}

void CViewMain::OnMoneyInquiry()
{
    Interval& throttle = MoneyInquiryThrottle();
    if (!IsIntervalElapsed(throttle))
        return;
    throttle.stamp = Clock::Now();
    Workspace::Current().RefreshCompanyMoney();
}

void CViewMain::OnExportExcel()
{
    // Phone numbers keep their leading zero.
    if (PassExportGate(m_wndReport.RowCount(), "메인화면"))
        ExportReportToExcel(m_wndReport, TextColumns{BoardColumn::MainNumber, BoardColumn::Phone});
}

// The columns

void CViewMain::SetColumns(bool resetWidths)
{
    m_wndReport.SetColumns(BoardColumns(resetWidths));
    m_wndReport.SortBy(BoardColumn::Number, Qt::DescendingOrder);
}

void CViewMain::OnSaveLayout()
{
    if (!Confirm("현재 설정한 항목을 저장하시겠습니까?"))
        return;
    m_wndReport.SaveLayout(kLayoutSection);
    Say("저장 되었습니다.", "설장 저장");
}

void CViewMain::OnResetLayout()
{
    if (!Confirm("현재 설정되어있는 항목을 초기화하시겠습니까?"))
        return;
    m_wndReport.Clear();
    SetColumns(true);
    RebuildRows();
    m_wndReport.SaveLayout(kLayoutSection);
}

// The rows

OrderPtr CViewMain::TakeHitOrder(const ReportHit& hit)
{
    const auto row = hit.As<CRecordRefreshList>();
    if (!row) {
        m_nCurrentOrderID = -1;
        return nullptr;
    }
    m_nCurrentOrderID = row->OrderId();
    return theApp.Doc().FindOrder(m_nCurrentOrderID);
}

void CViewMain::OnRowClick(const ReportHit& hit)
{
    const OrderPtr order = TakeHitOrder(hit);
    if (!order)
        return;
    if (!IsWithinReach(*order))
        m_nCurrentOrderID = 0;
    ClearOrderGrid();
}

void CViewMain::OnRowDblClick(const ReportHit& hit)
{
    // Staff need the right to open orders from the board; the administrator always has it.
    if (!theApp.MayOpenBoardOrder())
        return;
    const OrderPtr order = TakeHitOrder(hit);
    if (!order)
        return;
    if (!theApp.Doc().IsOrderInScope(*order) && !theApp.MayEditCalls())
        return;
    Workspace& frame = Workspace::Current();
    const bool isCentre = theApp.m_nCompanyID == theApp.m_nCenterID || theApp.m_nCompanyID == theApp.SituationRoomId();
    if (hit.column == BoardColumn::Rider && isCentre) {
        if (order->m_nRiderID <= 0)
            return;
        IncomingCall call;
        call.caller = order->m_strRiderPhone.size() <= 8 ? order->m_strRiderPda : order->m_strRiderPhone;
        call.companyId = order->m_nRiderCompanyID != 0 ? order->m_nRiderCompanyID : theApp.m_nCompanyID;
        frame.OpenRiderOrders(order->m_nRiderID, call);
        return;
    }
    if (order->m_nState == OrderState::Reordered || order->m_nState == OrderState::Charged) {
        m_nCurrentOrderID = -1;
        return;
    }
    frame.OpenOrderEdit(order->m_nOrderID, order->CustomerId(), order->m_nCompanyID);
}

void CViewMain::OnRowRightClick(const ReportHit& hit)
{
    if (!theApp.CompanyMayTakeOrders() || !theApp.MayTakeCalls())
        return;
    const OrderPtr order = TakeHitOrder(hit);
    if (!order)
        return;
    m_remembered = order;
    const OrderMenuColumn column = MenuColumnOf(hit.column);
    if (column == OrderMenuColumn::Rider)
        m_messageTarget = MessageTarget::Rider;
    else if (column == OrderMenuColumn::Contact)
        m_messageTarget = MessageTarget::Customer;
    OrderRowMenuFor(*order, column, Clock::Now()).Popup(m_rowRouter, hit.screenPos);
}

// The order's commands

void CViewMain::OnEditInfo()
{
    CDlgInfoEditByTr dialog;
    dialog.m_nOrderID = m_nCurrentOrderID;
    dialog.Run();
}
