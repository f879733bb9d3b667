/*
 * Runs the rider settlement view: a finder of riders on the left and seven report lists in tabs on
 * the right. The ribbon supplies company, rider state, period and kind checks; a query reads them
 * together with the chosen rider, passes the search gate, loads the records and fills the list of
 * the tab on display. A flag for each report records whether its last load succeeded, and the
 * export depends on it. The row menus work on the rider or order remembered at the right click,
 * not on the current selection. RibbonGroups must have built the tab's controls before a view is
 * constructed, since the constructor already uses them.
 */
#include "reports/rider/ViewReportRider.h"

#include "companies/money/PopMoney.h"
#include "controls/search/ReportPeriod.h"
#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "kit/commands/Menu.h"
#include "kit/forms/Layout.h"
#include "messaging/DlgSms.h"
#include "orders/OrderRowMenu.h"
#include "platform/Clock.h"
#include "reports/ReportRibbon.h"
#include "reports/ReportSearch.h"
#include "reports/rider/RiderSettlementRows.h"
#include "reports/rider/RiderSettlementTab.h"

namespace {

using Control = RibbonControl;
namespace Tab = RiderSettlementTab;
using Report = CViewReportRider::Report;

// In the order of the Report enum, whose values index this list for the tab captions, the search
// titles and the workbook names.
const QStringList kReportNames{"접수 내역 조회", "기사 매출 내역", "입출금 내역", "잔액 정산",
                               "기사별 실적",    "일별 상세 내역", "월별 실적"};

/// The reports of one rider; the others are of the chosen company's riders.
bool IsOneRidersReport(Report report)
{
    // These two load by company, so OnSearch and the query button don't ask for a chosen rider.
    return report != Report::Counts && report != Report::Details;
}

std::vector<ReportColumn> ColumnsOf(Report report)
{
    switch (report) {
    case Report::Orders: return RiderOrderColumns();
    case Report::Sales: return RiderSalesColumns();
    case Report::Ledger: return RiderLedgerColumns();
    case Report::Balances: return RiderBalanceColumns();
    case Report::Counts: return RiderCountColumns();
    case Report::Details: return RiderDetailColumns();
    case Report::Months: return RiderMonthColumns();
    }
    // Reached only by a value outside the enum, such as the -1 that Shown() would give for a tab
    // widget without a page.
    return {};
}

/// The columns that a workbook keeps as text: the ones that are neither amounts nor counts.
TextColumns TextColumnsOf(Report report)
{
    // The numbers are zero-based positions in the matching columns function. Names, phone numbers,
    // dates and remarks are listed; a phone number read as a number would lose its leading zero.
    switch (report) {
    case Report::Orders: return TextColumns::AllBut({0, 6, 7});
    case Report::Sales: return TextColumns{0};
    case Report::Ledger: return TextColumns{0, 1, 3, 4, 5};
    case Report::Balances: return TextColumns{0};
    case Report::Counts: return TextColumns{1, 3, 4, 9};
    case Report::Details: return TextColumns{0, 2, 6, 7, 10, 11, 12};
    case Report::Months: return TextColumns{};
    }
    return {};
}

} // namespace

std::vector<RibbonGroup> CViewReportRider::RibbonGroups()
{
    // Paired by index with Tab::Kinds, so both need the same 17 entries in the same order. 사용료,
    // 보험료 and 기타 occur twice: once for the ledger, once for the detail log.
    const QStringList checks{"입출금", "가상계좌", "사용료", "수수료", "재접", "보험료", "기타", "입금", "가상",
                             "출금",   "사용료",   "재접비", "보험료", "기타", "완료",   "취소", "픽업"};
    RibbonGroup query{Tab::QueryGroup, "조회", {}, true, true};
    for (qsizetype i = 0; i < checks.size(); ++i)
        query.controls.push_back(Control::Check(Tab::Kinds[i], checks[i]));
    AddReportPeriod(query.controls, Tab::Start, Tab::End);
    query.controls.push_back(ReportSearchButton(Tab::Query, 3));
    // The order of the four rider states matters: the combo's index, not its text, is what the
    // finder and the 기사별 실적 report send to their queries.
    return {{Tab::SearchGroup,
             "기사검색",
             {Control::Combo(Tab::Company, "회사", 150),
              Control::Combo(Tab::RiderState, "기사", 150, {"근무기사", "잠긴기사", "퇴사기사", "전체기사"}),
              Control::Edit(Tab::Rider, "사번/이름", 150),
              ReportButton(Tab::FindRider, "기사검색", "edit-find-user").Separated(),
              ReportButton(Tab::Refresh, "갱신", "view-refresh").Separated(),
              ReportButton(Tab::RiderExcel, "기사정보 엑셀", "application-vnd.ms-excel").Separated()}},
            query,
            {348, "기타", {ReportExcelButton()}}};
}

