/*
 * Drives a live Ribbon with clicks, key presses, wheel turns and resizes, then checks which
 * commands ran and what the widgets show. A shared fixture wires one CommandTarget through a
 * CommandRouter into a ribbon with one tab of two groups; tests register handlers on the target
 * and usually show the ribbon before acting on it. Tests whose tabs need different handlers swap
 * the router's chain when TabChosen fires. The key tip tests share two helpers, one sending Alt
 * through the window and one collecting the visible badges. The last test stands apart from the
 * fixture and builds a whole window for Inspect.
 */
#include "kit/commands/Ribbon.h"
#include "kit/Theme.h"
#include "kit/commands/RibbonKeyTips.h"
#include "kit/commands/RibbonPanel.h"
#include "kit/forms/Layout.h"
#include "kit/frame/StatusBar.h"
#include "kit/lists/ReportList.h"
#include "support/Operator.h"
#include "support/Screens.h"

#include <QApplication>

namespace {

using Control = RibbonControl;
// Command ids run from 1 to 5 and tab and group ids from 100, so the two ranges stay apart; tests
// that need further ids continue after Second.
enum { Search = 1, Kind, Word, Retired, Mine, First = 100, Second };

class RibbonTest : public testing::Test
{
protected:
    RibbonTest() { ribbon.resize(800, 130); }

    /// The tab's groups, left to right.
    std::vector<RibbonPanel*> Panels()
    {
        // Filters with dynamic_cast over plain QWidgets, so the match rests on the C++ type. Tests
        // index the result, with 0 as the left group and 1 as the right.
        std::vector<RibbonPanel*> panels;
        for (QWidget* child : tab.findChildren<QWidget*>())
            if (auto* panel = dynamic_cast<RibbonPanel*>(child))
                panels.push_back(panel);
        return panels;
    }

