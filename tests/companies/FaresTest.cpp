/*
 * Checks the fare search first as a plain function, then through the fare table and its entry
 * dialog against the sample database. A handler for the entry dialog is registered before the
 * click that opens it, and message boxes pile up until the test takes them. The screen test runs
 * as one sequence, so later row counts depend on the searches and deletions before them.
 */
#include "companies/fares/DlgCostAdd.h"
#include "companies/fares/DlgCostList.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

TEST(FareSearch, APlacePassesThatContainsTheTextOrLiesWithinIt)
{
    // With both texts filled, the two places must match in the same direction: 금암 lies in 금암동, but
    // 삼례읍 contains 삼례, so that pair fails, while 금암동 앞 with 삼례읍 passes. An empty text matches in
    // either direction.
    const struct
    {
        const char* departure;
        const char* destination;
        const char* from;
        const char* to;
        bool shows;
    } cases[] = {
        {"금암동", "삼례", "", "", true},
        {"금암동", "삼례", "금암", "", true},
        {"금암동", "삼례", "금암동 사거리", "", true},
        {"", "삼례", "덕진", "", true},
        {"금암동", "삼례", "덕진", "", false},
        {"금암동", "삼례", "", "삼례읍", true},
        {"금암동", "삼례읍", "금암", "삼례", true},
        {"금암동", "삼례", "금암", "삼례읍", false},
        {"금암동", "삼례", "금암동 앞", "삼례읍", true},
    };
    for (const auto& [departure, destination, from, to, shows] : cases)
        EXPECT_EQ(FareMatches(departure, destination, from, to), shows) << from << " / " << to;
}

using FareScreens = OfficeTest;

TEST_F(FareScreens, TheTableNarrowsByConsonantAndTextAndAddsChangesAndDeletes)
{
    CDlgCostList window;
    ShowActive(window);
    Inspect(window, "fare-table");
    auto& list = Child<ReportList>(window);
    EXPECT_EQ(list.RowCount(), 6);
    // The departure has the keyboard, ready to type; the other edit keeps its word.
    EXPECT_EQ(Child<TextField>(window, 0).Value(), "");
    EXPECT_EQ(Child<TextField>(window, 1).Value(), "도착지");
    EXPECT_TRUE(ButtonIn(window, "All").isChecked());
    EXPECT_THAT(RowTexts(list, 0), ElementsAre("금암동", "삼례", "20,000", "한빛대리 관리자"));

    Click(window, "ㄷ");
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(RowTexts(list, 0)[0], "덕진동");
    Click(window, "All");

    // 김제시 finds 김제 because the stored place lies within the typed text. Enter must search without
    // closing the window.
    auto& to = Child<TextField>(window, 1);
    Type(to, "김제시");
    Press(Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(RowTexts(list, 0)[1], "김제");

    OnNextDialog<CDlgCostAdd>([](CDlgCostAdd& entry) {
        Inspect(entry, "fare-entry");
        // The refusal for a missing departure shows no box, since the duplicate message is the
        // only one collected afterwards.
        Click(entry, "추가");
        EXPECT_TRUE(entry.isVisible()) << "no departure";
        Type(Child<TextField>(entry, 0), "평화동");
        Type(Child<TextField>(entry, 1), "김제");
        Retype(Child<TextField>(entry, 2), "40000");
        Click(entry, "추가");
        EXPECT_THAT(TakeBoxes(), ElementsAre("중복된 요금 데이터가 있습니다."));
    });
    Click(window, "요금 추가");
    OnNextDialog<CDlgCostAdd>([](CDlgCostAdd& entry) {
        EXPECT_EQ(entry.windowTitle(), "요금 수정");
        Retype(Child<TextField>(entry, 2), "36000");
        Click(entry, "수정");
        EXPECT_THAT(TakeBoxes(), ElementsAre("요금 수정이 완료 되었습니다."));
    });
    DoubleClickRow(list, 0);
    EXPECT_EQ(Number("SELECT Cost FROM tbCostLocate WHERE SMemo = '평화동'"), 36'000);
    ASSERT_EQ(list.RowCount(), 1) << "a reload keeps the search";

    Click(window, "초기화");
    EXPECT_EQ(list.RowCount(), 6);
    ClickRow(list, RowOf(list, 0, "효자동"));
    // The refusal covers one question only. The row stays selected, so the second click asks again
    // and deletes.
    AnswerNextQuestion(false);
    Click(window, "요금 삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("출발지(효자동) 도착지(정읍) 요금(50,000)을 삭제하시겠습니까?"));
    Click(window, "요금 삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("효자동"), "삭제처리 되었습니다."));
    EXPECT_EQ(list.RowCount(), 5);
}

TEST_F(FareScreens, DeletingNeedsTheRightHoweverTheWindowWasOpened)
{
    SignIn(Sample::kOperator);
    CDlgCostList window;
    ShowActive(window);
    auto& list = Child<ReportList>(window);
    // A row is selected first, so a missing selection can't be what disables the button.
    ClickRow(list, 0);
    EXPECT_FALSE(ButtonIn(window, "요금 삭제").isEnabled());
    EXPECT_EQ(list.RowCount(), 6);
    Inspect(window, "fare-table-without-delete");
}
