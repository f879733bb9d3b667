/*
 * Drives the history dialog and the rider choice through their widgets and reads back cells, boxes
 * and the chosen rider. Each test prepares its rows with SQL before it builds the dialog. In the
 * rider choice a search only fills the list; a rider is taken by a double click or by Enter on a
 * marked row, and confirming without a mark leaves the dialog open.
 */
#include "orders/DlgLogOrder.h"
#include "orders/PopState.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QApplication>

using testing::_;

using OrderScreens = OfficeTest;

TEST_F(OrderScreens, TheHistoryNamesStatesAndRidersBeforeAndAfter)
{
    const int order = Sample::kWaitingOrder;
    // Rider 99 is put into this company, whose name must not show up: his cell reads -901:남궁민 with
    // nothing before the hyphen, whereas rider 1 appears with his company in front.
    Sql("INSERT INTO tbCompany (CoID, CoName, CoGroup, OrgLevel, ParentID) "
        "SELECT 99, '먼회사', CoGroup, 6, 1 FROM tbCompany WHERE CoID = 1");
    Sql("INSERT INTO tbRider (RiderID, RCoID, RNum, RName, RHPNum) VALUES (99, 99, 901, '남궁민', '01099990000')");
    // Covers the values without a name: an old state of -1 appears as 조회 without a number, and a
    // NULL rider as a hyphen.
    Sql("INSERT INTO tbLogOrder (OrderID, OldState, NewState, OldRiderID, NewRiderID, UserID, Memo, WDate) VALUES "
        "(?, -1, 6, NULL, NULL, 'manager', '조회만', '2026-12-01 10:00'),"
        "(?, 6, 2, NULL, 1, 'admin', '', '2026-12-01 10:01'),"
        "(?, 2, 9, 1, 99, 'admin', '넘김', '2026-12-01 10:02')",
        order, order, order);

    CDlgLogOrder dialog(order);
    Inspect(dialog, "order-history");
    const auto& list = Child<ReportList>(dialog);
    // The order may have history of its own, so the new entries are counted back from the end;
    // with fewer than three rows, rows - 3 would be negative.
    const int rows = list.RowCount();
    ASSERT_GE(rows, 3);
    EXPECT_THAT(RowTexts(list, rows - 3),
                ElementsAre("2026-12-01 10:00:00", "조회", "6:대기", "-", "-", "manager", "조회만"));
    EXPECT_THAT(RowTexts(list, rows - 2), ElementsAre(_, "6:대기", "2:개별", "-",
                                                      "한빛대리-101:" + Text("SELECT RName FROM "
                                                                             "tbRider WHERE RiderID = 1"),
                                                      "admin", ""));
    // A company that the desk does not hold leaves the rider without one.
    EXPECT_THAT(RowTexts(list, rows - 1), ElementsAre(_, "2:개별", "9:문의", _, "-901:남궁민", "admin", "넘김"));
    // Counted from 0, column 4 is the new rider. His phone number is only in the tooltip.
    EXPECT_EQ(list.CellAt(rows - 1, 4).toolTip, "01099990000");
}

TEST_F(OrderScreens, TheDispatchChoiceSearchesByNumberOrNameAndNeedsAPick)
{
    // A latitude of 0 means that the position is unknown; the list then shows 99999 instead of a
    // distance.
    Sql("UPDATE tbRider SET Latitude = 0 WHERE RiderID = 2");
    // The sums come to 35,807,919 and 127,100,473. Rider 1 is listed at 0.00 from there.
    CPopState dialog(Sample::kReceivedOrder, CPopState::Mode::Progress, 35'800'000 + 1 * 7919 % 70000,
                     127'090'000 + 1 * 10473 % 80000);
    EXPECT_EQ(dialog.windowTitle(), "진행 처리");
    ShowActive(dialog);
    Inspect(dialog, "dispatch-choice");
    auto& search = Child<TextField>(dialog, 1);
    const auto& list = Child<ReportList>(dialog);

    Type(search, "101");
    Press(Qt::Key_Return);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_THAT(RowTexts(list, 0), ElementsAre("1", "한빛대리", _, "0.00"));

    // The search found one rider but marked nobody, so confirming is refused.
    Click(dialog, "확인");
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사를 선택해 주세요."));

    // A part of a number is not enough: rider number 101 contains a 0 and is still not found. Of a
    // name, the first two letters do.
    Retype(search, "0");
    Click(dialog, "검색");
    EXPECT_EQ(list.RowCount(), 0);
    const QString name = Text("SELECT RName FROM tbRider WHERE RiderID = 2");
    Retype(search, name.left(2));
    Click(dialog, "검색");
    // Looked up by the ID in column 0, since other names may begin with the same letters.
    const int row = RowOf(list, 0, "2");
    ASSERT_GE(row, 0);
    EXPECT_EQ(list.CellAt(row, 3).text, "99999");
    DoubleClickRow(Child<ReportList>(dialog), row);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.RiderId(), 2);
}

TEST_F(OrderScreens, EnterOnTheDispatchChoicesListTakesTheMarkedRider)
{
    CPopState dialog(Sample::kReceivedOrder, CPopState::Mode::Dispatch, 0, 0);
    ShowActive(dialog);
    auto& search = Child<TextField>(dialog, 1);
    auto& list = Child<ReportList>(dialog);

    // An empty list: Enter refuses as 확인 does and keeps the dialog open.
    list.View().setFocus();
    Press(Qt::Key_Return);
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사를 선택해 주세요."));
    EXPECT_TRUE(dialog.isVisible());

    // Enter in the search field searches and takes nobody.
    Type(search, "101");
    Press(Qt::Key_Return);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_TRUE(dialog.isVisible());

    // Into the list by Tab, where the keyboard's mark stands on the first rider, and Enter takes him.
    for (int presses = 0; presses < 5 && !list.isAncestorOf(QApplication::focusWidget()); ++presses)
        Press(Qt::Key_Tab);
    // If five presses of Tab did not reach the list, Enter would go to some other widget and prove
    // nothing.
    ASSERT_TRUE(list.isAncestorOf(QApplication::focusWidget()));
    Press(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.RiderId(), 1);
}