    // Declaration order matters from here on: the router takes the address of view, the ribbon
    // takes the router, and tab refers to what AddTab returned. Destruction then runs the other
    // way, so the router and view outlive the ribbon.
    CommandTarget view;
    CommandRouter router{{&view}};
    Ribbon ribbon{router};
    // Search sits in both groups on purpose, so one id has two buttons. The long combo caption
    // beside a short edit caption gives the layout test labels of unequal width.
    RibbonTab& tab = ribbon.AddTab(
        First, "접수 화면", Ribbon::TabColour::Blue,
        {{First,
          "조회",
          {Control::Combo(Kind, "아주 길어진 이름표", 60, {"연락처", "현금+법인후불"}),
           Control::Edit(Word, "기사/사번", 60), Control::Check(Retired, "퇴사자"),
           Control::Large(Search, "검색", "edit-find")}},
         {Second, "기타", {Control::Large(Search, "검색", "edit-find"), Control::Small(Mine, "본인콜")}}});
};

// Retired gets no handler here, which is why its button is expected to be disabled, while the four
// other commands have one.
TEST_F(RibbonTest, ControlsRunAndFollowTheirCommands)
{
    std::vector<int> ran;
    bool mine = false;
    bool searchable = true;
    // The id is captured by copy because the handlers outlive the loop variable. The rule is false
    // just for Search, and only while searchable is false; Kind and Word stay enabled.
    for (const int id : {Search, Kind, Word})
        view.On(id, [&, id] { ran.push_back(id); }).EnabledWhen([&, id] { return id != Search || searchable; });
    view.On(Mine, [&] { mine = !mine; }).CheckedWhen([&] { return mine; });
    ShowActive(ribbon);

    Click(ribbon, "검색");
    QTest::keyClick(&tab.Combo(Kind), Qt::Key_Down);
    QTest::keyClick(&tab.Edit(Word), Qt::Key_Return);
    Click(ribbon, "본인콜");
    EXPECT_THAT(ran, ElementsAre(Search, Kind, Word));
    EXPECT_TRUE(tab.ButtonOf(Mine).isChecked());
    EXPECT_FALSE(tab.ButtonOf(Retired).isEnabled());

    searchable = false;
    // The flag is a plain local that notifies nobody, so the router is told to read the enable
    // rules again.
    router.Refresh();
    EXPECT_FALSE(tab.ButtonOf(Search).isEnabled()) << "a control follows its command's enable rule";
}

TEST_F(RibbonTest, ATabThatIsPutAwayKeepsItsTicks)
{
    CommandTarget other;
    view.On(Retired, [] {});
    // The same id has a rule of "unticked" on the other target. If the hidden first tab still
    // followed the router's chain, choosing the second tab would clear the tick set there.
    other.On(Retired, [] {}).CheckedWhen([] { return false; });
    ribbon.AddTab(Second, "기사 관리", Ribbon::TabColour::Yellow, {});
    QObject::connect(&ribbon, &Ribbon::TabChosen, [&](int id) { router.SetChain({id == First ? &view : &other}); });
    ShowActive(ribbon);

    Click(ribbon, "퇴사자");
    Click(ribbon, "기사 관리");
    EXPECT_EQ(ribbon.CurrentTab(), Second);
    ribbon.ChooseTab(First);
    EXPECT_TRUE(tab.ButtonOf(Retired).isChecked());

    ribbon.SetTabEnabled(Second, false);
    // Choosing a disabled tab has to leave the current one in place.
    ribbon.ChooseTab(Second);
    EXPECT_EQ(ribbon.CurrentTab(), First);
}

// A tab whose band holds a ticked radio button must not take part in the tabs' own choice: choosing another tab
// would untick the radio button in place of the tab that was chosen before.
TEST_F(RibbonTest, ExactlyOneTabIsDrawnChosenWhicheverWasVisited)
{
    // Third is 102, so the command ids here begin at 104 and meet neither the tab ids nor the
    // fixture's commands.
    enum { Third = Second + 1, Fourth, AllUsers, OneUser };
    view.On(AllUsers, [] {}).CheckedWhen([] { return true; });
    view.On(OneUser, [] {}).CheckedWhen([] { return false; });
    ribbon.AddTab(Second, "사용자관리", Ribbon::TabColour::None,
                  {{Second, "보기", {Control::Radio(AllUsers, "전체"), Control::Radio(OneUser, "개인")}}});
    ribbon.AddTab(Third, "기사 관리", Ribbon::TabColour::Yellow,
                  {{Third, "보기", {Control::Radio(AllUsers, "전체"), Control::Radio(OneUser, "개인")}}});
    ribbon.AddTab(Fourth, "정산", Ribbon::TabColour::None, {});
    ShowActive(ribbon);

    // Direct children only: the search must not reach the radio buttons inside the bands, since
    // they are checkable too and would be counted as tabs.
    QList<QAbstractButton*> tabButtons = ribbon.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    tabButtons.removeIf([](const QAbstractButton* button) { return !button->isCheckable(); });
    ASSERT_EQ(tabButtons.size(), 4);
    // Goes from one tab with radio buttons to another, through a tab with no controls, and back,
    // so a choice is also tested on tabs visited before.
    for (const QString caption : {"사용자관리", "기사 관리", "정산", "접수 화면", "기사 관리", "사용자관리"}) {
        Click(ribbon, caption);
        QStringList chosen;
        for (const QAbstractButton* button : tabButtons)
            if (button->isChecked())
                chosen << button->text();
        // Comparing the whole list catches both failures: no tab checked, and a second one left
        // checked.
        EXPECT_EQ(chosen, QStringList{caption}) << "after " << caption.toStdString();
    }
    EXPECT_TRUE(ribbon.FindTab(Second)->ButtonOf(AllUsers).isChecked()) << "the radio button kept its tick";
    EXPECT_TRUE(ribbon.FindTab(Third)->ButtonOf(AllUsers).isChecked());
}

TEST_F(RibbonTest, ANarrowRibbonShrinksItsGroupsFromTheRightBeforeItScrolls)
{
    using Reduction = RibbonPanel::Reduction;
    bool mine = false;
    view.On(Mine, [&] { mine = !mine; });
    ShowActive(ribbon);
    const std::vector<RibbonPanel*> panels = Panels();
    ASSERT_EQ(panels.size(), 2u);
    // The tab's own direct child buttons are its scroll arrows, so a visible one means that the
    // band scrolls.
    const auto scrolls = [&] {
        const auto arrows = tab.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        return std::ranges::any_of(arrows, [](const QAbstractButton* arrow) { return arrow->isVisible(); });
    };
    EXPECT_EQ(panels[0]->CurrentReduction(), Reduction::None);
    EXPECT_EQ(panels[1]->CurrentReduction(), Reduction::None);
    EXPECT_FALSE(scrolls());

    std::pair last{Reduction::None, Reduction::None};
    // Narrows in steps of 10 px without ever widening, so a reduction may stay or grow from one
    // step to the next but not go back. The comparisons rely on Reduction's values being ordered
    // from None up to Folded.
    for (int width = 800; width >= 40; width -= 10) {
        ribbon.resize(width, 130);
        const std::pair now{panels[0]->CurrentReduction(), panels[1]->CurrentReduction()};
        EXPECT_GE(now.first, last.first) << width << " px";
        EXPECT_GE(now.second, last.second) << width << " px";
        EXPECT_GE(now.second, now.first) << "the right group gives up room first, at " << width << " px";
        if (scrolls())
            EXPECT_EQ(now, std::pair(Reduction::Folded, Reduction::Folded))
                << "only a tab too wide with its groups folded scrolls, at " << width << " px";
        else
            EXPECT_LE(panels[1]->mapTo(&tab, panels[1]->rect().bottomRight()).x(), tab.width()) << width << " px";
        // A visible label narrower than its size hint would have its text cut, so groups must make
        // room in some other way.
        for (const QLabel* label : tab.findChildren<QLabel*>())
            if (label->isVisible())
                EXPECT_GE(label->width(), label->sizeHint().width()) << width << " px";
        last = now;
    }
    EXPECT_EQ(last, std::pair(Reduction::Folded, Reduction::Folded));

    // A folded group opens its controls below it, and a command run there closes them again.
    ribbon.resize(200, 130);
    ASSERT_EQ(panels[1]->CurrentReduction(), Reduction::Folded);
    panels[1]->FoldedButton().click();
    ASSERT_TRUE(panels[1]->IsUnfolded());
    QAbstractButton& own = tab.ButtonOf(Mine);
    EXPECT_TRUE(own.isVisible());
    // The unfolded controls live in a window of their own, so the button's top-level window is no
    // longer the ribbon's.
    EXPECT_NE(own.window(), ribbon.window());
    own.click();
    EXPECT_TRUE(mine);
    // Closing may finish later than the click, so the state is polled. Afterwards the button must
    // be back under its panel.
    ASSERT_TRUE(WaitUntil([&] { return !panels[1]->IsUnfolded(); }));
    EXPECT_FALSE(own.isVisible());
    EXPECT_EQ(own.parentWidget(), panels[1]);

    // Too narrow even so: the wheel reaches the far end, and scrolling it changes no field under the pointer.
    ribbon.resize(100, 130);
    ASSERT_TRUE(scrolls());
    QAbstractButton& far = panels[1]->FoldedButton();
    EXPECT_NE(far.visibleRegion(), QRegion(far.rect()));
    // An angle delta of -1200 is ten notches of 120, turned towards the user, which is enough to
    // reach the end of the band in one event.
    QWheelEvent turn({}, {}, {}, {0, -1200}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&tab, &turn);
    EXPECT_EQ(far.visibleRegion(), QRegion(far.rect()));
    ribbon.resize(800, 130);
    // A plain combo box would step its value on this wheel event; here it must stay on entry 0.
    QApplication::sendEvent(&tab.Combo(Kind), &turn);
    EXPECT_EQ(tab.Combo(Kind).Value(), 0);
    // Both fields start at the same x although their captions differ in length, and they do so
    // again after the groups were folded and widened.
    EXPECT_EQ(tab.Combo(Kind).x(), tab.Edit(Word).x());
}

/// Alt pressed and let go, as the operator does it: the window system hands the key to the window first.
void PressAlt()
{
    // Needs an active window, as activeWindow() is null otherwise; tests therefore call ShowActive
    // first.
    QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_Alt);
}

