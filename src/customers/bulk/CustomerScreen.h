#pragma once

#include "customers/list/CustomerListQueries.h"
#include "customers/view/CustomerModes.h"

#include <functional>
#include <memory>
#include <vector>

class CRecordAddToList;
class EnvelopePrinting;
class QWidget;
class ReportList;

/// The customer screen as its commands on many customers see it: its list, mode and company, and its searches. The
/// screen's parts provide it, so the commands never include the screen that owns them, nor call back into it.
class CustomerScreen
{
public:
    virtual ~CustomerScreen() = default;

    /// The window that the commands' dialogs open over.
    virtual QWidget& Owner() = 0;
    virtual CustomerMode Mode() const = 0;
    virtual int CurrentCompanyId() const = 0;
    virtual ReportList& List() = 0;
    virtual void ShowCheckedCount(int count) = 0;
    virtual void FillGroupCombo() = 0;
    /// The screen's printing, whose envelope settings 봉투 인쇄 keeps, and its print command over them.
    virtual EnvelopePrinting& Envelopes() = 0;
    virtual void Print() = 0;

    /// Runs `search`, which fills the list, and keeps it for `RepeatSearch`.
    virtual void RunSearch(std::function<void()> search) = 0;
    virtual void RepeatSearch() = 0;
    virtual int FillBySmsResult(const SmsResultFilter& filter) = 0;
    /// Replaces the list's rows with these customers.
    virtual int ShowCustomers(std::vector<CustomerListRow> customers) = 0;
    /// Selects exactly these rows.
    virtual void SelectRows(const std::vector<std::shared_ptr<CRecordAddToList>>& rows) = 0;
};
