/*
 * Keeps the payment fields, their enabled state and the payment note in the remarks in step as the
 * operator chooses how to pay. The change handlers recompute amounts and rewrite the note, while
 * ShowStored fills the fields directly. The fare is not held here: it is read through a callback
 * at the moment a handler needs it.
 */
#include "reception/order/PaymentSection.h"

#include "kit/Theme.h"
#include "kit/forms/Layout.h"
#include "reception/order/OrderRules.h"

PaymentSection::PaymentSection(std::function<int()> fare, MemoField& remarks, QWidget& cardButtons)
    : m_fare(std::move(fare)), m_remarks(remarks), m_cardButtons(cardButtons)
{
    // Each entry carries its kind's number as its value, which is what lets Kind cast the box's
    // value back.
    for (const PayKind kind : kPayChoices)
        m_kind.Add(PayChoiceText(kind), static_cast<int>(kind));
    for (int percent = 0; percent <= 20; ++percent)
        m_cardRate.Add(QString("%1%").arg(percent), percent);
    m_kind.OnChange([this] { OnKindChanged(); });
    m_cardRate.OnChange([this] { OnCardRateChanged(); });
    connect(&m_secondAmount, &TextField::FocusLost, this, [this] { OnSecondAmountLeft(); });
    Tight(Form{{new Label("지불", Bgr(0xE7D788)), m_kind, m_secondLabel, m_secondAmount},
               {"카드수수료율", m_cardRate, "카드수수료", m_cardFee}})
        .FillToEdges(*this);
    Reset();
}

PayKind PaymentSection::Kind() const
{
    // A negative value from the box is read as the kind numbered 0, so the cast never sees a
    // negative number.
    return static_cast<PayKind>(std::max(m_kind.Value(), 0));
}

void PaymentSection::SetKind(PayKind kind)
{
    // The handler is called outright, so a kind set from code gets the same amounts and note as
    // one the operator picks.
    m_kind.SetValue(static_cast<int>(kind));
    OnKindChanged();
}

int PaymentSection::CardAmount() const
{
    return m_fare() + CardFee();
}

void PaymentSection::ShowStored(PayKind kind, int secondAmount, int cardFeePercent, int cardFee)
{
    m_kind.SetValue(static_cast<int>(kind));
    m_secondAmount.SetValue(secondAmount);
    m_cardRate.SetValue(cardFeePercent);
    m_cardFee.SetValue(cardFee);
    EnableFor(kind);
}

void PaymentSection::Reset()
{
    ShowStored(PayKind::Cash, 0, 0, 0);
}

void PaymentSection::OnKindChanged()
{
    const PayKind kind = Kind();
    const int fare = m_fare();
    EnableFor(kind);
    if (kind == PayKind::Card) {
        m_cardRate.SetValue(m_defaultCardRate);
        // A rate of 5 on a fare of 15000 gives a fee of 750.
        m_cardFee.SetValue(PercentOf(m_cardRate.Value(), fare));
    }
    // A change of kind starts the split afresh; 현금 keeps what was typed, in case the operator comes back.
    if (kind != PayKind::Cash && kind != PayKind::CardAndPay)
        m_secondAmount.SetValue(0);
    // Has to come last, since the note includes the second amount that may just have been set to
    // 0.
    m_remarks.SetValue(WithPaymentBlock(m_remarks.Value(), kind, fare, m_secondAmount.Value()));
}

void PaymentSection::OnSecondAmountLeft()
{
    const PayKind kind = Kind();
    if (HasSecondAmount(kind))
        m_remarks.SetValue(WithPaymentBlock(m_remarks.Value(), kind, m_fare(), m_secondAmount.Value()));
}

void PaymentSection::OnCardRateChanged()
{
    m_cardFee.SetValue(PercentOf(m_cardRate.Value(), m_fare()));
}

void PaymentSection::EnableFor(PayKind kind)
{
    // The card fields are disabled but not emptied, so they can still hold a fee under another
    // kind; readers have to check the kind first, as OrderFromForm does.
    const bool card = kind == PayKind::Card;
    m_secondAmount.setEnabled(HasSecondAmount(kind));
    m_secondLabel.setText(SecondAmountLabel(kind));
    m_cardRate.setEnabled(card);
    m_cardFee.setEnabled(card);
    m_cardButtons.setEnabled(card);
}
