#pragma once

#include "core/model/Kinds.h"
#include "kit/forms/Fields.h"

#include <QWidget>

#include <functional>

/// How the customer pays: the kind, the second amount of a mixed payment, the card fee, and the payment note that
/// the choice writes in front of the order's remarks. The card buttons belong to the dialog, which this enables.
class PaymentSection : public QWidget
{
    Q_OBJECT
public:
    /// `fare` reads the order's fare as typed; `remarks` is the order's note, which the section keeps in step.
    PaymentSection(std::function<int()> fare, MemoField& remarks, QWidget& cardButtons);

    PayKind Kind() const;
    void SetKind(PayKind kind);
    int SecondAmount() const { return m_secondAmount.Value(); }
    int CardFeePercent() const { return m_cardRate.Value(); }
    int CardFee() const { return m_cardFee.Value(); }
    /// The fare and the card fee: what a card payment charges.
    int CardAmount() const;
    /// The company's rate that a card payment starts with.
    void SetDefaultCardFeePercent(int percent) { m_defaultCardRate = percent; }

    /// Shows a stored order's payment without touching its remarks.
    void ShowStored(PayKind kind, int secondAmount, int cardFeePercent, int cardFee);
    /// Back to cash, with nothing entered.
    void Reset();

    IntField& SecondAmountEdit() { return m_secondAmount; }
    ChoiceField& KindBox() { return m_kind; }

private:
    void OnKindChanged();
    void OnSecondAmountLeft();
    void OnCardRateChanged();
    void EnableFor(PayKind kind);

    std::function<int()> m_fare;
    MemoField& m_remarks;
    QWidget& m_cardButtons;
    int m_defaultCardRate = 0;
    ChoiceField m_kind;
    Label m_secondLabel{"후불금액"};
    IntField m_secondAmount;
    ChoiceField m_cardRate;
    IntField m_cardFee;
};
