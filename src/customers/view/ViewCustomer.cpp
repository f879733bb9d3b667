#include "customers/view/ViewCustomer.h"

#include "companies/money/DlgCashList.h"
#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/CommonCommands.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "customers/app/DlgCuNotice.h"
#include "customers/list/CustomerSearchRules.h"
#include "customers/list/RecordAddToList.h"
#include "customers/search/DlgCuSearch.h"
#include "customers/stats/StatisticsRows.h"
#include "customers/view/CustomerPropertyGrid.h"
#include "customers/view/CustomerTab.h"
#include "kit/Boxes.h"
#include "kit/commands/Menu.h"
#include "kit/forms/Layout.h"
#include "orders/OrderRowMenu.h"
#include "platform/Clock.h"
#include "riders/DlgRiderStop.h"

namespace {

const QString kLayoutSection = "CViewCustomer";
constexpr int kTabHeight = 23;
/// 기사, of the recent orders' columns.
constexpr int kRiderColumn = 7;

using Control = RibbonControl;

Control Big(CommandId id, const QString& caption, const QString& icon, int width = 50)
{
    Control control = Control::Large(id, caption, icon);
    control.width = width;
    return control;
}

/// A day `months` months before `day`, with the same day number; one that the month lacks runs on into the next.
QDate MonthsBack(QDate day, int months)
{
    const QDate first = QDate(day.year(), day.month(), 1).addMonths(-months);
    return first.addDays(day.day() - 1);
}

/// The period presets 844 to 852: how many months back each end lies, or for the first two how many days.
struct PeriodPreset
{
    int startDays, startMonths, endMonths;
};
constexpr PeriodPreset kPeriodPresets[] = {{1, 0, 0}, {7, 0, 0}, {0, 1, 0}, {0, 2, 1}, {0, 3, 1},
                                           {0, 6, 1}, {0, 3, 2}, {0, 4, 2}, {0, 7, 2}};
/// The reference-date presets 853 to 858, likewise.
constexpr PeriodPreset kReferencePresets[] = {{7, 0, 0}, {14, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 6, 0}};

QDate PresetStart(const PeriodPreset& preset, QDate today)
{
    return preset.startDays ? today.addDays(-preset.startDays) : MonthsBack(today, preset.startMonths);
}

} // namespace

