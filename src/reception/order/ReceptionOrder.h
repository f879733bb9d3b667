#pragma once

#include "reception/order/OrderQueries.h"

#include <QString>

#include <optional>

/// What a reception knows of the order it takes beyond what its fields show: whose order it is, where the call came
/// from, and what a stored order was loaded with. The window and its sections read it; the window's reset clears it.
struct ReceptionOrder
{
    int orderId = 0; ///< 0 until the order is stored
    int companyId = 0;
    int share = 0;
    /// What an edited order was loaded with, so that a save sends it back unless the operator changed it.
    std::optional<OrderToEdit> loaded;
    /// A new order filled from a stored one, which it names as its source.
    bool copied = false;
    int sourceOrderId = 0;
    /// The card payment, as the gateway last recorded it.
    QString cardTransactionId;
    QString cardResult;
    int riderId = 0;
    /// The rider was dispatched from the map: his id is the one saved, whatever number the rider edit shows.
    bool riderPicked = false;
    /// The line the call came in on (empty for none), and the call's row in the call list.
    QString lineKey;
    int callListId = 0;
    /// The customer, and the counts of his record that the order is stored with.
    int customerId = 0;
    int useCount = 0;
    int cancelCount = 0;
};
