#include "reception/order/CardSection.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "kit/Boxes.h"
#include "kit/forms/Layout.h"
#include "platform/InputMethod.h"
#include "reception/order/CardGateway.h"
#include "reception/order/ReceptionOrder.h"

namespace {

CardSection::CardPaymentDialog& CardPayment()
{
    static CardSection::CardPaymentDialog dialog;
    return dialog;
}

} // namespace

void CardSection::SetCardPaymentDialog(CardPaymentDialog dialog)
{
    CardPayment() = std::move(dialog);
}

CardSection::CardSection(ReceptionOrder& order, Steps steps) : m_order(order), m_steps(std::move(steps))
{
    Row{m_cardPay, m_paymentRenew}.FillToEdges(m_cardButtons);
    m_cardPay.OnClick([this] { OnCardPay(); });
    m_paymentRenew.OnClick([this] { OnPaymentRenew(); });
}

void CardSection::ShowCardCaption()
{
    const bool paid = m_order.cardResult == kCardPaid;
    m_cardPay.setText(paid ? "카드결제취소" : "카드결제");
    m_cardPay.setEnabled(paid || CardPayment());
}

void CardSection::OnCardPay()
{
    InputMethod::Commit();
    if (!m_steps.saveFirst())
        return;
    const int amount = m_steps.amount();
    if (m_order.cardResult != kCardPaid) {
        if (CardPayment() && CardPayment()(m_order.companyId, m_order.customerId, m_order.orderId, amount))
            m_steps.close();
        return;
    }
    if (Confirm(QString("금액: %1 카드결제를 취소하시겠습니까?").arg(FormatMoney(amount)), "주의"))
        CancelCardPayment();
}

void CardSection::CancelCardPayment()
{
    // Keys of no other company, and none left from an earlier call of this window.
    const MerchantKeys keys = LoadMerchantKeys(m_order.companyId).value_or(MerchantKeys{});
    const PaymentDetails details = LoadPaymentDetails(m_order.cardTransactionId);
    const QByteArray form =
        CancelForm({keys.merchantId, keys.encodeKey, m_order.cardTransactionId, m_order.orderId, details.cardNumber,
                    details.approvalDate, m_steps.amount(), kCardCancelPassword.Get(), m_order.companyId,
                    m_order.customerId, theApp.m_strUserID});
    const std::optional<QByteArray> reply = SendCardCancel(form);
    // The cancel may or may not have reached the card company: the operator must know before trying again.
    if (!reply) {
        ShowError("카드사와 통신하지 못했습니다. 취소 여부를 확인한 후 다시 시도하세요.");
        return;
    }
    const std::optional<GatewayAnswer> answer = ParseGatewayAnswer(*reply);
    if (!answer) {
        Say("결과값이 없습니다. 다시 시도하세요!");
        return;
    }
    const bool cancelled = answer->code == kCardCancelled;
    if (cancelled)
        RecordPaymentResult(m_order.orderId, m_order.companyId, {}, answer->code);
    Say(answer->message);
    if (cancelled)
        m_steps.close();
}

void CardSection::OnPaymentRenew()
{
    if (const std::optional<PaymentState> state = LoadPaymentState(m_order.orderId)) {
        m_order.cardTransactionId = state->transactionId;
        m_order.cardResult = state->resultCode;
        ShowCardCaption();
    }
}