std::vector<RibbonGroup> CViewCustomer::RibbonGroups()
{
    using namespace CustomerTab;
    RibbonGroup period{PeriodGroup, "조회", {}, false, true};
    period.controls.push_back(Control::Text("시작일").Separated());
    period.controls.push_back(Control::Date(PeriodStart, "시작일"));
    period.controls.push_back(Control::Text());
    period.controls.push_back(Control::Text("종료일").Separated());
    period.controls.push_back(Control::Date(PeriodEnd, "종료일"));
    period.controls.push_back(Control::Text());
    const QStringList periods{"하   루", "일주일",  "한   달", "2 ~ 1달", "3 ~ 1달",
                              "6 ~ 1달", "3 ~ 2달", "4 ~ 2달", "7 ~ 2달"};
    const QStringList periodIcons{"view-calendar-day", "view-calendar-week", "view-calendar-month"};
    for (qsizetype i = 0; i < periods.size(); ++i) {
        Control button = Control::Small(Periods[i], periods[i], periodIcons.value(i, "view-calendar"));
        button.separated = i == 0 || i == 3;
        period.controls.push_back(button);
    }
    period.controls.push_back(Control::Text());
    period.controls.push_back(Big(Query, "조회", "edit-find", 55).Separated());

    RibbonGroup trend{TrendGroup,
                      "조회",
                      {Control::Text("검색기준일").Separated(), Control::Date(ReferenceDate, "검색기준일"),
                       Control::Text(), Control::Radio(ShowAll, "모두보기").Separated(),
                       Control::Radio(ShowRising, "증가보기"), Control::Radio(ShowFalling, "감소보기")},
                      false,
                      true};
    const QStringList trendPeriods{"일주일", "이주일", "한   달", "두   달", "석   달 ", "여섯달"};
    for (qsizetype i = 0; i < trendPeriods.size(); ++i) {
        Control button =
            Control::Small(TrendPeriods[i], trendPeriods[i], i < 2 ? "view-calendar-week" : "view-calendar-month");
        button.separated = i == 0;
        trend.controls.push_back(button);
    }
    trend.controls.push_back(Big(Query, "조회", "edit-find", 55).Separated());

    return {
        {RegisterGroup,
         "등록",
         {Big(Register, "고객 등록", "contact-new"), Big(Delete, "고객 삭제", "edit-delete").Separated()},
         true},
        {SearchGroup,
         "고객 검색",
         {Control::Combo(Company, "회사", 120), Control::Combo(CustomerGroup, "그룹", 120),
          Control::Combo(SearchKind, "타입", 120, {"고객HP", "고객명", "업소HP", "이용횟수", "적립금"}).Separated(),
          Control::Edit(SearchWord, "검색", 120),
          Control::Combo(SmsConsent, "문자", 120, {"전체", "문자허용", "문자거부"}).Separated(),
          Control::Combo(Grade, "등급", 120, {"전체", "일반", "VIP"}).Separated(),
          Control::Combo(CustomerChoice, "구분", 120, {"전체", "개인", "업소"}),
          Big(Search, "검색", "edit-find").Separated(), Big(ConditionSearch, "조건 검색", "view-filter"),
          Big(Duplicates, "중복고객 검색", "merge"), Big(SmsResults, "문자결과 검색", "mail-mark-read")},
         false,
         true},
        period,
        trend,
        {ButtonGroup,
         "고객관리 버튼",
         {Big(Message, "문자 메세지", "mail-message-new"), Big(ShopMessage, "업소 문자", "mail-reply-all"),
          Big(ChangeGroup, "그룹 변경", "user-group-properties"), Big(Rename, "고객명 변경", "edit-rename"),
          Big(ChangePay, "페이 변경", "view-credit-card-account"), Big(PrintEnvelope, "봉투 인쇄", "document-print"),
          Big(WithdrawalLimit, "출금제한 금액설정", "taxes-finances"),
          Big(PrintAccount, "계좌 출력", "document-print-frame"), Big(AppNotice, "고객앱 공지", "smartphone")}},
        {348,
         "기타",
         {Big(EditCustomer, "고객정보 수정", "document-edit"), Big(ExportExcel, "엑셀 출력", "x-office-spreadsheet"),
          Big(ViewCommand::SaveLayout, "설정 저장", "document-save").Described("설정한 항목을 저장합니다."),
          Big(ViewCommand::ResetLayout, "설정 초기화", "edit-undo").Described("설정된 항목을 초기화합니다.")}},
    };
}

