/*
 * Reads the ribbon's filters, runs the search of the current tab and fills the list with the
 * result. A ribbon command ends in OnSearch, which dispatches by mode, or in one of the two
 * dialog-led customer searches; each of them hands a closure to RunSearch, which keeps it for
 * RepeatSearch and runs it. Customer searches meet in ShowCustomers, statistics in ShowStatistics.
 * Company, customer choice and change filter are held in members that the commands update, while
 * the other filters are read from their controls when a search needs them.
 */
#include "customers/view/CustomerSearches.h"

#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "customers/list/CustomerSearchRules.h"
#include "customers/list/GroupChoice.h"
#include "customers/list/RecordAddToList.h"
#include "customers/record/DlgCustomerInfo.h"
#include "customers/search/DlgCuSearch.h"
#include "customers/stats/StatisticsRows.h"
#include "customers/view/CustomerCheckingRow.h"
#include "customers/view/CustomerTab.h"
#include "kit/Boxes.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"
#include "platform/Clock.h"

#include <QTabBar>

namespace {

/// A day `months` months before `day`, with the same day number; one that the month lacks runs on into the next.
QDate MonthsBack(QDate day, int months)
{
    // Counting from the first of the month keeps addMonths from shortening the day. One month
    // before 31 March in a common year is 1 February plus 30 days, which is 3 March; zero months
    // gives the day itself.
    const QDate first = QDate(day.year(), day.month(), 1).addMonths(-months);
    return first.addDays(day.day() - 1);
}

/// The period presets 844 to 852: how many months back each end lies, or for the first two how many days.
struct PeriodPreset
{
    // A nonzero startDays wins over startMonths. endMonths is 0 where the period ends today.
    int startDays, startMonths, endMonths;
};
// Indexed by the button's position in Periods. On 15 May the entry {0, 2, 1} gives 15 March to 15
// April.
constexpr PeriodPreset kPeriodPresets[] = {{1, 0, 0}, {7, 0, 0}, {0, 1, 0}, {0, 2, 1}, {0, 3, 1},
                                           {0, 6, 1}, {0, 3, 2}, {0, 4, 2}, {0, 7, 2}};
/// The reference-date presets 853 to 858, likewise.
constexpr PeriodPreset kReferencePresets[] = {{7, 0, 0}, {14, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 6, 0}};

QDate PresetStart(const PeriodPreset& preset, QDate today)
{
    return preset.startDays ? today.addDays(-preset.startDays) : MonthsBack(today, preset.startMonths);
}

} // namespace

CustomerSearches::CustomerSearches(RibbonTab& tab, const QTabBar& tabs, ReportList& list, CustomerCheckingRow& checking,
                                   CDlgCustomerInfo& record, QWidget& owner)
    : m_tab(tab), m_tabs(tabs), m_list(list), m_checking(checking), m_record(record), m_owner(owner)
{
}

// Registers the handlers on a target owned elsewhere. They capture `this`, so this object must
// live as long as the target can still call them.
void CustomerSearches::Declare(CommandTarget& commands)
{
    using namespace CustomerTab;
    commands.On(Search, [this] { OnSearch(); });
    commands.On(Query, [this] { OnSearch(); });
    commands.On(SearchWord, [this] { OnSearchEditEnter(); });
    commands.On(Company, [this] { OnCompanyChanged(); });
    // These fill the list with customer rows, which only the customer list's columns show.
    const auto inList = [this] { return Mode() == CustomerMode::Customers; };
    commands.On(ConditionSearch, [this] { OnConditionSearch(); }).EnabledWhen(inList);
    commands.On(Duplicates, [this] { OnDuplicateSearch(); }).EnabledWhen(inList);
    commands.On(SearchKind, [this] {
        // The cue follows the chosen kind, because the same text field takes a phone number, a
        // name or numeric bounds.
        m_tab.Edit(SearchWord).setPlaceholderText(SearchWordCue(m_tab.Combo(SearchKind).currentIndex()));
    });
    commands.On(CustomerChoice, [this] { OnKindChanged(); });
    // Subtracting ShowAll turns the id into the filter's number, 0 for ShowAll itself. The handler
    // and the checked state must subtract alike, or the radio mark would leave the chosen filter.
    for (const CommandId id : {ShowAll, ShowRising, ShowFalling}) {
        commands.On(id, [this, id] { OnChangeFilter(id - ShowAll); }).CheckedWhen([this, id] {
            return OnUpdateChangeFilter(id - ShowAll);
        });
    }
    // The loop index goes unchecked into kPeriodPresets, so Periods may not have more entries than
    // that table; the same holds for TrendPeriods and kReferencePresets below.
    for (int i = 0; i < std::ssize(Periods); ++i)
        commands.On(Periods[i], [this, i] { OnPeriodPreset(i); });
    for (int i = 0; i < std::ssize(TrendPeriods); ++i)
        commands.On(TrendPeriods[i], [this, i] { OnBaseDatePreset(i); });
}