CViewReportRider::CViewReportRider(RibbonTab& tab, QWidget* parent) : m_tab(tab)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    m_finder.SetColumns(RiderFinderColumns());
    m_finder.SetMultipleSelection(false);
    // Pages are added in enum order, because Shown() and ShowReport() convert between a tab's
    // index and a Report by a plain cast.
    for (int i = 0; i < kReportCount; ++i) {
        List(static_cast<Report>(i)).SetColumns(ColumnsOf(static_cast<Report>(i)));
        // The tab widget becomes the parent of lists that are members of this view. They are
        // declared after m_tabs and so destroyed first, which detaches them; in the other order
        // the tab widget would delete objects it never allocated.
        m_tabs.addTab(&m_lists[static_cast<size_t>(i)], kReportNames[i]);
    }
    Tight(Row{Width(m_finder, 460), Grow(m_tabs)}).FillToEdges(*this);
    connect(&m_finder, &ReportList::RightClicked, this, &CViewReportRider::OnFinderRightClick);
    connect(&List(Report::Orders), &ReportList::RightClicked, this, &CViewReportRider::OnOrderRightClick);
    ShowRunningBusinessDay(m_tab.Date(Tab::Start), m_tab.Date(Tab::End));
    // The company choice has to be filled before the first LoadRiderList, which reads its value
    // when the view is shown.
    FillCompanyChoice();
    DeclareCommands();
    SearchOnEnter(m_tab, Tab::Start, Tab::End, Tab::Query);
}

void CViewReportRider::DeclareCommands()
{
    m_commands.On(Tab::FindRider, [this] { LoadRiderList(); });
    // Repeats the last find that succeeded, even if the ribbon's inputs have changed since. Before
    // any such find it reads the ribbon.
    m_commands.On(Tab::Refresh, [this] {
        if (m_lastFind)
            FindRiders(m_lastFind->companyId, m_lastFind->state, m_lastFind->text);
        else
            LoadRiderList();
    });
    // An empty finder has nothing to export.
    m_commands.On(Tab::RiderExcel, [this] { OnRiderExcel(); }).EnabledWhen([this] { return m_finder.RowCount() > 0; });
    // One rider's report waits for a rider to be chosen in the finder.
    m_commands.On(Tab::Query, [this] { OnSearch(); }).EnabledWhen([this] {
        // The button is also disabled while the gate rests between searches.
        return !m_gate.IsResting() && (!IsOneRidersReport(Shown()) || ChosenRider() > 0);
    });
    for (const CommandId kind : Tab::Kinds)
        m_commands
            .On(kind,
                [this, kind] {
                    // Toggles the check: erase returns 0 if the kind wasn't ticked, and only then
                    // is it inserted. The set is the only store of the ticks; the ribbon asks it
                    // through CheckedWhen.
                    if (!m_ticked.erase(kind))
                        m_ticked.insert(kind);
                })
            .CheckedWhen([this, kind] { return m_ticked.contains(kind); });
    // Judged by the tab on display, so changing tabs can enable or disable the export.
    m_commands.On(ViewCommand::ExportExcel, [this] { OnExcel(); }).EnabledWhen([this] {
        return m_listed[static_cast<size_t>(Shown())];
    });

    m_finderCommands.On(CashDeposit, [this] { Deposit(DepositKind::Cash); });
    m_finderCommands.On(RemittanceDeposit, [this] { Deposit(DepositKind::Remittance); });
    m_finderCommands.On(SendSms, [this] { SendText(); });

    m_orderCommands
        .On(OrderMenu::RiderSms,
            [this] {
                // The handler tests the order itself, since its enabling condition asks only
                // whether SMS can be sent and doesn't look at the order.
                if (m_menuOrder && m_menuOrder->m_nRiderID > 0)
                    m_orderActions.RiderSms({m_menuOrder});
            })
        .EnabledWhen([this] { return m_orderActions.CanSendSms(); });
    m_orderCommands
        .On(ViewCommand::RestrictRider,
            [this] {
                if (m_menuOrder && m_menuOrder->m_nRiderID > 0)
                    m_orderActions.RestrictRider(*m_menuOrder, false);
            })
        .EnabledWhen([this] { return m_menuOrder && m_menuOrder->m_nRiderID > 0; });
}

