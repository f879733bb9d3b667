#pragma once

#include "kit/commands/Commands.h"

/// The controls of the ribbon tab "통계", which carries the shared settlement view's period and search.
namespace SharedSettlementTab {

inline constexpr int QueryGroup = 204;
inline constexpr CommandId Start = 581;
inline constexpr CommandId End = 583;
inline constexpr CommandId Query = 205;

} // namespace SharedSettlementTab