CViewCustomer::CViewCustomer(RibbonTab& tab, QWidget* parent) : m_tab(tab), m_totalCount(0), m_checkedCount(0)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    for (const QString& caption : CustomerModeCaptions())
        m_tabs.addTab(caption);
    m_tabs.setExpanding(false);
    m_tabs.setFixedHeight(kTabHeight);
    m_tabs.setDrawBase(true);

    auto* apply = new Button("적용", [this] { OnApplyCheckRange(); });
    m_checkAll.OnChange([this] { OnCheckAll(); });
    for (IntField* count : {&m_totalCount, &m_checkedCount}) {
        count->setReadOnly(true);
        count->setAlignment(Qt::AlignRight);
        count->setFixedWidth(60);
    }
    m_rangeFirst.setFixedWidth(50);
    m_rangeLast.setFixedWidth(50);
    Tight(Row{m_checkAll, Space(10), "전체건수:", m_totalCount, Space(10), "선택건수:", m_checkedCount, Space(6), "*",
              Space(6), "범위체크", m_rangeFirst, "~", m_rangeLast, apply, Stretch})
        .Fill(m_checkingRow);
    Tight(Column{m_tabs, m_checkingRow, m_wndReport}).FillToEdges(*this);

    m_wndReport.SetMultipleSelection(true);
    connect(&m_tabs, &QTabBar::currentChanged, this, &CViewCustomer::OnModeTabChanged);
    connect(&m_wndReport, &ReportList::SelectionChanged, this, &CViewCustomer::OnListSelChanged);
    connect(&m_wndReport, &ReportList::TicksChanged, this, &CViewCustomer::CountCheckedRows);
    connect(&m_wndReport, &ReportList::RightClicked, this, &CViewCustomer::OnListRightClick);
    m_wndReport.SetEnterOpensRow(true);
    connect(&m_wndReport, &ReportList::DoubleClicked, this, &CViewCustomer::OnListDoubleClick);
    connect(&m_dlgCustomerInfo, &CDlgCustomerInfo::Saved, this, &CViewCustomer::OnCustomerSaved);

    DeclareCommands();
    DeclareRowCommands();
    m_bulk.Declare(m_commands, m_rowCommands);

    using namespace CustomerTab;
    m_tab.Combo(SearchKind).setCurrentIndex(0);
    m_tab.Combo(SmsConsent).setCurrentIndex(0);
    m_tab.Edit(SearchWord).setPlaceholderText(SearchWordCue(0));
    FillCompanyCombo();
    FillGroupCombo();
    ApplyModeLayout();
    m_tab.Combo(CustomerChoice).setCurrentIndex(0);
}

void CViewCustomer::DeclareCommands()
{
    using namespace CustomerTab;
    m_commands.On(Search, [this] { OnSearch(); });
    m_commands.On(Query, [this] { OnSearch(); });
    m_commands.On(SearchWord, [this] { OnSearchEditEnter(); });
    m_commands.On(Company, [this] { OnCompanyChanged(); });
    m_commands.On(Register, [this] { OnNewCustomer(); });
    m_commands.On(AppNotice, [this] { OnCustomerAppNotice(); }).EnabledWhen([] { return theApp.IsCompanyAdmin(); });
    m_commands.On(EditCustomer, [this] { OnEditCustomer(); });
    m_commands.On(Details, [this] { OnShowDetails(); });
    // These fill the list with customer rows, which only the customer list's columns show.
    m_commands.On(ConditionSearch, [this] { OnConditionSearch(); }).EnabledWhen([this] { return IsCustomerList(); });
    m_commands.On(Duplicates, [this] { OnDuplicateSearch(); }).EnabledWhen([this] { return IsCustomerList(); });
    m_commands.On(SearchKind, [this] {
        m_tab.Edit(SearchWord).setPlaceholderText(SearchWordCue(m_tab.Combo(SearchKind).currentIndex()));
    });
    m_commands.On(CustomerChoice, [this] { OnKindChanged(); });
    for (const CommandId id : {ShowAll, ShowRising, ShowFalling}) {
        m_commands.On(id, [this, id] { OnChangeFilter(id - ShowAll); }).CheckedWhen([this, id] {
            return OnUpdateChangeFilter(id - ShowAll);
        });
    }
    for (int i = 0; i < std::ssize(Periods); ++i)
        m_commands.On(Periods[i], [this, i] { OnPeriodPreset(i); });
    for (int i = 0; i < std::ssize(TrendPeriods); ++i)
        m_commands.On(TrendPeriods[i], [this, i] { OnBaseDatePreset(i); });
    DeclareLayoutCommands(m_wndReport, kLayoutSection, [this] { SetupColumns(); });
    // 인쇄 and 인쇄 미리 보기 print the envelopes of the ticked customers; the other modes' rows tick none.
    DeclarePrintCommands(m_envelopes);
    // The customer list's layout alone is kept; the other modes' are rebuilt from their tables every time.
    for (const CommandId id : {ViewCommand::SaveLayout, ViewCommand::ResetLayout})
        m_commands.Rules(id).EnabledWhen([this] { return Mode() == CustomerMode::Customers; });
}

