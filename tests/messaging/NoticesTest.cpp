/*
 * Checks the notice helpers as plain functions, then drives the notice pane and its editor against
 * a test database. The fixture empties tbNotice and seeds three rows, so the screen tests share
 * one known starting list. Each screen test shows the pane, picks a tab where it needs one, and
 * arms OnNextDialog before the click that opens the editor, because the editor is handled within
 * that click. Outcomes are read back from the list, the message boxes and the tables.
 */
#include "messaging/DlgNotice.h"
#include "messaging/PaneNotice.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QTabBar>

TEST(Notices, MarksNoticesOfTheLastDayAndPicksOneAreaCode)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(12, 0));
    // The far edge of the day belongs to it: exactly 24 hours back still counts as recent, 25
    // hours does not.
    EXPECT_TRUE(IsRecentNotice(now.addSecs(-23 * 3600), now));
    EXPECT_TRUE(IsRecentNotice(now.addDays(-1), now));
    EXPECT_FALSE(IsRecentNotice(now.addSecs(-25 * 3600), now));

    // One code has to come out of several ticks: iksan with gunsan gives 400, jeonju with iksan
    // gives 300. With nothing ticked the code is 0, the case in which the editor below refuses a
    // group notice.
    const struct
    {
        bool jeonju, iksan, gunsan;
        int code;
    } cases[] = {
        {true, false, false, 100},
        {false, true, true, 400},
        {true, true, false, 300},
        {false, false, false, 0},
    };
    for (const auto& [jeonju, iksan, gunsan, code] : cases)
        EXPECT_EQ(NoticeAreaCode(jeonju, iksan, gunsan), code);
}

class NoticeScreens : public OfficeTest
{
protected:
    NoticeScreens()
    {
        Sql("DELETE FROM tbNotice");
        // The first row is older and inserted first, so it lands in row 1 beneath company 4's
        // notice; its CR LF exercises the one-line display. The third row sits in in-group 999 and
        // must stay out, hence two rows in the list.
        Sql("INSERT INTO tbNotice (MType, WCoID, GroupID, InGroupID, COAREA, UserID, MSG, WDate) VALUES "
            "(1, 1, 0, ?, 0, 'admin', E'첫 줄\\r\\n둘째 줄', localtimestamp - interval '2 days'),"
            "(1, 4, 0, ?, 0, 'admin4', '남의 공지', localtimestamp),"
            "(1, 1, 0, 999, 0, 'admin', '다른 인그룹', localtimestamp)",
            theApp.m_nInGroupID, theApp.m_nInGroupID);
    }
    void ShowTab(CPaneNotice& pane, int tab) { Child<QTabBar>(pane).setCurrentIndex(tab); }
};

TEST_F(NoticeScreens, ListsTheTabsNoticesOnOneLineWithTheWholeTextAsTooltip)
{
    CPaneNotice pane;
    ShowActive(pane);
    ShowTab(pane, 1);
    Inspect(pane, "notices");
    const auto& list = Child<ReportList>(pane);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(RowTexts(list, 0)[1], "남의 공지");
    EXPECT_EQ(RowTexts(list, 1)[1], "첫 줄 둘째 줄");
    // Column 1 flattens the CR LF to one space, while the tooltip keeps the stored text unchanged
    // under a sender line and a rule.
    EXPECT_EQ(list.CellAt(1, 1).toolTip,
              "보낸이: 한빛대리(admin)\n----------------------------------------\n첫 줄\r\n둘째 줄");
    EXPECT_FALSE(list.CellAt(1, 0).icon.isNull());
}

TEST_F(NoticeScreens, EditsOnlyTheCompanysOwnNotices)
{
    CPaneNotice pane;
    ShowActive(pane);
    ShowTab(pane, 1);
    auto& list = Child<ReportList>(pane);
    EXPECT_FALSE(ButtonIn(pane, "삭제").isEnabled());
    list.SelectRow(0);
    EXPECT_FALSE(ButtonIn(pane, "수정").isEnabled()) << "company 4's notice";
    list.SelectRow(1);
    ASSERT_TRUE(ButtonIn(pane, "수정").isEnabled());
    OnNextDialog<CDlgNotice>([](CDlgNotice& editor) {
        EXPECT_EQ(editor.windowTitle(), "공지사항 수정");
        Retype(Child<MemoField>(editor), "고친 'x' 공지");
        Click(editor, "수정");
    });
    Click(pane, "수정");
    // The single quotes typed around x are stored as double quotes, and the list shows the stored
    // form after the save without a new search.
    EXPECT_EQ(Text("SELECT MSG FROM tbNotice WHERE WCoID = 1 ORDER BY MID LIMIT 1"), "고친 \"x\" 공지");
    EXPECT_EQ(RowTexts(list, 1)[1], "고친 \"x\" 공지");
}

TEST_F(NoticeScreens, WritesNewNoticesOfEachKind)
{
    // Counted beforehand so that entries already in the log do not matter; the two notices written
    // below must add exactly two.
    const int logged = Number("SELECT count(*)::integer FROM tbLog WHERE tbKind = 11");
    CPaneNotice pane;
    ShowActive(pane);
    EXPECT_TRUE(ButtonIn(pane, "신규").isEnabled()) << "company 1 may write group notices";
    OnNextDialog<CDlgNotice>([](CDlgNotice& editor) {
        Inspect(editor, "notice-editor");
        // The first two saves are refused, and the editor stays open after each: first for the
        // missing text, then for the missing area. Boxes 1 and 2 then supply the area, which is
        // stored as 400.
        Click(editor, "저장");
        EXPECT_THAT(TakeBoxes(), ElementsAre("공지 내용을 입력하십시오."));
        Type(Child<MemoField>(editor), "전체 공지");
        Click(editor, "저장");
        EXPECT_THAT(TakeBoxes(), ElementsAre("그룹 공지는 전주, 익산 및 군산 중 한 지역을 반드시 선택하십시오."));
        Child<CheckField>(editor, 1).click();
        Child<CheckField>(editor, 2).click();
        Click(editor, "저장");
    });
    Click(pane, "신규");
    EXPECT_EQ(Text("SELECT MType || ':' || COAREA || ':' || GroupID FROM tbNotice WHERE MSG = '전체 공지'"),
              QString("0:400:%1").arg(theApp.m_nGroupID));

    ShowTab(pane, 2);
    OnNextDialog<CDlgNotice>([](CDlgNotice& editor) {
        EXPECT_EQ(editor.windowTitle(), "건의사항 작성");
        Type(Child<MemoField>(editor), "건의");
        Click(editor, "저장");
    });
    Click(pane, "신규");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록완료 되었습니다."));
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbLog WHERE tbKind = 11"), logged + 2);
}

TEST_F(NoticeScreens, ACompanyWithoutTheGroupRightWritesNoGroupNotice)
{
    SignIn("admin4");
    CPaneNotice pane;
    ShowActive(pane);
    EXPECT_FALSE(ButtonIn(pane, "신규").isEnabled());
    ShowTab(pane, 1);
    EXPECT_TRUE(ButtonIn(pane, "신규").isEnabled());
}
