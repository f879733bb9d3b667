#include "board/ViewMain.h"
#include "controls/grid/PanePropertyGrid.h"
#include "kit/BrowserView.h"
#include "kit/commands/Ribbon.h"
#include "kit/frame/StatusBar.h"
#include "messaging/notices/FormGongji.h"
#include "messaging/notices/ViewGongji.h"
#include "shell/CommandIds.h"
#include "shell/Driver.h"
#include "shell/MainFrm.h"
#include "shell/auth/DlgAuth.h"
#include "shell/auth/DlgUserAuthRequest.h"
#include "shell/home/FormHome.h"
#include "shell/ribbon/MainTabs.h"
#include "shell/signin/DlgLogIn.h"
#include "shell/staff/StaffUserForm.h"
#include "shell/staff/ViewUser.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QPushButton>

namespace I = StaffItem;

namespace {

const QString kNewUser = "nightdesk";
const QString kUnknownUser = "사용자 정보를 찾을 수 없습니다. 아이디 및 비밀번호를 다시 확인하십시오.";
const QString kUnauthorisedPc = "인증되지 않은 사용자입니다. 먼저 인증 요청을 하십시오.";

/// The push button, where a radio button of the same caption stands beside it.
QPushButton& PushButton(QWidget& window, const QString& caption)
{
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text().remove('&') == caption && button->isVisible())
            return *button;
    }
    throw std::runtime_error("No button " + caption.toStdString());
}

/// The whole program, from its sign-in window to its closed main window.
class Desk : public DatabaseTest
{
protected:
    /// Signs in through the window; the main window is up with its first screen once this returns.
    CMainFrame& Start(const QString& userId)
    {
        m_app.emplace();
        OnNextDialog<CDlgLogIn>([userId](CDlgLogIn& dialog) {
            Type(Child<TextField>(dialog, 0), userId);
            Type(Child<TextField>(dialog, 1), Sample::Password());
            Click(dialog, "로그인");
        });
        if (!m_app->InitInstance())
            throw std::runtime_error("No main window for " + userId.toStdString());
        CMainFrame& frame = *m_app->MainFrame();
        EXPECT_TRUE(WaitUntil([&] { return frame.ActiveView() != nullptr && frame.Poller() != nullptr; }));
        frame.Router().Refresh();
        return frame;
    }

    /// Closes the main window as the operator does, by its close box or by 끝내기, and ends the program.
    void Close(bool byMenu = false)
    {
        CMainFrame& frame = *m_app->MainFrame();
        const int session = static_cast<int>(theApp.m_nSessionNo);
        if (byMenu)
            EXPECT_TRUE(frame.Router().Run(FrameCommand::Exit));
        else
            frame.close();
        ASSERT_TRUE(WaitUntil([&] { return frame.isHidden(); }));
        EXPECT_EQ(frame.Poller(), nullptr) << "the poller has ended";
        EXPECT_EQ(Number("SELECT count(*) FROM tbLogin WHERE LoginNo = ? AND LogoutTime IS NOT NULL", session), 1);
        m_app->ExitInstance();
        m_app.reset();
    }

    static Ribbon& RibbonOf(CMainFrame& frame) { return dynamic_cast<Ribbon&>(*frame.menuWidget()); }

    /// The tabs that this user gets, in the order they stand.
    static std::vector<int> Tabs()
    {
        std::vector<int> ids;
        for (const MainTab& tab : MainTabs(theApp, theApp))
            ids.push_back(tab.id);
        return ids;
    }

    static std::vector<int> OpenTabs(CMainFrame& frame)
    {
        std::vector<int> open;
        for (const int id : Tabs()) {
            if (RibbonOf(frame).IsTabEnabled(id))
                open.push_back(id);
        }
        return open;
    }

