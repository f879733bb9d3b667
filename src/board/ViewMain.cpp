/*
 * Drives the order board: commands and function keys change a filter, and the row set is then
 * brought into line with it. Every path to the rows first copies the ribbon's fields into m_filter
 * through ReadRibbon, while state flags, company, time window and own calls are written by their
 * own handlers. A handler then picks how much work follows: a full rebuild, a reapply for one
 * state, or a narrowing that keeps the rows that still pass. Handlers that reload orders do so
 * before they touch the rows, because the rows are made from the document's cache.
 */
#include "board/ViewMain.h"

#include "board/rider/DlgReceivedOrder2.h"
#include "controls/excel/ExportGate.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/forms/Layout.h"
#include "kit/lists/ReportHeaderMenu.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QShortcut>

namespace {

// The constructor loads the layout under this name and the layout commands save it there, so
// changing it would leave the operators' saved layouts unread.
const QString kLayoutSection = "CViewMain";
constexpr int kElapsedRefreshMs = 30'000;
constexpr int kMoneyInquirySeconds = 10;

/// The states that the ribbon's toggles 259 to 267 stand for, in their order.
constexpr std::array<OrderState, kStateFlagCount> kToggledStates{
    OrderState::Reserved,  OrderState::Received, OrderState::Dispatched, OrderState::Driving, OrderState::Finished,
    OrderState::Cancelled, OrderState::Waiting,  OrderState::Reordered,  OrderState::Inquiry,
};

// The order must match the BoardColumn enum, because sorting, export and the cells address columns
// by index: 대표번호 is entry 5 here and MainNumber is 5 there. A column added to one list must be
// added at the same place in the other. With resetWidths, 대표번호 starts at 72 instead of 80 and 콜구분
// at 40 instead of 80.
std::vector<ReportColumn> BoardColumns(bool resetWidths)
{
    const auto centre = Qt::AlignCenter;
    const auto right = Qt::AlignRight;
    // Numbers and ids are never cut: the widths were measured in a narrower font than ours.
    return {
        {"번호", 80, centre},
        {"상태", 85, centre},
        {"공유", 40, centre},
        {"전화", 40},
        {"접수회사", 72},
        ReportColumn{"대표번호", resetWidths ? 72 : 80}.Fits(kUsualPhone),
        {"기사", 120},
        {"지불", 70, centre},
        ReportColumn{"금액", 55, right}.Fits(kUsualFare),
        ReportColumn{"입금", 45, right}.Fits(kUsualDeposit),
        {"콜수", 40, right},
        ReportColumn{"연락처", 90, right}.Fits(kUsualPhone),
        {"고객명", 80},
        {"출발정보", 150},
        {"도착정보", 150},
        {"적요", 120},
        ReportColumn{"접수자", 52}.Fits(kUsualUserId),
        {"콜구분", resetWidths ? 40 : 80},
        {"날짜", 52, centre},
        {"예약", 52, centre},
        {"접수", 52, centre},
        {"배차", 52, centre},
        {"진행", 52, centre},
        {"종료", 52, centre},
        {"콜센타", 52},
        {"취소사유", 120},
        {"배차거리(Km)", 120},
        {"최초접수", 52, centre},
        {"경과시간", 60},
        {"기사구분", 60},
        {"도착지2", 60},
    };
}

// One static interval serves the whole program, so a board created anew does not start a fresh
// pause. Its stamp starts years back, which lets the first inquiry through.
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
    // The captions below pair by position with kToggledStates and with the filter's flags. For i =
    // 2 the button gets id 261, the caption 배차 and the state Dispatched; moving an entry in one
    // list alone would make a button filter by another state.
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

// The row set and the row commands are built from the list and the filter, so those two must stay
// declared before them in the class.
CViewMain::CViewMain(RibbonTab& tab, QWidget* parent)
    : m_tab(tab),
      m_rows(m_wndReport, m_filter, [this](bool always) { WriteCount(always); }),
      m_rowCommands(m_wndReport, *this, m_commands, [this](int orderId) { UpdateOrderRow(false, orderId); })
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    Tight(Column{m_wndReport}).FillToEdges(*this);

