#pragma once

#include "core/model/Kinds.h"

#include <QString>

#include <optional>
#include <vector>

/// What a bulk charge did.
struct BulkChargeAnswer
{
    int charged = 0;
    int refused = 0;
    /// It stopped where the company's call money ran short; that rider and the rest are among the refused.
    int stoppedShort = 0;
};

/// Charges (or, below 0, deducts) the amount with the memo on the riders, in their order, in one call of the signed-in
/// company; a retry after a lost link is answered by the server without charging twice. Nothing when it failed (its
/// boxes shown).
std::optional<BulkChargeAnswer> ChargeRidersInBulk(const std::vector<int>& riderIds, DepositKind kind, int amount,
                                                   const QString& memo);
