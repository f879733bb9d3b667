#pragma once

#include <QString>

#include <optional>

/// Whether a rider may use his terminal.
enum class RiderUse { Released = 0, Restricted = 1 };

/// What the server answered for one rider.
enum class UseStopAnswer { Changed = 1, Unchanged = 0, NoSuchRider = -1, PeriodRuns = -2 };

/// Restricts or releases one rider and logs it under his own company; an empty memo logs the rider view's. Nothing
/// when the call failed (its diagnostics shown).
std::optional<UseStopAnswer> SetRiderStop(int riderId, RiderUse use, const QString& memo = {});
