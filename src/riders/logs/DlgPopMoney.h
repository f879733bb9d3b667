#pragma once

#include "kit/forms/Dialog.h"

#include <QObject>

/// One amount and one memo for several riders at once: a positive amount charges, a negative one deducts. It charges
/// nothing itself.
class CDlgPopMoney : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgPopMoney(int riderCount, QWidget* parent = nullptr);

    /// Larger amounts are refused, either way.
    static constexpr int kMaxAmount = 10'000'000;

    int Amount() const;
    /// Without blanks at either end.
    QString GetMemo() const { return m_memo.Value().trimmed(); }

private:
    void OnAmountChange();
    bool OnOK() override;

    TextField m_amount;
    TextField m_memo{{.maxLength = 1000}};
};

/// The rider view's bulk charge of its ticked riders: it checks the rights and the company's setting, asks for the
/// amount and memo and for a confirmation, charges them all in one call and says how many were charged and refused.
/// `Charged` tells the view to search again.
class BulkRiderCharge : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// False when nothing was charged.
    bool Run(const std::vector<int>& riderIds, QWidget* parent = nullptr);

signals:
    void Charged(int riderCount);
};
