#pragma once

#include "kit/commands/Commands.h"

/// The controls of the ribbon tab "SMS 관리", which carries the SMS results view's inputs and commands.
namespace SmsTab {

inline constexpr int BalanceGroup = 187;
inline constexpr CommandId Balance = 571;
inline constexpr CommandId Account = 573;
inline constexpr CommandId LookUpBalance = 188;
inline constexpr int CompanyGroup = 574;
inline constexpr CommandId Company = 864;
inline constexpr int QueryGroup = 577;
inline constexpr CommandId TwoOrMore = 197;
/// A second minimum-count check that the view keeps ticked or not; the search asks only 2건이상.
inline constexpr CommandId ThreeOrMore = 198;
inline constexpr CommandId Query = 180;
inline constexpr int ButtonGroup = 627;
inline constexpr CommandId Deposits = 341;
inline constexpr CommandId ResultCodes = 434;
inline constexpr CommandId DeadNumbers = 183;
inline constexpr CommandId CancelReserved = 860;
inline constexpr CommandId ChangeGroup = 181;
/// The period, as the tabs that share a date range number it.
inline constexpr CommandId Start = 581;
inline constexpr CommandId End = 583;
/// 엑셀 출력, which the tab's 기타 group carries, and 엑셀 실행, another way to the same export.
inline constexpr CommandId Excel = 253;
inline constexpr CommandId RunExcel = 187;

} // namespace SmsTab
