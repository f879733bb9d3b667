#include "platform/Profile.h"
#include "riders/app/DlgAddShopItem.h"
#include "riders/app/DlgRiderBanner.h"
#include "riders/app/ItemIcons.h"
#include "riders/editor/DlgRiderInfo.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/Screens.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <mutex>

namespace {

using RiderAppScreens = OfficeTest;

/// The `occurrence`th text field that the form puts beside `label`.
TextField& Edit(QWidget& window, const QString& label, int occurrence = 0)
{
    for (TextField* field : window.findChildren<TextField*>())
        if (FieldLabel(*field) == label && occurrence-- == 0)
            return *field;
    throw std::runtime_error("No field labelled " + label.toStdString());
}

/// A picture file of `bytes` in `folder`; its path, or nothing when it could not be written.
QString WritePicture(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

/// An upload server that takes the file and answers with a refusal of its own.
class RefusingUploadServer
{
public:
    RefusingUploadServer()
        : m_server([](PeerConnection& client) {
              constexpr qint32 kMarker = 0xFAFE;
              const QByteArray head = client.Read(24);
              const auto word = [&](int index) { return qFromLittleEndian<qint32>(head.constData() + 4 * index); };
              client.Read(word(3));
              client.Read(word(4));
              QByteArray reply(12, '\0');
              qToLittleEndian<qint32>(kMarker, reply.data());
              qToLittleEndian<qint32>(-3, reply.data() + 4);
              qToLittleEndian<qint32>(kMarker, reply.data() + 8);
              client.Write(reply);
          })
    {
    }

    void Aim() const
    {
        Profile::Write("Upload", "Host", "127.0.0.1");
        Profile::Write("Upload", "Port", m_server.Port());
    }

private:
    StandInServer m_server;
};

/// A way for a save or a delete to fail: what sets it up, the button then clicked and what the last box shown holds.
struct Refusal
{
    QString what;
    std::function<void()> arrange;
    QString button;
    QString told;
};

/// Clicks through each refusal on `dialog`; each ends in its own box and leaves `count` as it was.
template <size_t N>
void ExpectEachSaysSoAndSavesNothing(QWidget& dialog, const Refusal (&cases)[N], const std::function<int()>& count)
{
    const int before = count();
    for (const Refusal& c : cases) {
        c.arrange();
        Click(dialog, c.button);
        const std::vector<QString> boxes = TakeBoxes();
        ASSERT_FALSE(boxes.empty()) << c.what.toStdString();
        EXPECT_THAT(boxes.back().toStdString(), testing::HasSubstr(c.told.toStdString())) << c.what.toStdString();
        EXPECT_EQ(count(), before) << c.what.toStdString();
    }
}

} // namespace

TEST_F(RiderAppScreens, AddChangeAndDeleteABannerWhoseImageGoesUpUnderANameOfItsOwn)
{
    UploadServer server;
    QTemporaryDir folder;
    const QString image = WritePicture(folder, "배너.PNG", "\x89PNG-banner");
    ASSERT_FALSE(image.isEmpty());

    CDlgRiderBanner dialog;
    Inspect(dialog, "rider-banners");
    const int banners = Number("SELECT count(*) FROM tbAppContent WHERE Place = 'rider banner'");

    // Before any click 삭제 sends banner id 0: there is none, and nothing is said.
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre());

    ChooseNextFile(image);
    Click(dialog, "찾기");
    EXPECT_EQ(dialog.ImageField().Value(), "배너.PNG");
    dialog.TitleField().SetValue("출금 안내");
    dialog.RegionField().SetValue("전주");
    dialog.LinkField().SetValue("https://example.com/a?b=1");
    dialog.ShownField().SetValue(true);
    dialog.KindField().SetValue(1);
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    ASSERT_EQ(server.Received().size(), 1u);
    const auto [name, bytes] = server.Received().front();
    EXPECT_EQ(bytes, "\x89PNG-banner");
    EXPECT_THAT(name.toStdString(), testing::MatchesRegex("rider_banner_[0-9a-f]{32}\\.png"));
    EXPECT_EQ(Text("SELECT concat_ws('|', Title, Region, Link, ImageFile, Shown, Kind, UserNo IS NOT NULL) "
                   "FROM tbAppContent WHERE Place = 'rider banner' ORDER BY ContentID DESC LIMIT 1"),
              "출금 안내|전주|https://example.com/a?b=1|" + name + "|1|1|t");
    ASSERT_EQ(dialog.List().RowCount(), banners + 1);
    const int row = RowOf(dialog.List(), 0, "출금 안내");
    EXPECT_THAT(RowTexts(dialog.List(), row),
                ElementsAre("출금 안내", "전주", "https://example.com/a?b=1", name, "y", "출금"));

    // The same file chosen again goes up under another name.
    ChooseNextFile(image);
    Click(dialog, "찾기");
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    ASSERT_EQ(server.Received().size(), 2u);
    EXPECT_NE(server.Received().back().first, name);

