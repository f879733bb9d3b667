/*
 * Fixes the numbers by which the rider screen's ribbon and row menu find their handlers. A button
 * or menu entry carries only the number, and `RiderTabCommands` and `RiderMenuCommands` bind a
 * handler to the same constant. No command number occurs twice across the two namespaces, and a
 * new one must keep it so.
 */
#pragma once

#include "kit/commands/Commands.h"

/// The commands of the rider management screen: its ribbon tab's, and its row menu's.
namespace RiderTab {

// Groups are plain `int`, not `CommandId`: they are not commands and get no handler.
inline constexpr int RegisterGroup = 252;
inline constexpr CommandId Register = 245;
inline constexpr int SearchGroup = 161;
inline constexpr CommandId Company = 864;
inline constexpr CommandId RiderState = 159;
inline constexpr CommandId SearchKind = 865;
inline constexpr CommandId SearchWord = 866;
inline constexpr CommandId Search = 336;
inline constexpr int ButtonGroup = 349;
inline constexpr CommandId Restrict = 430;
inline constexpr CommandId Unrestrict = 437;
inline constexpr CommandId SendSms = 461;
inline constexpr CommandId BadRiders = 564;
inline constexpr CommandId CheckLicence = 565;
// Works on the ticked rows, whereas `Charge` takes the selected one.
inline constexpr CommandId ChargeAll = 1309;
inline constexpr CommandId EditRider = 254;
inline constexpr CommandId Charge = 859;
inline constexpr CommandId Insurance = 939;
inline constexpr CommandId InsuranceApplications = 566;
/// 상세정보, in the application menu.
inline constexpr CommandId RiderInfo = 246;

} // namespace RiderTab

/// The rider list's row menu.
namespace RiderMenu {

inline constexpr CommandId IssueAccount = 32829;
inline constexpr CommandId WithdrawAccount = 32830;
inline constexpr CommandId AccountSms = 32832;
inline constexpr CommandId InsuranceRequest = 32887;
inline constexpr CommandId TickSelected = 271;
inline constexpr CommandId UntickSelected = 272;
inline constexpr CommandId Score = 32966;
inline constexpr CommandId ChangeHistory = 32968;
inline constexpr CommandId Notice = 32970;
// `RiderTab` has an `Insurance` too, with the number 939, so code that uses both namespaces must
// qualify the name.
inline constexpr CommandId Insurance = 33009;
inline constexpr CommandId RelayRegister = 33010;
inline constexpr CommandId RelayInquire = 33011;
inline constexpr CommandId RelayDelete = 33014;
inline constexpr CommandId Refund = 33034;

} // namespace RiderMenu