CustomerMode CustomerSearches::Mode() const
{
    return static_cast<CustomerMode>(m_tabs.currentIndex());
}

// The id is stored first because FillGroupCombo reads m_nCompanyID to find the groups.
void CustomerSearches::OnCompanyChanged()
{
    m_nCompanyID = m_tab.Combo(CustomerTab::Company).Value();
    m_record.SetNewCustomerCompany(m_nCompanyID);
    FillGroupCombo();
}

void CustomerSearches::OnSearchEditEnter()
{
    OnSearch();
}

// Stores the index for the next search and starts none itself.
void CustomerSearches::OnKindChanged()
{
    m_nCustomerChoice = m_tab.Combo(CustomerTab::CustomerChoice).currentIndex();
}

void CustomerSearches::OnChangeFilter(int filter)
{
    m_nChangeFilter = filter;
}

bool CustomerSearches::OnUpdateChangeFilter(int filter) const
{
    return m_nChangeFilter == filter;
}

void CustomerSearches::FillCompanyCombo()
{
    // The desk's own companies, as every chooser of the program offers them: a 콜센타 or a 본사 lists the companies
    // below it too.
    ChoiceField& combo = m_tab.Combo(CustomerTab::Company);
    // Starts from nothing so that a second call does not double the entries. The first company
    // with a nonzero id becomes the current one; with no companies the id stays 0 and the combo
    // has no selection.
    combo.clear();
    m_nCompanyID = 0;
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies()) {
        combo.Add(company.m_strName, company.m_nCompanyID);
        if (m_nCompanyID == 0)
            m_nCompanyID = company.m_nCompanyID;
    }
    combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
    m_record.SetNewCustomerCompany(m_nCompanyID);
}

// The combo and m_groupNames are filled in one call because the searches use the combo's value to
// index the names; filling one without the other would pick the wrong group.
void CustomerSearches::FillGroupCombo()
{
    WaitCursor busy;
    FillGroupChoice(m_tab.Combo(CustomerTab::CustomerGroup), m_groupNames, m_nCompanyID);
}

// The period is checked before the mode is looked at, so a start after the end stops a customer
// search too, although that one sends no dates. Equal dates pass as a period.
void CustomerSearches::OnSearch()
{
    const QDate start = m_tab.Date(CustomerTab::PeriodStart).Value();
    const QDate end = m_tab.Date(CustomerTab::PeriodEnd).Value();
    if (start > end) {
        Inform("조회 기간을 바르게 입력해 주십시오.", "알림");
        return;
    }
    switch (Mode()) {
    case CustomerMode::Customers: SearchCustomers(); break;
    case CustomerMode::SmsRefusers: SearchSmsRefusers(); break;
    case CustomerMode::Levels: SearchCustomerLevel(); break;
    case CustomerMode::RecentOrders: SearchRecentOrders(); break;
    case CustomerMode::UseCount: SearchUseCnt(); break;
    case CustomerMode::Finished: SearchSuccessCnt(); break;
    case CustomerMode::ByWeekday: SearchWeekCnt(); break;
    case CustomerMode::ByHour: SearchHourlyCnt(); break;
    case CustomerMode::NewCustomerRate: SearchNewCustomerPer(); break;
    case CustomerMode::UseTrend: SearchUsePM(); break;
    case CustomerMode::Stopped: SearchUseStop(); break;
    }
}

void CustomerSearches::SearchSmsRefusers()
{
    SearchStatistics(CustomerMode::SmsRefusers);
}

void CustomerSearches::SearchCustomerLevel()
{
    SearchStatistics(CustomerMode::Levels);
}

void CustomerSearches::SearchRecentOrders()
{
    SearchStatistics(CustomerMode::RecentOrders);
}

void CustomerSearches::SearchUseCnt()
{
    SearchStatistics(CustomerMode::UseCount);
}

void CustomerSearches::SearchSuccessCnt()
{
    SearchStatistics(CustomerMode::Finished);
}

void CustomerSearches::SearchWeekCnt()
{
    SearchStatistics(CustomerMode::ByWeekday);
}

void CustomerSearches::SearchHourlyCnt()
{
    SearchStatistics(CustomerMode::ByHour);
}

