/*
 * Shows four settlement reports in one view, each in a list of its own, of which the one chosen in
 * the combo box is visible. A search takes its period from the ribbon tab, passes the search gate,
 * loads the rows for the chosen mode and fills that mode's list. The set of listed modes records
 * which lists hold a finished search, and the Excel export depends on it. Switching the mode only
 * changes visibility, so earlier results stay in their lists.
 */
#include "reports/shared/ViewReportCompany.h"

#include "controls/search/ReportPeriod.h"
#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "kit/forms/Layout.h"
#include "reports/ReportRibbon.h"
#include "reports/ReportSearch.h"
#include "reports/shared/SharedSettlementRows.h"
#include "reports/shared/SharedSettlementTab.h"

namespace {

using Control = RibbonControl;
namespace Tab = SharedSettlementTab;

// Text columns come first, then the right-aligned number columns, so a caption's place across both
// lists is its cell index in the records.
std::vector<ReportColumn> Columns(std::initializer_list<const char*> texts, std::initializer_list<const char*> numbers)
{
    std::vector<ReportColumn> columns;
    for (const char* caption : texts)
        columns.push_back({caption, 110});
    for (const char* caption : numbers)
        columns.push_back({caption, 75, Qt::AlignRight});
    return columns;
}

/// The columns that a workbook keeps as text: the names and days, not the counts and amounts.
TextColumns TextColumnsOf(CViewReportCompany::Mode mode)
{
    switch (mode) {
    // The numbers are column positions: 0 is the company and 16 the virtual account, which follows
    // the fifteen number columns.
    case CViewReportCompany::Mode::Companies: return {0, 16};
    case CViewReportCompany::Mode::Ingroup: return {0};
    case CViewReportCompany::Mode::Receptionists:
    case CViewReportCompany::Mode::DailySales: return {0, 1};
    }
    return {};
}

} // namespace

std::vector<RibbonGroup> CViewReportCompany::RibbonGroups()
{
    // The ids given to these controls are the ones by which the view later reads its dates and
    // binds its search command, so both sides have to use the same constants.
    RibbonGroup query{Tab::QueryGroup, "조회", {}, true, true};
    AddReportPeriod(query.controls, Tab::Start, Tab::End);
    query.controls.push_back(ReportSearchButton(Tab::Query, 3));
    return {query, {348, "기타", {ReportExcelButton()}}};
}

CViewReportCompany::CViewReportCompany(RibbonTab& tab, QWidget* parent) : m_tab(tab)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // Each entry stores its Mode as a number, which ChosenMode casts back. The entries' order on
    // screen is therefore free, but their values have to stay those of the enum.
    m_mode.Add("회사별 정산 조회", static_cast<int>(Mode::Companies));
    m_mode.Add("내부공유 정산", static_cast<int>(Mode::Ingroup));
    m_mode.Add("접수자별 정산", static_cast<int>(Mode::Receptionists));
    m_mode.Add("일자별영업통계", static_cast<int>(Mode::DailySales));
    m_mode.setCurrentIndex(0);
    // Connected after the first index is set, so that setting does not reach ShowMode; the
    // explicit call further down does the first switch.
    connect(&m_mode, &QComboBox::currentIndexChanged, this, [this] { ShowMode(ChosenMode()); });
    Tight(Column{Row{"조회 항목", m_mode, Stretch}, m_companies, m_ingroup, m_receptionists, m_sales})
        .FillToEdges(*this);

    // The captions have to follow the order in which CRecordReportComapny writes its cells. The
    // account is a text column behind the numbers, so it is appended separately.
    std::vector<ReportColumn> companies =
        Columns({"회사명"}, {"전체건수", "완료건", "취소건", "재접건", "취소율", "개인콜", "업소콜", "법인콜",
                             "발주금액", "수수료", "기사건", "수주금액", "기사수수료", "콜비잔액", "문자잔액"});
    companies.push_back({"가상계좌", 120});
    m_companies.SetColumns(companies);
    m_ingroup.SetColumns(Columns({"일자"}, {"전일잔액", "완료건수", "수수료", "자체처리건수", "자체처리수수료",
                                            "소속기사건수", "소속기사수수료", "콜비입출금", "센터재접금액",
                                            "기사재접금액", "기타", "잔액", "수정건수"}));
    m_receptionists.SetColumns(
        Columns({"소속사", "접수자"}, {"전체건수", "완료건", "취소건", "문의건", "재접건", "취소율", "개인콜", "업소콜",
                                       "법인콜", "발주금액", "수수료"}));
    m_sales.SetColumns(
        Columns({"회사명", "날짜"}, {"전체건", "완료건", "취소건", "문의건", "재접건", "취소율", "개인콜", "업소콜",
                                     "법인콜", "발주금액", "수수료", "센타비", "합계"}));
    // The company names in column 0 carry the branches under which ListSalesDays puts the days.
    m_sales.SetTreeColumn(0);
    // Hides three of the four lists, which would otherwise all be shown until the choice first
    // changed.
    ShowMode(ChosenMode());
    ShowRunningBusinessDay(m_tab.Date(Tab::Start), m_tab.Date(Tab::End));
    DeclareCommands();
    SearchOnEnter(m_tab, Tab::Start, Tab::End, Tab::Query);
}

