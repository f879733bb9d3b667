#pragma once

#include "controls/workspace/View.h"
#include "customers/list/CustomerListQueries.h"
#include "customers/view/CustomerModes.h"

#include <functional>
#include <memory>
#include <vector>

class CRecordAddToList;
class EnvelopePrinting;
class ReportList;

/// The customer screen as its commands on many customers see it: its list, mode and company, and its searches. The
/// screen implements it, so the commands never include the screen that owns them.
class CustomerScreen : public View
{
public:
    virtual CustomerMode Mode() const = 0;
    virtual int CurrentCompanyId() const = 0;
    virtual ReportList& List() = 0;
    virtual void ShowCheckedCount(int count) = 0;
    virtual void FillGroupCombo() = 0;
    /// The screen's printing, whose envelope settings 봉투 인쇄 keeps.
    virtual EnvelopePrinting& Envelopes() = 0;

    /// Runs `search`, which fills the list, and keeps it for `RepeatSearch`.
    virtual void RunSearch(std::function<void()> search) = 0;
    virtual void RepeatSearch() = 0;
    virtual int FillBySmsResult(const SmsResultFilter& filter) = 0;
    /// Replaces the list's rows with these customers.
    virtual int ShowCustomers(std::vector<CustomerListRow> customers) = 0;
    /// Selects exactly these rows.
    virtual void SelectRows(const std::vector<std::shared_ptr<CRecordAddToList>>& rows) = 0;
};