    // Set before the first RebuildRows at the end of the constructor, so that the first rows
    // already follow the operator's rights.
    m_filter.mayViewFinished = theApp.MayViewFinishedOrders();
    DeclareCommands();
    DeclareKeys();

    // Several rows may be selected, for one rider SMS to all of them; every other command acts on the row clicked.
    m_wndReport.SetMultipleSelection(true);
    m_wndReport.EnableHeaderMenu();

    m_tab.Combo(BoardTab::Payment).SetValue(0);
    m_tab.Combo(BoardTab::CustomerType).SetValue(0);
    FillCompanyCombos();
    // The columns must exist before LoadLayout applies the saved layout to them.
    SetColumns(false);
    m_wndReport.LoadLayout(kLayoutSection);

    m_elapsedTimer.setInterval(kElapsedRefreshMs);
    connect(&m_elapsedTimer, &QTimer::timeout, this, [this] { m_rows.RefreshElapsed(); });
    m_elapsedTimer.start();

    // Comes last, since it reads the combos filled above and fills the columns declared above.
    RebuildRows();
}

void CViewMain::DeclareCommands()
{
    using namespace BoardTab;
    m_commands.On(AllStates, [this] { OnAllStates(); }).CheckedWhen([this] { return AllStatesShown(); });
    for (int i = 0; i < kStateFlagCount; ++i) {
        // A click flips the flag that FlagOfState names, while the check mark reads flag i. The
        // two agree only while kToggledStates lists the states in the order of their flags.
        const OrderState state = kToggledStates[static_cast<size_t>(i)];
        m_commands.On(FirstState + i, [this, state] { OnStateToggle(state); }).CheckedWhen([this, i] {
            return m_filter.flags[static_cast<size_t>(i)];
        });
    }
    // While this timer runs the 받음 command is disabled; being single-shot, it enables the command
    // again by running out.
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
    // These fields need no handler of their own: RebuildForScope reads their values from the
    // ribbon, so only the reload has to be started.
    for (CommandId id : {SearchFor, Search, Rider, Payment, CustomerType})
        m_commands.On(id, [this] { OnScopeReload(); });
    m_commands.On(TimeWindow, [this] { OnTimeWindow(); });
    m_commands.On(Reload, [this] { OnReload(); });
    m_commands.On(MoneyInquiry, [this] { OnMoneyInquiry(); });
    m_commands
        .On(OwnCalls,
            [this] {
                m_bOwnCalls = !m_bOwnCalls;
                m_filter.ownCallsOf = m_bOwnCalls ? theApp.m_strUserID : QString();
                RebuildRows();
            })
        .CheckedWhen([this] { return m_bOwnCalls; });

    m_commands.On(ViewCommand::ExportExcel, [this] { OnExportExcel(); });
    m_commands.On(ViewCommand::RunExcel, [this] { OnExportExcel(); });
    // A reset puts back the default columns and sort, then makes the rows afresh.
    DeclareLayoutCommands(m_wndReport, kLayoutSection, [this] {
        SetColumns(true);
        RebuildRows();
    });
}
void CViewMain::DeclareKeys()
{
    for (int key = Qt::Key_F1; key <= Qt::Key_F10; ++key) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The keys act only while the focus is on the board or one of its children, which leaves
        // F1 to F10 free for other windows.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { OnStateKey(key); });
    }
}

// Flips the flag and rebuilds in every case, but opens the dialog of received orders only when the
// call branch id is 0. The pause starts ahead of that early return, so it holds with or without
// the dialog.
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

// Copies the fields whose values are used as they stand. Company and time window are missing here
// because their handlers translate the choice first.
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
    return m_rows.Passes(order);
}

