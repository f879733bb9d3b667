#pragma once

#include "kit/commands/Commands.h"

/// The controls of the ribbon tab "기사정산", which carries the rider settlement view's inputs and commands.
namespace RiderSettlementTab {

inline constexpr int SearchGroup = 207;
inline constexpr CommandId Company = 212;
inline constexpr CommandId RiderState = 159;
inline constexpr CommandId Rider = 208;
inline constexpr CommandId FindRider = 209;
inline constexpr CommandId Refresh = 210;
inline constexpr CommandId RiderExcel = 459;
inline constexpr int QueryGroup = 204;
/// 입출금 .. 픽업, in the order they stand: seven kinds of the ledger, seven of the detail log, then three of orders.
inline constexpr CommandId Kinds[] = {1186, 301, 302, 303, 304, 305, 306, 307, 308,
                                      213,  214, 215, 217, 218, 930, 931, 932};
inline constexpr int kLedgerKinds = 0;
inline constexpr int kDetailKinds = 7;
inline constexpr int kOrderChecks = 14;
inline constexpr CommandId Query = 205;
/// The period, as the tabs that share a date range number it.
inline constexpr CommandId Start = 581;
inline constexpr CommandId End = 583;

} // namespace RiderSettlementTab
