#pragma once

#include "kit/commands/Commands.h"

/// The controls of the ribbon tab "센터정산", which carries the centre settlement view's inputs and commands.
namespace CentreSettlementTab {

inline constexpr int CompanyGroup = 574;
/// 전체 (the whole centre) or one of its companies.
inline constexpr CommandId Company = 864;
inline constexpr int QueryGroup = 199;
inline constexpr CommandId Start = 581;
inline constexpr CommandId End = 583;
inline constexpr CommandId WithReorders = 200;
inline constexpr CommandId Period = 202;
inline constexpr CommandId Query = 59395;

} // namespace CentreSettlementTab