// Finds badges by object name and leaves out hidden ones. For an unfolded group, pass the group's
// own window.
std::vector<QWidget*> ShownKeyTips(QWidget& window)
{
    std::vector<QWidget*> shown;
    for (QWidget* badge : window.findChildren<QWidget*>("ribbonKeyTip"))
        if (badge->isVisible())
            shown.push_back(badge);
    return shown;
}

TEST_F(RibbonTest, AltGivesEveryTabAndEachOfItsControlsAKeyThatRunsIt)
{
    std::vector<int> ran;
    for (const int id : {Search, Mine})
        view.On(id, [&ran, id] { ran.push_back(id); });
    int menus = 0;
    CommandTarget other;
    // The negative id tells this target's Search from the first tab's, so a command sent to the
    // wrong target would show up in ran.
    other.On(Search, [&ran] { ran.push_back(-Search); });
    RibbonTab& second = ribbon.AddTab(Second, "기사 관리", Ribbon::TabColour::Yellow,
                                      {{Second, "조회", {Control::Large(Search, "기사 검색", "edit-find")}}});
    CommandTarget about;
    about.On(Word + 100, [&menus] { ++menus; });
    QObject::connect(&ribbon, &Ribbon::TabChosen, [&](int id) {
        router.SetChain({id == First ? &view : &other, &about});
    });
    // TabChosen has not fired yet, so the starting chain is set by hand. The about target is in it
    // for both tabs, which keeps the corner button's command reachable from either.
    router.SetChain({&view, &about});
    ribbon.AddCornerButton(Control::Small(Word + 100, "정보"));
    ShowActive(ribbon);
    ASSERT_TRUE(ShownKeyTips(ribbon).empty()) << "nothing of it at rest";

    // Alt with another key is a shortcut of its own, and shows nothing.
    QTest::keyPress(&ribbon, Qt::Key_Alt);
    QTest::keyClick(&ribbon, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(&ribbon, Qt::Key_Alt);
    EXPECT_FALSE(ribbon.KeyTips().IsShown());

    PressAlt();
    ASSERT_TRUE(ribbon.KeyTips().IsShown());
    // Numbers run over the tabs first and then the corner button, which makes three badges.
    EXPECT_EQ(ribbon.KeyTips().KeysOf(ButtonIn(ribbon, "접수 화면")), "1");
    EXPECT_EQ(ribbon.KeyTips().KeysOf(ButtonIn(ribbon, "기사 관리")), "2");
    EXPECT_EQ(ribbon.KeyTips().KeysOf(ButtonIn(ribbon, "정보")), "3");
    EXPECT_EQ(ShownKeyTips(ribbon).size(), 3u);

    // A tab's key chooses it and puts keys on its controls; Esc goes back to the tabs, and from there out.
    Press(Qt::Key_2);
    EXPECT_EQ(ribbon.CurrentTab(), Second);
    EXPECT_EQ(ribbon.KeyTips().KeysOf(second.ButtonOf(Search)), "A");
    Press(Qt::Key_Escape);
    EXPECT_EQ(ribbon.KeyTips().KeysOf(ButtonIn(ribbon, "기사 관리")), "2");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(ribbon.KeyTips().IsShown());
    EXPECT_TRUE(ShownKeyTips(ribbon).empty());

    // On the first tab: the combo, the edit, the tick box, 검색, and the other group's 검색 and 본인콜, in order.
    PressAlt();
    Press(Qt::Key_1);
    ASSERT_EQ(ribbon.CurrentTab(), First);
    EXPECT_EQ(ribbon.KeyTips().KeysOf(tab.Combo(Kind)), "A");
    EXPECT_EQ(ribbon.KeyTips().KeysOf(tab.Edit(Word)), "B");
    EXPECT_EQ(ribbon.KeyTips().KeysOf(tab.ButtonOf(Retired)), "C");
    EXPECT_EQ(ribbon.KeyTips().KeysOf(ButtonIn(ribbon, "본인콜")), "F");
    // Four controls in the first group and two in the second give A to F; the two 검색 buttons take
    // D and E.
    EXPECT_EQ(ShownKeyTips(ribbon).size(), 6u);

    // A disabled control's key runs nothing and keeps the keys; a button's runs its command and ends them.
    Press(Qt::Key_C);
    EXPECT_TRUE(ribbon.KeyTips().IsShown());
    Press(Qt::Key_F);
    EXPECT_THAT(ran, ElementsAre(Mine));
    EXPECT_FALSE(ribbon.KeyTips().IsShown());

    // A field's key gives it the keyboard; the key of the corner's button runs it.
    PressAlt();
    Press(Qt::Key_1);
    Press(Qt::Key_B);
    EXPECT_EQ(QApplication::focusWidget(), &tab.Edit(Word));
    EXPECT_FALSE(ribbon.KeyTips().IsShown());
    PressAlt();
    Press(Qt::Key_3);
    EXPECT_EQ(menus, 1);

    // A click anywhere ends them too.
    PressAlt();
    QTest::mouseClick(&ribbon, Qt::LeftButton, {}, QPoint(ribbon.width() - 5, ribbon.height() - 5));
    EXPECT_FALSE(ribbon.KeyTips().IsShown());
}

TEST_F(RibbonTest, KeyTipsTakeTwoLettersWhenOneWouldNotDoAndAHangulJamoStandsForItsKey)
{
    std::vector<int> ran;
    RibbonGroup many{Second, "많은 명령", {}};
    // Forty controls are more than the 26 letters, so every key has two. Counting from 0, 226 is
    // control 26 and starts the second row as BA; 239 is control 39, or 26 + 13, which gives BN.
    for (int id = 200; id < 240; ++id) {
        many.controls.push_back(Control::Small(id, QString::number(id)));
        view.On(id, [&ran, id] { ran.push_back(id); });
    }
    ribbon.AddTab(Second, "많은 탭", Ribbon::TabColour::None, {many});
    // Wide enough for all forty buttons to be shown, each with its badge.
    ribbon.resize(1400, 130);
    ShowActive(ribbon);

    PressAlt();
    Press(Qt::Key_2);
    QWidget& first = ButtonIn(ribbon, "200");
    QWidget& last = ButtonIn(ribbon, "239");
    EXPECT_EQ(ribbon.KeyTips().KeysOf(first), "AA");
    EXPECT_EQ(ribbon.KeyTips().KeysOf(ButtonIn(ribbon, "226")), "BA");
    EXPECT_EQ(ribbon.KeyTips().KeysOf(last), "BN");
    EXPECT_EQ(ShownKeyTips(ribbon).size(), 40u);

    // The first letter leaves the keys that begin with it; a jamo of the Hangul keyboard is its key's letter.
    Press(Qt::Key_B);
    // 40 - 26 = 14 controls, 226 to 239, have keys that begin with B.
    EXPECT_EQ(ShownKeyTips(ribbon).size(), 14u);
    EXPECT_EQ(ribbon.KeyTips().KeysOf(first), "");
    QInputMethodEvent jamo;
    jamo.setCommitString("ㅜ"); // the key N
    // An input method delivers committed text and not a key press, so the event goes to the focus
    // widget, or to the ribbon when nothing has the focus. With B already typed, N completes BN.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &ribbon, &jamo);
    EXPECT_THAT(ran, ElementsAre(239));
    EXPECT_FALSE(ribbon.KeyTips().IsShown());
}

TEST_F(RibbonTest, AFoldedGroupsKeyOpensItWithKeysOnItsControls)
{
    bool mine = false;
    view.On(Mine, [&] { mine = true; });
    ribbon.resize(200, 130);
    ShowActive(ribbon);
    const std::vector<RibbonPanel*> panels = Panels();
    ASSERT_EQ(panels.size(), 2u);
    ASSERT_EQ(panels[1]->CurrentReduction(), RibbonPanel::Reduction::Folded);

    PressAlt();
    Press(Qt::Key_1);
    // The folded button's letter depends on how many keys the left group takes at this width, so
    // it is read and not written out.
    const QString folded = ribbon.KeyTips().KeysOf(panels[1]->FoldedButton());
    ASSERT_EQ(folded.size(), 1);
    // Qt's key codes for A to Z equal the capital letters' character codes, so the letter converts
    // directly.
    Press(Qt::Key(folded[0].unicode()));
    ASSERT_TRUE(panels[1]->IsUnfolded());
    QAbstractButton& own = tab.ButtonOf(Mine);
    // Letters start again inside the opened group: 검색 takes A, though it has no handler here, and
    // 본인콜 takes B.
    EXPECT_EQ(ribbon.KeyTips().KeysOf(own), "B");
    EXPECT_EQ(ShownKeyTips(*own.window()).size(), 2u);

    // Esc closes the group and goes back to the tab's keys.
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !panels[1]->IsUnfolded(); }));
    EXPECT_EQ(ribbon.KeyTips().KeysOf(panels[1]->FoldedButton()), folded);

    Press(Qt::Key(folded[0].unicode()));
    ASSERT_TRUE(panels[1]->IsUnfolded());
    Press(Qt::Key_B);
    EXPECT_TRUE(mine);
    ASSERT_TRUE(WaitUntil([&] { return !panels[1]->IsUnfolded(); }));
    EXPECT_FALSE(ribbon.KeyTips().IsShown());
}

} // namespace

