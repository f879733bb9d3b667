#pragma once

#include <QString>

#include <optional>
#include <vector>

/// Whether a rider may use his terminal.
enum class RiderUse { Released = 0, Restricted = 1 };

/// What the server answered for one rider.
enum class UseStopAnswer { Changed = 1, Unchanged = 0, NoSuchRider = -1, PeriodRuns = -2 };

/// Restricts or releases one rider and logs it under his own company; an empty memo logs the rider view's. Nothing
/// when the call failed (its diagnostics shown).
std::optional<UseStopAnswer> SetRiderStop(int riderId, RiderUse use, const QString& memo = {});

/// What a run over several riders did.
struct UseStopOutcome
{
    int changed = 0;
    /// It stopped before the last rider: a release while a restriction period runs (told to the operator), or a
    /// failed call.
    bool stopped = false;
};

/// Restricts or releases the riders in order. A release refused for a running period says so and stops there, as does a
/// failed call; the riders before it stay changed.
UseStopOutcome SetRidersStop(const std::vector<int>& riderIds, RiderUse use, const QString& memo = {});
