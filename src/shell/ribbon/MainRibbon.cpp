#include "shell/ribbon/MainRibbon.h"

#include "core/App.h"
#include "shell/CommandIds.h"
#include "shell/ribbon/AppMenu.h"
#include "shell/ribbon/CommandIcons.h"
#include "shell/ribbon/DlgCustomize.h"
#include "shell/ribbon/MainTabs.h"
#include "shell/ribbon/QuickBar.h"
#include "shell/ribbon/ViewRights.h"

MainRibbon::MainRibbon(Ribbon& ribbon, CommandRouter& router, std::function<void(int viewId)> switchView,
                       std::function<bool(int viewId)> viewExists)
    : m_ribbon(ribbon), m_router(router), m_switchView(std::move(switchView)), m_viewExists(std::move(viewExists))
{
    m_ribbon.setAccessibleName("리본 메뉴");
    m_ribbon.SetApplicationMenu("파일(&F)", "문서에 관련된 모든 작업을 보려면 여기를 클릭하세요", ApplicationMenu());
    for (const MainTab& tab : MainTabs(theApp, theApp)) {
        m_ribbon.AddTab(tab.id, tab.caption, tab.colour, tab.groups);
        m_tabIds.push_back(tab.id);
    }
    m_ribbon.AddCornerButton(RibbonControl::Small(AppCommand::About, "정보", CommandIcon(AppCommand::About))
                                 .Described("프로그램 정보, 버전 번호, 저작권을 표시합니다."));
    m_quickBar = new QuickBar(router, CustomisableCommands(theApp, theApp));
    m_ribbon.SetQuickAccess(m_quickBar);
    m_ribbon.SetContextMenu(Menu{{FrameCommand::Customise, "사용자 정의...", "configure-toolbars"}});

    // The commands that bring up the other screens are the main window's, under the same rule as the tabs.
    for (const int page : {ViewId::RiderNoticeBoard, ViewId::HomeMenu2, ViewId::HomeMenu3}) {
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
