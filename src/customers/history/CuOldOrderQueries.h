#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// One of a customer's earlier orders, as the past-order lists show it.
struct CuOldOrder
{
    int orderId = 0;
    int state = 0;
    int riderId = 0; ///< 0 for none
    QString riderName;
    int riderNumber = 0;
    QString riderPhone;
    QString riderTerminal;
    int riderCompanyId = 0;
    int regionCode = 0;
    int payKind = 0;
    int fare = 0;
    int fee = 0;
    int secondAmount = 0;
    QDateTime orderedAt;
    QString start;
    QString destination;
    QString remarks;
    QString receiver;
    QDateTime receivedAt;
    int chargeKind = 0;
    QString cancelReason;
    int companyId = 0;
    int callOption = 0;
};

/// The customer's latest orders, newest first; nothing when the call failed.
std::optional<std::vector<CuOldOrder>> LoadCustomerPastOrders(int customerId);
