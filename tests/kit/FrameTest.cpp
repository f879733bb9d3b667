/*
 * Tests the parts around the main window: theme resources, docking panes with their saved layouts,
 * the status bar and the notice popup. Each test builds its own widgets; the docking layouts pass
 * through Profile, so the test can damage a stored one and load it back.
 */
#include "kit/Theme.h"
#include "kit/frame/DockingPanes.h"
#include "kit/frame/NoticePopup.h"
#include "kit/frame/StatusBar.h"
#include "platform/Profile.h"
#include "support/Operator.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

TEST(Theme, FindsItsKoreanWordsFontsAndIcons)
{
    const QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::No);
    EXPECT_THAT(box.button(QDialogButtonBox::Cancel)->text(), HasText("취소"));
    EXPECT_THAT(box.button(QDialogButtonBox::No)->text(), HasText("아니오"));
    // The requested family is replaced by the font that stands in for it, and the resolved family
    // is checked.
    EXPECT_EQ(QFontInfo(Theme::Font("바탕체", 14)).family(), "NanumMyeongjo");
    for (const char* name : {"korvel", "edit-find"})
        EXPECT_FALSE(Theme::Icon(name).pixmap(32).isNull()) << name;
    EXPECT_FALSE(Theme::OrderStateIcon(40).isNull());
    // An unknown state gives a null icon and not some default picture.
    EXPECT_TRUE(Theme::OrderStateIcon(41).isNull());
}

TEST(DockingPanes, OpenWithTheFocusAndIgnoreADamagedLayout)
{
    QMainWindow frame;
    frame.setCentralWidget(new QLineEdit);
    DockingPanes panes(frame);
    panes.Add(1, "기사 정보", {}, {240, 120}, Qt::LeftDockWidgetArea);
    auto* content = new QLineEdit;
    panes.SetContent(1, content);
    ShowActive(frame);
    EXPECT_FALSE(panes.IsOpen(1));

    panes.Toggle(1);
    EXPECT_TRUE(content->hasFocus());
    panes.SaveLayout("Mine");
    // Closed after saving, so the pane can open again only through a layout that really loaded.
    panes.Close(1);
    const QByteArray whole = Profile::Read("DockingPaneLayouts", "Mine").toByteArray();
    // Sixteen bytes are just the start of a saved layout. Loading it must fail as a whole and
    // leave the pane closed.
    Profile::Write("DockingPaneLayouts", "Damaged", whole.left(16));
    EXPECT_FALSE(panes.LoadLayout("Damaged"));
    EXPECT_FALSE(panes.LoadLayout("Missing"));
    EXPECT_FALSE(panes.IsOpen(1));
    EXPECT_TRUE(panes.LoadLayout("Mine"));
    EXPECT_TRUE(panes.IsOpen(1));
}

TEST(StatusBar, TheGapCountsAsAPaneAndTheMenuHidesOthers)
{
    StatusBar bar;
    bar.AddPane("회사명", "한빛", "콜센타 이름");
    bar.AddGap();
    bar.AddPane("합계", "", "합계 콜수");
    // The gap takes index 1, so the total added after it is pane 2.
    bar.SetPaneText(2, "합계: 3");
    bar.show();

    PickFromNextMenu("회사명");
    QContextMenuEvent click(QContextMenuEvent::Mouse, {1, 1}, {1, 1});
    QApplication::sendEvent(&bar, &click);
    EXPECT_EQ(Child<QLabel>(bar, 1).text(), "합계: 3");
    // Hiding a pane from the menu keeps its text.
    EXPECT_EQ(bar.PaneText(0), "한빛");
}

TEST(NoticePopup, GrowsWithItsTextAndLeavesOnAClickOrByItself)
{
    QWidget owner;
    ShowActive(owner);
    NoticePopup popup(&owner);
    popup.Show("내부 공지", "한빛_kim", "짧은 글");
    const int height = popup.height();
    popup.Show("내부 공지", "한빛_kim", QString("긴 글입니다. ").repeated(30));
    EXPECT_GT(popup.height(), height);
    QTest::mouseClick(&popup, Qt::LeftButton);
    EXPECT_FALSE(popup.isVisible());

    popup.Show("내부 공지", "한빛_kim", "짧은 글", std::chrono::milliseconds(10));
    EXPECT_TRUE(WaitUntil([&] { return !popup.isVisible(); }));
}
