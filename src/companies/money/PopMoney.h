#pragma once

#include "core/model/Kinds.h"
#include "kit/forms/Dialog.h"

#include <optional>

/// Takes one rider's deposit: kind, amount and memo, with the rider and his balance for reference. It books nothing;
/// after OK the caller passes the values to `SaveRiderMoney`.
class CPopMoney : public Dialog
{
    Q_OBJECT
public:
    CPopMoney(int riderId, DepositKind kind, QWidget* parent = nullptr);

    DepositKind Kind() const { return m_kind.Value() == 1 ? DepositKind::Remittance : DepositKind::Cash; }
    /// As typed: zero and negative amounts too, since the booking decides what it allows.
    int Amount() const { return m_amount.Value(); }
    QString Memo() const { return m_memo.Value(); }
    int RiderId() const { return m_riderId; }

protected:
    bool OnOK() override { return OnConfirm(); }

private:
    void LoadRider();
    /// Asks before closing with OK; a refused amount keeps the dialog open.
    bool OnConfirm();

    int m_riderId;
    RadioField m_kind{{"현금", "송금"}};
    IntField m_amount{0};
    TextField m_memo{{.maxLength = 1000}};
    TextField m_riderNumber{{.readOnly = true}};
    TextField m_riderName{{.readOnly = true}};
    TextField m_companyName{{.readOnly = true}};
    TextField m_balance{{.readOnly = true}};
};

/// A rider's deposit as the operator entered it in `CPopMoney`.
struct RiderCharge
{
    DepositKind kind = DepositKind::Cash;
    int amount = 0;
    QString memo;
};

/// Whether the signed-in user may charge a rider now: with the right, and unless the company's call money is spent.
/// Says which when not.
bool MayChargeRiderNow();

/// The one way the desk's screens ask for a rider's deposit: nothing when the operator cancelled.
std::optional<RiderCharge> AskRiderCharge(int riderId, DepositKind kind, QWidget* parent);
