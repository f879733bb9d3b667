/*
 * Covers how a typed date is read, when a pane's save button works and what it reports, and how
 * the postal code line handles its lookup popup. The last two drive shown widgets by selecting,
 * typing and clicking, so focus and screen position matter. The popup comes from a factory handed
 * to the item, which lets the test count how often one is made and notice when it is destroyed.
 */
#include "controls/grid/CustomItemDate.h"
#include "controls/grid/CustomItemPost.h"
#include "controls/grid/PanePropertyGrid.h"
#include "platform/Clock.h"
#include "support/Operator.h"
#include "support/Screens.h"

#include <QApplication>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Writes down each text it is asked to search for and reports 0, so that a test can tell when the
// item started a search and with what.
class PostLookup : public PostLookupPopup
{
public:
    explicit PostLookup(QWidget* owner) : PostLookupPopup(owner) {}
    int SearchPostCode(const QString& typed) override
    {
        searched << typed;
        return 0;
    }

    QStringList searched;
};

} // namespace

TEST(ParseDateText, ClampsAndRollsOver)
{
    // Years are held between 1901 and 2050 while month and day stay. Month 13 becomes 12 and day 0
    // becomes 1, but February 31 rolls over: 2023 has 28 days there, which leaves March 3. With
    // slashes just the year is taken, and an empty or overlong text gives today.
    const std::pair<QString, QDate> cases[] = {
        {"1965-07-21", {1965, 7, 21}}, {"24-03-05  ", {2024, 3, 5}},  {"1899-12-31", {1901, 12, 31}},
        {"2077-01-01", {2050, 1, 1}},  {"2023-13-00", {2023, 12, 1}}, {"2023-02-31", {2023, 3, 3}},
        {"2024/05/17", {2024, 1, 1}},  {"", Clock::Today()},          {"2024-03-05 10:00:00", Clock::Today()},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(ParseDateText(text), date) << text.toStdString();
}

TEST(PropertyPaneScreens, SavesForItsOwnerOnlyOnceFilled)
{
    CPanePropertyGrid pane;
    std::vector<int> saved;
    QObject::connect(&pane, &CPanePropertyGrid::SaveRequested, [&](int view) { saved.push_back(view); });
    pane.m_wndGrid.SetCategories(
        {{"기본 정보",
          {PropertyItem::Text(1, "번호", "17").ReadOnly(), PropertyItem::Masked(2, "비밀번호", "1234"),
           CCustomItemDate(3, "입사일", "2024-03-05").Described("일을 시작한 날")}},
         {"근무", {PropertyItem::YesNo(4, "근무 여부", true)}}});
    pane.resize(280, 320);
    pane.m_wndGrid.Select(3);
    Inspect(pane, "property-pane");

    EXPECT_FALSE(ButtonIn(pane, "저장").isEnabled());
    pane.m_nOwnerViewId = 105;
    pane.m_bSaveEnabled = true;
    // The button is polled because it need not follow the two members in the same moment as they
    // are set.
    ASSERT_TRUE(WaitUntil([&] { return ButtonIn(pane, "저장").isEnabled(); }));
    Click(pane, "저장");
    EXPECT_THAT(saved, ElementsAre(105));
}

TEST(PostalCodeItem, OpensItsLookupUnderTheLineWithWhatIsTypedAndClosesItOnLeaving)
{
    PropertyGrid grid;
    QPointer<PostLookup> lookup;
    int made = 0;
    // The returned unique_ptr hands the popup over to the item. The QPointer merely watches it and
    // turns null on destruction, which the last check relies on.
    const auto make = [&] {
        ++made;
        auto popup = std::make_unique<PostLookup>(&grid);
        lookup = popup.get();
        return popup;
    };
    grid.SetCategories({{"주소", {CCustomItemPost(1, "동명", "", make), PropertyItem::Text(2, "주소", "서울")}}});
    grid.resize(300, 200);
    grid.move(400, 300);
    ShowActive(grid);
    grid.Select(1);
    Compose(*QApplication::focusWidget(), "역");
    grid.findChild<QToolButton*>()->click();
    // The popup is open by now, yet the text must still reach the line's editor and follow the
    // first syllable. A popup that took the focus would receive it instead.
    Compose(*QApplication::focusWidget(), "삼");
    grid.findChild<QToolButton*>()->click();

    ASSERT_TRUE(lookup && lookup->isVisible());
    EXPECT_EQ(made, 1);
    EXPECT_THAT(lookup->searched, ElementsAre("역", "역삼"));
    const auto& tree = *grid.findChild<QTreeWidget*>();
    const QRect line = tree.visualItemRect(tree.topLevelItem(0)->child(0));
    const QPoint lineBottomLeft = tree.viewport()->mapToGlobal(QPoint(0, line.bottom()));
    // QRect::bottom() is the last pixel row inside the line, so adding 1 puts the popup directly
    // beneath it. It starts 200 pixels to the left, for which the grid's position at x = 400
    // leaves room.
    EXPECT_EQ(lookup->geometry(), QRect(lineBottomLeft + QPoint(-200, 1), QSize(410, 200)));
    EXPECT_EQ(grid.Text(1), "역삼") << "the line keeps what was typed";

    grid.Select(2);
    EXPECT_EQ(lookup, nullptr);
}
