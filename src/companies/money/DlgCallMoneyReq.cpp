/*
 * Runs a withdrawal in two steps: the depositor check confirms the registered account's holder,
 * and only then can a request be sent. Refresh() loads the account, the balances and the earlier
 * requests. A passed check stores a copy of the account in m_verified, and the request button
 * follows that state. A failed check or a refresh that brings another account takes both back.
 */
#include "companies/money/DlgCallMoneyReq.h"

#include "companies/money/DepositorCheck.h"
#include "companies/money/PostForm.h"
#include "controls/lists/ReportItems.h"
#include "core/Formatters.h"
#include "core/MoneyLimits.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

struct CRecordSendMoneyResult : ReportRecord
{
    // The amount arrives as text and is parsed to a number for its cell; the other columns show
    // their values as they come, apart from the formatted time.
    explicit CRecordSendMoneyResult(const WithdrawalRequest& request)
        : ReportRecord{request.requestedAt.toString("MM/dd HH:mm"),
                       request.bankName,
                       request.account,
                       request.holder,
                       request.sender,
                       CMessageRecordItemCNumber(ParseMoney(request.amount)),
                       request.result,
                       request.memo}
    {
    }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        RowMetricsLight(drawn, metrics);
    }
};

} // namespace

CDlgCallMoneyReq::CDlgCallMoneyReq(WithdrawalOwner mode, int ownerId, QWidget* parent)
    : Dialog("주노페이 출금 요청", parent), m_mode(mode), m_ownerId(ownerId)
{
    SetBackground(kBackground);
    m_status.SetColours({}, QColor(255, 0, 0));
    QFont font("Arial");
    font.setPixelSize(16);
    font.setBold(true);
    m_status.setFont(font);
    m_status.setWordWrap(true);
    m_status.setText("*계좌검증을 진행후 인증된 계좌만 출금요청 할 수 있습니다.");
    m_amount.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stays off until OnVerifyAccount() succeeds.
    m_request.setEnabled(false);
    m_verify.OnClick([this] { OnVerifyAccount(); });
    m_request.OnClick([this] { OnRequest(); });
    m_refresh.OnClick([this] { Refresh(); });
    m_list.SetColumns({{"요청일시", 85},
                       {"은행", 70, Qt::AlignCenter},
                       {"계좌번호", 105},
                       {"예금주", 100},
                       {"보내는사람", 100},
                       {"금액", 70, Qt::AlignRight},
                       {"결과", 75},
                       {"메모", 150}});
    SetBody(Column{Form{{"은      행:", m_bankName, "현재 콜비 잔액:", m_balance},
                        {"계좌번호:", m_account, "출금 가능 금액:", m_withdrawable},
                        {"예 금 주:", m_holder, "출금 요청 금액:", m_amount},
                        {"보내는사람:", m_sender, "메모:", m_memo}},
                   Row{m_status, Stretch, m_verify, m_request}, Group("요청 내역", m_list),
                   Row{Stretch, m_refresh, RejectButton("취소(&C)")}});
    Refresh();
}

void CDlgCallMoneyReq::Refresh()
{
    LoadBankInfo();
    LoadRequestList();
}

void CDlgCallMoneyReq::LoadBankInfo()
{
    // The :: picks the free query function; without it the name would find this method.
    const std::optional<BankInfo> info = ::LoadBankInfo(m_mode, m_ownerId);
    // After a failed load the former account, its check and the shown figures all stay.
    if (!info)
        return;
    m_info = *info;
    // A check holds for the account that it checked: another account needs its own.
    if (m_verified && !m_verified->SameAccount(m_info)) {
        // The stored check, the button and the status text change together, so the window never
        // shows an account as confirmed when it isn't the checked one.
        m_verified.reset();
        m_request.setEnabled(false);
        m_status.setText("*계좌검증을 진행후 인증된 계좌만 출금요청 할 수 있습니다.");
    }
    m_bankName.SetValue(m_info.bankName);
    m_account.SetValue(m_info.account);
    m_holder.SetValue(m_info.holder);
    // The holder is the suggested sender; the field can be edited, but each successful refresh
    // sets it again.
    m_sender.SetValue(m_info.holder);
    m_balance.SetValue(FormatMoney(m_info.balance));
    if (m_mode == WithdrawalOwner::Rider)
        m_amount.SetValue(static_cast<int>(std::min<qint64>(m_info.withdrawable, kLargestMovement)));
    // Only the display stops at 0. With -500 the field shows 0, while OnRequest() still compares
    // with -500 and refuses any positive amount.
    m_withdrawable.SetValue(FormatMoney(std::max<qint64>(m_info.withdrawable, 0)));
}

void CDlgCallMoneyReq::LoadRequestList()
{
    m_list.Clear();
    m_list.Fill<CRecordSendMoneyResult>(LoadWithdrawalRequests(m_mode, m_ownerId));
}

// The common way out of a failed check. The state is taken back before the error box opens, so an
// earlier confirmation is already void while the box is up.
void CDlgCallMoneyReq::FailCheck(const QString& text, const QString& title)
{
    m_verified.reset();
    m_request.setEnabled(false);
    m_status.setText(text);
    ShowError(text, title);
}

void CDlgCallMoneyReq::OnVerifyAccount()
{
    // Checks the loaded account data and not the text in the fields.
    const DepositorForm form = MakeDepositorForm(m_info.bankCode, m_info.account);
    if (!form.refusal.isEmpty())
        return FailCheck(form.refusal, "안내");

    const std::optional<QByteArray> reply =
        PostForm(kDepositorInquiryUrl.Get(), 0,
                 {"User-Agent: Mozilla/5.0", "Content-Type: application/x-www-form-urlencoded"}, form.form);
    // No reply is passed on as an empty one, which parses to not passed with the network error
    // text, so a lost connection needs no branch of its own.
    const DepositorReply answer = ParseDepositorReply(reply.value_or(QByteArray()));
    if (!answer.passed)
        return FailCheck(answer.message, "오류");
    // An account that exists isn't enough: the bank's name must equal the registered holder
    // exactly, down to the spaces.
    if (answer.depositor != m_info.holder)
        return FailCheck(QString("계좌 입급주명이 틀립니다. 예금주명:%1").arg(answer.depositor), "오류");

    // A copy, so that LoadBankInfo() can later compare a newly loaded account with the one that
    // was checked.
    m_verified = m_info;
    m_status.setText(QString("%1님 계좌 입금주명을 확인했습니다.").arg(answer.depositor));
    m_request.setEnabled(true);
}

void CDlgCallMoneyReq::OnRequest()
{
    if (!CheckFields(*this))
        return;
    const int amount = m_amount.Value();
    // Nothing below one won is a withdrawal: a negative one would pay in.
    if (amount <= 0) {
        ShowError("금액을 바르게 입력하십시오.", "오류");
        return;
    }
    if (amount > kLargestMovement) {
        ShowError(kLargestMovementText, "오류");
        return;
    }
    // Compares with the figure from the last successful refresh, not with a fresh one.
    if (amount > m_info.withdrawable) {
        ShowError("출금 가능 잔액 보다 많은 금액을 입력 하였습니다.", "오류");
        return;
    }
    // The button is off without a check, but this method is public and can be called without it.
    if (!m_verified)
        return;
    // The account key comes from the checked copy and not from m_info, which ties the payout to
    // the account the bank confirmed.
    const std::optional<WithdrawalAnswer> answer = RequestWithdrawal(m_mode, m_ownerId, amount, m_verified->accountKey,
                                                                     m_memo.Value(), m_sender.Value(), m_pending);
    if (answer && answer->code < 0)
        Say(answer->message);
}