std::vector<EnvelopeRecipient> CViewCustomer::TickedRecipients() const
{
    std::vector<EnvelopeRecipient> recipients;
    for (const auto& row : m_wndReport.Ticked<CRecordAddToList>())
        recipients.push_back({row->Customer().name, row->Customer().postCode, row->Customer().address});
    return recipients;
}

void CViewCustomer::OnCompanyChanged()
{
    m_nCompanyID = m_tab.Combo(CustomerTab::Company).Value();
    m_dlgCustomerInfo.SetNewCustomerCompany(m_nCompanyID);
    FillGroupCombo();
}

void CViewCustomer::OnSearchEditEnter()
{
    OnSearch();
}

void CViewCustomer::OnKindChanged()
{
    m_nCustomerChoice = m_tab.Combo(CustomerTab::CustomerChoice).currentIndex();
}

void CViewCustomer::OnChangeFilter(int filter)
{
    m_nChangeFilter = filter;
}

bool CViewCustomer::OnUpdateChangeFilter(int filter) const
{
    return m_nChangeFilter == filter;
}

void CViewCustomer::ChooseMode(CustomerMode mode)
{
    m_tabs.setCurrentIndex(static_cast<int>(mode));
}

void CViewCustomer::FillCompanyCombo()
{
    // The desk's own companies, as every chooser of the program offers them: a 콜센타 or a 본사 lists the companies
    // below it too.
    ChoiceField& combo = m_tab.Combo(CustomerTab::Company);
    combo.clear();
    m_nCompanyID = 0;
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies()) {
        combo.Add(company.m_strName, company.m_nCompanyID);
        if (m_nCompanyID == 0)
            m_nCompanyID = company.m_nCompanyID;
    }
    combo.setCurrentIndex(combo.count() > 0 ? 0 : -1);
    m_dlgCustomerInfo.SetNewCustomerCompany(m_nCompanyID);
}

void CViewCustomer::FillGroupCombo()
{
    WaitCursor busy;
    ChoiceField& combo = m_tab.Combo(CustomerTab::CustomerGroup);
    combo.clear();
    m_groupNames.clear();
    combo.Add("전체 그룹", 0);
    // Each item keeps the group's own name beside the text that counts its customers.
    for (const CustomerGroupCount& group :
         LoadCustomerGroups(m_nCompanyID).value_or(std::vector<CustomerGroupCount>())) {
        m_groupNames.push_back(group.name);
        combo.Add(GroupItemText(group), static_cast<int>(m_groupNames.size()));
    }
    combo.setCurrentIndex(0);
}

void CViewCustomer::OnSearch()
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

void CViewCustomer::SearchSmsRefusers()
{
    SearchStatistics(CustomerMode::SmsRefusers);
}

void CViewCustomer::SearchCustomerLevel()
{
    SearchStatistics(CustomerMode::Levels);
}

void CViewCustomer::SearchRecentOrders()
{
    SearchStatistics(CustomerMode::RecentOrders);
}

void CViewCustomer::SearchUseCnt()
{
    SearchStatistics(CustomerMode::UseCount);
}

void CViewCustomer::SearchSuccessCnt()
{
    SearchStatistics(CustomerMode::Finished);
}

void CViewCustomer::SearchWeekCnt()
{
    SearchStatistics(CustomerMode::ByWeekday);
}

void CViewCustomer::SearchHourlyCnt()
{
    SearchStatistics(CustomerMode::ByHour);
}

void CViewCustomer::SearchNewCustomerPer()
{
    SearchStatistics(CustomerMode::NewCustomerRate);
}

void CViewCustomer::SearchUsePM()
{
    SearchStatistics(CustomerMode::UseTrend);
}

void CViewCustomer::SearchUseStop()
{
    SearchStatistics(CustomerMode::Stopped);
}

void CViewCustomer::SearchStatistics(CustomerMode mode)
{
    RunSearch([this, mode] { ShowStatistics(mode); });
}

