#pragma once

#include "core/model/ObjOrder.h"
#include "kit/commands/Menu.h"
#include "orders/OrderStateCommands.h"

#include <QDateTime>

#include <functional>
#include <optional>

/// The order menu of the rider's window, trimmed to the order: nothing for 재접, 부과 and 문의 or a company outside the
/// tel groups; the started order that its call group locks keeps only 대기 (relabelled with the minutes) and what
/// follows the state commands; the cancel reasons are the company's; 강제 배차 only with the right; never 종료.
std::optional<Menu> RiderWindowMenuFor(const CObjOrder& order, const QDateTime& now);

/// Gives `target` the commands of that menu on the order that `current` names. `done` follows every call made, for the
/// window to reload its lists. Commands whose windows the rider's window does not open get no handler, and so show
/// disabled.
void AddRiderWindowCommands(CommandTarget& target, std::function<OrderPtr()> current, OrderStateCommands& commands,
                            std::function<void()> done);

/// Where the window of that slot opens: 20 pixels further right for each slot, 30 lower for each of four.
QPoint RiderWindowPosition(int slot, QSize screen, int windowWidth);
