#pragma once

#include "kit/commands/Commands.h"
#include "kit/lists/ReportList.h"

#include <functional>

/// The rider screen's ribbon commands on the listed riders: the charge of the selected rider and of the ticked ones,
/// restriction and release, SMS, 불량기사 관리, the licence check and the export.
class RiderTabCommands
{
public:
    /// `companyId` gives the company chosen on the ribbon, 0 for all; `searchAgain` lists the riders afresh after a
    /// command changed them.
    RiderTabCommands(QWidget& owner, ReportList& list, std::function<int()> companyId,
                     std::function<void()> searchAgain);

    void Declare(CommandTarget& commands);

    /// The rider of the first selected row, once the right and the company's money mode allow it; also the double
    /// click on the pay column.
    void OnChargeRider();

private:
    /// Only a 회사 charges riders one by one from this screen.
    static bool OnUpdateChargeRider();
    void OnStopRider();
    void OnReleaseRider();
    void RestrictSelected(bool restrict);
    void OnBatchCharge();
    void OnSendSms();
    void OnLicenceCheck();
    void OnExcel();

    QWidget& m_owner;
    ReportList& m_list;
    std::function<int()> m_companyId;
    std::function<void()> m_searchAgain;
};
