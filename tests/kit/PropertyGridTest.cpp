/*
 * Checks that a PropertyGrid loses no text and invents none as its selection moves, its items are
 * replaced or its order changes. One line at a time has an editor, reached through the focus
 * widget, while values are read from the grid by item number. Text still open in an editor
 * therefore has to count as the item's value.
 */
#include "kit/PropertyGrid.h"
#include "support/Operator.h"

#include <QApplication>
#include <QToolButton>

TEST(PropertyGrid, KeepsWhatIsTypedAndWalkingChangesNothing)
{
    PropertyGrid grid;
    grid.SetCategories({{"기본",
                         {PropertyItem::Text(1, "이름", ""), PropertyItem::YesNo(2, "근무", true),
                          PropertyItem::Date(3, "입사일", {2024, 3, 5}), PropertyItem::Integer(4, "한도", 7),
                          PropertyItem::EditableChoice(5, "직급", {"사원"}, "")}}});
    ShowActive(grid);
    grid.Select(1);
    Type(*QApplication::focusWidget(), "김");
    Compose(*QApplication::focusWidget(), "철");
    EXPECT_EQ(grid.Text(1), "김철");
    for (int line = 0; line < 3; ++line)
        Press(Qt::Key_Down);
    Retype(*QApplication::focusWidget(), "99999999999x");
    EXPECT_FALSE(CheckFields(grid));
    EXPECT_THAT(TakeBoxes(), ElementsAre("정수를 입력하십시오."));
    grid.SetText(4, "12");
    grid.Select(5);
    Compose(*QApplication::focusWidget(), "장");
    // Reordering rebuilds the lines while 장 is still being composed, so the syllable must be
    // stored first.
    grid.SetOrder(PropertyGrid::Order::Alphabetical);

    EXPECT_EQ(grid.Text(1), "김철");
    EXPECT_TRUE(grid.YesNo(2));
    EXPECT_EQ(grid.Text(3), "2024-03-05");
    EXPECT_EQ(grid.Integer(4), 12);
    EXPECT_EQ(grid.Text(5), "장");
}

TEST(PropertyGrid, ALookupHearsTheTypedTextAndItsRemoval)
{
    QString asked;
    QWidget* served = nullptr;
    int left = 0;
    PropertyGrid grid;
    const auto onButton = [&](const QString& typed, QRect, QWidget& edit) {
        asked = typed;
        served = &edit;
    };
    grid.SetCategories({{"주소", {PropertyItem::Lookup(1, "동명", "", onButton, [&] { ++left; })}}});
    ShowActive(grid);
    grid.Select(1);
    Compose(*QApplication::focusWidget(), "역");
    grid.findChild<QToolButton*>()->click();
    EXPECT_EQ(asked, "역");
    EXPECT_EQ(served, QApplication::focusWidget()) << "the lookup is handed the edit that has the keyboard";

    Compose(*QApplication::focusWidget(), "삼");
    // The items are replaced while 삼 is still open. The old item's leave callback runs once, and
    // its text must not land in the new item, which has the same number.
    grid.SetCategories({{"주소", {PropertyItem::Text(1, "동명", "이곡동").ReadOnly()}}});
    grid.Select(1);
    // The new item is read-only, so the key must change nothing.
    Type(*QApplication::focusWidget(), "x");
    EXPECT_EQ(left, 1);
    EXPECT_EQ(grid.Text(1), "이곡동");
}

TEST(PropertyGrid, AReadOnlyLookupShowsItsButtonButOpensNothingAndTakesNoTyping)
{
    int pressed = 0;
    PropertyGrid grid;
    const auto onButton = [&](const QString&, QRect, QWidget&) { ++pressed; };
    grid.SetCategories({{"주소",
                         {PropertyItem::Lookup(1, "동명", "이곡동", onButton).ReadOnly(),
                          PropertyItem::Lookup(2, "거주지 동", "", onButton)}}});
    ShowActive(grid);
    // A closed editor lingers until the program is idle: the button on display is the line's.
    const auto shownButton = [&grid]() -> QToolButton* {
        for (QToolButton* button : grid.findChildren<QToolButton*>())
            if (button->isVisible())
                return button;
        return nullptr;
    };
    grid.Select(1);
    ASSERT_NE(shownButton(), nullptr) << "the line shows that it is a lookup";
    // The button of a read-only lookup can be clicked, but its callback stays silent.
    shownButton()->click();
    Type(*QApplication::focusWidget(), "x");
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(grid.Text(1), "이곡동");

    grid.Select(2);
    ASSERT_NE(shownButton(), nullptr);
    shownButton()->click();
    EXPECT_EQ(pressed, 1) << "the line that may be changed opens its lookup";
}
