#pragma once

#include "controls/grid/CustomItemPost.h"
#include "customers/bulk/CustomerBulkCommands.h"
#include "customers/bulk/CustomerScreen.h"
#include "customers/envelopes/EnvelopePrinting.h"
#include "customers/list/CustomerListQueries.h"
#include "customers/record/DlgCustomerInfo.h"
#include "customers/stats/RecentOrderCommands.h"
#include "customers/view/CustomerListTicks.h"
#include "customers/view/CustomerModes.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"

#include <QTabBar>

#include <functional>

/// The customer management screen: one list whose columns follow the mode tab above it, and a ribbon tab that
/// carries every filter and button, shown or hidden as the mode needs them. The customer list (mode 0) lists the
/// customers of the chosen company by the plain, the condition or the duplicates search, and opens a customer's
/// record; the commands that act on many customers (`CustomerBulkCommands`) work on its ticked or selected rows. The
/// statistics tabs count the orders of the company's customers, and the recent orders list its orders of the period.
class CViewCustomer : public CustomerScreen
{
    Q_OBJECT
public:
    static constexpr int kViewId = 835;
    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewCustomer(RibbonTab& tab, QWidget* parent = nullptr);

    /// What the property grid's neighbourhood line would look postal codes up in; the program hands it down.
    void SetPostLookup(MakePostLookup lookup) { m_postLookup = std::move(lookup); }

    /// The number of selected rows in the status bar, each time the screen comes on display.
    void OnShowView() override { UpdateSelectionInfo(); }
    using View::FillPropertyGrid;
    void UpdateSelectionInfo();

    CustomerMode Mode() const override { return static_cast<CustomerMode>(m_tabs.currentIndex()); }
    /// As if the operator had chosen that tab.
    void ChooseMode(CustomerMode mode);
    /// The current mode's search, after the period's check.
    void OnSearch();
    /// The companies that the screen may list, and the chosen one's groups.
    void FillCompanyCombo();
    void FillGroupCombo() override;

    /// Replaces the list's rows with these customers, numbered from 1 in the order given, none ticked: the one way
    /// that every search of customers fills the list. Answers the number of rows.
    int ShowCustomers(std::vector<CustomerListRow> customers) override;
    /// The fills of the customer list's four searches, each answering the number of rows it added.
    int FillCustomerList(const CustomerSearch& search);
    int FillByCondition(const CustomerConditions& conditions);
    int FillDuplicates(int companyId);
    int FillBySmsResult(const SmsResultFilter& filter) override;

    /// 251: a new customer in the record, or the record hidden again.
    void OnNewCustomer();
    /// 255: the first selected customer in the record, or the record hidden again.
    void OnEditCustomer();
    void OnConditionSearch();
    void OnDuplicateSearch();
    /// The search that filled the list, again: after a save in the record or a change of many customers.
    void RepeatSearch() override;
    /// A customer or a recommender saved in the record: the list shows what was saved.
    void OnCustomerSaved();
    /// Runs `search`, which fills the list, and keeps it for `RepeatSearch`.
    void RunSearch(std::function<void()> search) override;
    /// Selects exactly these rows.
    void SelectRows(const std::vector<std::shared_ptr<CRecordAddToList>>& rows) override;
    CustomerBulkCommands& Bulk() { return m_bulk; }
    EnvelopePrinting& Envelopes() override { return m_envelopes; }

    void OnCheckAll();
    void OnApplyCheckRange();
    void OnCheckSelected();
    void OnUncheckSelected();
    void OnHideSelected();
    void OnShowDetails();
    void OnRestrictRiderForCustomer();
    void OnCustomerAppNotice();

    /// The row actions of the recent orders, handed to their commands; 고객별기사사용제한 and 고객 입출금 내역 act
    /// on a customer list's row too.
    void OnRiderStopDay();
    void OnRiderStopCustomer();
    void OnDialRider();
    void OnCustomerSms();
    void OnVoiceMessage();
    void OnRiderSms();
    void OnCashHistory();
    /// The ticks of the rows on display.
    void CountCheckedRows();
    /// Shows `count` as "선택건수", as a command that counted the ticked rows its own way does.
    void ShowCheckedCount(int count) override;

