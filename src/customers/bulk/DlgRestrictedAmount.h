#pragma once

#include "kit/forms/Dialog.h"

/// Asks for the most that the ticked customers may withdraw. It stores nothing: the customer screen does.
class CDlgRestrictedAmount : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgRestrictedAmount(QWidget* parent = nullptr);

    /// The amount as typed: digits only, perhaps none.
    QString AmountText() const { return m_amount.Value(); }
    /// Its value; an empty text is 0.
    int Amount() const { return AmountText().toInt(); }
    TextField& AmountField() { return m_amount; }

private:
    TextField m_amount{{.maxLength = 9, .digitsOnly = true}};
};
