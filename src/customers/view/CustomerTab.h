#pragma once

#include "kit/commands/Commands.h"

/// The commands of the customer screen's ribbon tab.
namespace CustomerTab {

inline constexpr int RegisterGroup = 252;
inline constexpr CommandId Register = 251;
inline constexpr CommandId Delete = 965;
inline constexpr int SearchGroup = 168;
inline constexpr CommandId Company = 864;
inline constexpr CommandId CustomerGroup = 872;
inline constexpr CommandId SearchKind = 865;
inline constexpr CommandId SearchWord = 866;
inline constexpr CommandId SmsConsent = 867;
inline constexpr CommandId Grade = 280;
inline constexpr CommandId CustomerChoice = 868;
inline constexpr CommandId Search = 336;
inline constexpr CommandId ConditionSearch = 343;
inline constexpr CommandId Duplicates = 346;
inline constexpr CommandId SmsResults = 347;
inline constexpr int PeriodGroup = 270;
inline constexpr CommandId PeriodStart = 581, PeriodEnd = 583;
/// 하루 .. 7 ~ 2달
inline constexpr CommandId Periods[] = {844, 845, 846, 847, 848, 849, 850, 851, 852};
inline constexpr CommandId Query = 180; ///< in both date groups
inline constexpr int TrendGroup = 839;
inline constexpr CommandId ReferenceDate = 840;
inline constexpr CommandId ShowAll = 841, ShowRising = 842, ShowFalling = 843;
/// 일주일 .. 여섯달
inline constexpr CommandId TrendPeriods[] = {853, 854, 855, 856, 857, 858};
inline constexpr int ButtonGroup = 350;
inline constexpr CommandId Message = 427;
inline constexpr CommandId ShopMessage = 442;
inline constexpr CommandId ChangeGroup = 1417;
inline constexpr CommandId Rename = 862;
inline constexpr CommandId ChangePay = 863;
inline constexpr CommandId PrintEnvelope = 1219;
inline constexpr CommandId WithdrawalLimit = 1221;
inline constexpr CommandId PrintAccount = 1220;
inline constexpr CommandId AppNotice = 1375;
inline constexpr CommandId EditCustomer = 255;
inline constexpr CommandId ExportExcel = 253;
/// The application menu's "엑셀 실행", which the active screen answers.
inline constexpr CommandId RunExcel = 187;
/// The application menu's "상세정보": the customer record here, where other screens toggle the details pane.
inline constexpr CommandId Details = 246;

} // namespace CustomerTab

/// The customer list's row menu. Its numbers repeat elsewhere, so it runs on a router of its own.
namespace CustomerRowMenu {

inline constexpr CommandId CheckSelected = 271;
inline constexpr CommandId UncheckSelected = 272;
inline constexpr CommandId HideSelected = 32826;
inline constexpr CommandId Merge = 266;
inline constexpr CommandId DeleteSelected = 269;
inline constexpr CommandId RestrictRider = 827;
inline constexpr CommandId CashHistory = 33031;

} // namespace CustomerRowMenu

/// The recent orders' own entry of their rider menu; the others are the order board's.
namespace RecentOrderMenu {

inline constexpr CommandId RiderStopCustomer = 32983;

} // namespace RecentOrderMenu