// Makes no assertions of its own; it composes a ribbon, a list and a status bar and hands the
// window to Inspect under a name.
TEST(KitScreens, RibbonOverAListOfOrders)
{
    enum { Board = 1, Reserve, Dispatch, Cancel, Refresh, Tab = 100 };
    CommandTarget view;
    CommandRouter router{{&view}};
    // Empty handlers are enough to have the buttons drawn enabled.
    for (const int id : {Reserve, Dispatch, Cancel, Refresh})
        view.On(id, [] {});
    // Declared before the widgets laid out in it, so it is destroyed after them. A QWidget deletes
    // the children it still has, which must not happen to objects on the stack.
    QWidget window;
    Ribbon ribbon{router};
    ribbon.AddTab(
        Tab, "접수 현황", Ribbon::TabColour::Blue,
        {{Board,
          "오더",
          {RibbonControl::Large(Reserve, "예약", "appointment-new"), RibbonControl::Large(Dispatch, "배차", "go-next"),
           RibbonControl::Large(Cancel, "취소", "process-stop"),
           RibbonControl::Small(Refresh, "새로고침", "view-refresh")}}});
    ribbon.AddTab(Tab + 1, "기사 관리", Ribbon::TabColour::Yellow, {});
    ReportList list;
    list.SetColumns({{"상태", 70}, {"고객", 90}, {"출발지", 140}, {"금액", 70, Qt::AlignRight}});
    std::vector<RecordPtr> orders;
    const std::pair<int, QString> states[] = {
        {3, "1:접수"}, {31, "0:예약"}, {33, "3:진행"}, {35, "5:취소"}, {40, "9:문의"}};
    // Rows differ only in state text and icon, so the state column can be compared from row to
    // row.
    for (const auto& [icon, state] : states)
        orders.push_back(std::make_shared<ReportRecord>(std::initializer_list<ReportCell>{
            ReportCell(state).WithIcon(Theme::OrderStateIcon(icon)), "홍길동", "서울 강남구 역삼동", "15,000"}));
    list.SetRecords(orders);
    StatusBar status;
    status.AddPane("접속", "상황실", "접속한 곳");
    status.AddGap();
    Tight(Column{ribbon, list, status}).FillToEdges(window);
    window.resize(640, 420);
    Inspect(window, "ribbon-and-list");
}
