#include "shell/ribbon/ViewRights.h"

#include "core/CompanySettings.h"
#include "core/SignedInUser.h"
#include "shell/ribbon/MainCommands.h"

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
    {ViewId::Home, FrameCommand::ShowHome, Always},
    {ViewId::RiderBoardPage, ViewId::RiderBoardPage, Always},
    {ViewId::ShuttlePage, ViewId::ShuttlePage, Always},
    {ViewId::FareTablePage, ViewId::FareTablePage, Always},
    {ViewId::Board, FrameCommand::ShowBoard, Always},
    {ViewId::Staff, FrameCommand::ShowStaff,
     [](const SignedInUser& user, const CompanySettings&) { return user.IsCompanyAdmin(); }},
    {ViewId::Riders, FrameCommand::ShowRiders,
     [](const SignedInUser& user, const CompanySettings& company) {
         return user.MayManageRiders() && company.RiderScope() > 0;
     }},
    {ViewId::RiderSettlement, FrameCommand::ShowRiderSettlement,
     [](const SignedInUser& user, const CompanySettings& company) {
         return user.MayViewRiderSettlement() && company.RiderScope() > 0;
     }},
    {ViewId::Customers, FrameCommand::ShowCustomers,
     [](const SignedInUser& user, const CompanySettings&) { return user.MayManageCustomers(); }},
    {ViewId::Companies, FrameCommand::ShowCompanies,
     [](const SignedInUser& user, const CompanySettings&) { return user.IsCompanyAdmin(); }},
    {ViewId::CompanySettlement, FrameCommand::ShowCompanySettlement,
     [](const SignedInUser& user, const CompanySettings&) { return user.MayViewCompanySettlement(); }},
    {ViewId::CentreSettlement, FrameCommand::ShowCentreSettlement,
     [](const SignedInUser& user, const CompanySettings&) { return HasCentreSettlement(user); }},
    {ViewId::Statistics, FrameCommand::ShowSharedSettlement,
     [](const SignedInUser& user, const CompanySettings& company) {
         return user.MayViewSharedSettlement() && company.HasSharedSettlement();
     }},
    {ViewId::Sms, FrameCommand::ShowSmsResults,
     [](const SignedInUser& user, const CompanySettings&) { return user.MaySendSms(); }},
    // No command of its own: the notice screen is open to everyone.
    {ViewId::Notices, 0, Always},
    {ViewId::NoticeForm, FrameCommand::ShowPdaNotices,
     [](const SignedInUser& user, const CompanySettings&) { return user.CallBranchId() == 0; }},
    {ViewId::Coins, FrameCommand::ShowCoins,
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

CommandId ViewCommandOf(int viewId)
{
    const ViewRule* rule = RuleOf(viewId);
    return rule ? rule->command : 0;
}

bool HasCentreSettlement(const SignedInUser& user)
{
    return user.IsCompanyAdmin() && (user.m_nCompanyID == 1 || user.m_nCompanyID == 25);
}
