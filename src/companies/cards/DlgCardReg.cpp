#include "companies/cards/DlgCardReg.h"

#include "companies/cards/CardForms.h"
#include "companies/cards/CardSettings.h"
#include "core/App.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

/// Moves on once `field` holds `length` characters.
void AdvanceWhenFull(TextField& field, int length, QWidget& next)
{
    field.OnChange([&field, length, &next] {
        if (field.Value().size() >= length)
            next.setFocus();
    });
}

} // namespace

CDlgCardReg::CDlgCardReg(int companyId, int customerId, const MerchantAccount& merchant, const QString& email,
                         QWidget* parent)
    : Dialog("신용카드 등록", parent), m_companyId(companyId), m_customerId(customerId), m_merchant(merchant)
{
    SetBackground(kBackground);
    if (m_merchant.merchantId.isEmpty())
        m_merchant = LoadMerchantAccount(companyId).value_or(MerchantAccount{});
    m_email.SetValue(email);
    for (size_t group = 0; group < m_number.size(); ++group)
        AdvanceWhenFull(*m_number[group], 4, group + 1 < m_number.size() ? *m_number[group + 1] : m_month);
    AdvanceWhenFull(m_month, 2, m_year);
    AdvanceWhenFull(m_year, 2, m_name);
    SetBody(Column{Form{{"카드번호", Row{m_number1, "-", m_number2, "-", m_number3, "-", m_number4}},
                        {"유효기간(월/년)", Row{m_month, "/", m_year, Stretch}},
                        {"고객명", m_name},
                        {"고객전화", m_tel},
                        {"고객 이메일", m_email}},
                   Row{Stretch, new Button("카드등록", [this] { OnRegister(); }), RejectButton()}});
}

void CDlgCardReg::OnRegister()
{
    if (!CheckFields(*this))
        return;
    QString number;
    for (const TextField* group : m_number)
        number += group->Value();
    const CardRegistration card{.companyId = m_companyId,
                                .customerId = m_customerId,
                                .userId = theApp.m_strUserID,
                                .buyerTel = m_tel.Value(),
                                .buyerEmail = m_email.Value(),
                                .cardNumber = number,
                                .expiryMonth = m_month.Value(),
                                .expiryYear = m_year.Value(),
                                .merchantId = m_merchant.merchantId,
                                .merchantKey = m_merchant.merchantKey,
                                .buyerName = m_name.Value()};
    const std::optional<QByteArray> reply = PostCardForm(kCardRegisterPath, RegistrationForm(card));
    // A failed exchange shows nothing: the dialog stays open with what was typed, for another try.
    if (!reply)
        return;
    // The raw reply is not shown: it can carry the billing key and the card number.
    const std::optional<CardReply> answer = ReadCardReply(*reply);
    if (!answer)
        return Say("결과값이 없습니다. 다시 시도하세요!");
    Say(answer->code == kCardRegistered ? QString("등록성공") : answer->message);
    accept();
}
