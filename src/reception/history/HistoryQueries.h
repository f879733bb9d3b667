#pragma once

#include "core/model/ObjOrder.h"

#include <vector>

/// The customer's orders before the running business day, newest first. Empty after a failure too.
std::vector<CObjOrder> LoadOldOrders(int customerId);
