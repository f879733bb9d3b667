#pragma once

#include "kit/forms/Dialog.h"

/// Asks how to change customers' pay: take or add how much, and why. It changes nothing itself; `ApplyPayChange`
/// books what it returns.
class CDlgCash : public Dialog
{
    Q_OBJECT
public:
    /// The stored values of the choice. `Reset` is known to the booking, but its button stays hidden: no window
    /// offers it.
    enum class Choice { Subtract = 0, Add = 1, Reset = 2 };

    explicit CDlgCash(QWidget* parent = nullptr);

    Choice GetChoice() const { return static_cast<Choice>(m_choice.Value()); }
    int Amount() const { return m_amount.Value(); }
    QString Memo() const { return m_memo.Value(); }
    /// The amount with the sign of the choice, as the booking takes it.
    int SignedAmount() const { return GetChoice() == Choice::Subtract ? -Amount() : Amount(); }

protected:
    bool OnOK() override;

private:
    RadioField m_choice{{"빼기", "더하기", "0원으로 초기화"}};
    IntField m_amount{0};
    TextField m_memo{{.maxLength = 1000}};
};

/// Books the dialog's change for one customer: the new balance, or nothing after a failure that has shown its boxes.
std::optional<qint64> ApplyPayChange(const CDlgCash& dialog, int customerId, int companyId);
