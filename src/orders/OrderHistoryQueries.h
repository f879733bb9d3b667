#pragma once

#include "orders/history/RecordOrderLog.h"

#include <optional>
#include <vector>

/// Oldest first; nothing after a failure, which it showed.
std::optional<std::vector<OrderLogEntry>> LoadOrderChanges(int orderId);
