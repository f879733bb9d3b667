/*
 * Asks for one amount and one memo and books them on each of the given riders, with one server
 * call per rider. The dialog filters the amount as it is typed and accepts only a non-zero amount
 * within the ledger limit together with a memo. The run checks permission, money mode and
 * selection before it opens the dialog, and asks once more before it books. A refusal or failure
 * for one rider does not stop the others, but a lost link does.
 */
#include "riders/logs/DlgPopMoney.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/MoneyLimits.h"
#include "core/database/Database.h"
#include "kit/Theme.h"

#include <QSet>

#include <utility>

namespace {

const QString kNotice = "알림";

} // namespace

CDlgPopMoney::CDlgPopMoney(int riderCount, QWidget* parent) : Dialog("기사 일괄 충전/차감", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_amount.setAlignment(Qt::AlignRight);
    m_amount.SetValue("0");
    m_amount.OnChange([this] { OnAmountChange(); });
    m_memo.setPlaceholderText("메모를 입력하십시오.");
    SetBody(Column{Form{{"인원:", QString("%1 명").arg(riderCount)}, {"금액:", Row{m_amount, "원"}}, {"메모:", m_memo}},
                   "* 선택된 모든 기사에게 위 금액과 메모를 일괄 적용합니다.", "* 처리 후에는 취소할 수 없습니다.",
                   Row{Stretch, AcceptButton(), RejectButton()}});
}

// Text that is no int gives 0: an empty field, a lone minus sign or a number too large. OnOK then
// refuses it as a missing amount.
int CDlgPopMoney::Amount() const
{
    return m_amount.Value().toInt();
}

// Digits, and a minus sign only in front: a pasted "12,000원" becomes 12000.
void CDlgPopMoney::OnAmountChange()
{
    const QString text = m_amount.Value();
    QString kept;
    // Holds how many characters were kept before the last dropped one, or -1 when none was
    // dropped. In "12,000원" the comma sets it to 2 and the last character to 5, where the cursor
    // then goes.
    int dropped = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // isDigit also accepts the digits of other scripts, such as full-width ones; the bound
        // leaves only 0 to 9.
        if (text[i].isDigit() && text[i] < QChar(0x80))
            kept += text[i];
        else if (text[i] == '-' && i == 0)
            kept += text[i];
        else
            dropped = int(kept.size());
    }
    // If setting the filtered text reports a change again, the second pass finds nothing to drop
    // and ends here.
    if (kept == text)
        return;
    m_amount.SetValue(kept);
    if (dropped > 0)
        m_amount.setCursorPosition(dropped);
}

// The amount is widened to 64 bits before qAbs, because the positive counterpart of the smallest
// int does not fit an int.
bool CDlgPopMoney::OnOK()
{
    if (Amount() == 0)
        return Refuse(m_amount, "금액을 반드시 입력하십시오.", kNotice, Box::Icon::Information);
    // Beyond what one ledger row may carry every rider's charge would fail alike.
    if (qAbs(qint64(Amount())) > kLargestMovement)
        return Refuse(m_amount, kLargestMovementText, kNotice, Box::Icon::Information);
    m_memo.SetValue(GetMemo());
    if (GetMemo().isEmpty())
        return Refuse(m_memo, "메모를 반드시 입력하십시오.", kNotice, Box::Icon::Information);
    return true;
}

// Gives the number of riders charged, which may be 0 after refusals, and nothing when the run
// ended before the first booking.
std::optional<int> BulkRiderCharge::Run(const std::vector<int>& riderIds, QWidget* parent)
{
    if (!theApp.MayManageRiders()) {
        Inform("권한이 없습니다. 관리자에게 문의하십시오.", kNotice);
        return std::nullopt;
    }
    if (theApp.RiderMoneyMode() == 0) {
        Inform("회사 콜비 잔액이 부족합니다.", kNotice);
        return std::nullopt;
    }
    if (riderIds.empty()) {
        Inform("먼저 기사를 선택하십시오. 기사 일괄 충전은 목록 좌측 체크박스에 선택된 기사만 처리합니다.", kNotice);
        return std::nullopt;
    }
    CDlgPopMoney dialog(int(riderIds.size()), parent);
    if (!dialog.Run())
        return std::nullopt;
    const int amount = dialog.Amount();
    if (amount == 0) {
        Inform("금액이 없습니다. 취소합니다.", kNotice);
        return std::nullopt;
    }
    if (!ShowBox({QString("총 %1 명의 기사에게서 %2 원을 충전할까요? ").arg(riderIds.size()).arg(FormatMoney(amount)),
                  "확인", Box::Icon::Question, Box::Buttons::YesNo, true}))
        return std::nullopt;

    // Once the call money is short, the riders of the own in-group still cost none and are charged; each reason is
    // told the first time only, and a failed call's boxes likewise.
    const QString memo = dialog.GetMemo();
    int charged = 0;
    QSet<QString> told;
    bool failureShown = false;
    for (const int riderId : riderIds) {
        const odbc::Result result = theApp.BookRiderMoney(DepositKind::Cash, amount, riderId, memo);
        if (!result) {
            // The exchange sets the flag and gives its old value, so only the first failure
            // passes.
            if (!std::exchange(failureShown, true))
                ShowErrorDiagnostics(result);
            // Without the server the rest would only fail too.
            if (result.LostLink())
                break;
            continue;
        }
        // The call itself went through here; its return value tells whether the booking was
        // refused, and an empty text means charged.
        const QString refusal = AppBase::RiderMoneyRefusal(result.ReturnValue());
        if (refusal.isEmpty())
            ++charged;
        else if (!told.contains(refusal)) {
            told.insert(refusal);
            Say(refusal);
        }
    }
    // This is also reached after a lost link, since riders earlier in the list may already have
    // been charged.
    emit Finished();
    Inform("작업을 마쳤습니다.", kNotice);
    return charged;
}
