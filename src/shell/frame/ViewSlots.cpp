/*
 * Maps the view ids of commands to the slots in which the frame keeps its screens, and singles out
 * the ids that belong to the home page.
 */
#include "shell/frame/ViewSlots.h"

std::optional<ViewSlot> SlotOf(int viewId)
{
    switch (viewId) {
    // All four ids share the home slot, so they lead to one screen instance.
    case ViewId::Home:
    case ViewId::RiderNoticeBoard:
    case ViewId::HomeMenu2:
    case ViewId::HomeMenu3: return ViewSlot::Home;
    case ViewId::Board: return ViewSlot::Board;
    case ViewId::Customers: return ViewSlot::Customers;
    case ViewId::Riders: return ViewSlot::Riders;
    case ViewId::Staff: return ViewSlot::Staff;
    case ViewId::Notices:
    case ViewId::TerminalNotices: return ViewSlot::Notices;
    case ViewId::CompanySettlement: return ViewSlot::CompanySettlement;
    case ViewId::SmsReport: return ViewSlot::SmsReport;
    case ViewId::Coin: return ViewSlot::Coin;
    case ViewId::Insurance: return ViewSlot::Insurance;
    case ViewId::CentreSettlement: return ViewSlot::CentreSettlement;
    case ViewId::Company: return ViewSlot::Company;
    case ViewId::SharedSettlement: return ViewSlot::SharedSettlement;
    case ViewId::RiderSettlement: return ViewSlot::RiderSettlement;
    default: return std::nullopt;
    }
}

bool RefreshesHomePage(int viewId)
{
    // ViewId::Home is left out on purpose of the rule: it is a home page, but does not force a
    // refresh.
    return viewId == ViewId::RiderNoticeBoard || viewId == ViewId::HomeMenu2 || viewId == ViewId::HomeMenu3;
}

bool IsHomePage(int viewId)
{
    // An id without a slot gives an empty optional, which equals no slot, so the answer is false.
    return SlotOf(viewId) == ViewSlot::Home;
}
