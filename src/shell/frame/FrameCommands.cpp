// The main window's commands: the main screens, the panes and the tools. A command whose screen the program does not
// have yet keeps its enable rule and no handler, and so shows disabled.
#include "controls/workspace/View.h"
#include "core/App.h"
#include "kit/frame/StatusBar.h"
#include "platform/Desktop.h"
#include "shell/CommandIds.h"
#include "shell/MainFrm.h"
#include "shell/logs/DlgLogExcell.h"
#include "shell/startup/WebAddresses.h"

namespace {

const Setting<QString> kCalculator{"Tools", "Calculator", "gnome-calculator"};

struct ViewCommandSpec
{
    CommandId command;
    int viewId;
};

// The commands that bring up a main screen, and the rule of each is that of `MayOpenView`.
const ViewCommandSpec kViewCommands[] = {
    {FrameCommand::HomePage, ViewId::Home},
    {FrameCommand::OrderBoard, ViewId::Board},
    {FrameCommand::Riders, ViewId::Riders},
    {FrameCommand::Customers, ViewId::Customers},
    {FrameCommand::Staff, ViewId::Staff},
    {FrameCommand::CentreSettlement, ViewId::CentreSettlement},
    {FrameCommand::CompanySettlement, ViewId::CompanySettlement},
    {FrameCommand::RiderSettlement, ViewId::RiderSettlement},
    {FrameCommand::SharedSettlement, ViewId::SharedSettlement},
    {FrameCommand::SmsResults, ViewId::SmsReport},
    {FrameCommand::TerminalNotices, ViewId::TerminalNotices},
    {FrameCommand::Deposits, ViewId::Coin},
};

bool IsAdminOrDeputy()
{
    return theApp.IsAdminOrDeputy();
}

} // namespace

void CMainFrame::DeclareCommands()
{
    namespace C = FrameCommand;
    const auto shows = [this](int viewId) {
        return [this, viewId] { return SlotOf(viewId) && FindView(viewId) && FindView(viewId) == m_pActiveView; };
    };
    for (const auto& [command, viewId] : kViewCommands) {
        const bool hasScreen = m_screens.contains(*SlotOf(viewId));
        Command& rules = hasScreen
                             ? m_commands.On(command,
                                             [this, command, viewId] {
                                                 if (command == C::SmsResults && FindView(viewId) != m_pActiveView)
                                                     theApp.SaveSearchLog("SMS 검색");
                                                 ShowView(viewId);
                                             })
                             : m_commands.Rules(command);
        rules.EnabledWhen([viewId] { return MayOpenView(viewId); }).CheckedWhen(shows(viewId));
    }
    // The insurance screen (32849) opens only behind its own password window, which comes with it.
    m_commands.Rules(C::StaffMenu)
        .EnabledWhen([] { return theApp.IsCompanyAdmin(); })
        .CheckedWhen(shows(ViewId::Staff));
    m_commands.Rules(C::CompanyManagement).EnabledWhen([] { return theApp.IsCompanyAdmin(); });

    // Panes. Only a pane with a window has a toggle.
    const auto toggle = [this](CommandId command, int pane, std::function<bool()> enabled = {}) {
        Command& rules = m_paneManager.HasContent(pane)
                             ? m_commands.On(command, [this, pane] { m_paneManager.Toggle(pane); })
                             : m_commands.Rules(command);
        rules.CheckedWhen([this, pane] { return m_paneManager.IsOpen(pane); });
        if (enabled)
            rules.EnabledWhen(std::move(enabled));
    };
    toggle(C::DetailsPane, Pane::Details);
    toggle(C::RidersPane, Pane::Riders, [] { return theApp.MayOpenRidersPane(); });
    toggle(C::AllRiders, Pane::Riders);
    toggle(C::PhoneBookPane, Pane::PhoneBook);
    toggle(C::PhoneBookRibbon, Pane::PhoneBook);
    toggle(C::NoticesPane, Pane::Notices);
    toggle(C::NoticesRibbon, Pane::Notices);
    toggle(C::OrganisationPane, Pane::Organisation,
           [] { return IsAdminOrDeputy() && (theApp.IsCentre() || theApp.HeadsInGroup()); });
    toggle(C::OrganisationHidden, Pane::Organisation);
    toggle(C::AllCallsPane, Pane::AllCalls);
    m_commands.Rules(C::CallList).EnabledWhen([] { return theApp.MayViewCallList(); }).CheckedWhen([this] {
        return m_paneManager.IsOpen(Pane::CallList);
    });
    m_commands
        .On(C::StatusBar,
            [this] {
                if (m_wndStatusBar)
                    m_wndStatusBar->setVisible(!m_wndStatusBar->isVisible());
            })
        .EnabledWhen([this] { return m_wndStatusBar && theApp.MayShowStatusBar(); })
        .CheckedWhen([this] { return m_wndStatusBar && m_wndStatusBar->isVisible(); });
    m_commands.On(C::ResetLayout, [this] { OnResetLayout(); });

    // Dialogs
    for (const CommandId command : {C::CompanyInfo, C::FareSettings, C::CancelReasons, C::StateColours, C::CallBranches,
                                    C::RiderLog, C::SignInLog})
        m_commands.Rules(command).EnabledWhen(IsAdminOrDeputy);
    m_commands.On(C::ExcelLog, [this] { CDlgLogExcell(this).Run(); }).EnabledWhen(IsAdminOrDeputy);
    m_commands.Rules(C::SendSms).EnabledWhen([] { return theApp.MaySendSms(); });
    m_commands.Rules(C::NewOrder).EnabledWhen([this] { return m_bNewOrderRight && theApp.MayTakeCalls(); });
    m_commands.Rules(C::PcAuthorisation).EnabledWhen([] {
        return (theApp.HeadsInGroup() || theApp.m_nCompanyID == theApp.SituationRoomId()) && theApp.IsCompanyAdmin();
    });
    m_commands.Rules(C::CentreCompanySettings).EnabledWhen([] { return theApp.IsCentre(); });
    m_commands.Rules(C::InGroupWithdrawal).EnabledWhen([] { return theApp.IsCompanyAdmin() && theApp.HeadsInGroup(); });
    for (const CommandId command : {C::CallMoneyTransfer, C::BulkSms, C::RestrictRider})
        m_commands.Rules(command).EnabledWhen([] { return theApp.IsCompanyAdmin(); });

    // Tools
    m_commands.On(C::Calculator, [] { Desktop::Start(kCalculator.Get()); });
    const auto page = [this](CommandId command, const Setting<QString>& base, const QString& path = {}) {
        m_commands.On(command, [&base, path] { OpenPage(AddressOn(base, path)); }).EnabledWhen([&base] {
            return AddressOn(base).isValid();
        });
    };
    page(C::RemoteControl, kRemoteSupportPage);
    page(C::MakerHomePage, kMakerHomePage);
    page(C::PhoneModels, kMakerWebHost, "/2005/phone.htm");
}
