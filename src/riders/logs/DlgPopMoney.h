#pragma once

#include "kit/forms/Dialog.h"

#include <QObject>

#include <optional>
#include <vector>

/// One amount and one memo for several riders at once: a positive amount charges, a negative one deducts. It charges
/// nothing itself.
class CDlgPopMoney : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgPopMoney(int riderCount, QWidget* parent = nullptr);

    /// 0 when the text holds no number that fits.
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
/// amount and memo and for a confirmation, and charges the riders one by one, each in a call of his own. A refusal
/// does not stop it: each reason is told once, and the riders that can still be charged are. `Finished` tells the
/// view to search again, before the closing box.
class BulkRiderCharge : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// How many riders were charged; nothing when it stopped before charging.
    std::optional<int> Run(const std::vector<int>& riderIds, QWidget* parent = nullptr);

signals:
    void Finished();
};
