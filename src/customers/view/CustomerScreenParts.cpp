/*
 * Carries out each request of the bulk commands by passing it to the part of the screen that can
 * answer it. It holds references and no state of its own, so the parts must outlive it, and the
 * mode and the company are read afresh at each call.
 */
#include "customers/view/CustomerScreenParts.h"

#include "controls/workspace/View.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/CustomerCheckingRow.h"
#include "customers/view/CustomerSearches.h"
#include "kit/lists/ReportList.h"

#include <QTabBar>

CustomerScreenParts::CustomerScreenParts(View& owner, const QTabBar& tabs, ReportList& list,
                                         CustomerCheckingRow& checking, CustomerSearches& searches,
                                         EnvelopePrinting& envelopes)
    : m_owner(owner), m_tabs(tabs), m_list(list), m_checking(checking), m_searches(searches), m_envelopes(envelopes)
{
}

QWidget& CustomerScreenParts::Owner()
{
    return m_owner;
}

// Tab index and enumerator share one numbering, so tab 3 is RecentOrders. Without a current tab
// QTabBar gives -1, which matches no mode.
CustomerMode CustomerScreenParts::Mode() const
{
    return static_cast<CustomerMode>(m_tabs.currentIndex());
}

int CustomerScreenParts::CurrentCompanyId() const
{
    return m_searches.CurrentCompanyId();
}

void CustomerScreenParts::ShowCheckedCount(int count)
{
    m_checking.ShowCheckedCount(count);
}

void CustomerScreenParts::FillGroupCombo()
{
    m_searches.FillGroupCombo();
}

void CustomerScreenParts::Print()
{
    m_owner.OnFilePrint();
}

void CustomerScreenParts::RunSearch(std::function<void()> search)
{
    m_searches.RunSearch(std::move(search));
}

void CustomerScreenParts::RepeatSearch()
{
    m_searches.RepeatSearch();
}

int CustomerScreenParts::FillBySmsResult(const SmsResultFilter& filter)
{
    return m_searches.FillBySmsResult(filter);
}

int CustomerScreenParts::ShowCustomers(std::vector<CustomerListRow> customers)
{
    return m_searches.ShowCustomers(std::move(customers));
}

// A vector of derived pointers does not convert to one of base pointers, so the pointers are
// converted one by one; the rows stay shared with the caller.
void CustomerScreenParts::SelectRows(const std::vector<std::shared_ptr<CRecordAddToList>>& rows)
{
    m_list.SelectRows({rows.begin(), rows.end()});
}
