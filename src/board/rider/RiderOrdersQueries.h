#pragma once

#include "core/model/ObjOrder.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

struct RiderSummary
{
    QString companyName;
    QString name;
    int number = 0;
    QString phone;
    QString pda;
    qint64 balance = 0;
    int companyId = 0;
};

/// The rider's header. `found` is false when no rider has that id; nothing when the call failed.
struct RiderSummaryAnswer
{
    bool ran = false;
    std::optional<RiderSummary> summary;
};
RiderSummaryAnswer LoadRiderSummary(int riderId);

/// The rider's orders of the business day and those still open, newest first. They carry no rider of their own: the
/// window's rider is theirs. Nothing when the call failed.
std::optional<std::vector<CObjOrder>> LoadRiderOrders(int riderId);

/// The customer's orders that the company or the centre sees. Nothing when the call failed.
std::optional<std::vector<CObjOrder>> LoadCallerOrders(int companyId, int centreId, int customerId);

struct CashMovement
{
    QDateTime time;
    QString worker;
    int amount = 0;
    QString memo;
};
/// The last movements of the rider's balance. Nothing when the call failed.
std::optional<std::vector<CashMovement>> LoadRiderCashStatement(int riderId);