void CViewCustomer::ShowStatistics(CustomerMode mode)
{
    using namespace CustomerTab;
    WaitCursor busy;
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
        if ((filters.searchKind == static_cast<int>(CustomerSearchKind::UseCount) ||
             filters.searchKind == static_cast<int>(CustomerSearchKind::PayBalance)) &&
            !ParseSearchBounds(filters.text)) {
            Inform(BoundsComplaint(), "알림");
            m_tab.Edit(SearchWord).setFocus();
            return;
        }
    }
    StatisticsRows found = ::SearchStatistics(mode, filters);
    m_nTotalCount = static_cast<int>(found.rows.size());
    m_wndReport.SetTotals(std::move(found.totals));
    m_wndReport.SetRecords(std::move(found.rows));
    UpdateSelectionInfo();
}

void CViewCustomer::RunSearch(std::function<void()> search)
{
    m_lastSearch = std::move(search);
    m_lastSearch();
}

void CViewCustomer::SelectRows(const std::vector<std::shared_ptr<CRecordAddToList>>& rows)
{
    m_wndReport.SelectRows({rows.begin(), rows.end()});
}

void CViewCustomer::RepeatSearch()
{
    if (m_lastSearch)
        m_lastSearch();
}

void CViewCustomer::OnCustomerSaved()
{
    RepeatSearch();
}

void CViewCustomer::SearchCustomers()
{
    using namespace CustomerTab;
    WaitCursor busy;
    TextField& edit = m_tab.Edit(SearchWord);
    m_strSearchText = edit.Value().trimmed();
    const int groupIndex = m_tab.Combo(CustomerGroup).Value();
    const int kind = m_tab.Combo(SearchKind).currentIndex();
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

    theApp.SaveSearchLog("고객관리 - 검색버튼");
    RunSearch([this, search] { FillCustomerList(search); });
}

int CViewCustomer::FillCustomerList(const CustomerSearch& search)
{
    WaitCursor busy;
    return ShowCustomers(FindCustomers(search).value_or(std::vector<CustomerListRow>()));
}

int CViewCustomer::FillByCondition(const CustomerConditions& conditions)
{
    WaitCursor busy;
    return ShowCustomers(FindCustomersByCondition(conditions).value_or(std::vector<CustomerListRow>()));
}

int CViewCustomer::FillDuplicates(int companyId)
{
    WaitCursor busy;
    return ShowCustomers(FindDuplicateCustomers(companyId).value_or(std::vector<CustomerListRow>()));
}

int CViewCustomer::FillBySmsResult(const SmsResultFilter& filter)
{
    WaitCursor busy;
    return ShowCustomers(FindCustomersBySmsResult(filter).value_or(std::vector<CustomerListRow>()));
}

void CViewCustomer::AddCustomerRow(std::vector<RecordPtr>& rows, CustomerListRow customer, int position)
{
    rows.push_back(std::make_shared<CRecordAddToList>(std::move(customer), position));
}

int CViewCustomer::ShowCustomers(std::vector<CustomerListRow> customers)
{
    std::vector<RecordPtr> rows;
    rows.reserve(customers.size());
    for (CustomerListRow& customer : customers)
        AddCustomerRow(rows, std::move(customer), static_cast<int>(rows.size()));
    m_nTotalCount = static_cast<int>(rows.size());
    m_ticks.Reset();
    m_wndReport.SetRecords(std::move(rows));
    m_checkAll.SetValue(false);
    m_rangeFirst.SetValue(1);
    m_rangeLast.SetValue(0);
    WriteCounts();
    return m_nTotalCount;
}

void CViewCustomer::WriteCounts()
{
    m_totalCount.SetValue(m_nTotalCount);
    m_checkedCount.SetValue(m_nCheckedCount);
}

