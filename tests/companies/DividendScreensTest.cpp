#include "companies/dividends/DlgDividend.h"
#include "companies/dividends/DlgDividendList.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QTest>

using testing::ElementsAre;

using DividendScreens = OfficeTest;

namespace {

/// The share fields from the top: 지역, then each party's value and unit.
IntField& ValueAt(QWidget& dialog, int shown)
{
    return Child<IntField>(dialog, shown);
}
ChoiceField& UnitAt(QWidget& dialog, int shown)
{
    return Child<ChoiceField>(dialog, shown);
}

} // namespace

TEST_F(DividendScreens, ASettingIsAddedEditedInItsPartiesPlacesAndDeletedAtOnce)
{
    CDlgDividendList window;
    ShowActive(window);
    Inspect(window, "dividend-list");
    ReportList& list = window.List();
    ASSERT_EQ(list.RowCount(), 1) << "the sample's 전주";

    OnNextDialog<CDlgDividend>([](CDlgDividend& entry) {
        Inspect(entry, "dividend-entry");
        Type(Child<TextField>(entry, 0), "익산's");
        Retype(ValueAt(entry, 7), "7"); // VIP, shown above 고객 본인
        UnitAt(entry, 7).setCurrentIndex(1);
        Retype(ValueAt(entry, 9), "9");    // 1촌
        Retype(ValueAt(entry, 10), "150"); // 기부금 in won
        // Shares are saved as typed, with no bound: no calculation of money reads them.
        Retype(ValueAt(entry, 2), "120");
        UnitAt(entry, 2).setCurrentIndex(1);
        Retype(ValueAt(entry, 3), "-5"); // 찍기 in won
        Click(entry, "등록");
    });
    Click(window, "추가");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_THAT(RowTexts(list, RowOf(list, 0, "익산's")),
                ElementsAre("익산's", "0원", "0원", "120%", "-5원", "0원", "0원", "0원", "0원", "7%", "9원"));
    EXPECT_EQ(Text("SELECT array_to_string(Shares, ',') || '/' || array_to_string(Units, ',') FROM tbDividend "
                   "WHERE Region = '익산''s'"),
              "0,0,120,-5,0,0,0,0,9,7,150/0,0,1,0,0,0,0,0,0,1,0");

    // The answer is not examined: a setting deleted at another desk meanwhile answers 0, the dialog closes all the
    // same, and the list read again no longer shows it.
    bool closed = false;
    OnNextDialog<CDlgDividend>([&](CDlgDividend& entry) {
        Sql("DELETE FROM tbDividend WHERE Region = '전주'");
        Click(entry, "등록");
        closed = !entry.isVisible();
    });
    DoubleClickRow(list, RowOf(list, 0, "전주"));
    EXPECT_TRUE(closed);
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    ASSERT_EQ(list.RowCount(), 1);
    const int row = RowOf(list, 0, "익산's");

    // A change shows each share where it belongs, and a call that fails keeps the dialog open with what was typed.
    BreakProcedure("bp_SaveDividend");
    OnNextDialog<CDlgDividend>([](CDlgDividend& entry) {
        EXPECT_EQ(ValueAt(entry, 7).Value(), 7);
        EXPECT_EQ(UnitAt(entry, 7).Value(), 1);
        EXPECT_EQ(ValueAt(entry, 9).Value(), 9);
        EXPECT_EQ(ValueAt(entry, 10).Value(), 150);
        Click(entry, "등록");
        EXPECT_FALSE(TakeBoxes().empty());
        EXPECT_TRUE(entry.isVisible());
        Click(entry, "취소");
    });
    DoubleClickRow(list, row);
    // Enter on the selected row opens it too, rather than press the default 추가.
    bool opened = false;
    OnNextDialog<CDlgDividend>([&](CDlgDividend& entry) {
        opened = ValueAt(entry, 10).Value() == 150;
        Click(entry, "취소");
    });
    ClickRow(list, row);
    QTest::keyClick(&list.View(), Qt::Key_Return);
    EXPECT_TRUE(opened);

    Sql("UPDATE tbCompany SET DividendID = (SELECT DividendID FROM tbDividend WHERE Region = '익산''s') "
        "WHERE CoID = 4");
    // 삭제 deletes at once, with no question and no box, though a company's record chooses the setting.
    list.SelectRow(RowOf(list, 0, "익산's"));
    Click(window, "삭제");
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbDividend"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbCompany WHERE CoID = 4 AND DividendID IS NULL"), 1);

    list.SelectRow(-1);
    Click(window, "수정");
    Click(window, "삭제");
}

TEST_F(DividendScreens, AShareShowsItsUnitsLabelWhateverTheCaptionAndAStrangeUnitShowsTheValueAlone)
{
    Sql("UPDATE tbDividend SET Shares[1] = 300, Units[1] = 1, Shares[2] = 40, Units[2] = 2 WHERE Region = '전주'");
    CDlgDividendList window;
    ShowActive(window);
    const std::vector<QString> row = RowTexts(window.List(), 0);
    EXPECT_EQ(row[1], "300%") << "under 관리자(원)";
    EXPECT_EQ(row[2], "40");
}
