/*
 * Shows the rider list's row menu and carries out its commands on the rows selected when a command
 * runs. Menu and handlers meet only in the command ids: the popup hands the chosen id to the
 * workspace's router, and `Declare` binds ids to handlers. Commands for one rider do nothing
 * without a selected row, while the ticks and the notice take the whole selection. Account changes
 * and an accepted score end with `m_searchAgain`, which brings the server's new values into the
 * list.
 */
#include "riders/view/RiderMenuCommands.h"

#include "companies/money/DlgCallMoneyReq.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "kit/Boxes.h"
#include "kit/commands/Menu.h"
#include "messaging/DlgSms.h"
#include "messaging/SmsText.h"
#include "platform/Format.h"
#include "riders/logs/DlgRiderLog.h"
#include "riders/logs/DlgRiderScore.h"
#include "riders/view/RecordRiderAddToList.h"
#include "riders/view/RiderTab.h"

// The owner and the list are kept as references, so both must outlive this object.
RiderMenuCommands::RiderMenuCommands(QWidget& owner, ReportList& list, std::function<void()> searchAgain)
    : m_owner(owner), m_list(list), m_searchAgain(std::move(searchAgain))
{
}

// The handlers capture `this`, so the object must live as long as the commands can be called. Nine
// of the menu's fourteen entries are bound here; the other five are the insurance ones.
void RiderMenuCommands::Declare(CommandTarget& commands)
{
    namespace M = RiderMenu;
    commands.On(M::IssueAccount, [this] { OnAccountIssue(); });
    commands.On(M::WithdrawAccount, [this] { OnAccountWithdraw(); });
    commands.On(M::AccountSms, [this] { OnAccountSms(); });
    commands.On(M::TickSelected, [this] { OnCheckSelected(); });
    commands.On(M::UntickSelected, [this] { OnUncheckSelected(); });
    commands.On(M::Score, [this] { OnRiderScore(); });
    commands.On(M::ChangeHistory, [this] { OnRiderLog(); });
    commands.On(M::Notice, [this] { OnRiderNotice(); });
    commands.On(M::Refund, [this] { OnRefundRequest(); });
}

void RiderMenuCommands::OnRowRightClick(const ReportHit& hit)
{
    // A click beside the rows carries no record, and there is nothing for a menu to act on.
    if (!hit.record)
        return;
    namespace M = RiderMenu;
    const Menu menu{
        {M::IssueAccount, "가상계좌발급"},
        {M::WithdrawAccount, "가상계좌철회"},
        MenuItem::Separator(),
        {M::AccountSms, "계좌번호 문자전송"},
        MenuItem::Separator(),
        MenuItem(M::InsuranceRequest, "보험 처리 요청").Prompted("선택된 기사의 보험 처리를 요청합니다."),
        MenuItem::Separator(),
        {M::TickSelected, "선택된 고객 체크 표시"},
        {M::UntickSelected, "선택된 고객 체크 해제"},
        MenuItem::Separator(),
        {M::Score, "기사점수 설정"},
        {M::ChangeHistory, "기사수정 내역"},
        MenuItem::Separator(),
        {M::Notice, "기사 공지"},
        {M::Insurance, "보험가입조회"},
        {M::RelayRegister, "보험개발원등록"},
        {M::RelayInquire, "보험개발원 보험조회"},
        {M::RelayDelete, "보험개발원 기사삭제"},
        MenuItem::Separator(),
        {M::Refund, "주노페이 환급요청"},
    };
    // The choice does not come back to this function: the router looks up the handler by id, which
    // lets entries bound by another class stand in the same menu.
    menu.Popup(Workspace::Current().Router(), hit.screenPos);
}

void RiderMenuCommands::OnAccountIssue()
{
    ChangeAccount(true);
}

void RiderMenuCommands::OnAccountWithdraw()
{
    ChangeAccount(false);
}

// Issues or withdraws the account of the one selected rider. The list is searched again whatever
// the call answered, so the row shows the account as the server holds it.
void RiderMenuCommands::ChangeAccount(bool issue)
{
    const auto row = m_list.Selected<CRecordRiderAddToList>();
    if (!row)
        return;
    // The rider's own company, which is the chosen one unless the list shows every company.
    const int companyId = row->Rider().companyId;
    if (issue)
        IssueRiderAccount(companyId, row->RiderId());
    else
        WithdrawRiderAccount(companyId, row->RiderId());
    m_searchAgain();
}

void RiderMenuCommands::OnAccountSms()
{
    const auto row = m_list.Selected<CRecordRiderAddToList>();
    if (!row)
        return;
    const RiderListRow& rider = row->Rider();
    // Anything shorter than ten characters, an empty text included, counts as no account yet, and
    // no message is composed.
    if (rider.virtualAccount.size() < 10) {
        Warn("계좌를 발급해 주세요.");
        return;
    }
    CDlgSms sms(&m_owner);
    sms.m_strReceiver = rider.mobile;
    sms.m_strMessage =
        Format("(%d)호 %s님 입금계좌%s은행%s 입니다.", rider.number, rider.name, QString("신한"), rider.virtualAccount);
    // Measured from the finished message, so it must follow any change to the text above.
    sms.m_nMessageBytes = SmsBytes(sms.m_strMessage);
    sms.m_strReply = theApp.m_strCompanyTel;
    sms.Run();
}

void RiderMenuCommands::OnCheckSelected()
{
    TickSelected(true);
}

void RiderMenuCommands::OnUncheckSelected()
{
    TickSelected(false);
}

// Ticks live in the list's records and nothing is sent to the server, so each row is only redrawn.
// The ticked rows, not the selected ones, are what `RiderTabCommands::OnBatchCharge` later
// charges.
void RiderMenuCommands::TickSelected(bool ticked)
{
    for (const auto& row : m_list.Selection<CRecordRiderAddToList>()) {
        row->SetTick(RiderColumn::Tick, ticked);
        m_list.Refresh(row);
    }
}

void RiderMenuCommands::OnRiderScore()
{
    // The row is tested first, as the question needs its values; the list is searched again only
    // when `AskRiderScore` answers true.
    if (const auto row = m_list.Selected<CRecordRiderAddToList>();
        row && AskRiderScore(row->RiderId(), row->Rider().number, row->Rider().name, &m_owner))
        m_searchAgain();
}

void RiderMenuCommands::OnRiderLog()
{
    if (const auto row = m_list.Selected<CRecordRiderAddToList>())
        ShowRiderChanges(row->RiderId(), &m_owner);
}

void RiderMenuCommands::OnRiderNotice()
{
    // With nothing selected the list of receivers is empty and no notice is opened.
    if (const std::vector<tagRiderMsg> riders = SelectedNoticeRiders(); !riders.empty())
        SendRiderNotice(riders, &m_owner);
}

std::vector<tagRiderMsg> RiderMenuCommands::SelectedNoticeRiders() const
{
    std::vector<tagRiderMsg> riders;
    // Filled by position: id, number, name, terminal must keep the order of `tagRiderMsg`'s
    // members.
    for (const auto& row : m_list.Selection<CRecordRiderAddToList>())
        riders.push_back({row->RiderId(), row->Rider().number, row->Rider().name, row->Rider().terminal});
    return riders;
}

void RiderMenuCommands::OnRefundRequest()
{
    if (const auto row = m_list.Selected<CRecordRiderAddToList>()) {
        // The request is opened for this rider as the owner of the money, with its memo filled in
        // beforehand. The list is not searched again afterwards.
        CDlgCallMoneyReq request(WithdrawalOwner::Rider, row->RiderId(), &m_owner);
        request.SetMemo("환급요청");
        request.Run();
    }
}