void CViewCustomer::ApplyModeLayout()
{
    using namespace CustomerTab;
    const QDate businessDay = BusinessDayOf(Clock::Now());
    for (const CommandId date : {PeriodStart, PeriodEnd, ReferenceDate})
        m_tab.Date(date).SetValue(businessDay);

    const int mode = static_cast<int>(Mode());
    m_checkingRow.setVisible(Mode() == CustomerMode::Customers);
    for (const ModeRibbonItem& item : CustomerModeRibbon()) {
        if (item.isGroup)
            m_tab.SetGroupVisible(item.id, item.shown[mode]);
        else
            m_tab.SetControlVisible(item.id, item.shown[mode]);
    }
    m_nTotalCount = 0;
    m_nCheckedCount = 0;
    m_lastSearch = nullptr;
    m_ticks.Reset();
    SetupColumns();
    if (Mode() == CustomerMode::Customers)
        LoadListState();
    WriteCounts();
    UpdateSelectionInfo();
}

void CViewCustomer::OnModeTabChanged()
{
    ApplyModeLayout();
}

void CViewCustomer::LoadListState()
{
    m_wndReport.LoadLayout(kLayoutSection);
}

void CViewCustomer::SetupColumns()
{
    m_wndReport.Clear();
    m_wndReport.SetColumns(CustomerModeColumns(Mode()));
    m_wndReport.SetFitToWidth(FitsColumnsToWidth(Mode()));
    // Only the customer list's columns may be hidden, aligned and kept.
    m_wndReport.EnableHeaderMenu(Mode() == CustomerMode::Customers);
}

void CViewCustomer::OnPeriodPreset(int index)
{
    const PeriodPreset& preset = kPeriodPresets[index];
    const QDate today = Clock::Today();
    m_tab.Date(CustomerTab::PeriodStart).SetValue(PresetStart(preset, today));
    m_tab.Date(CustomerTab::PeriodEnd).SetValue(MonthsBack(today, preset.endMonths));
    OnSearch();
}

void CViewCustomer::OnBaseDatePreset(int index)
{
    m_tab.Date(CustomerTab::ReferenceDate).SetValue(PresetStart(kReferencePresets[index], Clock::Today()));
    OnSearch();
}

void CViewCustomer::UpdateSelectionInfo()
{
    FillPropertyGrid(SelectedCustomer());
    Workspace::Current().ShowRowCount(static_cast<int>(m_wndReport.Selection().size()));
}

// The customer record

void CViewCustomer::ShowRecord()
{
    m_dlgCustomerInfo.Present();
}

void CViewCustomer::OnNewCustomer()
{
    if (m_dlgCustomerInfo.isVisible()) {
        m_dlgCustomerInfo.hide();
        return;
    }
    // A new customer, whatever the record held: a save must never overwrite the customer still loaded.
    m_dlgCustomerInfo.SetNewCustomerCompany(m_tab.Combo(CustomerTab::Company).Value());
    m_dlgCustomerInfo.ResetForm();
    ShowRecord();
}

void CViewCustomer::OnEditCustomer()
{
    const CustomerListRow* customer = SelectedCustomer();
    if (!customer) {
        Say("선택된 고객이 없습니다");
        return;
    }
    if (m_dlgCustomerInfo.isVisible()) {
        m_dlgCustomerInfo.hide();
        return;
    }
    m_dlgCustomerInfo.LoadCustomer(customer->customerId);
    ShowRecord();
}

const CustomerListRow* CViewCustomer::SelectedCustomer() const
{
    const auto row = m_wndReport.Selected<CRecordAddToList>();
    return row ? &row->Customer() : nullptr;
}

// The other searches of the customer list

void CViewCustomer::OnConditionSearch()
{
    CDlgCuSearch dialog(this);
    if (!dialog.Run())
        return;
    CustomerConditions conditions = dialog.Conditions();
    conditions.companyId = m_nCompanyID;
    const int groupIndex = m_tab.Combo(CustomerTab::CustomerGroup).Value();
    if (groupIndex > 0 && groupIndex <= std::ssize(m_groupNames))
        conditions.group = m_groupNames[groupIndex - 1];
    theApp.SaveSearchLog("고객관리 - 조건검색");
    RunSearch([this, conditions] { FillByCondition(conditions); });
}