    // A file that cannot be read saves nothing.
    ChooseNextFile(folder.filePath("없는파일.png"));
    Click(dialog, "찾기");
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("이미지 파일 전송이 실패했습니다. 다시시도하세요!"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbAppContent WHERE Place = 'rider banner'"), banners + 2);

    // A click fills the form; 수정 changes that banner and keeps its image.
    ClickRow(dialog.List(), RowOf(dialog.List(), 0, "출금 안내"));
    EXPECT_EQ(dialog.ImageField().Value(), name);
    dialog.TitleField().SetValue("메인 안내");
    dialog.KindField().SetValue(0);
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbAppContent WHERE Place = 'rider banner'"), banners + 2);
    EXPECT_EQ(Text("SELECT concat_ws('|', Title, Kind) FROM tbAppContent WHERE ImageFile = ?", name), "메인 안내|0");
    EXPECT_EQ(server.Received().size(), 2u) << "no new image was chosen";

    // A banner deleted meanwhile is not brought back by 수정, and nothing is said.
    ClickRow(dialog.List(), RowOf(dialog.List(), 0, "출금 안내"));
    Sql("DELETE FROM tbAppContent WHERE Place = 'rider banner' AND Title = '출금 안내'");
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    EXPECT_EQ(Number("SELECT count(*) FROM tbAppContent WHERE Place = 'rider banner'"), banners + 1);

    // 삭제 deletes the clicked banner at once, without a question; the form keeps it, so a second 삭제 or a 수정
    // finds none and says nothing.
    ClickRow(dialog.List(), RowOf(dialog.List(), 0, "메인 안내"));
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제 되었습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbAppContent WHERE ImageFile = ?", name), 0);
    EXPECT_EQ(RowOf(dialog.List(), 0, "메인 안내"), -1);
    EXPECT_EQ(dialog.TitleField().Value(), "메인 안내");
    Click(dialog, "삭제");
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    EXPECT_EQ(Number("SELECT count(*) FROM tbAppContent WHERE Place = 'rider banner'"), banners);

    // 수정 before any click sends banner id 0, which the server takes for a new banner.
    CDlgRiderBanner fresh;
    fresh.TitleField().SetValue("새 배너");
    Click(fresh, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbAppContent WHERE Place = 'rider banner' AND Title = '새 배너'"), 1);
}

TEST_F(RiderAppScreens, AddAShopItemOfAKindWithItsIconAndShowItInTheRidersEquipment)
{
    Sql("INSERT INTO tbGameItemKind (KindID, KindName, Picture) OVERRIDING SYSTEM VALUE VALUES "
        "(81, '황금검', 955), (82, '망원경', 0)");
    CDlgAddShopItem dialog;
    Inspect(dialog, "shop-items");
    const auto kind = std::ranges::find(dialog.Kinds(), 81, &GameItemKind::kindId);
    ASSERT_NE(kind, dialog.Kinds().end());
    EXPECT_FALSE(GameItemIcon(kind->picture).isNull());
    EXPECT_TRUE(GameItemIcon(0).isNull());

    dialog.NameField().SetValue("용사의 검");
    dialog.LevelField().SetValue(7);
    dialog.PriceField().SetValue(5000);
    dialog.DaysField().SetValue(30);
    Click(dialog, "추가");
    EXPECT_THAT(TakeBoxes(), ElementsAre("종류를 선택하세요!")) << "no kind yet";

    PickFromNextMenu("황금검");
    Click(dialog, "…");
    EXPECT_EQ(dialog.KindField().Value(), "황금검");
    Retype(dialog.PriceField(), "오천");
    Click(dialog, "추가");
    EXPECT_THAT(TakeBoxes(), ElementsAre("정수를 입력하십시오."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbShopItem"), 0) << "nothing is saved after a complaint";

    dialog.PriceField().SetValue(5000);
    Click(dialog, "추가");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록성공"));
    ASSERT_EQ(dialog.List().RowCount(), 1);
    EXPECT_THAT(RowTexts(dialog.List(), 0), ElementsAre("용사의 검", "공격용", "7", "30일", "5000", ""));
    const int itemId = Number("SELECT ItemID FROM tbShopItem WHERE ItemName = '용사의 검'");

    // 수정 before any click sends item id 0, which the server takes for a new item; 삭제 takes the selected row,
    // and with none selected does nothing.
    dialog.NameField().SetValue("예비 검");
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정성공"));
    ASSERT_EQ(dialog.List().RowCount(), 2);
    dialog.List().SelectRow(-1);
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    dialog.List().SelectRow(RowOf(dialog.List(), 0, "예비 검"));
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제성공"));
    EXPECT_EQ(Number("SELECT count(*) FROM tbShopItem"), 1);

    // A rider who owns it shows it in his equipment, with the sums.
    Sql("INSERT INTO tbRiderInventory (RiderID, ItemID, Worn, ExpiresOn) VALUES (2, ?, 1, '2027-03-01')", itemId);
    Sql("UPDATE tbRider SET AttackLevel = 4 WHERE RiderID = 2");
    {
        CDlgRiderInfo editor;
        editor.LoadRider(2);
        ASSERT_EQ(editor.Equipment().RowCount(), 1);
        EXPECT_THAT(RowTexts(editor.Equipment(), 0), ElementsAre("용사의 검", "공격용", "7", "2027-03-01", "O"));
        EXPECT_EQ(Edit(editor, "장비", 0).Value(), "7") << "the attack equipment's levels";
        EXPECT_EQ(Edit(editor, "합계", 0).Value(), "11") << "level 4 and the equipment's 7";
        EXPECT_EQ(Edit(editor, "장비", 1).Value(), "0") << "no defence equipment";
    }

    // A click fills the form; 수정 changes that item.
    ClickRow(dialog.List(), 0);
    dialog.PurposeField().setCurrentIndex(1);
    dialog.DescriptionField().SetValue("방패 겸용");
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정성공"));
    EXPECT_EQ(Text("SELECT concat_ws('|', Defensive, Description, KindID) FROM tbShopItem WHERE ItemID = ?", itemId),
              "1|방패 겸용|81");

    // It cannot go while a rider owns it; once he does not, 삭제 deletes it at once, without a question.
    dialog.List().SelectRow(0);
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제실패"));
    EXPECT_EQ(dialog.List().RowCount(), 1);
    Sql("DELETE FROM tbRiderInventory WHERE ItemID = ?", itemId);
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제성공"));
    EXPECT_EQ(dialog.List().RowCount(), 0);
}

TEST_F(RiderAppScreens, ABannerThatCannotBeSentSavedOrDeletedSaysSoAndSavesNothing)
{
    RefusingUploadServer refusing;
    QTemporaryDir folder;
    const QString image = WritePicture(folder, "배너.png", "\x89PNG");
    ASSERT_FALSE(image.isEmpty());
    CDlgRiderBanner dialog;
    dialog.TitleField().SetValue("공지");
    Click(dialog, "등록");
    ASSERT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    const auto banners = [this] { return Number("SELECT count(*) FROM tbAppContent WHERE Place = 'rider banner'"); };

    const Refusal cases[] = {
        {"the upload server refuses the image",
         [&] {
             refusing.Aim();
             ChooseNextFile(image);
             Click(dialog, "찾기");
         },
         "등록", "이미지 파일 전송이 실패했습니다. 다시시도하세요!"},
        {"the save fails",
         [&] {
             BreakProcedure("bp_SetRiderAppBanner");
             ClickRow(dialog.List(), RowOf(dialog.List(), 0, "공지")); // no image chosen since
         },
         "등록", "SQLSTATE:42501"},
        {"the delete fails",
         [&] {
             BreakProcedure("bp_DelRiderAppBanner");
             ClickRow(dialog.List(), RowOf(dialog.List(), 0, "공지"));
         },
         "삭제", "SQLSTATE:42501"},
    };
    // A failed call shows the diagnostics and nothing after them.
    ExpectEachSaysSoAndSavesNothing(dialog, cases, banners);
    EXPECT_GE(RowOf(dialog.List(), 0, "공지"), 0) << "the list still shows the banner";
}

TEST_F(RiderAppScreens, AShopItemThatIsRefusedOrFailsSaysSoAndSavesNothing)
{
    Sql("INSERT INTO tbGameItemKind (KindID, KindName, Picture) OVERRIDING SYSTEM VALUE VALUES (81, '황금검', 955)");
    Sql("INSERT INTO tbShopItem (ItemID, KindID, ItemName, Defensive, Level, Days, Price) OVERRIDING SYSTEM VALUE "
        "VALUES (91, 81, '있던 검', 0, 3, 30, 1000)");
    CDlgAddShopItem dialog;
    PickFromNextMenu("황금검");
    Click(dialog, "…");
    dialog.NameField().SetValue("새 검");
    const auto items = [this] { return Number("SELECT count(*) FROM tbShopItem"); };

    const Refusal cases[] = {
        {"no days", [&] { dialog.DaysField().SetValue(0); }, "추가", "종류를 선택하세요!"},
        {"a negative level, which the desk sends and the shop refuses",
         [&] {
             dialog.DaysField().SetValue(30);
             dialog.LevelField().SetValue(-1);
         },
         "추가", "등록실패"},
        {"a negative price, the same",
         [&] {
             dialog.LevelField().SetValue(1);
             dialog.PriceField().SetValue(-1);
         },
         "추가", "등록실패"},
        {"the save fails",
         [&] {
             dialog.PriceField().SetValue(0);
             BreakProcedure("bp_SaveShopItem");
         },
         "추가", "등록실패"},
        {"the delete fails",
         [&] {
             BreakProcedure("bp_DelShopItem");
             dialog.List().SelectRow(0);
         },
         "삭제", "삭제실패"},
    };
    ExpectEachSaysSoAndSavesNothing(dialog, cases, items);
    EXPECT_EQ(dialog.List().RowCount(), 1);
}
