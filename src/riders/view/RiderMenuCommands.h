#pragma once

#include "kit/commands/Commands.h"
#include "kit/lists/ReportList.h"
#include "riders/logs/DlgRiderMsg.h"

#include <functional>

/// The rider list's row menu and what it does to the selected riders: their virtual accounts and the account number
/// by SMS, the ticks, the score, the change history, the notice and the refund request. Its insurance entries are
/// `RiderInsuranceEntries`'.
class RiderMenuCommands
{
public:
    /// `searchAgain` lists the riders afresh after a command changed them.
    RiderMenuCommands(QWidget& owner, ReportList& list, std::function<void()> searchAgain);

    void Declare(CommandTarget& commands);
    void OnRowRightClick(const ReportHit& hit);

private:
    void OnAccountIssue();
    void OnAccountWithdraw();
    void ChangeAccount(bool issue);
    void OnAccountSms();
    void OnCheckSelected();
    void OnUncheckSelected();
    void TickSelected(bool ticked);
    void OnRiderScore();
    void OnRiderLog();
    void OnRiderNotice();
    std::vector<tagRiderMsg> SelectedNoticeRiders() const;
    void OnRefundRequest();

    QWidget& m_owner;
    ReportList& m_list;
    std::function<void()> m_searchAgain;
};
