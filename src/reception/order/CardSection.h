#pragma once

#include "kit/forms/Fields.h"

#include <QWidget>

#include <functional>

struct ReceptionOrder;

/// The card buttons of a reception: 카드결제 stores the order and opens the money screens' card payment for it, or
/// for a paid order cancels its payment at the gateway (카드결제취소); 결제갱신 shows what the gateway has recorded
/// since. The payment section enables the buttons for a card payment.
class CardSection
{
public:
    /// Opens the card payment dialog for an order and amount; true when the payment was approved and recorded.
    /// The money screens provide it; without it the card button only cancels a paid order.
    using CardPaymentDialog = std::function<bool(int companyId, int customerId, int orderId, int amount)>;
    static void SetCardPaymentDialog(CardPaymentDialog dialog);

    struct Steps
    {
        std::function<bool()> saveFirst; ///< stores the order as F5 would; false when it was not stored
        std::function<int()> amount;     ///< what the card is charged
        std::function<void()> close;     ///< the reception has done its part
    };
    CardSection(ReceptionOrder& order, Steps steps);

    /// 카드결제 or 카드결제취소, as the order's payment stands.
    void ShowCardCaption();

    QWidget& Buttons() { return m_cardButtons; }

private:
    void OnCardPay();
    void CancelCardPayment();
    void OnPaymentRenew();

    ReceptionOrder& m_order;
    Steps m_steps;
    QWidget m_cardButtons;
    Button m_cardPay{"카드결제"};
    Button m_paymentRenew{"결제갱신"};
};
