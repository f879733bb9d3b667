#include "riders/insurance/DlgBohumEdit.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "platform/Format.h"

#include <QRegularExpression>

namespace {

QString WithoutDashes(QString text)
{
    return text.remove('-');
}

/// Thirteen digits, perhaps with one dash after the birth date's six.
bool IsResidentNumber(const QString& text)
{
    static const QRegularExpression form("^[0-9]{6}-?[0-9]{7}$");
    return form.match(text).hasMatch();
}

Button* Small(const QString& text, std::function<void()> handler)
{
    return new Button(text, std::move(handler));
}

} // namespace

CDlgBohumEdit::CDlgBohumEdit(const InsurancePrefill& prefill, QWidget* parent)
    : Dialog("보험 관리", parent), m_riderId(prefill.riderId)
{
    SetBackground(Theme::kDialogBackground);
    m_riderCode.SetValue(QString::number(prefill.riderId));
    m_riderCode.setAlignment(Qt::AlignCenter);
    m_number.setAlignment(Qt::AlignCenter);
    m_balanceText.setAlignment(Qt::AlignCenter);
    // A whole resident number stays in sight beside its two buttons.
    m_resident.setMinimumWidth(m_resident.fontMetrics().horizontalAdvance("000000-0000000") + 16);
    m_company.SetValue(prefill.companyName);
    m_name.SetValue(prefill.name);
    m_number.SetValue(QString::number(prefill.number));
    m_resident.SetValue(prefill.residentNumber);
    m_insured.SetValue(prefill.insured);
    m_kind.SetItems(theApp.Doc().InsuranceKinds());
    m_kind.SetValue(prefill.kind);
    m_policy.SetValue(prefill.policy);
    m_memo.SetValue(prefill.memo);

    auto* fixName = Small("수정", [this] { Correct(RiderCorrection::Name); });
    auto* fixResident = Small("수정", [this] { Correct(RiderCorrection::ResidentNumber); });
    auto* fixLicence = Small("수정", [this] { Correct(RiderCorrection::Licence); });
    auto* copyResident = Small("복사", [this] { CopyToClipboard(WithoutDashes(m_resident.Value())); });
    auto* copyPolicy = Small("복사", [this] { CopyToClipboard(WithoutDashes(m_policy.Value())); });
    auto* pastePolicy = Small("붙혀넣기", [this] { m_policy.SetValue(PasteFromClipboard()); });
    m_pay = Small("보험금 납입", [this] { PayPremium(); });
    QPushButton* ok = AcceptButton();
    m_needsRecord = {ok, fixName, fixResident, fixLicence, m_pay};

    SetBody(Column{Group("기사정보", Form{{"기사코드", m_riderCode, "소속사", m_company},
                                          {"이름", Row{m_name, fixName}, "사번", m_number},
                                          {"PDA", m_terminal, "휴대폰", m_mobile},
                                          {"주민번호", Row{m_resident, fixResident, copyResident}, "충전금",
                                           Row{m_balanceText, m_pay}},
                                          {"면허번호", Row{m_licence, fixLicence}}}),
                   Group("보험정보", Form{{"보험유무", m_insured, "보험사", m_side},
                                          {"보험종류", m_kind},
                                          {"가입일시", m_start, "유효기간", m_end},
                                          {"증권번호", Row{m_policy, copyPolicy, pastePolicy}},
                                          {"보험메모", m_memo}}),
                   Row{Stretch, ok, RejectButton()}});
    Load();
}

void CDlgBohumEdit::Load()
{
    const auto records = LoadInsuranceRecord(m_riderId);
    // A read that failed has shown why; what the list showed stays, but nothing is written from it, as the fields that
    // the list does not give would overwrite the stored record with their blanks.
    for (QWidget* needs : m_needsRecord)
        needs->setEnabled(records.has_value());
    // A rider that the read does not find keeps what the list showed, and saving it tells what the server answers.
    if (!records || records->empty())
        return;
    const InsuranceRecord& record = records->front();
    m_company.SetValue(record.companyName);
    m_name.SetValue(record.name);
    m_number.SetValue(QString::number(record.number));
    m_terminal.SetValue(FormatPhone(record.terminal));
    m_mobile.SetValue(FormatPhone(record.mobile));
    m_resident.SetValue(record.residentNumber);
    m_licence.SetValue(record.licence);
    m_balance = record.balance;
    ShowBalance();
    m_insured.SetValue(record.insured != 0 ? 1 : 0);
    m_side.SetValue(record.side > 0 ? 1 : 0);
    if (!m_kind.SetValue(record.kind))
        m_kind.setCurrentIndex(-1);
    m_start.SetValue(record.start.date());
    m_end.SetValue(record.end.date());
    m_policy.SetValue(record.policy);
    m_memo.SetValue(record.memo);
    // A premium is paid here only for a rider insured through the own company.
    m_pay->setEnabled(record.side <= 0);
}

