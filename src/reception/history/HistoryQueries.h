#pragma once

#include "core/model/ObjOrder.h"

#include <QString>

#include <vector>

/// The customer's latest orders, newest first, for the reception of `companyId`. Empty after a failure too.
std::vector<CObjOrder> LoadPastOrders(int companyId, int customerId);
/// His orders before the running business day.
std::vector<CObjOrder> LoadOldOrders(int customerId);

struct SmsHistoryEntry
{
    QString sentAt;
    QString name;
    QString kind;
    QString message;
};
std::vector<SmsHistoryEntry> LoadSmsHistory(int companyId, int customerId);

struct PayHistoryEntry
{
    QString date;
    QString paid;
    QString taken;
    QString before;
    QString after;
    QString memo;
};
std::vector<PayHistoryEntry> LoadPayHistory(int companyId, int customerId);
