/*
 * Drives the branch list, the branch entry form and the cancel-reason form by simulated clicks and
 * keys, then compares the widgets with the database rows and with the state that theApp holds. A
 * form that a click opens is handled by a callback, so OnNextDialog has to be registered before
 * that click. The later steps build on the earlier ones: the branch added first is the one edited
 * afterwards.
 */
#include "companies/branches/DlgCancel.h"
#include "companies/branches/DlgChild.h"
#include "companies/branches/DlgChildAdd.h"
#include "core/document/DriverDoc.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using testing::ElementsAre;

using BranchScreens = OfficeTest;

TEST_F(BranchScreens, ABranchIsAddedAndEditedAndTheDeskKnowsItAtOnce)
{
    CDlgChild window;
    ShowActive(window);
    Inspect(window, "call-branches");
    ReportList& list = window.List();
    EXPECT_THAT(ColumnTexts(list, 1), ElementsAre("효자점", "아중점"));

    list.SelectRow(-1);
    Click(window, "수 정"); // nothing chosen: no dialog

    OnNextDialog<CDlgChildAdd>([](CDlgChildAdd& entry) {
        Inspect(entry, "call-branch-entry");
        EXPECT_EQ(entry.windowTitle(), "콜지사 등록");
        Click(entry, "확인");
        EXPECT_THAT(TakeBoxes(), ElementsAre("지사명을 입력해 주세요"));
        Type(Child<TextField>(entry, 1), "중화산점");
        Type(Child<TextField>(entry, 2), "1, 2");
        Click(entry, "확인");
    });
    Click(window, "등 록");
    ASSERT_EQ(list.RowCount(), 3);
    const int id = Number("SELECT ChID FROM tbChild WHERE ChName = '중화산점'");
    EXPECT_THAT(RowTexts(list, 2), ElementsAre(QString::number(id), "중화산점", "", "예", "1, 2"));
    ASSERT_TRUE(theApp.Doc().Children().contains(id)) << "the board and reception name it at once";

    OnNextDialog<CDlgChildAdd>([](CDlgChildAdd& entry) {
        EXPECT_EQ(entry.windowTitle(), "콜 지사 수정");
        Child<CheckField>(entry).click();
        Click(entry, "확인");
    });
    DoubleClickRow(list, 2);
    // The click flipped the form's check box, so the cell that read 예 after the entry now reads -.
    EXPECT_EQ(RowTexts(list, 2)[3], "-");
    // Two sample branches and the new one make 3; an edit saved as a second insert would make 4.
    EXPECT_EQ(Number("SELECT count(*) FROM tbChild WHERE CoID = 1"), 3) << "the edit named the branch it showed";
}

TEST_F(BranchScreens, CancelReasonsAreStoredAsTypedAndOfferedAtOnce)
{
    OnNextDialog<CDlgCancel>([](CDlgCancel& entry) {
        Inspect(entry, "cancel-reasons");
        EXPECT_EQ(Child<TextField>(entry, 0).Value(), "고객취소");
        Retype(Child<TextField>(entry, 0), "고객's 취소");
        Retype(Child<TextField>(entry, 1), "");
        Press(Qt::Key_Return);
    });
    EXPECT_TRUE(CDlgCancel().Run());
    EXPECT_EQ(theApp.m_strCancelReason[0], "고객's 취소");
    EXPECT_EQ(theApp.m_strCancelReason[1], "");
    EXPECT_EQ(theApp.m_strCancelReason[2], "연락안됨");
    // In SQL a null on either side of || makes the whole text null, so this match also shows that
    // neither column is null.
    EXPECT_EQ(Text("SELECT Cancel1 || '|' || Cancel2 FROM tbCompany WHERE CoID = 1"), "고객's 취소|");
}