void CViewReportRider::FillCompanyChoice()
{
    ChoiceField& choice = m_tab.Combo(Tab::Company);
    choice.clear();
    // The entry for all companies has the value 0 and is offered only from scope 2 upwards.
    if (theApp.RiderScope() >= 2)
        choice.Add("전체", 0);
    choice.Add(theApp.m_strCompanyName, theApp.m_nCompanyID);
    // The user's own company is already in the list, so it is skipped here to keep it from
    // standing twice.
    for (const auto& [id, company] : theApp.Doc().RiderCompanies())
        if (company && id != theApp.m_nCompanyID)
            choice.Add(company->m_strName, id);
    // Selected by id, because its position depends on the scope: 1 below 전체, otherwise 0.
    choice.setCurrentIndex(choice.findData(theApp.m_nCompanyID));
}

void CViewReportRider::OnShowView()
{
    LoadRiderList();
}

void CViewReportRider::LoadRiderList()
{
    // A combo without a selection has index -1, which is raised to 0, the first state.
    FindRiders(m_tab.Combo(Tab::Company).Value(), std::max(0, m_tab.Combo(Tab::RiderState).currentIndex()),
               m_tab.Edit(Tab::Rider).Value().trimmed());
}

void CViewReportRider::FindRiders(int companyId, int state, const QString& text)
{
    const WaitCursor wait;
    // A failed query leaves the rows and m_lastFind as they were, so the list and the remembered
    // search still belong together. An empty result counts as success and clears the list.
    if (const auto riders = FindSettledRiders(companyId, state, text)) {
        m_finder.Fill<CRecordReportRiderFind>(*riders);
        // `text` may refer to the string inside m_lastFind itself, as on a refresh. The new value
        // is built whole before it is assigned, so the text is copied before the old one goes.
        m_lastFind = FinderSearch{companyId, state, text};
    }
}

int CViewReportRider::ChosenRider() const
{
    const auto rider = m_finder.Selected<CRecordReportRiderFind>();
    // 0 stands for no selection, and the callers treat it as no rider.
    return rider ? rider->Value().riderId : 0;
}

bool CViewReportRider::Ticked(int check) const
{
    // `check` is a position in Tab::Kinds, not a command id.
    return m_ticked.contains(Tab::Kinds[check]);
}

int CViewReportRider::TickedBits(int first, int count) const
{
    int bits = 0;
    // Bits count from `first`, not from the start of the kinds. With first 7 and checks 7 and 9
    // ticked the result is 1 + 4 = 5; with none ticked it is 0.
    for (int i = 0; i < count; ++i)
        if (Ticked(first + i))
            bits |= 1 << i;
    return bits;
}

void CViewReportRider::OnSearch()
{
    const Report report = Shown();
    // Tested here as well as in the button's condition, because OnSearch is public and can be
    // called directly.
    if (IsOneRidersReport(report) && ChosenRider() == 0)
        return;
    const auto search = PassSearch(m_gate, m_tab.Date(Tab::Start), m_tab.Date(Tab::End),
                                   "기사정산 - " + kReportNames[static_cast<int>(report)]);
    // Without a period from the gate the search ends here, and the list keeps its former rows.
    if (!search)
        return;
    // Cleared before loading, so that a failed search can't leave the rows of an earlier period
    // under the new dates. The flag then turns false and the export is disabled.
    List(report).Clear();
    m_listed[static_cast<size_t>(report)] = Search(report, search->from, search->to);
}

