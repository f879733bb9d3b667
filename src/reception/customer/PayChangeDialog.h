#pragma once

#include "kit/forms/Dialog.h"
#include "kit/forms/Fields.h"

/// How much to take from or add to a customer's pay balance, and why.
class PayChangeDialog : public Dialog
{
    Q_OBJECT
public:
    explicit PayChangeDialog(QWidget* parent = nullptr);

    /// 0 빼기, 1 더하기.
    int Choice() const { return m_choice.Value(); }
    int Amount() const { return m_amount.Value(); }
    QString Memo() const { return m_memo.Value(); }

    RadioField& ChoiceField() { return m_choice; }
    IntField& AmountField() { return m_amount; }
    TextField& MemoField() { return m_memo; }

protected:
    bool OnOK() override;

private:
    RadioField m_choice{{"빼기", "더하기"}};
    IntField m_amount{0, 1, 100'000'000};
    TextField m_memo{{.maxLength = 200}};
};
