#include "shell/frame/ViewTable.h"

#include "core/App.h"

std::optional<ViewSlot> SlotOf(int viewId)
{
    switch (viewId) {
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
    return viewId == ViewId::RiderNoticeBoard || viewId == ViewId::HomeMenu2 || viewId == ViewId::HomeMenu3;
}

bool IsHomePage(int viewId)
{
    return SlotOf(viewId) == ViewSlot::Home;
}

bool MayOpenView(int viewId)
{
    const auto slot = SlotOf(viewId);
    if (!slot)
        return false;
    switch (*slot) {
    case ViewSlot::Home:
    case ViewSlot::Board:
    case ViewSlot::Insurance: // its own password stands before it
        return true;
    case ViewSlot::Riders: return theApp.MayManageRiders() && theApp.RiderScope() > 0;
    case ViewSlot::Customers: return theApp.MayManageCustomers();
    case ViewSlot::Staff:
    case ViewSlot::Company: return theApp.IsCompanyAdmin();
    case ViewSlot::Notices: return viewId != ViewId::TerminalNotices || theApp.CallBranchId() == 0;
    case ViewSlot::CompanySettlement: return theApp.MayViewCompanySettlement();
    case ViewSlot::SmsReport: return theApp.MaySendSms();
    case ViewSlot::Coin: return theApp.RiderMoneyMode() > 1 && theApp.MayManageRiders();
    case ViewSlot::CentreSettlement:
        return theApp.IsCompanyAdmin() && (theApp.m_nCompanyID == 1 || theApp.m_nCompanyID == 25);
    case ViewSlot::SharedSettlement: return theApp.MayViewSharedSettlement() && theApp.HasSharedSettlement();
    case ViewSlot::RiderSettlement: return theApp.MayViewRiderSettlement() && theApp.RiderScope() > 0;
    }
    return false;
}

const std::map<ViewSlot, ViewFactory>& ViewFactories()
{
    // One line for each screen that the program has: {ViewSlot::Staff, [](CMainFrame& frame) { return new …; }}.
    static const std::map<ViewSlot, ViewFactory> factories;
    return factories;
}
