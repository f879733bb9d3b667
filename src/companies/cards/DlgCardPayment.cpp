#include "companies/cards/DlgCardPayment.h"

#include "companies/cards/CardForms.h"
#include "companies/cards/CardSettings.h"
#include "companies/cards/DlgCardReg.h"
#include "core/App.h"
#include "core/Formatters.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

struct CRecordCardInfo : ReportRecord
{
    explicit CRecordCardInfo(const RegisteredCard& card)
        : ReportRecord{card.buyerName, card.buyerTel, card.buyerEmail,  MaskCardNumber(card.cardNumber),
                       card.cardKind,  card.issuer,   card.registeredOn},
          card(card)
    {
    }
    RegisteredCard card;
};

} // namespace

CDlgCardPayment::CDlgCardPayment(int companyId, int customerId, int orderId, int amount, QWidget* parent)
    : Dialog("카드결제", parent), m_companyId(companyId), m_customerId(customerId), m_orderId(orderId), m_amount(amount)
{
    SetBackground(kBackground);
    m_list.SetColumns({{"고객명", 60},
                       {"연락처", 100, Qt::AlignCenter},
                       {"이메일", 110, Qt::AlignRight},
                       {"카드번호", 130, Qt::AlignRight},
                       {"카드종류", 80, Qt::AlignRight},
                       {"카드사", 80, Qt::AlignRight},
                       {"등록일", 80, Qt::AlignRight}});
    QStringList instalments{"일시불"};
    for (int months = 2; months <= 12; ++months)
        instalments << QString("%1개월").arg(months, 2, 10, QChar('0'));
    m_instalments.SetItems(instalments);
    m_instalments.setEnabled(false);
    m_amountField.SetValue(QString::number(amount));
    m_pay.setEnabled(false);
    m_pay.OnClick([this] { OnPay(); });
    m_register.OnClick([this] { RegisterCard(); });
    m_delete.OnClick([this] { DeleteSelectedCard(); });
    m_changeTel.OnClick([this] { ChangeTel(); });
    m_changeEmail.OnClick([this] { ChangeEmail(); });
    connect(&m_list, &ReportList::Clicked, this, [this](const ReportHit& hit) {
        if (const auto row = hit.As<CRecordCardInfo>())
            SelectCard(row->card);
    });
    SetBody(Column{"등록된 카드정보를 선택하세요", m_list,
                   Form{{"카드번호", m_cardNumber},
                        {"할부", Row{m_instalments, "* 대리운전은 할부가 지원되지 않습니다."}},
                        {"금액", m_amountField},
                        {"고객명", m_name},
                        {"고객연락처", Row{Grow(m_tel), m_changeTel}},
                        {"고객이메일", Row{Grow(m_email), m_changeEmail}}},
                   Row{m_pay, m_register, m_delete, Stretch, RejectButton("닫기")}});
    LoadMerchantInfo();
    LoadCardList();
}

void CDlgCardPayment::LoadMerchantInfo()
{
    m_merchant = LoadMerchantAccount(m_companyId).value_or(MerchantAccount{});
}

void CDlgCardPayment::LoadCardList()
{
    m_list.Fill<CRecordCardInfo>(LoadCards(m_customerId));
}

void CDlgCardPayment::SelectCard(const RegisteredCard& card)
{
    m_card = card;
    ShowCard();
    m_pay.setEnabled(true);
}

void CDlgCardPayment::ShowCard()
{
    m_name.SetValue(m_card.buyerName);
    m_tel.SetValue(m_card.buyerTel);
    m_email.SetValue(m_card.buyerEmail);
    m_cardNumber.SetValue(MaskCardNumber(m_card.cardNumber));
}

void CDlgCardPayment::OnPay()
{
    CardPayment payment{.companyId = m_companyId,
                        .customerId = m_customerId,
                        .userId = theApp.m_strUserID,
                        .billingKey = m_card.billingKey,
                        .merchantId = m_merchant.merchantId,
                        .merchantKey = m_merchant.merchantKey,
                        .orderId = m_orderId,
                        .amount = m_amount,
                        .buyerName = m_name.Value(),
                        .buyerTel = m_tel.Value(),
                        .buyerEmail = m_email.Value().isEmpty() ? m_merchant.buyerEmail : m_email.Value(),
                        .cancelPassword = kCardCancelPassword.Get(),
                        .cardNumber = m_card.cardNumber};
    const std::optional<QByteArray> reply = PostCardForm(kCardPayPath, PaymentForm(payment));
    // The charge may or may not have gone through: the operator must know before trying again.
    if (!reply)
        return ShowError("카드사와 통신하지 못했습니다. 결제 여부를 확인한 후 다시 시도하세요.");
    std::optional<CardReply> answer = ReadCardReply(*reply);
    if (!answer)
        return Say("결과값이 없습니다. 다시 시도하세요!");
    const bool approved = answer->code == kCardApproved;
    if (approved) {
        const QString transactionId = FindReplyValue(answer->text, "TID", answer->next);
        if (transactionId.isEmpty() || !RecordPaymentResult(m_orderId, transactionId, answer->code)) {
            ShowError(transactionId.isEmpty()
                          ? QString("결제는 승인되었으나 거래번호를 받지 못해 기록하지 못했습니다.")
                          : QString("결제는 승인되었으나 기록하지 못했습니다. 거래번호: %1").arg(transactionId));
            return reject();
        }
    }
    Say(QString("%1(%2)").arg(answer->message, answer->code));
    approved ? accept() : reject();
}

void CDlgCardPayment::RegisterCard()
{
    CDlgCardReg registration(m_companyId, m_customerId, m_merchant, m_email.Value(), this);
    registration.Run();
    LoadCardList();
}

void CDlgCardPayment::DeleteSelectedCard()
{
    if (!HasCard())
        return Say("카드를 선택하세요");
    if (!Confirm("카드를 삭제하시겠습니까?", "카드삭제"))
        return;
    DeleteCard(m_card.cardId);
    m_card = {};
    ShowCard();
    LoadCardList();
    m_pay.setEnabled(false);
}

void CDlgCardPayment::ChangeTel()
{
    ChangeCard("전화번호를 변경하시겠습니까?", SetCardTel, m_tel, "전화번호를 변경하였습니다.");
}

void CDlgCardPayment::ChangeEmail()
{
    ChangeCard("이메일을 변경하시겠습니까??", SetCardEmail, m_email, "이메일을 변경하였습니다.");
}

void CDlgCardPayment::ChangeCard(const QString& question, bool (*change)(int, const QString&), TextField& field,
                                 const QString& done)
{
    if (!HasCard())
        return Say("카드를 선택하세요");
    if (!CheckFields(field) || !Confirm(question, "정보수정"))
        return;
    if (change(m_card.cardId, field.Value()))
        Say(done);
    LoadCardList();
}