void CustomerSearches::SearchNewCustomerPer()
{
    SearchStatistics(CustomerMode::NewCustomerRate);
}

void CustomerSearches::SearchUsePM()
{
    SearchStatistics(CustomerMode::UseTrend);
}

void CustomerSearches::SearchUseStop()
{
    SearchStatistics(CustomerMode::Stopped);
}

// The closure keeps the mode and no filter values, so a repeat reads the ribbon again and follows
// filters changed since. The customer searches differ: they keep their criteria as they were.
void CustomerSearches::SearchStatistics(CustomerMode mode)
{
    RunSearch([this, mode] { ShowStatistics(mode); });
}

void CustomerSearches::ShowStatistics(CustomerMode mode)
{
    using namespace CustomerTab;
    WaitCursor busy;
    // A combo without a selection has index -1, which std::max turns into 0, its first entry.
    StatisticsFilters filters{.companyId = m_nCompanyID,
                              .customerChoice = m_nCustomerChoice,
                              .searchKind = std::max(m_tab.Combo(SearchKind).currentIndex(), 0),
                              .smsChoice = std::max(m_tab.Combo(SmsConsent).currentIndex(), 0),
                              .grade = std::max(m_tab.Combo(Grade).currentIndex(), 0),
                              .start = m_tab.Date(PeriodStart).Value(),
                              .end = m_tab.Date(PeriodEnd).Value(),
                              .reference = m_tab.Date(ReferenceDate).Value(),
                              .changeFilter = m_nChangeFilter};
    // The new-customer rate and the trend take no search text.
    if (mode != CustomerMode::NewCustomerRate && mode != CustomerMode::UseTrend) {
        m_strSearchText = m_tab.Edit(SearchWord).Value().trimmed();
        filters.text = m_strSearchText;
        // For these two kinds the text must parse as numeric bounds. If it does not, the operator
        // is told, the focus returns to the field and the list keeps its old rows.
        if ((filters.searchKind == static_cast<int>(CustomerSearchKind::UseCount) ||
             filters.searchKind == static_cast<int>(CustomerSearchKind::PayBalance)) &&
            !ParseSearchBounds(filters.text)) {
            Inform(BoundsComplaint(), "알림");
            m_tab.Edit(SearchWord).setFocus();
            return;
        }
    }
    // The leading :: reaches the free function; without it the name would find the member
    // SearchStatistics, which takes the mode alone.
    StatisticsRows found = ::SearchStatistics(mode, filters);
    // The count is taken before the rows are moved into the list below. The signal comes last, so
    // its receivers find the list already filled.
    m_checking.SetTotal(static_cast<int>(found.rows.size()));
    m_list.SetTotals(std::move(found.totals));
    m_list.SetRecords(std::move(found.rows));
    emit StatisticsShown();
}

// The search is stored before it runs, and so stays repeatable even if it finds nothing.
void CustomerSearches::RunSearch(std::function<void()> search)
{
    m_lastSearch = std::move(search);
    m_lastSearch();
}

// Before the first search, or after Forget, there is nothing stored, and calling an empty
// std::function would throw.
void CustomerSearches::RepeatSearch()
{
    if (m_lastSearch)
        m_lastSearch();
}

void CustomerSearches::SearchCustomers()
{
    using namespace CustomerTab;
    WaitCursor busy;
    TextField& edit = m_tab.Edit(SearchWord);
    m_strSearchText = edit.Value().trimmed();
    const int groupIndex = m_tab.Combo(CustomerGroup).Value();
    const int kind = m_tab.Combo(SearchKind).currentIndex();
    // A refusal returns before RunSearch, so both the rows and the search kept for RepeatSearch
    // stay as they were. The second argument tells the rule that no group was chosen.
    if (const auto refusal = SearchRefusal(m_strSearchText, groupIndex <= 0, kind, theApp.m_nOrgLevel)) {
        Inform(*refusal, "알림");
        edit.setFocus();
        return;
    }

    CustomerSearch search{.companyId = m_nCompanyID,
                          .kind = kind,
                          .text = m_strSearchText,
                          .smsChoice = std::max(m_tab.Combo(SmsConsent).currentIndex(), 0),
                          .customerChoice = m_nCustomerChoice};
    // The combo counts groups from 1 and the vector from 0, so value 3 takes m_groupNames[2]. A
    // value of 0 or one beyond the names leaves the group unset.
    if (groupIndex > 0 && groupIndex <= std::ssize(m_groupNames))
        search.group = m_groupNames[groupIndex - 1];
    if (kind == static_cast<int>(CustomerSearchKind::UseCount) ||
        kind == static_cast<int>(CustomerSearchKind::PayBalance)) {
        const auto bounds = ParseSearchBounds(m_strSearchText);
        if (!bounds) {
            Inform(BoundsComplaint(), "알림");
            edit.setFocus();
            return;
        }
        search.low = bounds->low;
        search.high = bounds->high;
    }

    // Logged once per accepted search: the closure below leaves the logging out, so repeats add no
    // entry.
    theApp.SaveSearchLog("고객관리 - 검색버튼");
    // `search` is captured by value, since the closure outlives this method and must not depend on
    // its locals.
    RunSearch([this, search] { FillCustomerList(search); });
}

