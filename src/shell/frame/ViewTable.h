#pragma once

#include <functional>
#include <map>
#include <optional>

class CMainFrame;
class View;

/// The main screens. A view id names one, and its ribbon tab carries the same id.
namespace ViewId {

inline constexpr int Home = 157;
inline constexpr int RiderNoticeBoard = 32959; ///< these three show the home page afresh each time
inline constexpr int HomeMenu2 = 32960;
inline constexpr int HomeMenu3 = 32961;
inline constexpr int Board = 156;
inline constexpr int Customers = 835;
inline constexpr int Riders = 158;
inline constexpr int Staff = 160;
inline constexpr int Notices = 185;
inline constexpr int TerminalNotices = 222;
inline constexpr int CompanySettlement = 219;
inline constexpr int SmsReport = 155;
inline constexpr int Coin = 280;
inline constexpr int Insurance = 701;
inline constexpr int CentreSettlement = 196;
inline constexpr int Company = 836;
inline constexpr int SharedSettlement = 203;
inline constexpr int RiderSettlement = 206;

} // namespace ViewId

/// Where the frame keeps a screen: one instance each, made on first use. Two ids can share a slot.
enum class ViewSlot {
    Home,
    Board,
    Customers,
    Riders,
    Staff,
    Notices,
    CompanySettlement,
    SmsReport,
    Coin,
    Insurance,
    CentreSettlement,
    Company,
    SharedSettlement,
    RiderSettlement,
};

/// Nothing for an id outside the table.
std::optional<ViewSlot> SlotOf(int viewId);
/// The ids that show the home page afresh each time, even when it is on display.
bool RefreshesHomePage(int viewId);
bool IsHomePage(int viewId);

/// Whether the signed-in user may bring up that screen: the rule of the command that opens it, so that a ribbon tab
/// and the first view after start-up ask the same as the menu does.
bool MayOpenView(int viewId);

/// Makes the screen of a slot. A screen that the program has is one line of `ViewFactories`.
using ViewFactory = std::function<View*(CMainFrame&)>;
const std::map<ViewSlot, ViewFactory>& ViewFactories();
