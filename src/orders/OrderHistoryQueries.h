#pragma once

#include <QString>

#include <optional>
#include <vector>

/// One recorded change of an order.
struct OrderChange
{
    QString time;
    int oldState = 0; ///< -1 for a look-up, or an order that was new
    int newState = 0;
    int oldRiderId = 0; ///< 0 for none
    int oldRiderNumber = 0;
    QString oldRiderName;
    int oldRiderCompanyId = 0;
    int newRiderId = 0;
    int newRiderNumber = 0;
    QString newRiderName;
    int newRiderCompanyId = 0;
    QString worker;
    QString memo;
    QString oldRiderTip;
    QString newRiderTip;
};

/// Oldest first; nothing after a failure, which it showed.
std::optional<std::vector<OrderChange>> LoadOrderChanges(int orderId);
