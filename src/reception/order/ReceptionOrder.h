#pragma once

#include "reception/order/OrderQueries.h"

#include <QString>

#include <optional>

/// What a reception knows of the order it takes beyond what its fields show: whose order it is, where the call came
/// from, and what a stored order was loaded with. The window and its sections read it; `Reset` of the window clears it.
struct ReceptionOrder
{
    int orderId = 0; ///< 0 until the order is stored
    int customerId = 0;
    int companyId = 0;
    int riderId = 0;
    int sourceOrderId = 0;
    int callListId = 0;
    int useCount = 0;
    int cancelCount = 0;
    int share = 0;
    bool copied = false;
    /// The rider was dispatched from the map: his id is the one saved, whatever number the rider edit shows.
    bool riderPicked = false;
    QString lineKey;
    QString cardTransactionId;
    QString cardResult;
    /// What an edited order was loaded with, so that a save sends it back unless the operator changed it.
    std::optional<OrderToEdit> loaded;
};