// A query that gives no value is treated as one with no matches: the list is emptied and 0
// returned. The three fills below do the same.
int CustomerSearches::FillCustomerList(const CustomerSearch& search)
{
    WaitCursor busy;
    return ShowCustomers(FindCustomers(search).value_or(std::vector<CustomerListRow>()));
}

int CustomerSearches::FillByCondition(const CustomerConditions& conditions)
{
    WaitCursor busy;
    return ShowCustomers(FindCustomersByCondition(conditions).value_or(std::vector<CustomerListRow>()));
}

int CustomerSearches::FillDuplicates(int companyId)
{
    WaitCursor busy;
    return ShowCustomers(FindDuplicateCustomers(companyId).value_or(std::vector<CustomerListRow>()));
}

int CustomerSearches::FillBySmsResult(const SmsResultFilter& filter)
{
    WaitCursor busy;
    return ShowCustomers(FindCustomersBySmsResult(filter).value_or(std::vector<CustomerListRow>()));
}

void CustomerSearches::AddCustomerRow(std::vector<RecordPtr>& rows, CustomerListRow customer, int position)
{
    rows.push_back(std::make_shared<CRecordAddToList>(std::move(customer), position));
}

// Positions are handed out from 0, each being the number of rows already added. The total is taken
// before the rows are moved away, and the checking row is reset to it before the list changes.
int CustomerSearches::ShowCustomers(std::vector<CustomerListRow> customers)
{
    std::vector<RecordPtr> rows;
    rows.reserve(customers.size());
    for (CustomerListRow& customer : customers)
        AddCustomerRow(rows, std::move(customer), static_cast<int>(rows.size()));
    const int total = static_cast<int>(rows.size());
    m_checking.Refill(total);
    m_list.SetRecords(std::move(rows));
    return total;
}

// Both ends are written to the ribbon before OnSearch, which reads them back from there; the
// operator sees the dates that are searched.
void CustomerSearches::OnPeriodPreset(int index)
{
    const PeriodPreset& preset = kPeriodPresets[index];
    const QDate today = Clock::Today();
    m_tab.Date(CustomerTab::PeriodStart).SetValue(PresetStart(preset, today));
    m_tab.Date(CustomerTab::PeriodEnd).SetValue(MonthsBack(today, preset.endMonths));
    OnSearch();
}

// Only the start half of the preset is used: index 1 sets the reference date 14 days back.
// OnSearch still checks the separate period fields first.
void CustomerSearches::OnBaseDatePreset(int index)
{
    m_tab.Date(CustomerTab::ReferenceDate).SetValue(PresetStart(kReferencePresets[index], Clock::Today()));
    OnSearch();
}

void CustomerSearches::OnConditionSearch()
{
    CDlgCuSearch dialog(&m_owner);
    if (!dialog.Run())
        return;
    CustomerConditions conditions = dialog.Conditions();
    // The company and the group come from the screen's own filters and not from the dialog;
    // without a chosen group the dialog's conditions stand as they are.
    conditions.companyId = m_nCompanyID;
    const int groupIndex = m_tab.Combo(CustomerTab::CustomerGroup).Value();
    if (groupIndex > 0 && groupIndex <= std::ssize(m_groupNames))
        conditions.group = m_groupNames[groupIndex - 1];
    theApp.SaveSearchLog("고객관리 - 조건검색");
    RunSearch([this, conditions] { FillByCondition(conditions); });
}

void CustomerSearches::OnDuplicateSearch()
{
    Inform("중복 고객 검색 작업은 고객 건수에 따라 약 1분 이상 소요될 수 있습니다. 프로그램을 강제 종료하지 마십시오.",
           "알림");
    theApp.SaveSearchLog("고객관리 - 중복고객검색");
    // The notice and the log entry stay outside the closure, so a repeat shows no box; the company
    // is copied, so a repeat keeps to it even after another is chosen.
    RunSearch([this, company = m_nCompanyID] { FillDuplicates(company); });
}
