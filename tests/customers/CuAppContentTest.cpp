/*
 * Drives the banner, pop-up and FAQ dialogs by their buttons and compares the message boxes, the
 * lists, the uploaded files and the stored rows. The three kinds of content share the table
 * tbAppContent and are told apart by Place. TakeBoxes hands over the messages gathered since it
 * was last called, so each check covers just the steps before it. The last test leaves the dialogs
 * out and calls the database functions directly, to show that the server itself refuses users
 * without the right.
 */
#include "customers/app/DlgCuAppBanner.h"
#include "customers/app/DlgCuAppFaq.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/Screens.h"

#include <QTemporaryDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CuAppScreens : public OfficeTest
{
protected:
    CuAppScreens()
    {
        // Written before the test body runs and closed at the end of the constructor, so the
        // dialogs find a complete file. Its text is what the upload server must receive.
        QFile file(m_folder.filePath("그림.jpg"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("JPEG-bytes") > 0);
    }
    QString Image() const { return m_folder.filePath("그림.jpg"); }
    // Nothing creates this file, so it can be chosen in a dialog but not read.
    QString Missing() const { return m_folder.filePath("없음.jpg"); }
    int Count(const char* place) { return Number("SELECT count(*) FROM tbAppContent WHERE Place = ?", QString(place)); }

private:
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(CuAppScreens, ABannerWithAPictureIsAddedChangedAndDeletedWithoutAQuestion)
{
    UploadServer server;
    CDlgCuAppBanner dialog;
    Inspect(dialog, "customer-app-banners");
    EXPECT_EQ(dialog.windowTitle(), "고객앱 팝업관리");

    // With nothing picked a delete passes 0 and deletes nothing, without a word.
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    // The choice is prepared before 찾기 is pressed, because the press is what asks for a file.
    ChooseNextFile(Image());
    Click(dialog, "찾기");
    dialog.TitleField().SetValue("가을 할인");
    dialog.LinkField().SetValue("https://example.com/fall");
    dialog.KindField().SetValue(1);
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    // An ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(server.Received().size(), 1u);
    const auto [name, bytes] = server.Received().front();
    EXPECT_EQ(bytes, "JPEG-bytes");
    // The file goes out under a generated name of 32 hex digits; of the chosen 그림.jpg just the
    // extension is kept.
    EXPECT_THAT(name.toStdString(), testing::MatchesRegex("customer_banner_[0-9a-f]{32}\\.jpg"));
    // The stored ImageFile must equal the name the upload server received, otherwise the entry
    // would point to a picture that is not there.
    EXPECT_EQ(Text("SELECT concat_ws('|', Title, Link, ImageFile, Kind, Shown) FROM tbAppContent "
                   "WHERE Place = 'customer banner'"),
              "가을 할인|https://example.com/fall|" + name + "|1|1");
    ASSERT_EQ(dialog.List().RowCount(), 1);
    const auto cells = RowTexts(dialog.List(), 0);
    // The list shows the days, the link and the image name first and has no column for the title,
    // so titles are checked in the database instead.
    ASSERT_EQ(cells.size(), 7u) << "no title cell";
    EXPECT_TRUE(cells[0].contains(" ~ "));
    EXPECT_EQ(cells[1], "https://example.com/fall");
    EXPECT_EQ(cells[2], name);
    EXPECT_EQ(cells[6], "출금");

    // 수정 with a new picture sends it; a row click then forgets a file chosen before it.
    ClickRow(dialog.List(), 0);
    ChooseNextFile(Image());
    Click(dialog, "찾기");
    dialog.TitleField().SetValue("겨울 할인");
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    ASSERT_EQ(server.Received().size(), 2u);
    const QString second = server.Received().back().first;
    // Each upload gets a fresh name, and the changed row must point to the second one.
    EXPECT_NE(second, name);
    EXPECT_EQ(Text("SELECT Title || '|' || ImageFile FROM tbAppContent WHERE Place = 'customer banner'"),
              "겨울 할인|" + second);
    ChooseNextFile(Image());
    Click(dialog, "찾기");
    ClickRow(dialog.List(), 0);
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    EXPECT_EQ(server.Received().size(), 2u) << "the file chosen before the click stays at home";
    // The new entry does not become the picked one: 수정 changes the row clicked before it.
    dialog.TitleField().SetValue("봄 할인");
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    // Ordered by ContentID, so the oldest entry comes first. The row click had filled in 겨울 할인,
    // which 등록 stored as a second entry; the later change to 봄 할인 reached the first entry, giving
    // "봄 할인|겨울 할인".
    const auto titles = [this] {
        return Text(
            "SELECT string_agg(Title, '|' ORDER BY ContentID) FROM tbAppContent WHERE Place = 'customer banner'");
    };
    EXPECT_EQ(titles(), "봄 할인|겨울 할인");

    // An unreadable file saves nothing.
    ChooseNextFile(Missing());
    Click(dialog, "찾기");
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("이미지 파일 전송이 실패했습니다. 다시시도하세요!"));
    // Still the two entries from before: the upload comes ahead of the save, and its failure stops
    // the save.
    EXPECT_EQ(Count("customer banner"), 2);

    // 삭제 asks nothing; pressed again, it finds nothing more to delete.
    ClickRow(dialog.List(), 0);
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제 되었습니다."));
    EXPECT_EQ(Count("customer banner"), 1);
    EXPECT_EQ(dialog.List().RowCount(), 1);
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(Count("customer banner"), 1);
    // The deleted entry stays the picked one, so a change finds nothing to change.
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    // Row 0 was 봄 할인, the first entry. The one left keeps its title, so the last 수정 did not fall
    // through to another row.
    EXPECT_EQ(titles(), "겨울 할인");
}

TEST_F(CuAppScreens, APopUpKeepsItsLinesAndItsKindDecidesBetweenTextAndImage)
{
    UploadServer server;
    CDlgCuAppPopup dialog;
    // A new pop-up starts as a text one, with its content open for typing.
    EXPECT_TRUE(dialog.ContentField().isReadOnly() == false);
    dialog.TitleField().SetValue("공지");
    dialog.ContentField().SetValue("첫 줄\n둘째 줄");
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    // A text pop-up has no picture, so saving it must not contact the upload server.
    EXPECT_THAT(server.Received(), IsEmpty());
    EXPECT_EQ(Text("SELECT Content FROM tbAppContent WHERE Place = 'customer pop-up'"), "첫 줄\n둘째 줄");

    // Switching the kind to image locks the content field, since the picture takes the place of
    // the text.
    dialog.KindField().Choice(1).click();
    EXPECT_TRUE(dialog.ContentField().isReadOnly());
    ChooseNextFile(Image());
    Click(dialog, "찾기");
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_THAT(server.Received().front().first.toStdString(), testing::MatchesRegex("customer_popup_.*\\.jpg"));
    ASSERT_EQ(dialog.List().RowCount(), 2);

    // Finds the row by the word in column 5, so the test does not depend on how two entries with
    // the same days are sorted.
    ClickRow(dialog.List(), RowOf(dialog.List(), 5, "이미지"));
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제 되었습니다.")) << "no question first";
    EXPECT_EQ(Count("customer pop-up"), 1);
}

// The pop-up's 등록 sends its days as yyyymmdd and its 수정 as yyyy-mm-dd; the banner sends yyyymmdd for both.
TEST_F(CuAppScreens, APopUpsChangeSendsItsDaysWithDashes)
{
    CDlgCuAppPopup dialog;
    dialog.TitleField().SetValue("공지");
    dialog.ContentField().SetValue("내용");
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    // The days are read back from the stored row before the function below is replaced, because
    // later saves no longer reach tbAppContent.
    const QString first =
        Text("SELECT to_char(FirstDay, 'YYYY-MM-DD') FROM tbAppContent WHERE Place = 'customer pop-up'");
    const QString last =
        Text("SELECT to_char(LastDay, 'YYYY-MM-DD') FROM tbAppContent WHERE Place = 'customer pop-up'");

    Sql(R"(
        CREATE TABLE SentPopupDays (PopupID integer, FirstDay text, LastDay text);
        CREATE OR REPLACE FUNCTION bp_SetCuAppPopup(p_popup integer, p_kind integer, p_shown integer, p_title text,
                                                    p_content text, p_link text, p_image text, p_first text,
                                                    p_last text, p_user_no integer)
        RETURNS integer LANGUAGE sql SECURITY DEFINER SET search_path = dbo AS $$
            INSERT INTO SentPopupDays VALUES (p_popup, p_first, p_last) RETURNING greatest(PopupID, 1)
        $$)");
    // 수정 before any row is clicked passes the picked id 0 as it stands, with the days of a change.
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    ClickRow(dialog.List(), 0);
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    // A row is still picked here, yet 등록 must send id 0, which means a new entry.
    Click(dialog, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    // Gives one id, because the replaced function left the table with the single pop-up stored at
    // the start.
    const QString popup = Text("SELECT ContentID FROM tbAppContent WHERE Place = 'customer pop-up'");
    // With id 5 and the days 2026-10-01 to 2026-10-31 this would be "0 2026-10-01 2026-10-31, 5
    // 2026-10-01 2026-10-31, 0 20261001 20261031". The days are copied before remove(), which
    // changes the string it is called on.
    EXPECT_EQ(Text("SELECT string_agg(concat_ws(' ', PopupID, FirstDay, LastDay), ', ') FROM SentPopupDays"),
              QString("0 %2 %3, %1 %2 %3, 0 %4 %5")
                  .arg(popup, first, last, QString(first).remove('-'), QString(last).remove('-')));
}

TEST_F(CuAppScreens, TheFaqIsFilteredByKindDeletedWithoutAQuestionAndClosesOnItsButton)
{
    CDlgCuAppFaq dialog;
    // Shown first so that the isVisible() check at the end can tell whether 닫기 closed it.
    dialog.show();
    Click(dialog, "등록");
    Click(dialog, "수정");
    // 등록 stops at the missing title, while 수정 stops at the missing pick.
    EXPECT_THAT(TakeBoxes(), ElementsAre("제목이 없습니다.", "아래 선택된 항목이 없습니다."));
    const struct
    {
        int kind;
        const char* title;
    } questions[] = {{0, "요금은?"}, {3, "사고가 나면?"}, {3, "차가 막히면?"}};
    for (const auto& [kind, title] : questions) {
        dialog.KindField().setCurrentIndex(kind);
        dialog.TitleField().SetValue(title);
        dialog.ContentField().SetValue("답");
        Click(dialog, "등록");
    }
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다.", "등록 되었습니다.", "등록 되었습니다."));
    EXPECT_EQ(dialog.List().RowCount(), 3);
    // The filter buttons run one ahead of the kinds: Choice(4) lists the two questions of kind 3,
    // and Choice(1) the one of kind 0.
    dialog.FilterField().Choice(4).click();
    EXPECT_THAT(ColumnTexts(dialog.List(), 2), ElementsAre("사고가 나면?", "차가 막히면?"));
    EXPECT_THAT(ColumnTexts(dialog.List(), 1), ElementsAre("돌발사항", "돌발사항"));
    dialog.FilterField().Choice(1).click();
    EXPECT_THAT(ColumnTexts(dialog.List(), 2), ElementsAre("요금은?"));

    ClickRow(dialog.List(), 0);
    dialog.TitleField().SetValue("요금은 얼마?");
    Click(dialog, "수정");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다.")) << "the FAQ's own word for a change";
    // The filter stays in force after the list is reloaded by a change.
    EXPECT_THAT(ColumnTexts(dialog.List(), 2), ElementsAre("요금은 얼마?"));
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre("삭제 되었습니다."));
    EXPECT_EQ(Count("customer faq"), 2);
    // The list is empty although two questions remain: the filter still shows kind 0, whose one
    // question was just deleted.
    EXPECT_EQ(dialog.List().RowCount(), 0);
    // The deleted question stays the picked one: a second delete passes its id again and finds nothing.
    Click(dialog, "삭제");
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(Count("customer faq"), 2);

    Click(dialog, "닫기");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CuAppScreens, OnlyTheTopCompanysAdministratorChangesTheAppsContent)
{
    // admin4 is an administrator too, but of another company, so being an administrator is not
    // enough. Both users may still read the list.
    for (const QString& user : {QString("admin4"), Sample::kManager}) {
        auto desk = Connect(Bound::As(user));
        EXPECT_TRUE(desk.Run("{ call bp_SearchCuAppFaqList(0) }")) << user.toStdString() << " reads";
        for (const char* call : {"SELECT bp_SetCuAppFaq(0, 0, '질문', '답', 0)",
                                 "SELECT bp_SetCuAppBanner(0, 1, '배너', '', '', '20261001', '20261031', 0, 0)",
                                 "SELECT bp_DelCuAppPopup(1)"}) {
            odbc::Result refused = desk.Run(call);
            // Stops here if a call succeeds, as there would then be no diagnostic for front() to
            // return.
            ASSERT_FALSE(refused) << call;
            EXPECT_EQ(refused.Diagnostics().front().state, "KV403") << user.toStdString() << call;
        }
    }
    EXPECT_EQ(Count("customer faq"), 0);
}
