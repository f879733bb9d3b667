/*
 * Tests the main window's ribbon, its quick command bar, the rules on which user may open which
 * screen, the status bar and the home page. The fixture joins a Ribbon and a MainRibbon through
 * one router, next to a command target whose handlers do nothing. A test signs a user in where the
 * user matters, calls Build for a ribbon that fits, then asks the ribbon, the router or the list
 * of reported screens. Answers to menus and dialogs are queued before the action that opens them.
 * The last three tests use no fixture and call their subjects directly.
 */
#include "shell/ribbon/MainRibbon.h"

#include "board/ViewMain.h"
#include "kit/BrowserView.h"
#include "kit/commands/RibbonKeyTips.h"
#include "platform/Clock.h"
#include "shell/CommandIds.h"
#include "shell/home/FormHome.h"
#include "shell/ribbon/AppMenu.h"
#include "shell/ribbon/DlgCustomize.h"
#include "shell/ribbon/MainTabs.h"
#include "shell/ribbon/QuickBar.h"
#include "shell/ribbon/ViewRights.h"
#include "shell/status/MainStatusBar.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QTest>

namespace {

// OpenTabs walks this array, so its results come out in this order and the expected lists in the
// tests have to be written in the same order.
constexpr int kTabOrder[] = {ViewId::Home,
                             ViewId::Board,
                             ViewId::Staff,
                             ViewId::Riders,
                             ViewId::RiderSettlement,
                             ViewId::Customers,
                             ViewId::Company,
                             ViewId::CompanySettlement,
                             ViewId::CentreSettlement,
                             ViewId::SharedSettlement,
                             ViewId::SmsReport,
                             ViewId::Notices};

/// The main window as far as the ribbon sees it: every screen but the notices exists, and every command has a
/// handler, so that only the rules decide.
class MainRibbonScreens : public OfficeTest
{
protected:
    // Makes a new ribbon for whoever is signed in now. Call it again after each SignIn or change
    // of settings, since a ribbon built earlier was laid out for the earlier user. References
    // taken from the old ribbon are dead afterwards.
    void Build()
    {
        // The old MainRibbon was built on the old Ribbon, so it has to go before the next line
        // destroys that one.
        mainRibbon.reset();
        ribbon = std::make_unique<Ribbon>(router);
        mainRibbon = std::make_unique<MainRibbon>(
            *ribbon, router, [this](int id) { switched.push_back(id); }, [](int id) { return id != ViewId::Notices; });
        // The chain holds the address of the MainRibbon's commands, which is new after each build.
        // Without this call the router would still point at the object destroyed above.
        router.SetChain({&frame, &mainRibbon->Commands()});
        router.Refresh();
    }

    std::vector<int> OpenTabs() const
    {
        std::vector<int> open;
        for (const int id : kTabOrder) {
            if (ribbon->IsTabEnabled(id))
                open.push_back(id);
        }
        return open;
    }

