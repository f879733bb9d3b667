#include "shell/ribbon/MainRibbon.h"

#include "core/App.h"
#include "shell/ribbon/AppMenu.h"
#include "shell/ribbon/CommandIcons.h"
#include "shell/ribbon/DlgCustomize.h"
#include "shell/ribbon/MainCommands.h"
#include "shell/ribbon/MainTabs.h"
#include "shell/ribbon/QuickBar.h"
#include "shell/ribbon/ViewRights.h"

namespace {

/// The screens whose commands bring them up, for the rules those commands share with the tabs.
constexpr int kScreens[] = {ViewId::Home,
                            ViewId::Board,
                            ViewId::Staff,
                            ViewId::Riders,
                            ViewId::RiderSettlement,
                            ViewId::Customers,
                            ViewId::Companies,
                            ViewId::CompanySettlement,
                            ViewId::CentreSettlement,
                            ViewId::Statistics,
                            ViewId::Sms,
                            ViewId::NoticeForm,
                            ViewId::Coins};

} // namespace

MainRibbon::MainRibbon(Ribbon& ribbon, CommandRouter& router, std::function<void(int viewId)> switchView,
                       std::function<bool(int viewId)> viewExists)
    : m_ribbon(ribbon), m_router(router), m_switchView(std::move(switchView)), m_viewExists(std::move(viewExists))
{
    m_ribbon.setAccessibleName("리본 메뉴");
    m_ribbon.SetApplicationMenu("파일(&F)", ApplicationMenu());
    for (const MainTab& tab : MainTabs(theApp, theApp)) {
        m_ribbon.AddTab(tab.id, tab.caption, tab.colour, tab.groups);
        m_tabIds.push_back(tab.id);
    }
    m_ribbon.AddCornerButton(RibbonControl::Small(FrameCommand::About, "정보", CommandIcon(FrameCommand::About))
                                 .Described("프로그램 정보, 버전 번호, 저작권을 표시합니다."));
    m_quickBar = new QuickBar(router, CustomisableCommands(theApp));
    m_ribbon.SetQuickAccess(m_quickBar);
    m_ribbon.SetContextMenu(Menu{{FrameCommand::Customise, "사용자 정의...", "configure-toolbars"}});

    for (const int viewId : kScreens) {
        m_commands.Rules(ViewCommandOf(viewId)).EnabledWhen([this, viewId] { return MayOpen(viewId); });
    }
    m_commands.Rules(FrameCommand::StaffUsers).EnabledWhen([] { return theApp.IsCompanyAdmin(); });
    for (const int page : {ViewId::RiderBoardPage, ViewId::ShuttlePage, ViewId::FareTablePage}) {
        m_commands.On(page, [this, page] { m_switchView(page); }).EnabledWhen([this, page] { return MayOpen(page); });
    }
    m_commands.On(FrameCommand::Customise, [this] { OnCustomize(); });

    connect(&m_ribbon, &Ribbon::TabChosen, this, [this](int id) { m_switchView(id); });
    connect(&m_router, &CommandRouter::RefreshDue, this, &MainRibbon::FollowRights);
    FollowRights();
}

MainRibbon::~MainRibbon() = default;

void MainRibbon::OnCustomize()
{
    CDlgCustomize sheet(m_quickBar->Offered(), m_quickBar->Commands());
    if (sheet.Run())
        m_quickBar->SetCommands(sheet.Chosen());
}

void MainRibbon::FollowRights()
{
    for (const int id : m_tabIds)
        m_ribbon.SetTabEnabled(id, MayOpen(id));
}

bool MainRibbon::MayOpen(int viewId) const
{
    return m_viewExists(viewId) && MayShowView(viewId, theApp, theApp);
}
