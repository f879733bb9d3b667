#include "riders/view/RiderTabCommands.h"

#include "companies/money/PopMoney.h"
#include "controls/excel/ExportGate.h"
#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "kit/Boxes.h"
#include "kit/Programs.h"
#include "messaging/BulkSms.h"
#include "platform/Profile.h"
#include "riders/DlgStopRider2.h"
#include "riders/logs/DlgPopMoney.h"
#include "riders/logs/RiderUseStop.h"
#include "riders/view/RecordRiderAddToList.h"
#include "riders/view/RiderTab.h"

namespace {

/// Only a 회사 charges riders one by one from this screen.
constexpr OrgLevel kChargingLevel = OrgLevel::Company;

/// The road-traffic authority's licence-check page, whose path and query are "/oel/oel110e.jsp?topFlag=4".
const Setting<QString> kLicenceCheckPage{"Web", "LicenceCheck", {}};

/// A mobile number that a text can reach: 10 to 13 characters, beginning with "01".
bool IsMobileNumber(const QString& number)
{
    return number.size() >= 10 && number.size() <= 13 && number.startsWith("01");
}

} // namespace

RiderTabCommands::RiderTabCommands(QWidget& owner, ReportList& list, std::function<int()> companyId,
                                   std::function<void()> searchAgain)
    : m_owner(owner), m_list(list), m_companyId(std::move(companyId)), m_searchAgain(std::move(searchAgain))
{
}

void RiderTabCommands::Declare(CommandTarget& commands)
{
    using namespace RiderTab;
    commands.On(Charge, [this] { OnChargeRider(); }).EnabledWhen([] { return OnUpdateChargeRider(); });
    // Shut without the charge right, as the screen's own button is; the charge asks for the management right itself.
    commands.On(ChargeAll, [this] { OnBatchCharge(); }).EnabledWhen([] { return theApp.MayChargeRiders(); });
    commands.On(Restrict, [this] { OnStopRider(); });
    commands.On(Unrestrict, [this] { OnReleaseRider(); });
    commands.On(SendSms, [this] { OnSendSms(); });
    commands.On(CheckLicence, [this] { OnLicenceCheck(); }).EnabledWhen([] {
        return !kLicenceCheckPage.Get().isEmpty();
    });
    commands.On(BadRiders, [this] { CDlgStopRider2(&m_owner).Run(); });
    commands.On(ViewCommand::ExportExcel, [this] { OnExcel(); });
    commands.On(ViewCommand::RunExcel, [this] { OnExcel(); });
}

bool RiderTabCommands::OnUpdateChargeRider()
{
    return theApp.m_nOrgLevel == kChargingLevel;
}

void RiderTabCommands::OnChargeRider()
{
    if (!MayChargeRiderNow())
        return;
    const auto row = m_list.Selected<CRecordRiderAddToList>();
    if (!row)
        return;
    const int riderId = row->RiderId();
    // The booking shows its own refusals; the change log brings the new balance to the row.
    if (const auto charge = AskRiderCharge(riderId, DepositKind::Cash, &m_owner))
        theApp.SaveRiderMoney(charge->kind, charge->amount, riderId, charge->memo);
}

void RiderTabCommands::OnStopRider()
{
    RestrictSelected(true);
}

void RiderTabCommands::OnReleaseRider()
{
    RestrictSelected(false);
}

void RiderTabCommands::RestrictSelected(bool restrict)
{
    // The server logs each rider under his own company, also one who was so already.
    std::vector<int> riders;
    for (const auto& row : m_list.Selection<CRecordRiderAddToList>())
        riders.push_back(row->RiderId());
    if (restrict ? RestrictSelectedRiders(riders) : ReleaseSelectedRiders(riders))
        m_searchAgain();
}

void RiderTabCommands::OnBatchCharge()
{
    std::vector<int> riders;
    for (const auto& row : m_list.Ticked<CRecordRiderAddToList>())
        riders.push_back(row->RiderId());
    BulkRiderCharge charge;
    QObject::connect(&charge, &BulkRiderCharge::Finished, &m_owner, [this] { m_searchAgain(); });
    charge.Run(riders, &m_owner);
}

void RiderTabCommands::OnSendSms()
{
    const auto selection = m_list.Selection<CRecordRiderAddToList>();
    if (selection.empty()) {
        Say("발송할 자료를 선택해 주세요");
        return;
    }
    std::vector<QString> numbers;
    for (const auto& row : selection)
        if (IsMobileNumber(row->Rider().mobile))
            numbers.push_back(row->Rider().mobile);
    // The money check weighs every selected rider; each rider with a mobile number gets his SMS at once, and the
    // sending costs the call money what those SMS come to, cut down to the won. The compose box shows the company's
    // SMS count as what remains.
    SendBulkSms(numbers, {.companyId = theApp.m_nCompanyID,
                          .count = static_cast<int>(selection.size()),
                          .wording = BulkSmsWording::Riders,
                          .remaining = theApp.m_nSmsCount,
                          .reservable = false,
                          .eachNumberGiven = true});
}

void RiderTabCommands::OnLicenceCheck()
{
    if (Confirm("면허증 조회는 도로교통공단 홈페이지에서 직접 조회해야 합니다. 홈페이지로 이동할까요?", "확인"))
        OpenPageOrSay(QUrl(kLicenceCheckPage.Get()));
}

void RiderTabCommands::OnExcel()
{
    WaitCursor busy;
    if (!PassExportGate(m_list.RowCount(), "기사관리", m_companyId()))
        return;
    ExportReportToExcel(
        m_list, TextColumns::AllBut({0, 3, 7, 29, 34, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}));
}