    CDlgCustomerInfo& Record() { return m_dlgCustomerInfo; }
    CheckField& CheckAllField() { return m_checkAll; }
    IntField& RangeFirst() { return m_rangeFirst; }
    IntField& RangeLast() { return m_rangeLast; }
    CommandRouter& RowRouter() { return m_rowRouter; }

    int CurrentCompanyId() const override { return m_nCompanyID; }
    int TotalCount() const { return m_nTotalCount; }
    int CheckedCount() const { return m_nCheckedCount; }
    ReportList& List() override { return m_wndReport; }
    /// The row of checking controls, which only the customer list shows.
    QWidget& CheckingRow() { return m_checkingRow; }

private:
    void DeclareCommands();
    void DeclareRowCommands();
    void OnListRightClick(const ReportHit& hit);
    void OnListDoubleClick(const ReportHit& hit);
    void OnListSelChanged();
    /// Shows the customer in the shared property grid, read-only; nothing for none. The grid's "신규" (the base's
    /// overload) does nothing here.
    void FillPropertyGrid(const CustomerListRow* customer);
    /// The customers of the first selected row, and of all selected rows, of the customer list.
    const CustomerListRow* SelectedCustomer() const;
    void ShowRecord();
    void ApplyModeLayout();
    void OnModeTabChanged();
    void SetupColumns();
    /// The customer list's own column layout, kept in the profile.
    void LoadListState();
    void AddCustomerRow(std::vector<RecordPtr>& rows, CustomerListRow customer, int position);
    void WriteCounts();
    /// Sets the ribbon's period, or its reference date, and searches.
    void OnPeriodPreset(int monthsOrDaysIndex);
    void OnBaseDatePreset(int index);
    void OnCompanyChanged();
    void OnSearchEditEnter();
    void OnKindChanged();
    void OnChangeFilter(int filter);
    bool OnUpdateChangeFilter(int filter) const;

    /// Each tab's search.
    void SearchCustomers();
    void SearchSmsRefusers();
    void SearchCustomerLevel();
    void SearchRecentOrders();
    void SearchUseCnt();
    void SearchSuccessCnt();
    void SearchWeekCnt();
    void SearchHourlyCnt();
    void SearchNewCustomerPer();
    void SearchUsePM();
    void SearchUseStop();
    /// What the tabs of counts and the recent orders share: the filters read off the ribbon, the search kept for
    /// `RepeatSearch`, and the rows shown.
    void SearchStatistics(CustomerMode mode);
    void ShowStatistics(CustomerMode mode);
    bool IsCustomerList() const { return Mode() == CustomerMode::Customers; }
    /// Whom the envelopes go to: the ticked customers, in the list's order.
    std::vector<EnvelopeRecipient> TickedRecipients() const;

    RibbonTab& m_tab;
    QTabBar m_tabs;
    QWidget m_checkingRow;
    IntField m_totalCount;
    IntField m_checkedCount;
    CheckField m_checkAll{"전체체크"};
    IntField m_rangeFirst{1};
    IntField m_rangeLast{0};
    ReportList m_wndReport;
    CDlgCustomerInfo m_dlgCustomerInfo{this};
    CommandTarget m_rowCommands;
    CommandRouter m_rowRouter{{&m_rowCommands}};
    RecentOrderCommands m_recentOrders{m_rowCommands,
                                       [this] { return m_wndReport.Selection<CRecordLastOrderSearch>(); }};
    CustomerListTicks m_ticks{m_wndReport, [this](int ticked) {
                                  m_nCheckedCount = ticked;
                                  WriteCounts();
                              }};
    std::function<void()> m_lastSearch;
    MakePostLookup m_postLookup;
    CustomerBulkCommands m_bulk{*this};
    EnvelopePrinting m_envelopes{[this] { return TickedRecipients(); }};

    int m_nCompanyID = 0;
    /// The names of the "그룹" combo's items after the first, which stands for every group.
    std::vector<QString> m_groupNames;
    QString m_strSearchText;
    int m_nCustomerChoice = 0;
    int m_nChangeFilter = 0;
    int m_nTotalCount = 0;
    int m_nCheckedCount = 0;
};
