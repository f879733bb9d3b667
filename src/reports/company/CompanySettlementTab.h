#pragma once

#include "kit/commands/Commands.h"

/// The controls of the ribbon tab "회사정산", which carries the company settlement view's inputs and commands.
namespace CompanySettlementTab {

inline constexpr int QueryGroup = 199;
inline constexpr CommandId Company = 212;
inline constexpr CommandId OtherCompany = 221;
inline constexpr CommandId PayChoice = 220;
/// 예약 .. SMS, in the order they stand.
inline constexpr CommandId Kinds[] = {222, 223, 241, 225, 226, 227, 228, 229, 231,
                                      232, 233, 234, 235, 236, 237, 238, 239, 240};
inline constexpr CommandId SearchKind = 1208;
inline constexpr CommandId SearchCompany = 243;
inline constexpr CommandId SearchWord = 514;
inline constexpr CommandId CustomerChoice = 515;
inline constexpr CommandId PayScheme = 516;
inline constexpr CommandId ShowAll = 869, ShowDeposits = 870, ShowWithdrawals = 871;
inline constexpr CommandId Query = 205;
/// The period, as the tabs that share a date range number it.
inline constexpr CommandId Start = 581;
inline constexpr CommandId End = 583;

} // namespace CompanySettlementTab