void CViewCustomer::OnDuplicateSearch()
{
    Inform("중복 고객 검색 작업은 고객 건수에 따라 약 1분 이상 소요될 수 있습니다. 프로그램을 강제 종료하지 마십시오.",
           "알림");
    theApp.SaveSearchLog("고객관리 - 중복고객검색");
    RunSearch([this, company = m_nCompanyID] { FillDuplicates(company); });
}

// Ticks

void CViewCustomer::CountCheckedRows()
{
    if (IsCustomerList())
        m_ticks.Recount();
}

void CViewCustomer::ShowCheckedCount(int count)
{
    m_nCheckedCount = count;
    WriteCounts();
}

void CViewCustomer::OnCheckAll()
{
    m_ticks.TickAll(m_checkAll.Value());
    m_rangeFirst.SetValue(1);
    m_rangeLast.SetValue(0);
}

void CViewCustomer::OnApplyCheckRange()
{
    if (m_rangeFirst.Value() > m_rangeLast.Value())
        return;
    m_ticks.TickRange(m_rangeFirst.Value(), m_rangeLast.Value());
    m_checkAll.SetValue(false);
}

// The row menu and the list's notifications

void CViewCustomer::DeclareRowCommands()
{
    using namespace CustomerRowMenu;
    m_rowCommands.On(CheckSelected, [this] { OnCheckSelected(); });
    m_rowCommands.On(UncheckSelected, [this] { OnUncheckSelected(); });
    m_rowCommands.On(HideSelected, [this] { OnHideSelected(); });
    m_rowCommands.On(RestrictRider, [this] { OnRestrictRiderForCustomer(); });
    m_rowCommands.On(CashHistory, [this] { OnCashHistory(); });
    m_rowCommands.On(RecentOrderMenu::RiderStopCustomer, [this] { OnRiderStopCustomer(); });
    m_rowCommands.On(OrderMenu::RiderStopDay, [this] { OnRiderStopDay(); });
    m_rowCommands.On(OrderMenu::Dial, [this] { OnDialRider(); });
    m_rowCommands.On(OrderMenu::CustomerSms, [this] { OnCustomerSms(); });
    m_rowCommands.On(OrderMenu::VoiceMessage, [this] { OnVoiceMessage(); });
    m_rowCommands.On(OrderMenu::RiderSms, [this] { OnRiderSms(); });
}

void CViewCustomer::OnRiderStopDay()
{
    m_recentOrders.OnRiderStopDay();
}

void CViewCustomer::OnRiderStopCustomer()
{
    m_recentOrders.OnRiderStopCustomer();
}

void CViewCustomer::OnDialRider()
{
    m_recentOrders.OnDialRider();
}

void CViewCustomer::OnCustomerSms()
{
    m_recentOrders.OnCustomerSms();
}

void CViewCustomer::OnVoiceMessage()
{
    m_recentOrders.OnVoiceMessage();
}

void CViewCustomer::OnRiderSms()
{
    m_recentOrders.OnRiderSms();
}

void CViewCustomer::OnCashHistory()
{
    if (const CustomerListRow* customer = SelectedCustomer())
        CDlgCashList(customer->customerId, this).Run();
    else if (const auto row = m_wndReport.Selected<CRecordLastOrderSearch>(); row && row->Order().customerId > 0)
        CDlgCashList(row->Order().customerId, this).Run();
}

void CViewCustomer::OnCustomerAppNotice()
{
    CDlgCuNotice(this).Run();
}