    static std::vector<CommandId> EnabledOf(CMainFrame& frame, const std::vector<CommandId>& commands)
    {
        std::vector<CommandId> enabled;
        for (const CommandId id : commands) {
            if (frame.Router().IsEnabled(id))
                enabled.push_back(id);
        }
        return enabled;
    }

    std::optional<CDriverApp> m_app;
};

using DeskScreens = Desk;

} // namespace

TEST_F(DeskScreens, AdministratorMakesAStaffUserWhoseAuthorisedPcGivesHimExactlyHisRights)
{
    Sql("DELETE FROM tbAuthNew WHERE UserID <> 'admin'");
    namespace C = FrameCommand;
    const std::vector<CommandId> watched = {
        C::HomePage,           C::OrderBoard,     C::Staff,           C::StaffMenu, C::Riders,
        C::Customers,          C::SignInLog,      C::PcAuthorisation, C::ExcelLog,  C::SmsResults,
        C::ReceptionistReport, C::TerminalNotices};

    // The administrator's desk: every tab, the home page first, the counts below.
    {
        CMainFrame& frame = Start(Sample::kAdmin);
        // His tabs and commands, which a refresh must bring back once every tab has been opened for a look.
        const auto expectHisTabsAndCommands = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(OpenTabs(frame), (std::vector<int>{ViewId::Home, ViewId::Board, ViewId::Staff, ViewId::Riders,
                                                         ViewId::RiderSettlement, ViewId::Customers, ViewId::Company,
                                                         ViewId::CompanySettlement, ViewId::CentreSettlement,
                                                         ViewId::SharedSettlement, ViewId::SmsReport, ViewId::Notices}))
                << "the screens of later work stay shut";
            EXPECT_EQ(EnabledOf(frame, watched),
                      (std::vector<CommandId>{C::HomePage, C::OrderBoard, C::Staff, C::Riders, C::Customers,
                                              C::SignInLog, C::PcAuthorisation, C::ExcelLog, C::SmsResults,
                                              C::ReceptionistReport, C::TerminalNotices}));
        };
        ASSERT_NE(dynamic_cast<CFormHome*>(frame.ActiveView()), nullptr);
        Ribbon& ribbon = RibbonOf(frame);
        ASSERT_EQ(Tabs().size(), 12u);
        for (const int id : Tabs())
            EXPECT_NE(ribbon.FindTab(id), nullptr) << id;
        expectHisTabsAndCommands("on opening");
        ASSERT_NE(frame.StatusBarOrNull(), nullptr);
        EXPECT_THAT(frame.StatusBarOrNull()->PaneText(0), HasText("한빛"));
        EXPECT_THAT(frame.StatusBarOrNull()->PaneText(14), HasText("합계: "));

        // Each tab as the operator sees it on a small screen; a shut one is opened for the look of its controls.
        frame.resize(1366, 768);
        // The page shipped with the program, not an empty browser, stands behind the home tab.
        const auto* home = dynamic_cast<CFormHome*>(frame.ActiveView())->findChild<BrowserView*>();
        ASSERT_TRUE(WaitUntil([&] { return home->IsLoaded(); }));
        for (const int id : Tabs()) {
            ribbon.SetTabEnabled(id, true);
            ribbon.ChooseTab(id);
            Inspect(frame, QString("main-window-%1").arg(id));
            // Its groups shrink to fit: no command waits behind the scroll arrows.
            const auto arrows = ribbon.FindTab(id)->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
            EXPECT_TRUE(std::ranges::none_of(arrows, [](const QAbstractButton* arrow) { return arrow->isVisible(); }))
                << "tab " << id;
        }
        frame.Router().Refresh();
        expectHisTabsAndCommands("after a refresh");

        ribbon.ChooseTab(ViewId::Board);
        ASSERT_NE(dynamic_cast<CViewMain*>(frame.ActiveView()), nullptr);
        EXPECT_GT(dynamic_cast<CViewMain*>(frame.ActiveView())->List().RowCount(), 0);

        ribbon.ChooseTab(ViewId::Staff);
        ASSERT_NE(dynamic_cast<CViewUser*>(frame.ActiveView()), nullptr);
        frame.Panes().Open(Pane::Details);
        CPanePropertyGrid& pane = frame.PropertyGridPane();
        PropertyGrid& grid = pane.m_wndGrid;
        Click(pane, "신규");
        grid.SetText(I::Name, "한야간");
        grid.SetText(I::LoginId, kNewUser);
        grid.SetText(I::Password, Sample::Password());
        grid.SetText(I::AppPassword, "night-app");
        grid.SetText(I::Birthday, "1980-02-03");
        grid.SetText(I::Kind, "직원");
        for (const int right : {I::Reception, I::CallTake, I::Sms})
            grid.SetText(right, "예");
        ASSERT_TRUE(WaitUntil([&] { return ButtonIn(pane, "저장").isEnabled(); }));
        Click(pane, "저장");
        EXPECT_THAT(TakeBoxes(), ElementsAre("저장 되었습니다."));
        EXPECT_EQ(Number("SELECT count(*) FROM tbUser WHERE UserID = ?", kNewUser), 1);
        Close();
    }

    // His first try: a wrong password, then this PC, which no one has authorised for him; he asks for it.
    m_app.emplace();
    OnNextDialog<CDlgLogIn>([](CDlgLogIn& dialog) {
        Type(Child<TextField>(dialog, 0), kNewUser);
        Type(Child<TextField>(dialog, 1), "wrong-password");
        Click(dialog, "로그인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(kUnknownUser));
        Retype(Child<TextField>(dialog, 1), Sample::Password());
        Click(dialog, "로그인");
        EXPECT_THAT(TakeBoxes(), ElementsAre(kUnauthorisedPc));
        OnNextDialog<CDlgUserAuthRequest>([](CDlgUserAuthRequest& request) {
            Type(Child<TextField>(request, 2), "01055500077");
            Click(request, "인증번호 요청");
            EXPECT_EQ(TakeBoxes().size(), 1u);
        });
        Click(dialog, "휴대폰인증");
        Click(dialog, "종료");
    });
    EXPECT_FALSE(m_app->InitInstance());
    m_app.reset();
    EXPECT_EQ(Number("SELECT State FROM tbAuthNew WHERE UserID = ?", kNewUser), 0);

    // The administrator authorises it.
    {
        CMainFrame& frame = Start(Sample::kAdmin);
        OnNextDialog<CDlgAuth>([](CDlgAuth& dialog) {
            auto& list = Child<ReportList>(dialog);
            ClickRow(list, RowOf(list, 2, kNewUser));
            PushButton(dialog, "인증").click();
        });
        ASSERT_TRUE(frame.Router().Run(C::PcAuthorisation));
        EXPECT_EQ(Number("SELECT State FROM tbAuthNew WHERE UserID = ?", kNewUser), 1);
        Close();
    }

    // His desk holds what was granted and nothing more.
    {
        CMainFrame& frame = Start(kNewUser);
        EXPECT_EQ(theApp.m_strUserID, kNewUser);
        EXPECT_EQ(OpenTabs(frame), (std::vector<int>{ViewId::Home, ViewId::Board, ViewId::SmsReport, ViewId::Notices}));
        EXPECT_EQ(EnabledOf(frame, watched), (std::vector<CommandId>{C::HomePage, C::OrderBoard, C::SmsResults,
                                                                     C::ReceptionistReport, C::TerminalNotices}));
        RibbonOf(frame).ChooseTab(ViewId::Staff);
        EXPECT_EQ(dynamic_cast<CViewUser*>(frame.ActiveView()), nullptr) << "a shut tab opens nothing";
        Close(true);
    }
    EXPECT_EQ(Number("SELECT count(*) FROM tbLogin WHERE LogoutTime IS NULL"), 0);
}
