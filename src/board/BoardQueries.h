#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// What the quick edit corrects of an order.
struct OrderInfoEdit
{
    QString destination;
    int fare = 0;
};

/// Nothing when the call failed or there is no such order.
std::optional<OrderInfoEdit> LoadOrderInfoEdit(int orderId);
/// 1 when saved, 0 when the order is gone; nothing when the call failed.
std::optional<int> SaveOrderInfoEdit(int orderId, const OrderInfoEdit& info);

/// One line of a customer's order list.
struct CustomerOrder
{
    int orderId = 0;
    int state = 0;
    int riderId = 0;
    QString riderName;
    int riderNumber = 0;
    QString riderPhone;
    int riderCompanyId = 0;
    int regionCode = 0;
    int fare = 0;
    int fee = 0;
    QDateTime firstReceivedAt;
    QString start;
    QString destination;
    QString remarks;
    QString receptionist;
    QDateTime receivedAt;
    int chargeKind = 0;
    QString cancelReason;
};

/// The days are yyyymmdd. Nothing when the call failed.
std::optional<std::vector<CustomerOrder>> LoadCustomerOrders(int customerId, int fromDay, int toDay);
