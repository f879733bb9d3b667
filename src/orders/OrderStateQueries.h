#pragma once

#include "core/model/Kinds.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The order procedures. The state calls answer 1 when the order moved, 0 when its state was no longer the one passed,
// and -1 when the call failed; a lost link has then been told to the operator.

int StateToReserved(int companyId, int orderId, OrderState state, const QDateTime& storedTime, const QString& user);
/// To 접수, 배차, 진행, 종료 or 문의; `newRiderId` 0 keeps the order's rider.
int StateTo1To4(int orderId, OrderState state, OrderState target, int riderId, int newRiderId, const QString& user);
/// To 진행 with `newRiderId`; a failure shows its diagnostics and gives nothing.
std::optional<int> StateToDrivingReported(int orderId, OrderState state, int riderId, int newRiderId,
                                          const QString& user);
int StateToWaiting(int orderId, OrderState state, int riderId, const QString& user);
/// 신규복사+벌금: the order becomes 재접.
int StateToReordered(int orderId, OrderState state, int riderId, const QString& user);
/// 신규 접수; the procedure checks the order's state itself.
int StateToReReceived(int orderId, const QString& user);
/// `reason` is the whole stored text, "[user]reason".
int StateToCancelled(int orderId, OrderState state, int riderId, int reasonIndex, const QString& reason,
                     const QString& user);
int ShareWithCallGroup(int companyId, int orderId, ShareScope share, int riderId);

/// Handled by another company. Nothing when the call failed; the caller reports that.
struct OtherCompanyAnswer
{
    bool ran = false;
    bool lostLink = false;
    int value = 0;
};
OtherCompanyAnswer StateToOtherCompany(int orderId, OrderState state, int riderId, const QString& user);

/// A new 접수 order with the same content; `keepSource` records the order it replaces. The copy's id, or nothing
/// when the call failed.
std::optional<int> CopyOrder(int orderId, const QString& user, bool keepSource);

/// Queues the SMS that tells the order's rider where to go. False when the call failed; it showed why.
bool QueueDispatchSms(int orderId);

/// 1 when the rider was restricted already, 0 when recorded; nothing when the call failed, which it showed.
/// With a customer, for that customer's orders only.
std::optional<int> RestrictRider(int riderId, int orderId, int days, const QString& reason, int customerId = 0);

struct RiderForOrder
{
    int riderId = 0;
    QString companyName;
    QString name;
    int latitude = 0; ///< millionths of a degree; 0 or below for none
    int longitude = 0;
};
/// Riders of the call group by number, or with `number` 0 by part of the name. Nothing after a failure, which it
/// showed.
std::optional<std::vector<RiderForOrder>> SearchRidersForOrder(int number, const QString& name);