// Unless forced, a hidden board leaves the frame's row count alone, so it cannot overwrite the
// count of the view on screen.
void CViewMain::WriteCount(bool always)
{
    if (always || isVisible())
        Workspace::Current().ShowRowCount(m_wndReport.RowCount());
}

void CViewMain::RebuildRows()
{
    ReadRibbon();
    m_rows.Rebuild();
}

// The ribbon is read first here too, so a single changed order is judged by the same field values
// as a full rebuild would use.
void CViewMain::UpdateOrderRow(bool /*isNew*/, int orderId)
{
    ReadRibbon();
    m_rows.Update(orderId);
}

void CViewMain::ReapplyFilters(OrderState state, bool on)
{
    ReadRibbon();
    m_rows.Reapply(state, on);
}

void CViewMain::RebuildForScope()
{
    ReadRibbon();
    m_rows.Narrow();
}

void CViewMain::UpdateWaitingMinutes()
{
    m_rows.UpdateWaitingMinutes();
}

void CViewMain::ShowOrderCount()
{
    ClearOrderGrid();
    WriteCount(false);
}

void CViewMain::ClearOrderGrid()
{
    ClearOrderDetails();
}

// Starts over with the entry for all companies, value 0. Users up to OrgLevel::Company get each of
// their own companies; others get just the company they signed in with, if the document knows it.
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

bool CViewMain::AllStatesShown() const
{
    // Looks only at the leading kStateFlagCount flags, which are the states; 받음, 픽업 and 탁송 do not
    // count.
    return std::all_of(m_filter.flags.begin(), m_filter.flags.begin() + kStateFlagCount, std::identity());
}

void CViewMain::OnAllStates()
{
    // The new value is worked out before the first flag is written. With eight of nine states on,
    // all nine go on; pressing again turns all nine off.
    std::fill_n(m_filter.flags.begin(), kStateFlagCount, !AllStatesShown());
    RebuildRows();
}

void CViewMain::OnStateToggle(OrderState state)
{
    // The flag is flipped before the rows are touched, so that ReapplyFilters gets the state's new
    // setting.
    const BoardFlag flag = FlagOfState(state);
    m_filter.SetFlag(flag, !m_filter.Flag(flag));
    ReapplyFilters(state, m_filter.Flag(flag));
}

// Expects a key from F1 to F10, as DeclareKeys registers them; another key would index outside the
// state flags.
void CViewMain::OnStateKey(int key)
{
    if (key == Qt::Key_F1) {
        OnAllStates();
        return;
    }
    // F2 to F10 show one state alone.
    std::fill_n(m_filter.flags.begin(), kStateFlagCount, false);
    // F2 gives index 0 (예약) and F10 index 8 (문의).
    m_filter.flags[static_cast<size_t>(key - Qt::Key_F2)] = true;
    RebuildRows();
}

void CViewMain::OnCompanyChosen()
{
    // A negative value from the combo becomes 0, the value of the entry for all companies.
    m_filter.companyId = std::max(0, m_tab.Combo(BoardTab::Company).Value());
    OnScopeReload();
}

// The combo's position picks the seconds: position 0 gives 86400, 1 gives 3600 and 2 gives 7200.
// Without a selection the previous window stays. The orders are not reloaded, only filtered again
// from the cache.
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

// Differs from OnReload in the middle step: rows that still pass are kept instead of being made
// again.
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
    // Stamped before the inquiry goes out, so the pause counts from the click that was accepted;
    // clicks that come too early are dropped without a message.
    throttle.stamp = Clock::Now();
    Workspace::Current().InquireCompanyMoney();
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
    // Sorting follows the columns because it names one of them by index. In the constructor the
    // saved layout is loaded after this.
    m_wndReport.SetColumns(BoardColumns(resetWidths));
    m_wndReport.SortBy(BoardColumn::Number, Qt::DescendingOrder);
}