void CViewReportCompany::DeclareCommands()
{
    m_commands.On(Tab::Query, [this] { OnSearch(); }).EnabledWhen([this] { return !m_gate.IsResting(); });
    // Looks at the mode chosen at that moment, so switching to a report that has not been searched
    // yet disables the export.
    m_commands.On(ViewCommand::ExportExcel, [this] { OnExcel(); }).EnabledWhen([this] {
        return m_listed.contains(ChosenMode());
    });
}

void CViewReportCompany::ChooseMode(Mode mode)
{
    m_mode.SetValue(static_cast<int>(mode));
}

ReportList& CViewReportCompany::List()
{
    switch (ChosenMode()) {
    case Mode::Ingroup: return m_ingroup;
    case Mode::Receptionists: return m_receptionists;
    case Mode::DailySales: return m_sales;
    // Leaves the switch for the return below, which also covers a value outside the enum, so a
    // list is returned in every case.
    case Mode::Companies: break;
    }
    return m_companies;
}

void CViewReportCompany::ShowMode(Mode mode)
{
    m_companies.setVisible(mode == Mode::Companies);
    m_ingroup.setVisible(mode == Mode::Ingroup);
    m_receptionists.setVisible(mode == Mode::Receptionists);
    m_sales.setVisible(mode == Mode::DailySales);
}

void CViewReportCompany::OnSearch()
{
    // Without a passed search the lists and their marks stay as they were. The period used below
    // is the one handed back here, not a second reading of the tab.
    const auto search =
        PassSearch(m_gate, m_tab.Date(Tab::Start), m_tab.Date(Tab::End), "공유정산 - " + m_mode.currentText());
    if (!search)
        return;
    const QDate from = search->from;
    const QDate to = search->to;
    const Mode mode = ChosenMode();
    // The old rows and the mark go before the query runs. A failed load thus leaves an empty list
    // that cannot be exported, instead of old rows under a new period.
    List().Clear();
    m_listed.erase(mode);
    const int company = theApp.m_nCompanyID;
    switch (mode) {
    case Mode::Companies:
        if (const auto rows = LoadSharedCompanies(company, from, to))
            ListCompanies(*rows);
        break;
    case Mode::Ingroup:
        if (const auto days = LoadIngroupDays(company, from, to))
            ListIngroupDays(*days);
        break;
    case Mode::Receptionists:
        if (const auto rows = LoadReceptionists(company, from, to))
            ListReceptionists(*rows);
        break;
    case Mode::DailySales:
        if (const auto days = LoadCompanySalesDays(company, from, to))
            ListSalesDays(*days);
        break;
    }
}

void CViewReportCompany::ListCompanies(const std::vector<SharedCompanyRow>& rows)
{
    m_companies.Fill<CRecordReportComapny>(rows);
    // Set even when no rows came, in which case the total shows zeros.
    m_companies.SetTotals({std::make_shared<CRecordReportComapny>(CRecordReportComapny::TotalOf(rows))});
    m_listed.insert(Mode::Companies);
}

void CViewReportCompany::ListIngroupDays(const std::vector<IngroupDay>& days)
{
    // This report gets no total row; opening and closing balances would not add up over days.
    m_ingroup.Fill<CRecordReportDailyBalanceIngroup>(days);
    m_listed.insert(Mode::Ingroup);
}

void CViewReportCompany::ListReceptionists(const std::vector<ReceptionistRow>& rows)
{
    m_receptionists.Fill<CRecordReportUsers>(rows);
    m_receptionists.SetTotals({std::make_shared<CRecordReportUsers>(CRecordReportUsers::TotalOf(rows))});
    m_listed.insert(Mode::Receptionists);
}

void CViewReportCompany::ListSalesDays(const std::vector<CompanySalesDay>& days)
{
    using Kind = DailyCompanyReport::Kind;
    // Each company's row holds its days, wherever in the result they came; two rows of one company id are two rows.
    for (const CompanySales& company : GroupByCompany(days)) {
        // Kept in a variable because the same record is added to the list and then named as the
        // parent of its days. The day 0 is not displayed, as a company's row has "합계" in that
        // column.
        auto branch = std::make_shared<DailyCompanyReport>(Kind::Company, company.companyId, company.company, 0,
                                                           CompanySumOf(company.days));
        m_sales.Add(branch);
        // The days keep the rate that came with them; only the company and grand total rows have
        // theirs computed.
        for (const CompanySalesDay& day : company.days)
            m_sales.Add(std::make_shared<DailyCompanyReport>(Kind::Day, day.companyId, QString(), day.day, day.values),
                        branch);
    }
    // Sums the days themselves, not the company rows, so no amount counts twice.
    m_sales.SetTotals({std::make_shared<DailyCompanyReport>(Kind::GrandTotal, 0, QString(), 0, SumOf(days))});
    m_sales.ExpandAll();
    m_listed.insert(Mode::DailySales);
}

void CViewReportCompany::OnExcel()
{
    // Repeats the command's condition because this method is public and can be called without the
    // command.
    if (m_listed.contains(ChosenMode()))
        ExportReport(List(), "공유정산-" + m_mode.currentText(), TextColumnsOf(ChosenMode()));
}
