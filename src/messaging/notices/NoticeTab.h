#pragma once

#include "kit/commands/Commands.h"

/// The commands of the ribbon tab of notices to riders' terminals.
namespace NoticeTab {

inline constexpr int QueryGroup = 190;
inline constexpr CommandId QueryPeriod = 191;
inline constexpr CommandId ValidMessages = 194;
/// The date range that many tabs share.
inline constexpr CommandId PeriodStart = 581, PeriodEnd = 583;

} // namespace NoticeTab
