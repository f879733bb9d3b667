#include "core/document/DriverDoc.h"
#include "reception/places/DlgAddUserPoint.h"
#include "support/Office.h"
#include "support/Screens.h"

using RegisteredPlaceScreens = OfficeTest;

TEST_F(RegisteredPlaceScreens, RegistersANameForABasePointAndDeletesIt)
{
    CDlgAddUserPoint dialog;
    ShowActive(dialog);
    Inspect(dialog, "registered-places");
    const auto places = [&] { return Number("SELECT count(*) FROM tbUserPoint"); };
    const int before = places();

    Retype(dialog.NameEdit(), "새");
    Press(Qt::Key_Return);
    EXPECT_THAT(TakeBoxes(), ElementsAre("2자 이상을 입력하세요!"));

    dialog.Register();
    EXPECT_THAT(TakeBoxes(), ElementsAre("거점이 선택되지 않았습니다."));
    Type(dialog.PointEdit(), "전주역");
    ASSERT_TRUE(dialog.PointList().isVisible());
    Press(Qt::Key_Return);
    EXPECT_FALSE(dialog.PointList().isVisible());
    Retype(dialog.NameEdit(), "새빛");
    dialog.Register();
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록지명을 3자 이상 입력하세요!"));
    Retype(dialog.NameEdit(), "새빛 '약국'");
    dialog.Register();
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 완료"));
    EXPECT_EQ(places(), before + 1);
    EXPECT_EQ(Number("SELECT PointID FROM tbUserPoint WHERE PointName = '새빛 ''약국'''"), 1);
    std::vector<CPointItem> found;
    EXPECT_EQ(theApp.Doc().SearchUserPoints(found, "약국"), 1);
    EXPECT_EQ(dialog.PointEdit().Value(), "");

    // Picking the registered place offers its deletion.
    Retype(dialog.NameEdit(), "새빛");
    Press(Qt::Key_Return);
    ASSERT_TRUE(dialog.PointList().isVisible());
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.PointEdit().Value(), "전주역");
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제 되었습니다."));
    EXPECT_EQ(places(), before);
    found.clear();
    EXPECT_EQ(theApp.Doc().SearchUserPoints(found, "약국"), 0);
}

TEST_F(RegisteredPlaceScreens, OnlyWhoRegisteredAPlaceOrAnAdministratorDeletesIt)
{
    const int admins = Number("SELECT UserNo FROM tbUser WHERE UserID = 'admin'");
    const int place = Number("SELECT UserPointID FROM tbUserPoint WHERE UserNo = ?", admins);
    const auto remove = [&](const QString& userId, int userNo) {
        return Connect(Bound::As(userId)).Run("SELECT bp_DeletePointUserData(?, ?)", place, userNo).Value<int>();
    };
    // Who deletes is the signed-in user, whichever user the desk names.
    EXPECT_EQ(remove(Sample::kManager, admins), -1);
    EXPECT_EQ(remove(Sample::kAdmin, 0), 1);
    EXPECT_EQ(remove(Sample::kAdmin, admins), 0);
}
