#pragma once

#include "riders/logs/RiderUseQueries.h"

#include <vector>

/// What a run over several riders did.
struct UseStopOutcome
{
    int changed = 0;
    /// It stopped before the last rider: a release while a restriction period runs (told to the operator).
    bool stopped = false;
};

/// Restricts or releases the riders in order. A release refused for a running period says so and stops there; the
/// riders before it stay changed. A failed call shows why and the run goes on.
UseStopOutcome SetRidersStop(const std::vector<int>& riderIds, RiderUse use, const QString& memo = {});

/// The rider view's 사용 제한 and 제한 해제 over its selected riders: each asks first, even with none selected. True
/// when the view should search again: not after a release refused for a running period.
bool RestrictSelectedRiders(const std::vector<int>& riderIds);
bool ReleaseSelectedRiders(const std::vector<int>& riderIds);