// Each case loads first and touches the list only on success. False means that the load failed; a
// period without records still returns true.
bool CViewReportRider::Search(Report report, QDate from, QDate to)
{
    ReportList& list = List(report);
    const int rider = ChosenRider();
    const int company = m_tab.Combo(Tab::Company).Value();
    switch (report) {
    case Report::Orders: {
        const OrderChecks checks{.finished = Ticked(Tab::kOrderChecks),
                                 .cancelled = Ticked(Tab::kOrderChecks + 1),
                                 .pickup = Ticked(Tab::kOrderChecks + 2)};
        auto orders = LoadRiderSettlementOrders(rider, from, to, checks);
        if (!orders)
            return false;
        // Must come before Fill, since the rows make their texts from the order while they are
        // constructed.
        for (CObjOrder& order : *orders)
            order.AdaptToDesk(theApp.m_strAreaCode, theApp.m_nReserveMinutes);
        // One time serves all rows, so their state pictures agree. With 전체 chosen the company is
        // 0, and a rider who belongs to a company shows with its name.
        list.Fill<CRecordRiderRefreshList>(*orders, Clock::Now(), company);
        return true;
    }
    case Report::Sales: {
        const auto days = LoadRiderSales(rider, from, to);
        if (!days)
            return false;
        list.Fill<CRecordReportRiderReport>(*days);
        list.SetTotals({RiderSalesTotal(*days)});
        return true;
    }
    case Report::Ledger: {
        // Checks 0 to 6 become bits 0 to 6; the detail log below does the same with checks 7 to
        // 13.
        const auto rows = LoadRiderLedger(rider, from, to, TickedBits(Tab::kLedgerKinds, 7));
        if (!rows)
            return false;
        list.Fill<CRecordReportRiderTongjang>(*rows);
        list.SetTotals({RiderLedgerTotal(*rows)});
        return true;
    }
    case Report::Balances: {
        const auto days = LoadRiderBalanceDays(rider, from, to);
        if (!days)
            return false;
        list.Fill<CRecordReportRiderBalanceAccounts>(*days);
        return true;
    }
    case Report::Counts: {
        // Company and state come from the ribbon as it stands now, which may differ from what the
        // finder last searched.
        const auto riders =
            LoadRiderCounts(company, std::max(0, m_tab.Combo(Tab::RiderState).currentIndex()), from, to);
        if (!riders)
            return false;
        list.Fill<CRecordReportRiderCntReport>(*riders);
        return true;
    }
    case Report::Details: {
        const auto rows = LoadRiderLedgerDetails(company, from, to, TickedBits(Tab::kDetailKinds, 7));
        if (!rows)
            return false;
        list.Fill<CRecordReportRiderDailyDetailLog>(*rows);
        list.SetTotals({RiderDetailTotal(*rows)});
        return true;
    }
    case Report::Months: {
        const auto months = LoadRiderMonths(rider, from, to);
        if (!months)
            return false;
        list.Fill<CRecordCoronaReport>(*months);
        list.SetTotals({RiderMonthTotal(*months)});
        return true;
    }
    }
    return false;
}

void CViewReportRider::OnExcel()
{
    const Report report = Shown();
    if (m_listed[static_cast<size_t>(report)])
        ExportReport(List(report), "기사정산-" + kReportNames[static_cast<int>(report)], TextColumnsOf(report));
}

void CViewReportRider::OnRiderExcel()
{
    // Names, the two flags and the company stay text; the rider number and both balances go out as
    // numbers.
    ExportReport(m_finder, "기사정산-기사정보", TextColumns{1, 3, 4, 6});
}

void CViewReportRider::OnFinderRightClick(const ReportHit& hit)
{
    const auto row = hit.As<CRecordReportRiderFind>();
    if (!row)
        return;
    // Set before the menu opens, because the deposit and SMS commands read it. An id is kept
    // rather than the row, since a deposit refills the finder and replaces its rows.
    m_menuRider = row->Value().riderId;
    Menu menu{{CashDeposit, "현금 입금..."}, {RemittanceDeposit, "송금 입금..."}, {SendSms, "문자 메시지 보내기..."}};
    // Without the right to charge riders only the SMS entry remains.
    if (!theApp.MayChargeRiders())
        menu.Remove({CashDeposit, RemittanceDeposit});
    menu.Popup(m_finderRouter, hit.screenPos);
}

void CViewReportRider::OnOrderRightClick(const ReportHit& hit)
{
    const auto row = hit.As<CRecordRiderRefreshList>();
    if (!row)
        return;
    ReportList& orders = List(Report::Orders);
    orders.SelectRows({row});
    // A copy of the order, so that the commands keep what the menu was opened on even if the list
    // is filled again.
    m_menuOrder = std::make_shared<CObjOrder>(row->Value());
    Menu menu{{OrderMenu::RiderSms, "기사문자...(G)"}, {ViewCommand::RestrictRider, "기사사용제한"}};
    // An order that no rider took has no one to write to; the restriction stays in sight, disabled.
    if (m_menuOrder->m_nRiderID <= 0)
        menu.Remove({OrderMenu::RiderSms});
    menu.Popup(m_orderRouter, hit.screenPos);
}

void CViewReportRider::Deposit(DepositKind kind)
{
    if (m_menuRider <= 0)
        return;
    const auto charge = AskRiderCharge(m_menuRider, kind, this);
    // The finder shows the balance that the booking left.
    if (charge && theApp.SaveRiderMoney(charge->kind, charge->amount, m_menuRider, charge->memo) && m_lastFind)
        FindRiders(m_lastFind->companyId, m_lastFind->state, m_lastFind->text);
}

void CViewReportRider::SendText()
{
    // Looked up by the row's Key(), the rider id. If a later find no longer lists the rider,
    // nothing is opened.
    const auto row = m_finder.Find<CRecordReportRiderFind>(m_menuRider);
    if (row)
        OpenSms(row->Value().phone, theApp.m_strCompanyTel, this);
}