void CViewCustomer::OnListRightClick(const ReportHit& hit)
{
    // The recent orders have a menu on their rider's cell alone.
    if (const auto order = hit.As<CRecordLastOrderSearch>()) {
        if (Mode() == CustomerMode::RecentOrders && hit.column == kRiderColumn)
            RecentOrderCommands::MenuFor(*order).Popup(m_rowRouter, hit.screenPos);
        return;
    }
    if (!hit.record || !IsCustomerList())
        return;
    using namespace CustomerRowMenu;
    // A merge goes into the row that was clicked, whatever happens to its place before the command runs.
    m_bulk.SetMergeTarget(hit.As<CRecordAddToList>());
    const auto levels = [](QChar letter) {
        std::vector<MenuItem> items;
        for (int level = 0; level <= 15; ++level)
            items.emplace_back(VolumeLevelCommand(letter, level), QString::number(level) + "VL");
        return items;
    };
    const Menu menu{{CheckSelected, "선택된 고객 체크 표시", "checkbox"},
                    {UncheckSelected, "선택된 고객 체크 해제"},
                    {HideSelected, "선택된 고객 숨기기", "view-hidden"},
                    MenuItem::Separator(),
                    {Merge, "이 고객으로 합치기", "merge"},
                    MenuItem::Separator(),
                    {DeleteSelected, "선택된 고객 삭제", "edit-delete"},
                    {RestrictRider, "고객별기사사용제한", "dialog-cancel"},
                    {CashHistory, "고객 입출금 내역", "view-financial-list"},
                    {"레벨-A조정", levels('A')},
                    {"레벨-B조정", levels('B')},
                    {"레벨-C조정", levels('C')}};
    menu.Popup(m_rowRouter, hit.screenPos);
}

void CViewCustomer::OnCheckSelected()
{
    WaitCursor busy;
    m_ticks.TickSelected(true);
}

void CViewCustomer::OnUncheckSelected()
{
    WaitCursor busy;
    m_ticks.TickSelected(false);
}

void CViewCustomer::OnHideSelected()
{
    if (!m_ticks.HideSelected()) {
        Say("선택된 고객이 없습니다.");
        return;
    }
    Workspace::Current().ShowRowCount(m_wndReport.RowCount());
}

void CViewCustomer::OnShowDetails()
{
    if (const CustomerListRow* customer = SelectedCustomer())
        m_dlgCustomerInfo.LoadCustomer(customer->customerId);
    ShowRecord();
}

void CViewCustomer::OnRestrictRiderForCustomer()
{
    const CustomerListRow* customer = SelectedCustomer();
    if (!customer)
        return;
    CDlgRiderStopCU dialog(this);
    dialog.SetCustomer(customer->customerId, customer->name, customer->phone);
    if (const std::optional<RiderStopChoice> choice = dialog.Ask())
        RegisterRestriction(*choice, 0, customer->customerId);
}

void CViewCustomer::OnListDoubleClick(const ReportHit& hit)
{
    if (!hit.record || m_dlgCustomerInfo.isVisible())
        return;
    // A row names its customer where it has one; a recent order or a day of the new customers opens the record
    // with what it showed before.
    if (const auto row = hit.As<CRecordAddToList>())
        m_dlgCustomerInfo.LoadCustomer(row->CustomerId());
    else if (const auto stats = hit.As<CRecordCustomerStats>(); stats && stats->CustomerId() > 0)
        m_dlgCustomerInfo.LoadCustomer(stats->CustomerId());
    ShowRecord();
}

void CViewCustomer::OnListSelChanged()
{
    UpdateSelectionInfo();
    if (!IsCustomerList())
        return;
    CountCheckedRows();
    // An open record follows the selection.
    if (const CustomerListRow* customer = SelectedCustomer();
        customer && m_dlgCustomerInfo.isVisible() && customer->customerId != m_dlgCustomerInfo.CustomerId())
        m_dlgCustomerInfo.LoadCustomer(customer->customerId);
}

void CViewCustomer::FillPropertyGrid(const CustomerListRow* customer)
{
    CPanePropertyGrid& pane = Workspace::Current().PropertyGridPane();
    pane.m_nOwnerViewId = kViewId;
    pane.m_bSaveEnabled = false;
    const PropertyGrid::Order order = pane.m_wndGrid.CurrentOrder();
    pane.m_wndGrid.SetCategories(CustomerGridCategories(customer, m_postLookup));
    pane.m_wndGrid.SetOrder(order);
}
