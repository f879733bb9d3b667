/*
 * Asks the operator for a rider's deposit and hands the entered values back without saving them.
 * `AskRiderCharge` runs the dialog, whose OK passes through the limit check and a confirmation.
 * `MayChargeRiderNow` is a separate check that `AskRiderCharge` does not make itself, so callers
 * have to ask it on their own.
 */
#include "companies/money/PopMoney.h"

#include "companies/money/MoneyQueries.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/MoneyLimits.h"
#include "kit/Boxes.h"

#include <cstdlib>

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

} // namespace

CPopMoney::CPopMoney(int riderId, DepositKind kind, QWidget* parent) : Dialog("입금 처리", parent), m_riderId(riderId)
{
    // The index must agree with `Kind()`, which reads 1 as `Remittance` and anything else as
    // `Cash`.
    m_kind.SetValue(kind == DepositKind::Remittance ? 1 : 0);
    m_amount.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (TextField* shown : {&m_riderNumber, &m_riderName, &m_companyName, &m_balance})
        shown->setAlignment(Qt::AlignCenter);
    SetBackground(kBackground);
    SetBody(Column{Form{{"사 번", m_riderNumber},
                        {"이 름", m_riderName},
                        {"소속사", m_companyName},
                        {"잔 액", Row{Grow(m_balance), "원"}},
                        {"금 액", Row{Grow(m_amount), "원"}},
                        {"구 분", m_kind},
                        {"메 모", m_memo}},
                   Row{Stretch, AcceptButton(), RejectButton()}});
    LoadRider();
}

void CPopMoney::LoadRider()
{
    // A failed query has shown its boxes; the deposit can still be taken without the header.
    const RiderDepositHeader rider = LoadRiderDepositHeader(m_riderId).value_or(RiderDepositHeader{});
    // Without a header the names stay empty, and the number and balance both show 0.
    m_companyName.SetValue(rider.companyName);
    m_riderName.SetValue(rider.riderName);
    m_riderNumber.SetValue(QString::number(rider.riderNumber));
    m_balance.SetValue(QString::number(rider.balance));
}

bool CPopMoney::OnConfirm()
{
    // The limit holds in both directions, and zero passes. The amount is widened first because the
    // lowest int has no positive counterpart.
    if (std::abs(static_cast<qint64>(m_amount.Value())) > kLargestMovement) {
        Say(kLargestMovementText);
        return false;
    }
    return Confirm(QString("금액:   %1 원\r\n입금 하시겠습니까?").arg(FormatMoney(m_amount.Value())));
}

bool MayChargeRiderNow()
{
    // The right is checked first, so a user without it never gets the message about the company's
    // balance.
    if (!theApp.MayChargeRiders()) {
        Inform("권한이 없습니다. 관리자에게 문의하십시오.", "알림");
        return false;
    }
    if (theApp.RiderMoneyMode() == 0) {
        Inform("회사 콜비 잔액이 부족합니다.", "알림");
        return false;
    }
    return true;
}

std::optional<RiderCharge> AskRiderCharge(int riderId, DepositKind kind, QWidget* parent)
{
    CPopMoney pop(riderId, kind, parent);
    if (!pop.Run())
        return std::nullopt;
    return RiderCharge{.kind = pop.Kind(), .amount = pop.Amount(), .memo = pop.Memo()};
}
