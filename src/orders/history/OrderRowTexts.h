#pragma once

#include "core/model/ObjOrder.h"

#include <QDateTime>
#include <QString>

// What the order lists beside the board (the rider's orders, a customer's orders, the reception's history) show of an
// order. Rules only: no widget, no database.

/// The image of the order-state strip for the first cell: 31 예약, the minutes waited (30 from half an hour on) for
/// 접수, 38 plus the charge kind for 부과, `inquiryImage` for 문의, and 30 plus the state otherwise.
int OrderStateImage(const CObjOrder& order, const QDateTime& now, int inquiryImage);

/// Whether the signed-in company sees the order whole, customer included: its own, one of its branch's, or one of the
/// call centre's when it is that centre. A company that the document lacks passes only the first.
bool IsOrderVisibleInFull(const CObjOrder& order);

/// The rider's number for one of the signed-in company's riders, "%d-%s" with the company's name for a known company,
/// and "(이름없음)%4d" for an unknown one; empty without a rider.
QString RiderLabel(int riderId, int riderNumber, int riderCompanyId);

/// The rider's card shown over his cell.
QString RiderCard(int riderNumber, const QString& name, int riderCompanyId, const QString& pda, const QString& phone);

/// A time of the order as "%H:%M" from the state that sets it on, else empty.
QString TimeFromState(const CObjOrder& order, const QDateTime& time, OrderState from);