    // ButtonOf throws std::logic_error for a command that the tab does not carry. This turns that
    // into false, so a test can ask about a missing button without ending.
    static bool Has(const RibbonTab& tab, CommandId id)
    {
        try {
            tab.ButtonOf(id);
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    }

    MainRibbonScreens()
    {
        // Empty handlers are enough: the tests look at whether a command is enabled or which
        // screen is reported, not at what the frame would do with it.
        for (const auto& [command, viewId] : ScreenCommands())
            frame.On(command, [] {});
        for (const CommandId id : {123, 132, 32946, 32923, 278, 230})
            frame.On(id, [] {});
    }
    ~MainRibbonScreens() override
    {
        mainRibbon.reset();
        ribbon.reset();
    }

    // The router is given a pointer to this target, so it is declared first and outlives the
    // router. For the same reason the two ribbons stand after the router they refer to.
    CommandTarget frame;
    CommandRouter router;
    std::unique_ptr<Ribbon> ribbon;
    std::unique_ptr<MainRibbon> mainRibbon;
    // The ids that MainRibbon asked to switch to, oldest first. Build does not clear it, so a test
    // that builds twice would see the reports of both ribbons.
    std::vector<int> switched;
};

TEST_F(MainRibbonScreens, EachUserFindsExactlyTheScreensOfHisRightsOpen)
{
    using namespace ViewId;
    // One row for each user with the full list of open tabs, so a tab too many fails as well as
    // one too few. The manager, for example, lacks Staff, Company and CentreSettlement out of the
    // administrator's eleven.
    const struct
    {
        QString user;
        std::vector<int> open;
    } cases[] = {
        {Sample::kAdmin,
         {Home, Board, Staff, Riders, RiderSettlement, Customers, Company, CompanySettlement, CentreSettlement,
          SharedSettlement, SmsReport}},
        {Sample::kManager,
         {Home, Board, Riders, RiderSettlement, Customers, CompanySettlement, SharedSettlement, SmsReport}},
        {Sample::kOperator, {Home, Board, SmsReport}},
        {Sample::kTrainee, {Home, Board}},
    };
    for (const auto& [user, open] : cases) {
        SignIn(user);
        Build();
        EXPECT_EQ(OpenTabs(), open) << user.toStdString();
        EXPECT_TRUE(router.IsEnabled(RiderNoticeBoard)) << user.toStdString();
    }

    // The setting changes before SignIn and Build so that both work from the new value. The
    // manager's eight tabs shrink to six: Riders and RiderSettlement go, although his own rights
    // are the same as in the loop above.
    Sql("UPDATE tbCompany SET RiderScope = 0 WHERE CoID = 1");
    SignIn(Sample::kManager);
    Build();
    EXPECT_THAT(OpenTabs(), ElementsAre(Home, Board, Customers, CompanySettlement, SharedSettlement, SmsReport))
        << "the rider screens need the company's rider scope as well";
}

TEST_F(MainRibbonScreens, ChoosingATabSwitchesToItsScreenOnlyWhenItIsOpen)
{
    SignIn(Sample::kOperator);
    Build();
    ShowActive(*ribbon);

    Click(*ribbon, "접수 화면");
    EXPECT_FALSE(ButtonIn(*ribbon, "기사 관리").isEnabled());
    // Riders is shut for the operator, so asking for it from code must report nothing either. That
    // leaves three entries in the list: Board from the first click, Board from the second, and the
    // menu command.
    ribbon->ChooseTab(ViewId::Riders);
    Click(*ribbon, "접수 화면");
    ASSERT_TRUE(router.Run(ViewId::HomeMenu2));
    EXPECT_THAT(switched, ElementsAre(ViewId::Board, ViewId::Board, ViewId::HomeMenu2))
        << "the chosen tab is reported again, for the screen that a menu command may have put in its place";
    EXPECT_EQ(ribbon->CurrentTab(), ViewId::Board) << "a menu command leaves the tab alone";
}

TEST_F(MainRibbonScreens, TabsFitTheUserAndTheCompany)
{
    // The third user differs from the manager in both directions: he gets the dead number buttons
    // but not the company register, so neither can be derived from the other.
    const struct
    {
        QString user;
        bool centreTab, deadNumbers, companyRegister;
    } cases[] = {
        {Sample::kAdmin, true, true, true},
        {Sample::kManager, false, false, true},
        {"admin6", false, true, false},
    };
    for (const auto& [user, centreTab, deadNumbers, companyRegister] : cases) {
        SignIn(user);
        Build();
        // A missing tab and a shut one are different things. FindTab gives null for a tab that was
        // not built, while the manager's Company tab is shut and can still be dereferenced below
        // to look for its buttons.
        EXPECT_EQ(ribbon->FindTab(ViewId::CentreSettlement) != nullptr, centreTab) << user.toStdString();
        const RibbonTab& sms = *ribbon->FindTab(ViewId::SmsReport);
        EXPECT_EQ(Has(sms, SmsTab::DeadNumbers), deadNumbers) << user.toStdString();
        EXPECT_EQ(Has(sms, SmsTab::CancelReserved), deadNumbers) << user.toStdString();
        EXPECT_TRUE(Has(sms, SmsTab::ChangeGroup)) << user.toStdString();
        EXPECT_EQ(Has(*ribbon->FindTab(ViewId::Company), CompanyTab::Register), companyRegister) << user.toStdString();
    }

    // The ribbon is still the one built for the last user of the loop. These checks are about the
    // values that the fields start with.
    const RibbonTab& board = *ribbon->FindTab(ViewId::Board);
    EXPECT_EQ(board.Combo(BoardTab::SearchFor).currentText(), "연락처");
    EXPECT_EQ(board.Combo(BoardTab::Payment).currentText(), "전체");
    EXPECT_EQ(ribbon->FindTab(ViewId::Customers)->Date(DateRange::Start).Value(), Clock::Today());
    EXPECT_FALSE(ribbon->FindTab(ViewId::Home)->ButtonOf(HomeTab::RemoteRequest).isEnabled());
}

TEST_F(MainRibbonScreens, TheCustomiseSheetFillsTheExtraToolBarAndTheProfileKeepsIt)
{
    // The profile keeps the commands as ids separated by spaces, and it must be set before Build,
    // which fills the bar from it. Of the three entries here 99999 is unknown and the second 216 a
    // repeat, which leaves one.
    kQuickCommands.Set("99999 216 216");
    Build();
    EXPECT_THAT(mainRibbon->QuickCommands().Commands(), ElementsAre(216)) << "unknown and repeated ids are dropped";

    ShowActive(*ribbon);
    // The menu and then the sheet open inside the sendEvent call below, which comes back after
    // they close. Both answers therefore have to be waiting before the event is sent.
    PickFromNextMenu("사용자 정의");
    OnNextDialog<CDlgCustomize>([](CDlgCustomize& sheet) {
        Inspect(sheet, "customise");
        auto& categories = Child<ChoiceField>(sheet);
        categories.setCurrentIndex(categories.findText("관리화면"));
        auto& available = Child<QListWidget>(sheet, 0);
        available.setCurrentItem(available.findItems("접수 화면", Qt::MatchExactly).value(0));
        Click(sheet, "추가 >");
        // Adding the same command a second time must not list it twice. The list goes from 216 to
        // 216 and the order board, stays so on the second click, and is turned round by the move
        // up.
        Click(sheet, "추가 >");
        Click(sheet, "위로");
        Click(sheet, "확인");
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 5}, ribbon->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ribbon.get(), &rightClick);
    EXPECT_THAT(mainRibbon->QuickCommands().Commands(), ElementsAre(FrameCommand::OrderBoard, 216));
    EXPECT_EQ(kQuickCommands.Get(), "123 216");

    // Takes the first command out of the chosen list, which is the sheet's second list widget, and
    // then cancels.
    OnNextDialog<CDlgCustomize>([](CDlgCustomize& sheet) {
        Child<QListWidget>(sheet, 1).setCurrentRow(0);
        Click(sheet, "< 제거");
        Click(sheet, "취소");
    });
    ASSERT_TRUE(router.Run(FrameCommand::Customise));
    // A fresh ribbon reads the profile again, so the check below covers the stored value as well
    // as the bar: a cancelled sheet that had already saved would show up here with one command.
    Build();
    const QuickBar& bar = mainRibbon->QuickCommands();
    EXPECT_THAT(bar.Commands(), ElementsAre(FrameCommand::OrderBoard, 216)) << "cancelled";
    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.actions()[0]->text(), "접수 화면");
}

TEST_F(MainRibbonScreens, OnlyTheTopCompanyIsOfferedItsAdministratorCommands)
{
    // Reads theApp anew at each call, so the same lambda serves before and after the head company
    // changes below.
    const auto offered = [] {
        std::vector<CommandId> ids;
        for (const CommandChoice& choice : CustomisableCommands(theApp, theApp)) {
            if (choice.category == "관리자 메뉴")
                ids.push_back(choice.id);
        }
        return ids;
    };
    EXPECT_THAT(offered(), ElementsAre(33017, 33019, 33022, 33024, 33026, 33028, 33030, 32971));
    // Any id other than the user's own company will do: the signed-in company is then no longer
    // the head company, and the whole category has to disappear.
    theApp.m_nHeadCompanyID = theApp.m_nCompanyID + 1;
    EXPECT_THAT(offered(), IsEmpty());
}

TEST_F(MainRibbonScreens, TheRibbonReadsWellOnASmallScreen)
{
    Build();
    QMainWindow window;
    // QMainWindow takes ownership of its menu widget, so the fixture has to let go of the ribbon
    // or it would be deleted twice. From here on the ribbon pointer is null, and the test reaches
    // the ribbon through the window.
    window.setMenuWidget(ribbon.release());
    auto* status = new CMainStatusBar(theApp.m_strCompanyName, theApp.m_strUserID);
    window.setStatusBar(status);
    window.setCentralWidget(new QWidget);
    window.resize(1366, 768);
    ShowActive(window);
    auto& shown = *static_cast<Ribbon*>(window.menuWidget());
    for (const int id : kTabOrder) {
        shown.ChooseTab(id);
        Inspect(window, QString("ribbon-%1").arg(id));
    }
    // The window is a local and takes the ribbon with it at the end of this test, before the
    // fixture's destructor runs. The MainRibbon has to be gone by then.
    mainRibbon.reset();
}

TEST_F(MainRibbonScreens, EveryControlOfEveryTabHasAKeyOnASmallScreen)
{
    // Ribbon controls take no focus: the keys shown after Alt are a keyboard's only way to them. The 150% desk
    // leaves 1280 x 720 of a 1920 x 1080 screen.
    Build();
    QMainWindow window;
    window.setMenuWidget(ribbon.release());
    window.setCentralWidget(new QWidget);
    auto& shown = *static_cast<Ribbon*>(window.menuWidget());
    // Counts a control once. An editable combo box or a spin box holds a line edit of its own, and
    // that inner part is passed over because one of its parents is such a field. The search starts
    // at the parent, so the outer field itself still counts.
    const auto fieldOrButton = [](QWidget* widget) {
        for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
            if (qobject_cast<QComboBox*>(above) || qobject_cast<QAbstractSpinBox*>(above))
                return false;
        return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
               qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
    };
    for (const QSize desk : {QSize(1366, 768), QSize(1280, 720)}) {
        window.resize(desk);
        ShowActive(window);
        for (const MainTab& tab : MainTabs(theApp, theApp)) {
            const int id = tab.id;
            if (!shown.IsTabEnabled(id))
                continue;
            // The key goes to the native window, which exists because ShowActive has shown it, and
            // so takes the path of a real key press.
            QTest::keyClick(window.windowHandle(), Qt::Key_Alt);
            ASSERT_TRUE(shown.KeyTips().IsShown());
            QWidget& tabButton = ButtonIn(shown, tab.caption);
            const QString tabKeys = shown.KeyTips().KeysOf(tabButton);
            // With no keys the loop below would press nothing, and the check of the current tab
            // could still pass if that tab happened to be in front already.
            ASSERT_FALSE(tabKeys.isEmpty()) << id;
            for (const QChar key : tabKeys)
                Press(Qt::Key(key.unicode()));
            ASSERT_EQ(shown.CurrentTab(), id);
            // Gathers the controls without a key instead of stopping at the first, so one run
            // names them all with class and text.
            QStringList keyless;
            int keyed = 0;
            for (QWidget* widget : shown.FindTab(id)->findChildren<QWidget*>()) {
                if (!widget->isVisible() || !fieldOrButton(widget))
                    continue;
                if (shown.KeyTips().KeysOf(*widget).isEmpty())
                    keyless << QString("%1 '%2'").arg(widget->metaObject()->className(),
                                                      widget->property("text").toString());
                else
                    ++keyed;
            }
            // Guards the check after it: a tab on which no control was found at all would have an
            // empty keyless list too.
            EXPECT_GT(keyed, 0) << desk.width() << " tab " << id;
            EXPECT_TRUE(keyless.isEmpty()) << desk.width() << " tab " << id << ": " << keyless.join(", ").toStdString();
            // The keys went two levels deep, first the tabs and then the controls of one tab.
            // Escape is pressed once for each, so that the next Alt starts again from the tabs.
            Press(Qt::Key_Escape);
            Press(Qt::Key_Escape);
        }
    }
    mainRibbon.reset();
}

TEST(ViewRights, FollowTheRightsAndSettingsOfEachScreen)
{
    const auto user = [](UserClass kind, int companyId, int callBranch, bool mayManageRiders) {
        SignedInUser signedIn;
        signedIn.m_nUserKind = kind;
        signedIn.m_nCompanyID = companyId;
        signedIn.m_nUserScope = callBranch;
        signedIn.m_nRight2 = mayManageRiders;
        return signedIn;
    };
    const auto company = [](int riderMoneyMode) {
        CompanySettings settings;
        settings.m_nSetting30 = riderMoneyMode;
        return settings;
    };
    using enum UserClass;
    // Neighbouring rows mostly change one input, which shows what decides. Coin goes from allowed
    // to refused when the money mode drops from 2 to 1, and TerminalNotices when the call branch
    // goes from 0 to 1, while Notices stays open to that same branch user. An unknown view id is
    // refused even to an administrator with the rider right.
    const struct
    {
        int viewId;
        SignedInUser user;
        CompanySettings company;
        bool allowed;
    } cases[] = {
        {ViewId::Coin, user(Staff, 1, 0, true), company(2), true},
        {ViewId::Coin, user(Staff, 1, 0, true), company(1), false},
        {ViewId::Coin, user(Administrator, 1, 0, false), company(3), false},
        {ViewId::TerminalNotices, user(Staff, 1, 0, false), company(0), true},
        {ViewId::TerminalNotices, user(Staff, 1, 1, false), company(0), false},
        {ViewId::CentreSettlement, user(Administrator, 25, 0, false), company(0), true},
        {ViewId::CentreSettlement, user(Deputy, 1, 0, false), company(0), false},
        {ViewId::CentreSettlement, user(Administrator, 2, 0, false), company(0), false},
        {ViewId::Notices, user(Staff, 1, 1, false), company(0), true},
        {9999, user(Administrator, 1, 0, true), company(3), false},
    };
    for (const auto& [viewId, signedIn, settings, allowed] : cases)
        EXPECT_EQ(MayShowView(viewId, signedIn, settings), allowed) << viewId;
    // Looks a screen's command up by its view id; 0 stands for a screen that has none.
    const auto commandOf = [](int viewId) {
        const auto& all = ScreenCommands();
        const auto found = std::ranges::find(all, viewId, &ScreenCommand::viewId);
        return found == all.end() ? 0 : found->command;
    };
    EXPECT_EQ(commandOf(ViewId::Company), FrameCommand::CompanyManagement);
    EXPECT_EQ(commandOf(ViewId::Staff), FrameCommand::Staff);
    EXPECT_EQ(commandOf(ViewId::Notices), 0) << "the notice screen has no command of its own";
}

TEST(MainStatusBar, StartsWithTheCompanyTheUserAndEmptyCounts)
{
    CMainStatusBar bar("한빛대리", "admin");
    EXPECT_EQ(bar.PaneText(CMainStatusBar::Company), "한빛대리");
    EXPECT_EQ(bar.PaneText(CMainStatusBar::User), "admin");
    EXPECT_EQ(bar.PaneText(CMainStatusBar::CallMoney), "콜비:0");
    EXPECT_EQ(bar.PaneText(CMainStatusBar::Total), "");
}

TEST(HomeScreens, WithoutAWebServerShowsThePageShippedWithTheProgram)
{
    // Blanks around the host are trimmed. An entry that is more than a plain host, such as one
    // with a path or a space inside, falls back to the shipped page just as an empty one does.
    const struct
    {
        QString host;
        QString address;
    } cases[] = {
        {"", "qrc:/home/index.html"},
        {"web.korvel.test", "http://web.korvel.test/"},
        {" web.korvel.test ", "http://web.korvel.test/"},
        {"evil.test/x?y=1", "qrc:/home/index.html"},
        {"a b", "qrc:/home/index.html"},
    };
    for (const auto& [host, address] : cases) {
        kWebHost.Set(host);
        EXPECT_EQ(CFormHome::HomePageAddress().toString(), address) << host.toStdString();
    }

    // The loop leaves its last entry in the setting. Clearing it makes the page below come from
    // the program's resources, so the load does not depend on a network.
    kWebHost.Set({});
    CFormHome home;
    auto& browser = *home.findChild<BrowserView*>();
    // Empty means that no load has finished yet, which a plain bool could not tell from a load
    // that failed.
    std::optional<bool> loaded;
    QObject::connect(&browser, &BrowserView::LoadFinished, [&](bool succeeded) { loaded = succeeded; });
    home.resize(600, 400);
    home.show();
    home.OnShowView();
    ASSERT_TRUE(WaitUntil([&] { return loaded.has_value(); }));
    Inspect(home, "home");
    EXPECT_TRUE(*loaded);
    EXPECT_EQ(browser.ElementText("title"), "Korvel");

    // Without the reset the wait below would be satisfied at once by the result of the first load.
    loaded.reset();
    home.OnShowView();
    EXPECT_TRUE(WaitUntil([&] { return loaded.has_value(); })) << "every showing loads the page afresh";
}

} // namespace