void CDlgBohumEdit::ShowBalance()
{
    m_balanceText.SetValue(FormatMoney(m_balance));
}

bool CDlgBohumEdit::OnOK()
{
    const InsuranceChange change{.insured = m_insured.Value() == 1 ? 1 : 0,
                                 .side = InsurerSide(m_side.Value()),
                                 .kind = std::max(m_kind.Value(), 0),
                                 .start = m_start.Value(),
                                 .end = m_end.Value(),
                                 .policy = m_policy.Value(),
                                 .memo = m_memo.Value()};
    const std::optional<bool> saved = SaveInsuranceRecord(m_riderId, change);
    if (!saved)
        return false;
    if (!*saved) {
        Warn("기사 정보를 찾을 수 없어서 저장하지 못했습니다.");
        return false;
    }
    m_saved = change;
    return true;
}

void CDlgBohumEdit::Correct(RiderCorrection field)
{
    TextField& edit = field == RiderCorrection::Name             ? m_name
                      : field == RiderCorrection::ResidentNumber ? m_resident
                                                                 : m_licence;
    const QString value = edit.Value().trimmed();
    // The black list and the registration match riders by their resident number, which must stay whole for that.
    if (field == RiderCorrection::ResidentNumber && !IsResidentNumber(value)) {
        Refuse(edit, "주민번호는 13자리 숫자로 입력하십시오.");
        return;
    }
    if (!CheckFields(edit))
        return;
    // Written at once, without a word; only a rider who is gone meanwhile is told.
    const std::optional<bool> done = CorrectRider(m_riderId, field, value);
    if (done && !*done)
        Warn("기사 정보를 찾을 수 없어서 수정하지 못했습니다.");
}

void CDlgBohumEdit::PayPremium()
{
    CPopBohumMoney pop(m_riderId, this);
    if (!pop.Run())
        return;
    m_balance = pop.Balance();
    m_paidPremium = true;
    ShowBalance();
}

CPopBohumMoney::CPopBohumMoney(int riderId, QWidget* parent) : Dialog("보험료 입금 처리", parent), m_riderId(riderId)
{
    SetBackground(Theme::kDialogBackground);
    m_number.setAlignment(Qt::AlignCenter);
    m_amount.setAlignment(Qt::AlignRight);
    m_balanceText.setAlignment(Qt::AlignRight);
    QPushButton* ok = AcceptButton();
    SetBody(Column{Form{{"소속사", m_company},
                        {"사번", m_number},
                        {"이름", m_name},
                        {"잔액", Row{m_balanceText, "원"}},
                        {"금 액", Row{m_amount, "원"}},
                        {"메 모", m_memo}},
                   Row{Stretch, ok, RejectButton()}});
    const auto records = LoadInsuranceRecord(riderId);
    if (!records || records->empty())
        return;
    const InsuranceRecord& record = records->front();
    m_company.SetValue(record.companyName);
    m_number.SetValue(QString::number(record.number));
    m_name.SetValue(record.name);
    m_balance = record.balance;
    ShowBalance();
}

void CPopBohumMoney::ShowBalance()
{
    m_balanceText.SetValue(FormatMoney(m_balance));
}

bool CPopBohumMoney::OnOK()
{
    const int amount = m_amount.Value();
    // An amount below nothing would credit the rider; nothing at all is booked as it stands.
    if (amount < 0)
        return Refuse(m_amount, "금액을 입력하십시오.", {}, Box::Icon::Warning);
    // A positive balance is the rider's credit, and the premium comes out of it.
    if (amount > m_balance)
        return Refuse(m_amount, "잔액이 부족합니다.", {}, Box::Icon::Warning);
    if (!Confirm(Format("금액:   %s 원\r\n입금 하시겠습니까?", FormatMoney(amount))))
        return false;
    const std::optional<PremiumPayment> paid = ::PayPremium(m_riderId, amount, m_memo.Value().trimmed());
    if (!paid)
        return false;
    switch (paid->result) {
    case PremiumResult::Paid: m_balance = paid->balance; return true;
    case PremiumResult::CreditShort:
        // Another desk spent some of it meanwhile.
        m_balance = paid->balance;
        ShowBalance();
        return Refuse(m_amount, "잔액이 부족합니다.", {}, Box::Icon::Warning);
    case PremiumResult::Negative: return Refuse(m_amount, "금액을 입력하십시오.", {}, Box::Icon::Warning);
    case PremiumResult::NoRider: Warn("기사 정보를 찾을 수 없습니다."); return false;
    }
    return false;
}
