#pragma once

#include "shell/CommandIds.h"

#include <functional>
#include <optional>

class CMainFrame;
class View;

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

/// Makes the screen of a slot. A screen that the program has is one line of `ViewFactories`.
using ViewFactory = std::function<View*(CMainFrame&)>;
