#include "riders/DlgRiderComplaints.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

using testing::_;

namespace {

using RiderComplaintsScreens = OfficeTest;

} // namespace

TEST_F(RiderComplaintsScreens, AddChangeAndDeleteTheRidersComplaints)
{
    Sql("INSERT INTO tbRiderComplaint (CoID, RiderID, Content) VALUES (8, 1, '다른 회사의 민원'), (1, 2, '다른 기사')");
    CDlgRiderComplaints dialog;
    dialog.SetSubject([] { return ComplaintsDialog::Subject{1, "101-김기사"}; });
    dialog.LoadComplaints();
    Inspect(dialog, "rider-complaints");
    EXPECT_EQ(dialog.windowTitle(), "(101-김기사) 기사민원");
    auto& list = Child<ReportList>(dialog);
    auto& text = Child<MemoField>(dialog);
    EXPECT_EQ(list.RowCount(), 0) << "only the company's, about this rider";

    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("민원내용을 입력하세요"));
    const QString long_text = QString("고객's 항의: ") + QString(600, u'가');
    text.SetValue(long_text);
    Click(dialog, "등록");
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(RowTexts(list, 0).at(2), long_text) << "kept whole";
    EXPECT_EQ(text.Value(), "");

    // 수정 needs a row; with one it refuses an empty text, then replaces the text.
    text.SetValue("바뀐 내용");
    Click(dialog, "수정");
    EXPECT_EQ(RowTexts(list, 0).at(2), long_text);
    list.SelectRow(0);
    text.SetValue("");
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre(" 민원내용을 입력하세요"));
    text.SetValue("바뀐 내용");
    Click(dialog, "수정");
    EXPECT_THAT(RowTexts(list, 0), ElementsAre(QDate::currentDate().toString("yyyy-MM-dd"), _, "바뀐 내용"));

    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제할려는 민원내용을 선택하세요"));
    list.SelectRow(0);
    Click(dialog, "삭제");
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbRiderComplaint"), 2);
}

TEST_F(RiderComplaintsScreens, RenewTheTitleAndTheListForTheNextRider)
{
    Sql("INSERT INTO tbRiderComplaint (CoID, RiderID, Content) VALUES (1, 2, '두번째 기사의 민원')");
    ComplaintsDialog::Subject rider{1, "101-김기사"};
    CDlgRiderComplaints dialog;
    dialog.SetSubject([&] { return rider; });
    dialog.LoadComplaints();
    rider = {2, "102-이기사"};
    dialog.LoadComplaints();
    EXPECT_EQ(dialog.windowTitle(), "(102-이기사) 기사민원");
    EXPECT_THAT(ColumnTexts(Child<ReportList>(dialog), 2), ElementsAre("두번째 기사의 민원"));

    bool closed = false;
    QObject::connect(&dialog, &ComplaintsDialog::Closed, [&] { closed = true; });
    Click(dialog, "닫기");
    EXPECT_TRUE(closed);
}
