#pragma once

#include "customers/bulk/CustomerScreen.h"

class CustomerCheckingRow;
class CustomerSearches;
class QTabBar;
class View;

/// The customer screen as its bulk commands see it (`CustomerScreen`), made of the screen's own parts: its mode tabs,
/// list, checking row, searches and envelopes. The view owns the commands and hands them these, so that no call of
/// theirs comes back into the view.
class CustomerScreenParts final : public CustomerScreen
{
public:
    CustomerScreenParts(View& owner, const QTabBar& tabs, ReportList& list, CustomerCheckingRow& checking,
                        CustomerSearches& searches, EnvelopePrinting& envelopes);

    QWidget& Owner() override;
    CustomerMode Mode() const override;
    int CurrentCompanyId() const override;
    ReportList& List() override { return m_list; }
    void ShowCheckedCount(int count) override;
    void FillGroupCombo() override;
    EnvelopePrinting& Envelopes() override { return m_envelopes; }
    void Print() override;

    void RunSearch(std::function<void()> search) override;
    void RepeatSearch() override;
    int FillBySmsResult(const SmsResultFilter& filter) override;
    int ShowCustomers(std::vector<CustomerListRow> customers) override;
    void SelectRows(const std::vector<std::shared_ptr<CRecordAddToList>>& rows) override;

private:
    View& m_owner;
    const QTabBar& m_tabs;
    ReportList& m_list;
    CustomerCheckingRow& m_checking;
    CustomerSearches& m_searches;
    EnvelopePrinting& m_envelopes;
};
