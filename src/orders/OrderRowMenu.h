#pragma once

#include "core/model/ObjOrder.h"
#include "kit/commands/Menu.h"
#include "orders/OrderRowActions.h"
#include "orders/OrderStateCommands.h"

/// The commands of an order row's menu. The numbers repeat elsewhere, so they are scoped here.
namespace OrderMenu {

inline constexpr CommandId Wait = 184;
inline constexpr CommandId Reserve = 161;
inline constexpr CommandId Receive = 162;
inline constexpr CommandId ForceDispatch = 163;
inline constexpr CommandId Progress = 164;
inline constexpr CommandId Finish = 165;
/// 170 to 178 are the company's nine reasons.
inline constexpr CommandId CancelReason = 170;
inline constexpr CommandId CancelTyped = 179;
inline constexpr CommandId MoveToOtherCompany = 32848;
inline constexpr CommandId OtherCompanyDone = 32853;
inline constexpr CommandId Inquiry = 32972;
inline constexpr CommandId ReReceive = 32962;
inline constexpr CommandId Copy = 256;
inline constexpr CommandId CopyWithFine = 185;
inline constexpr CommandId Share = 221;
inline constexpr CommandId RiderDispatch = 32881;
inline constexpr CommandId History = 32880;
inline constexpr CommandId RiderCharge = 32885;
inline constexpr CommandId CallCopy = 32965;
inline constexpr CommandId EditInfo = 32882;
inline constexpr CommandId RiderStopDay = 224;
inline constexpr CommandId RiderStopCustomer = 827;
inline constexpr CommandId Dial = 169;
/// The main menu's two dial items, each naming whom it dials, whatever column the menu was opened on.
inline constexpr CommandId DialCustomer = 32976;
inline constexpr CommandId DialRider = 32977;
inline constexpr CommandId SendSms = 167;
inline constexpr CommandId VoiceMessage = 160;
inline constexpr CommandId CustomerSms = 32955;
inline constexpr CommandId RiderSms = 32956;

} // namespace OrderMenu

/// The cancel submenu of the order menus: the nine reasons, a typed one, and the two of another company.
inline const QString kCancelSubmenu = "취소 상태...(U)";
std::vector<MenuItem> CancelMenuItems();
/// The state commands and quick actions that every order menu offers, in their order; the two dial items carry the
/// commands that the screen dials with.
std::vector<MenuItem> OrderStateMenuItems(CommandId dialCustomer, CommandId dialRider);

/// Trims the state commands to the order: the started order that its call group locks keeps only 대기, relabelled by
/// `lockedLabel` (a "%d" text: the screens word it apart) with the minutes, and loses the cancel submenu; otherwise
/// the cancel submenu is hidden when the company hides it, and holds only the company's reasons.
void TrimStateCommands(Menu& menu, const CObjOrder& order, const QDateTime& now, const char* lockedLabel);

/// The column of the row that was right-clicked, where it chooses the menu.
enum class OrderMenuColumn { Other, Share, Rider, Contact };

/// The row menu for the order, trimmed to it: the started order that its call group locks keeps only 대기 (relabelled
/// with the minutes) and what follows the state commands; the cancel reasons are the company's; 기사충전 only for a
/// rider's order at a top company heading its in-group, with the right; 기사문자 only once the order is under way;
/// 강제 배차 only with the right.
Menu OrderRowMenuFor(const CObjOrder& order, OrderMenuColumn column, const QDateTime& now);

/// Gives `target` the handlers and enable rules of the menu's commands, on the order that `current` names (the
/// one remembered when the menu opened; null for none). Commands of windows that other screens own get no handler,
/// and so show disabled.
void AddOrderCommands(CommandTarget& target, std::function<OrderPtr()> current, OrderStateCommands& commands,
                      OrderRowActions& actions, std::function<MessageTarget()> messageTarget);
