#pragma once

#include "customers/list/CustomerListQueries.h"
#include "customers/view/CustomerModes.h"
#include "kit/commands/Commands.h"
#include "kit/lists/ReportRecord.h"

#include <QObject>

#include <functional>
#include <vector>

class CDlgCustomerInfo;
class CustomerCheckingRow;
class QTabBar;
class QWidget;
class ReportList;
class RibbonTab;

/// The customer screen's searches: the filters read off its ribbon tab (the company and its groups, the search text
/// and the combos, the period, the reference date and the change filter), each mode's search, checked and kept for
/// `RepeatSearch`, and the list filled with what it found. A customer search counts its rows in the checking row.
class CustomerSearches : public QObject
{
    Q_OBJECT
public:
    /// The mode is the tab chosen on `tabs`; the condition search opens over `owner`; the record is told the company
    /// that a new customer goes to.
    CustomerSearches(RibbonTab& tab, const QTabBar& tabs, ReportList& list, CustomerCheckingRow& checking,
                     CDlgCustomerInfo& record, QWidget& owner);

    /// The ribbon's searches, filters and presets on the view's target.
    void Declare(CommandTarget& commands);

    /// The companies that the screen may list, and the chosen one's groups.
    void FillCompanyCombo();
    void FillGroupCombo();
    int CurrentCompanyId() const { return m_nCompanyID; }

    /// The current mode's search, after the period's check.
    void OnSearch();
    void OnConditionSearch();
    void OnDuplicateSearch();
    /// Runs `search`, which fills the list, and keeps it for `RepeatSearch`.
    void RunSearch(std::function<void()> search);
    /// The search that filled the list, again: after a save in the record or a change of many customers.
    void RepeatSearch();
    /// No search to repeat, as a mode begins.
    void Forget() { m_lastSearch = nullptr; }

    /// Replaces the list's rows with these customers, numbered from 1 in the order given, none ticked: the one way
    /// that every search of customers fills the list. Answers the number of rows.
    int ShowCustomers(std::vector<CustomerListRow> customers);
    /// The fills of the customer list's four searches, each answering the number of rows it added.
    int FillCustomerList(const CustomerSearch& search);
    int FillByCondition(const CustomerConditions& conditions);
    int FillDuplicates(int companyId);
    int FillBySmsResult(const SmsResultFilter& filter);

signals:
    /// A search of another mode than the customer list has shown its rows.
    void StatisticsShown();

private:
    CustomerMode Mode() const;
    void AddCustomerRow(std::vector<RecordPtr>& rows, CustomerListRow customer, int position);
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

    RibbonTab& m_tab;
    const QTabBar& m_tabs;
    ReportList& m_list;
    CustomerCheckingRow& m_checking;
    CDlgCustomerInfo& m_record;
    QWidget& m_owner;
    std::function<void()> m_lastSearch;

    int m_nCompanyID = 0;
    /// The names of the "그룹" combo's items after the first, which stands for every group.
    std::vector<QString> m_groupNames;
    QString m_strSearchText;
    int m_nCustomerChoice = 0;
    int m_nChangeFilter = 0;
};
