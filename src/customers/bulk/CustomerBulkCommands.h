#pragma once

#include "customers/bulk/CustomerScreen.h"
#include "customers/list/CustomerListQueries.h"
#include "kit/commands/Commands.h"
#include "kit/lists/ReportRecord.h"

#include <QChar>

#include <memory>
#include <optional>

class CRecordAddToList;

/// The volume-level items of the customer list's row menu: each sub-menu's ids rise with the level, in four runs.
struct VolumeLevelItem
{
    QChar letter;
    int level = 0;
};
std::optional<VolumeLevelItem> VolumeLevelOfCommand(CommandId id);
CommandId VolumeLevelCommand(QChar letter, int level);

/// A ticked row counts for a bulk SMS when its customer takes SMS and its mobile, as shown, begins with "01" and has
/// more than 9 characters.
bool CountsForBulkSms(const CustomerListRow& customer);
/// Its number is sent when, without "(", ")", "-" and ",", it has 10 to 13 characters and still begins with "01".
bool SendsBulkSms(const QString& phone);

/// What the customer screen does to many customers at once: SMS, groups and names, pay, withdrawal limits and volume
/// levels on the ticked rows; merging and deleting on the selected ones; envelopes and the two exports. Each command
/// asks the server for one change of all the customers it names, and then runs the screen's search again.
class CustomerBulkCommands
{
public:
    explicit CustomerBulkCommands(CustomerScreen& view) : m_view(view) {}

    /// The ribbon's commands on the view's target, the row menu's on its own.
    void Declare(CommandTarget& commands, CommandTarget& rowCommands);
    /// The row that was right-clicked, which a merge keeps.
    void SetMergeTarget(std::shared_ptr<CRecordAddToList> row) { m_mergeTarget = std::move(row); }

    void OnBulkSms();
    void OnSmsResultSearch();
    void OnChangeGroup();
    void OnChangeCustomerName();
    void OnEditPay();
    void OnSetWithdrawalLimit();
    void ChangeVolumeLevel(QChar letter, CommandId id);
    void OnMergeCustomers();
    void OnDeleteCustomers();
    void OnPrintEnvelopes();
    void OnExportAccounts();
    void OnExportExcel();

private:
    std::vector<std::shared_ptr<CRecordAddToList>> TickedRows() const;
    std::vector<int> TickedIds() const;

    CustomerScreen& m_view;
    std::shared_ptr<CRecordAddToList> m_mergeTarget;
};
