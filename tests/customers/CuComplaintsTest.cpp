/*
 * Checks that the complaints dialog keeps the complaints of successive callers apart. The dialog
 * asks a callback who is on the line, and LoadComplaints takes up the new caller and drops the
 * pick made for the one before. With a complaint picked 수정 changes it, and without one it adds a
 * new one.
 */
#include "customers/complaints/DlgCuComplants.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

namespace {

using CustomerComplaintsScreens = OfficeTest;

} // namespace

TEST_F(CustomerComplaintsScreens, ChangeOnlyTheComplaintsOfTheCallerOnTheLine)
{
    Sql("INSERT INTO tbCuComplaint (CoID, CustomerID, Content) VALUES (1, 3, '첫 고객의 민원')");
    ComplaintsDialog::Subject caller{3, "김고객"};
    CDlgCuComplants dialog;
    // The callback reads the local variable by reference, so assigning to caller and loading again
    // is all it takes to change callers.
    dialog.SetSubject([&] { return caller; });
    dialog.LoadComplaints();
    Inspect(dialog, "customer-complaints");
    EXPECT_EQ(dialog.windowTitle(), "(김고객) 고객민원");
    auto& list = Child<ReportList>(dialog);
    auto& text = Child<MemoField>(dialog);

    // A pick outlives a refused change...
    list.SelectRow(0);
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre(" 민원내용을 입력하세요"));
    EXPECT_GT(dialog.PickedComplaint(), 0);

    // ...but not the next caller: his change adds his own complaint and leaves the first caller's alone.
    caller = {4, "박고객"};
    dialog.LoadComplaints();
    EXPECT_EQ(dialog.windowTitle(), "(박고객) 고객민원");
    // The apostrophe shows that the text reaches the database whole and does not end an SQL
    // string.
    text.SetValue("다음 고객's 민원");
    Click(dialog, "수정");
    EXPECT_THAT(ColumnTexts(list, 2), ElementsAre("다음 고객's 민원"));
    EXPECT_EQ(Text("SELECT Content FROM tbCuComplaint WHERE CustomerID = 3"), "첫 고객의 민원");

    // Without a row, 수정 changes the complaint picked before.
    list.SelectRow(0);
    text.SetValue("고친 민원");
    Click(dialog, "수정");
    text.SetValue("새 민원");
    Click(dialog, "수정");
    // The first 수정 changed the picked complaint and dropped the pick, so the second added one.
    EXPECT_THAT(ColumnTexts(list, 2), testing::UnorderedElementsAre("고친 민원", "새 민원"))
        << "a successful change leaves nothing picked";

    // Id 0 is a caller who is not yet a customer: there is nothing to list, and saving fails.
    caller = {0, ""};
    dialog.LoadComplaints();
    EXPECT_EQ(dialog.windowTitle(), "() 고객민원");
    EXPECT_EQ(list.RowCount(), 0);
    text.SetValue("아직 고객이 아닌 사람");
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("오류가 발생 했습니다."));
    EXPECT_EQ(text.Value(), "아직 고객이 아닌 사람") << "kept for another try";

    caller = {0, "다른 손님"};
    dialog.LoadComplaints();
    // The title must follow the name, as comparing ids alone would miss this change.
    EXPECT_EQ(dialog.windowTitle(), "(다른 손님) 고객민원") << "another new caller, with the same id 0";
}
