/*
 * Checks how commands travel from keys, tool bars and menus through a CommandRouter to the
 * handlers and rules of its CommandTargets. A target registers handlers and rules by command
 * number, and the router asks the targets in the order given. Menu tests arrange their answer
 * before opening the menu, since Popup and Pick wait until it closes.
 */
#include "kit/commands/ToolBar.h"
#include "support/Operator.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

enum { Open = 1, Save, Print, Unanswered };

TEST(Commands, TheFirstHandlerAndTheFirstRuleOfTheChainDecide)
{
    QString ran;
    bool allowed = false;
    auto view = std::make_unique<CommandTarget>();
    CommandTarget frame;
    // The handler destroys the target that holds it and then reads its own captured name, so the
    // router must keep the callable alive until it returns.
    view->On(Open, [&, name = QString("view")] {
        view.reset();
        ran = name;
    });
    // A rule without a handler still decides: the view disables Save although the frame would
    // enable it, while Unanswered is enabled but has nothing to run.
    view->Rules(Save).EnabledWhen([&] { return allowed; });
    view->Rules(Unanswered).EnabledWhen([] { return true; });
    frame.On(Open, [&] { ran = "frame"; });
    frame.On(Save, [] {}).EnabledWhen([] { return true; });
    CommandRouter router({view.get(), &frame});

    EXPECT_FALSE(router.Run(Save));
    EXPECT_FALSE(router.Run(Unanswered));
    router.Run(Open);
    EXPECT_EQ(ran, "view");
    router.Run(Open);
    EXPECT_EQ(ran, "frame") << "a target that has gone drops out of the chain";
}

TEST(Commands, ActionsFollowTheirRulesWhenIdleAndTheLoopStillSleeps)
{
    bool on = false;
    int asked = 0;
    CommandTarget target;
    // The increment is never zero here, so the rule yields the value of on while counting how
    // often it is asked.
    target.On(Open, [] {}).EnabledWhen([&] { return ++asked && on; }).CheckedWhen([&] { return on; });
    CommandRouter router({&target});
    ToolBar bar(router, {{Open, "열기"}});
    bar.show();
    EXPECT_FALSE(bar.actions()[0]->isEnabled());

    on = true;
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(bar.actions()[0]->isEnabled() && bar.actions()[0]->isChecked());
    // A loop that kept polling without sleeping would ask far more than 50 times in 200 ms.
    EXPECT_LT(asked, 50);
}

TEST(Commands, LetterKeysWorkInHangulAndNeverInsideAnEdit)
{
    QWidget window;
    QListWidget list;
    QLineEdit edit;
    QComboBox combo;
    QVBoxLayout layout(&window);
    for (QWidget* child : std::initializer_list<QWidget*>{&list, &edit, &combo})
        layout.addWidget(child);
    int runs = 0;
    CommandTarget target;
    target.On(Open, [&] { ++runs; });
    CommandRouter router({&target});
    for (const auto key : {Qt::Key_Q, Qt::Key_F5, Qt::Key_Delete})
        router.AddKey(window, key, Open);
    ShowActive(window);

    const struct
    {
        QWidget* in;
        int key;
        // ㅂ shares its key with Q and ㅈ with W, so the first runs the command and the second does
        // not. The syllable may arrive as key code or as text. Edits and the combo keep letters
        // and Delete for themselves, but F5 still passes.
        QString text;
        int runs;
    } cases[] = {
        {&list, Qt::Key_Q, "q", 1},     {&list, u'ㅂ', "", 1},      {&list, Qt::Key_unknown, "ㅂ", 1},
        {&list, u'ㅈ', "ㅈ", 0},        {&edit, Qt::Key_Q, "q", 0}, {&combo, u'ㅂ', "ㅂ", 0},
        {&edit, Qt::Key_Delete, "", 0}, {&edit, Qt::Key_F5, "", 1},
    };
    for (const auto& each : cases) {
        runs = 0;
        each.in->setFocus();
        QKeyEvent press(QEvent::KeyPress, each.key, {}, each.text);
        QApplication::sendEvent(each.in, &press);
        EXPECT_EQ(runs, each.runs) << each.in->metaObject()->className() << ' ' << each.key;
    }
}

TEST(Menu, IsTrimmedTidiedAndRunsItsCommandOnceClosed)
{
    Menu menu{MenuItem::Separator(), {Open, "열기"},
              MenuItem::Separator(), {"빈 메뉴", {{Save, "저장"}}},
              MenuItem::Separator(), {"출력", {{Unanswered, "미리 보기"}, {"종이", {{Print, "인쇄"}}}}},
              MenuItem::Separator()};
    // Removing Save empties its submenu, which goes too. Outer separators are trimmed and
    // neighbouring ones merged, leaving three top entries: 열기, a separator and 출력.
    menu.Remove({Save}).Relabel(Print, "바로 인쇄");
    int printed = 0;
    CommandTarget target;
    // Adds one only if no popup is active, so a total of 1 proves that the command ran after the
    // menu closed.
    target.On(Print, [&] { printed += !QApplication::activePopupWidget(); });
    CommandRouter router({&target});

    OnNextDialog<QMenu>([](QMenu& shown) {
        EXPECT_THAT(MenuTexts(shown), ElementsAre("열기", "미리 보기", "바로 인쇄"));
        EXPECT_EQ(shown.actions().size(), 3);
        EXPECT_FALSE(shown.actions()[0]->isEnabled());
    });
    menu.Popup(router, {});
    PickFromNextMenu("바로 인쇄");
    menu.Popup(router, {});
    EXPECT_EQ(printed, 1);

    PickFromNextMenu("열기");
    // Pick takes no router, so Open can be chosen although nothing handles it.
    EXPECT_EQ(menu.Pick({}), Open);
}

TEST(Menu, AnItemsPromptStandsOnTheWindowsStatusBarWhilePointedAt)
{
    QMainWindow window;
    window.statusBar();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CommandTarget target;
    target.On(Open, [] {});
    target.On(Save, [] {});
    CommandRouter router({&target});
    const Menu menu{MenuItem(Open, "열기").Prompted("선택한 파일을 엽니다."), {Save, "저장"}};

    QString pointedAtOpen, pointedAtSave;
    OnNextDialog<QMenu>([&](QMenu& shown) {
        shown.setActiveAction(shown.actions()[0]);
        pointedAtOpen = window.statusBar()->currentMessage();
        // Save has no prompt, so moving to it must clear the one that Open left on the status bar.
        shown.setActiveAction(shown.actions()[1]);
        pointedAtSave = window.statusBar()->currentMessage();
        shown.close();
    });
    menu.Popup(router, {});
    EXPECT_EQ(pointedAtOpen, "선택한 파일을 엽니다.");
    EXPECT_EQ(pointedAtSave, "");
}

} // namespace
