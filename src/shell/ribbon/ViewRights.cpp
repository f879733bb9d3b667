#include "shell/ribbon/ViewRights.h"

#include "core/CompanySettings.h"
#include "core/SignedInUser.h"
#include "shell/CommandIds.h"

namespace {

struct ViewRule
{
    int viewId;
    CommandId command;
    bool (*allows)(const SignedInUser&, const CompanySettings&);
};

bool Always(const SignedInUser&, const CompanySettings&)
{
    return true;
}

// One line a screen: its command, and who may bring it up.
constexpr ViewRule kViewRules[] = {
    {ViewId::Home, FrameCommand::HomePage, Always},
    {ViewId::RiderNoticeBoard, ViewId::RiderNoticeBoard, Always},
    {ViewId::HomeMenu2, ViewId::HomeMenu2, Always},
    {ViewId::HomeMenu3, ViewId::HomeMenu3, Always},
    {ViewId::Board, FrameCommand::OrderBoard, Always},
    {ViewId::Staff, FrameCommand::Staff,
     [](const SignedInUser& user, const CompanySettings&) { return user.IsCompanyAdmin(); }},
    {ViewId::Riders, FrameCommand::Riders,
     [](const SignedInUser& user, const CompanySettings& company) {
         return user.MayManageRiders() && company.RiderScope() > 0;
     }},
    {ViewId::RiderSettlement, FrameCommand::RiderSettlement,
     [](const SignedInUser& user, const CompanySettings& company) {
         return user.MayViewRiderSettlement() && company.RiderScope() > 0;
     }},
    {ViewId::Customers, FrameCommand::Customers,
     [](const SignedInUser& user, const CompanySettings&) { return user.MayManageCustomers(); }},
    {ViewId::Company, FrameCommand::CompanyManagement,
     [](const SignedInUser& user, const CompanySettings&) { return user.IsCompanyAdmin(); }},
    {ViewId::CompanySettlement, FrameCommand::CompanySettlement,
     [](const SignedInUser& user, const CompanySettings&) { return user.MayViewCompanySettlement(); }},
    {ViewId::CentreSettlement, FrameCommand::CentreSettlement,
     [](const SignedInUser& user, const CompanySettings&) { return HasCentreSettlement(user); }},
    {ViewId::SharedSettlement, FrameCommand::SharedSettlement,
     [](const SignedInUser& user, const CompanySettings& company) {
         return user.MayViewSharedSettlement() && company.HasSharedSettlement();
     }},
    {ViewId::SmsReport, FrameCommand::SmsResults,
     [](const SignedInUser& user, const CompanySettings&) { return user.MaySendSms(); }},
    // No command of its own: the notice screen is open to everyone.
    {ViewId::Notices, 0, Always},
    {ViewId::TerminalNotices, FrameCommand::TerminalNotices,
     [](const SignedInUser& user, const CompanySettings&) { return user.CallBranchId() == 0; }},
    {ViewId::Coin, FrameCommand::Deposits,
     [](const SignedInUser& user, const CompanySettings& company) {
         return company.RiderMoneyMode() > 1 && user.MayManageRiders();
     }},
    {ViewId::Insurance, 0, Always},
};

const ViewRule* RuleOf(int viewId)
{
    const auto found = std::ranges::find(kViewRules, viewId, &ViewRule::viewId);
    return found == std::end(kViewRules) ? nullptr : &*found;
}

} // namespace

bool MayShowView(int viewId, const SignedInUser& user, const CompanySettings& company)
{
    const ViewRule* rule = RuleOf(viewId);
    return rule && rule->allows(user, company);
}

const std::vector<ScreenCommand>& ScreenCommands()
{
    static const std::vector<ScreenCommand> commands = [] {
        std::vector<ScreenCommand> all;
        for (const ViewRule& rule : kViewRules) {
            const bool webPage = rule.viewId == ViewId::RiderNoticeBoard || rule.viewId == ViewId::HomeMenu2 ||
                                 rule.viewId == ViewId::HomeMenu3;
            if (rule.command != 0 && !webPage)
                all.push_back({rule.command, rule.viewId});
        }
        return all;
    }();
    return commands;
}

bool HasCentreSettlement(const SignedInUser& user)
{
    return user.IsCompanyAdmin() && (user.m_nCompanyID == 1 || user.m_nCompanyID == 25);
}
