/*
 * Drives the rider editor window and the dialogs it opens on a test database, then reads the
 * tables back to see what a save stored. A window test loads a rider or opens a blank form, finds
 * fields by label and buttons by caption, and compares the message boxes collected by TakeBoxes.
 * Dialogs are answered by callbacks given to OnNextDialog before the click that opens them. One
 * test at the end leaves the windows out and calls the stored procedures as several users,
 * comparing the SQL state of each refusal. Two plain tests check rule functions without a fixture.
 */
#include "companies/find/DlgFindCompany.h"
#include "controls/map/HtmlMapView.h"
#include "controls/map/MapPages.h"
#include "core/App.h"
#include "platform/Profile.h"
#include "riders/editor/DlgImageView.h"
#include "riders/editor/DlgRFindRecommender.h"
#include "riders/editor/DlgRiderInfo.h"
#include "riders/editor/DlgRiderJumin.h"
#include "riders/editor/PhotoPages.h"
#include "riders/editor/RiderEditorRules.h"
#include "riders/insurance/DlgRiderBohum.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Sample.h"
#include "support/Screens.h"

#include <QAbstractItemView>
#include <QFile>
#include <QProgressBar>

namespace {

using RiderEditorScreens = OfficeTest;
using RiderEditorCalls = DatabaseTest;

/// The `occurrence`th field of that kind that the form puts beside `label`.
template <class Field>
Field& Labelled(QWidget& window, const QString& label, int occurrence = 0)
{
    // The counter drops only when the label matches, because && stops at the first false operand.
    // With occurrence 1 the first match lowers it to 0 and the second match is returned.
    for (Field* field : window.findChildren<Field*>())
        if (FieldLabel(*field) == label && occurrence-- == 0)
            return *field;
    // Throwing lets the helper return a reference instead of a pointer that every caller would
    // have to check, and the failed test names the label it missed.
    throw std::runtime_error("No field labelled " + label.toStdString());
}

TextField& Edit(QWidget& window, const QString& label, int occurrence = 0)
{
    return Labelled<TextField>(window, label, occurrence);
}

/// The `occurrence`th button of that caption, in the order of the window's Tab chain.
void ClickNth(QWidget& window, const QString& caption, int occurrence)
{
    // The focus chain is a ring, so the walk ends when it comes back to the window. Hidden buttons
    // are not counted, and isVisibleTo also holds for a window that has not been shown yet.
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->text() == caption && button->isVisibleTo(&window) && occurrence-- == 0) {
            // click() does nothing on a disabled button, so this check names the caption where
            // otherwise some later comparison would fail with no hint of the cause.
            EXPECT_TRUE(button->isEnabled()) << caption.toStdString();
            button->click();
            return;
        }
    }
    throw std::runtime_error("No button " + caption.toStdString());
}

ChoiceField& Choice(QWidget& window, const QString& label, int occurrence = 0)
{
    return Labelled<ChoiceField>(window, label, occurrence);
}

/// A kind, an item of it and that item in rider 2's equipment, worn or not.
void GiveEquipment(DatabaseTest& test)
{
    // OVERRIDING SYSTEM VALUE lets the rows take fixed ids, which the two inserts below refer to.
    // The kinds therefore come first, then the items, then the inventory.
    test.Sql("INSERT INTO tbGameItemKind (KindID, KindName, Picture) OVERRIDING SYSTEM VALUE VALUES "
             "(91, '검', 953), (92, '갑옷', 957)");
    test.Sql("INSERT INTO tbShopItem (ItemID, KindID, ItemName, Defensive, Level, Days, Price) OVERRIDING SYSTEM VALUE "
             "VALUES (91, 91, '청동검', 0, 3, 30, 1000), (92, 92, '가죽갑옷', 1, 2, 30, 800), "
             "(93, 91, '철검', 0, 5, 30, 3000)");
    // Item 93 is left unworn on purpose: its level 5 must still count in the editor's attack sum.
    test.Sql("INSERT INTO tbRiderInventory (RiderID, ItemID, Worn, ExpiresOn) VALUES "
             "(2, 91, 1, '2027-01-31'), (2, 93, 0, '2027-02-28'), (2, 92, 1, '2027-01-31')");
}

} // namespace

// The reasons form a comma-separated list. A document already in it is taken out and added again
// at the end, so rejecting the first of two swaps them, while free text such as 사진 흐림 stays where
// it is.
TEST(RiderEditorRules, RejectingADocumentNamesItOnceAtTheEnd)
{
    const struct
    {
        const char* reasons;
        const char* document;
        const char* result;
    } cases[] = {
        {"", "운전면허증", "운전면허증"},
        {"운전면허증,보험증권사진", "보험증권사진", "운전면허증,보험증권사진"},
        {"운전면허증,보험증권사진", "운전면허증", "보험증권사진,운전면허증"},
        {"운전면허증", "운전면허증", "운전면허증"},
        {"사진 흐림", "내사진", "사진 흐림,내사진"},
    };
    for (const auto& [reasons, document, result] : cases)
        EXPECT_EQ(RejectedReasons(reasons, document), result) << reasons << " + " << document;
}

TEST_F(RiderEditorScreens, OpenARiderWithEveryStoredValueAndSaveWhatChanged)
{
    // The equipment and the column values must be in the tables before LoadRider, which fills the
    // form from them.
    GiveEquipment(*this);
    // The two levels carry fractions so that the whole part and the experience can be told apart.
    // Columns such as RTel and RLicenceKind are filled so that a save that blanked them would show
    // up later.
    Sql("UPDATE tbRider SET RTel = '0635550002', RLicenceKind = '1종 보통', Jumin = '9001011234567', "
        "AttackLevel = 12.29, DefenceLevel = 3.5, RAccount = '111-222', RAccountHolder = '홍길동', RBankCode = 4, "
        "BohumNext = '2026-06-30', DailyBohum = 'D-1', ConsignBohum = 'C-1', ConsignBohumStart = '2026-03-01', "
        "RecommenderID = 3, RecommenderKind = 4, RecommenderName = '옛추천', RecommenderCode = '01055510003', "
        "CarPhoto = 'http://photos/car.png', Photo = '' WHERE RiderID = 2");
    CDlgRiderInfo editor;
    editor.LoadRider(2);
    Inspect(editor, "rider-editor");

    // The form shows the first six digits of the stored 9001011234567.
    EXPECT_EQ(Edit(editor, "주민번호").text(), "900101");
    EXPECT_EQ(Edit(editor, "핸드폰").Value(), "01055510002");
    EXPECT_EQ(Edit(editor, "출금계좌").Value(), "111-222");
    EXPECT_EQ(Edit(editor, "추천인").Value(), "옛추천");
    EXPECT_EQ(Edit(editor, "보험번호", 1).Value(), "C-1") << "the consignment insurance";
    // Month and day alone: 2026-03-01 becomes 0301.
    EXPECT_EQ(Edit(editor, "보험금시작일").Value(), "0301");
    // The level is cut, not rounded: 12.29 gives 12 and 3.5 gives 3.
    EXPECT_EQ(Edit(editor, "공격레벨").Value(), "12");
    EXPECT_EQ(Edit(editor, "방어레벨").Value(), "3");
    std::vector<int> experience;
    for (const QProgressBar* bar : editor.findChildren<QProgressBar*>())
        experience.push_back(bar->value());
    // The bars show the fraction in hundredths. In double arithmetic (12.29 - 12) * 100 falls just
    // under 29, so simply cutting it would give 28.
    EXPECT_THAT(experience, ElementsAre(29, 50)) << "12.29 is level 12 with 29";
    // Worn or not, every item counts: attack 3 + 5, defence 2.
    EXPECT_EQ(editor.Equipment().RowCount(), 3);
    // Each total adds the level to the equipment sum: 12 + 8 = 20 for attack and 3 + 2 = 5 for
    // defence.
    EXPECT_THAT((std::vector{Edit(editor, "장비").Value(), Edit(editor, "합계").Value(),
                             Edit(editor, "장비", 1).Value(), Edit(editor, "합계", 1).Value()}),
                ElementsAre("8", "20", "2", "5"));
    // A photo's button follows its stored address: CarPhoto has one, Photo is empty.
    EXPECT_TRUE(ButtonIn(editor, "차량전면사진").isEnabled());
    EXPECT_FALSE(ButtonIn(editor, "내사진").isEnabled());

    // Four fields are changed here and the recommender below, which makes the five history rows
    // expected after the save.
    Retype(Edit(editor, "핸드폰"), "01099998888");
    Retype(Edit(editor, "출금계좌"), "333-444");
    Labelled<DateField>(editor, "보험금만기일").SetValue(QDate(2027, 6, 30));
    Retype(Edit(editor, "보험번호", 1), "C-2");
    // The callback has to be registered before the click that opens the dialog. It works through
    // the search and applies the choice, and the check of 추천인 after the click relies on that.
    OnNextDialog<CDlgRFindRecommender>([](CDlgRFindRecommender& search) {
        EXPECT_EQ(search.SearchField().Value(), "01055510003") << "the search starts from the code";
        Inspect(search, "recommender-search");
        // Target 1 makes 온고을 find a company, and the save then stores RecommenderID 4 with
        // RecommenderKind 1.
        search.Target().SetValue(1);
        Retype(search.SearchField(), "온고을");
        QTest::keyClick(&search.SearchField(), Qt::Key_Return);
        ASSERT_EQ(search.List().RowCount(), 1) << "Enter in the box searches";
        EXPECT_EQ(RowTexts(search.List(), 0).at(3), "본사");
        ClickRow(search.List(), 0);
        QTest::keyClick(&search.List().View(), Qt::Key_Return);
        EXPECT_TRUE(search.isVisible()) << "Enter anywhere else applies nothing";
        Click(search, "적용");
    });
    // Captions repeat in this window. 검색 0 opens the company search and 검색 1 the recommender
    // search; 수정 0 opens the resident number entry and 수정 1 saves the form. A new button with
    // either caption earlier in the Tab order shifts these numbers.
    ClickNth(editor, "검색", 1);
    EXPECT_EQ(Edit(editor, "추천인").Value(), "온고을대리");
    ClickNth(editor, "수정", 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));

    // concat_ws leaves out NULLs together with their separator, so a column that became NULL would
    // shorten the string and fail the comparison.
    EXPECT_EQ(Text("SELECT concat_ws('|', RHPNum, RAccount, BohumNext::date, ConsignBohum, RecommenderID, "
                   "RecommenderKind, RecommenderName, RTel, RLicenceKind, Jumin, DailyBohum, CarPhoto) "
                   "FROM tbRider WHERE RiderID = 2"),
              "01099998888|333-444|2027-06-30|C-2|4|1|온고을대리|0635550002|1종 보통|9001011234567|D-1|"
              "http://photos/car.png")
        << "what the form does not show, and the resident number it did not change, stay";
    // Sorted by content, so the order in which the save writes its history rows does not matter.
    EXPECT_EQ(Text("SELECT string_agg(Content, ',' ORDER BY Content) FROM tbRiderChange WHERE RiderID = 2"),
              "보험금만기일,추천인,출금계좌,탁송보험 번호,핸드폰")
        << "one row per changed field";

    // A new resident number is written, and the history shows it masked.
    OnNextDialog<CDlgRiderJumin>([](CDlgRiderJumin& entry) {
        Inspect(entry, "rider-identity");
        // Five digits are refused with a message and the entry stays open, which lets the same
        // callback type a full number next.
        Type(Child<TextField>(entry), "90010");
        Click(entry, "수정");
        EXPECT_THAT(TakeBoxes(), ElementsAre("주민번호 13자리를 숫자로 입력하십시오."));
        Retype(Child<TextField>(entry), "8502022345678");
        Click(entry, "수정");
    });
    ClickNth(editor, "수정", 0);
    EXPECT_EQ(Edit(editor, "주민번호").Value(), "850202");
    ClickNth(editor, "수정", 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(Text("SELECT Jumin FROM tbRider WHERE RiderID = 2"), "8502022345678");
    // Looks for the last seven digits of both the new and the old number, since a change row
    // carries both values.
    EXPECT_EQ(Number("SELECT count(*) FROM tbRiderChange WHERE Remark LIKE '%2345678%' OR Remark LIKE '%1234567%'"), 0);
    EXPECT_EQ(Text("SELECT Remark FROM tbRiderChange WHERE RiderID = 2 AND Content = '주민번호'"),
              "900101-******* → 850202-*******");

    // Loading again replaces what was typed with what the tables hold, so these values prove the
    // round trip.
    editor.LoadRider(2);
    EXPECT_EQ(Edit(editor, "추천인").Value(), "온고을대리") << "the recommender's name survives a reload";
    EXPECT_EQ(Edit(editor, "출금계좌").Value(), "333-444");
}

TEST_F(RiderEditorScreens, OfferTheSearchesAndTheDailyMemoByTheOrganisationLevel)
{
    const struct
    {
        OrgLevel level;
        bool findsCompanies, findsRecommenders, editsDailyMemo;
    } cases[] = {
        {OrgLevel::Company, true, true, true},
        {OrgLevel::CallCentre, true, false, false},
        {OrgLevel::HeadOffice, false, false, false},
        {OrgLevel::Branch, false, false, false},
    };
    for (const auto& [level, findsCompanies, findsRecommenders, editsDailyMemo] : cases) {
        // The level is set before the editor is built, because the buttons are examined straight
        // after construction with no rider loaded. Each case therefore needs an editor of its own.
        theApp.m_nOrgLevel = level;
        CDlgRiderInfo editor;
        std::vector<bool> searches;
        for (const QAbstractButton* button : editor.findChildren<QAbstractButton*>())
            if (button->text() == "검색")
                searches.push_back(button->isEnabled());
        // findChildren promises no Tab order, so the two states are matched in any order:
        // CallCentre expects one enabled and one disabled button.
        EXPECT_THAT(searches, testing::UnorderedElementsAre(findsCompanies, findsRecommenders)) << int(level);
        EXPECT_EQ(!Labelled<MemoField>(editor, "일보험 메모").isReadOnly(), editsDailyMemo) << int(level);
    }
}

// A company below the top one (온고을대리 heads its own in-group) registers riders of its own: its name is offered.
TEST_F(RiderEditorScreens, ACompanyBelowTheTopOneOffersItselfForANewRider)
{
    // Signing in comes before the editor is built, so that the company list is the one offered to
    // admin4.
    SignIn("admin4");
    CDlgRiderInfo editor;
    editor.Open(0, 0);
    ChoiceField& company = Choice(editor, "소속회사");
    // findData answers -1 for a value that is not in the list. The test stops here then, as the
    // registration below needs company 4.
    ASSERT_GE(company.findData(4), 0) << "its own company";
    company.SetValue(4);
    Retype(Edit(editor, "이름"), "지사 신입");
    Retype(Labelled<IntField>(editor, "사번"), "191");
    Click(editor, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RCoID = 4 AND RNum = 191"), 1);

    // 보험가입조회 shows the insurance inquiry of the rider on the form.
    Click(editor, "보험가입조회");
    // The inquiry is looked up among the editor's children instead of being answered by a
    // callback, because it stays open beside the editor.
    const auto* inquiry = editor.findChild<CDlgRiderBohum*>();
    ASSERT_TRUE(inquiry && inquiry->isVisible());
    // The form was opened on no rider, so the inquiry can match only if the editor took over the
    // id of the rider just registered.
    EXPECT_EQ(inquiry->RiderId(), editor.Profile().riderId);
}

TEST_F(RiderEditorScreens, RegisterANewRiderOnceAndRefuseWhatCannotBeSaved)
{
    CDlgRiderInfo editor;
    int saveAttempts = 0;
    // Counts the save calls that the editor reports; the trace of the total is at the end of the
    // saves.
    QObject::connect(&editor, &CDlgRiderInfo::RiderSaved, [&] { ++saveAttempts; });
    editor.Open(0, 0);
    // Taken before the first attempt, so the later counts hold whatever number of riders the
    // sample data has.
    const int riders = Number("SELECT count(*) FROM tbRider");
    ChoiceField& companies = Choice(editor, "소속회사");
    QStringList offered;
    for (int i = 0; i < companies.count(); ++i)
        offered << companies.itemText(i);
    EXPECT_EQ(offered.join(','), "누리콜센타,모악대리,선택,온고을대리,전주콜센타,한빛대리,한빛상황실")
        << "sorted by text, 선택 among them";
    EXPECT_EQ(companies.currentText(), "선택");
    // The apostrophe checks that the name travels as a value: a name pasted into the SQL text
    // would end its string literal early.
    Retype(Edit(editor, "이름"), "신입 O'Neil");

    // The company and the number go as they are; the server refuses what it cannot store, and the form stays.
    const struct
    {
        int company;
        const char* number;
        const char* told;
    } refusals[] = {
        {0, "190", "사용할 권한이 없습니다. 관리자에게 문의하십시오."}, // 선택 is no company
        {1, "0", "사번은 1부터 32767까지 입력할 수 있습니다."},
        {1, "-3", "사번은 1부터 32767까지 입력할 수 있습니다."},
        {1, "40000", "사번은 1부터 32767까지 입력할 수 있습니다."},
    };
    // Each refusal gives two boxes, the server's reason and then the general error. The size is
    // asserted first because front() and back() need a non-empty list. The last case leaves
    // company 1 chosen, which the registration below relies on.
    for (const auto& r : refusals) {
        Choice(editor, "소속회사").SetValue(r.company);
        Retype(Labelled<IntField>(editor, "사번"), r.number);
        Click(editor, "등록");
        const auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 2u) << r.number;
        EXPECT_THAT(boxes.front().toStdString(), testing::HasSubstr(r.told)) << r.number;
        EXPECT_EQ(boxes.back(), "오류가 발생 했습니다.") << r.number;
        EXPECT_TRUE(editor.isVisible());
    }

    // With 190 the number is valid again, so the text in 보험료 is the one thing wrong. The form
    // itself complains, with a single box, and makes no call.
    Retype(Labelled<IntField>(editor, "사번"), "190");
    Retype(Labelled<IntField>(editor, "보험료"), "만원");
    Click(editor, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("정수를 입력하십시오."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider"), riders) << "nothing is saved after a complaint";

    Retype(Labelled<IntField>(editor, "보험료"), "12000");
    Click(editor, "등록");
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록 되었습니다."));
    const int riderId = Number("SELECT RiderID FROM tbRider WHERE RCoID = 1 AND RNum = 190");
    EXPECT_EQ(editor.Profile().riderId, riderId);
    // The empty part between t and admin is a resident number stored as an empty string; a NULL
    // would have lost its separator as well.
    EXPECT_EQ(Text("SELECT concat_ws('|', RName, BohumPremium, RBankCode IS NULL, Jumin, RUserID) FROM tbRider "
                   "WHERE RiderID = ?",
                   riderId),
              "신입 O'Neil|12000|t||admin")
        << "bank 미정 is none";

    // The editor now holds him: the same button changes him instead of adding another.
    ClickNth(editor, "수정", 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider"), riders + 1);

    // Another working rider of the company has the number: the form stays as typed.
    Retype(Labelled<IntField>(editor, "사번"), "103");
    ClickNth(editor, "수정", 1);
    // Exactly one box: unlike the refusals above, a duplicate is an answer of the procedure and
    // brings no general error after it.
    EXPECT_THAT(TakeWholeBoxes(), ElementsAre(testing::Field(&Box::text, "중복된 기사가 있습니다.")));
    EXPECT_EQ(Labelled<IntField>(editor, "사번").Value(), 103);

    // A rider who drove today keeps his company.
    editor.LoadRider(4);
    // Asserted, because without the change of company the save would succeed and the refusal would
    // go untested.
    ASSERT_TRUE(Choice(editor, "소속회사").SetValue(4));
    ClickNth(editor, "수정", 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("금일 처리한 오더가 있어서 소속사를 변경할 수 없습니다."));
    EXPECT_EQ(Number("SELECT RCoID FROM tbRider WHERE RiderID = 4"), 1);

    // A failed call is an error, never a duplicate.
    BreakProcedure("bp_Rider");
    ClickNth(editor, "수정", 1);
    const auto boxes = TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "오류가 발생 했습니다.");
    EXPECT_THAT(boxes, testing::Not(testing::Contains("중복된 기사가 있습니다.")));
    // Four refusals, one registration, one change, one duplicate, one refused change of company
    // and one broken call make 9. The 만원 attempt never reached the server.
    EXPECT_EQ(saveAttempts, 9) << "every call tells the owner, whatever its answer; a refused form makes none";

    // A load that finds nobody clears the form and says so.
    editor.LoadRider(99999);
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사 정보를 찾을 수 없습니다."));
    EXPECT_EQ(Edit(editor, "이름").Value(), "");
    // With the id back at 0 the form no longer points at rider 4, who was loaded before.
    EXPECT_EQ(editor.Profile().riderId, 0);
}

TEST_F(RiderEditorScreens, RejectADocumentByClearingItsPhotoAndNamingItOnce)
{
    // The address of Photo holds a blank, ? and &, so the viewer check below also covers an
    // address that needs escaping.
    Sql("UPDATE tbRider SET LicencePhoto = 'http://photos/licence.png', Photo = 'http://photos/me 1.png?a=1&b=2', "
        "BohumPhoto = 'http://photos/policy.png', RejectedDocuments = '', Approval = 2 WHERE RiderID = 3");
    CDlgRiderInfo editor;
    editor.LoadRider(3);
    // After loading, the frame shows the licence photo without a click.
    EXPECT_EQ(editor.PhotoFrame().Address(), PhotoPageAddress(PhotoPage::Licence, "http://photos/licence.png"));

    // One click has three effects: the document joins the reasons, the state turns to 반려 and the
    // frame falls back to the page without a picture.
    Click(editor, "운전면허증 반려처리");
    EXPECT_EQ(Labelled<MemoField>(editor, "반려사유").Value(), "운전면허증");
    EXPECT_EQ(Choice(editor, "인증상태").currentText(), "반려");
    EXPECT_EQ(editor.PhotoFrame().Address(), PhotoPageAddress(PhotoPage::NoImage, ""));

    // Rejecting inside the viewer must reach the editor's form. The second viewer is just closed,
    // so the policy photo has to stay.
    OnNextDialog<CDlgImageView>([](CDlgImageView& viewer) {
        Inspect(viewer, "document-photo");
        EXPECT_EQ(viewer.windowTitle(), "내사진");
        EXPECT_EQ(viewer.View().Address(), PhotoPageAddress(PhotoPage::Viewer, "http://photos/me 1.png?a=1&b=2"));
        Click(viewer, "반려처리");
    });
    Click(editor, "내사진");
    OnNextDialog<CDlgImageView>([](CDlgImageView& viewer) { Click(viewer, "닫기"); });
    Click(editor, "보험증권사진");
    // The list is 운전면허증,내사진 at this point. Rejecting the licence again moves it to the end instead
    // of naming it twice.
    Click(editor, "운전면허증 반려처리");
    EXPECT_EQ(Labelled<MemoField>(editor, "반려사유").Value(), "내사진,운전면허증");
    EXPECT_FALSE(ButtonIn(editor, "내사진").isEnabled());

    ClickNth(editor, "수정", 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("수정 되었습니다."));
    // The two leading bars stand for two emptied photo columns, followed by the policy photo that
    // was kept. 반려 is stored as 3.
    EXPECT_EQ(Text("SELECT concat_ws('|', LicencePhoto, Photo, BohumPhoto, RejectedDocuments, Approval) FROM tbRider "
                   "WHERE RiderID = 3"),
              "||http://photos/policy.png|내사진,운전면허증|3")
        << "only the rejected photos are cleared";
}

TEST_F(RiderEditorScreens, ShowPhotosThroughTheMapServerOrThePageThatShips)
{
    // Left unescaped, & would start a second parameter and # would cut the address off as a
    // fragment, so the whole address must be encoded inside url=.
    const QString photo = "http://photos/a b.png?x=1&y=#2";
    Profile::Write("Maps", "PageServer", "http://maps.example:8282");
    const QUrl served = PhotoPageAddress(PhotoPage::Viewer, photo);
    EXPECT_EQ(
        served.toString(QUrl::FullyEncoded),
        "http://maps.example:8282/call/ImageLoad_Korvel2.asp?url=http%3A%2F%2Fphotos%2Fa%20b.png%3Fx%3D1%26y%3D%232");
    // The placeholder picture comes from the same server, so its own address is encoded into the
    // parameter as well.
    EXPECT_EQ(
        PhotoPageAddress(PhotoPage::NoImage, "").toString(QUrl::FullyEncoded),
        "http://maps.example:8282/call/ImageLoad_Driver.asp?url=http%3A%2F%2Fmaps.example%3A8282%2Fcall%2FnoImage.png");

    // With no server set, the address becomes a local file. The setting is read when the address
    // is asked for, so changing it between two calls is enough.
    Profile::Write("Maps", "PageServer", "");
    const QUrl own = PhotoPageAddress(PhotoPage::Viewer, photo);
    ASSERT_TRUE(own.isLocalFile());
    EXPECT_EQ(own.query(QUrl::FullyEncoded), "url=http%3A%2F%2Fphotos%2Fa%20b.png%3Fx%3D1%26y%3D%232");
    // toLocalFile leaves the query out, which gives a path that can be opened.
    QFile page(own.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString shipped = QString::fromUtf8(page.readAll());
    EXPECT_THAT(shipped, HasText(NoImagePicture()));
    EXPECT_TRUE(QFile::exists(QUrl(NoImagePicture()).toLocalFile()));
}

TEST(FindCompanyRules, FixTheKindByTheCompanysLevel)
{
    // Levels 0 and 1 share kind 4, level 2 gives 5 and level 3 gives 6. The deeper levels tried
    // here give -1.
    const struct
    {
        int level;
        int kind;
    } cases[] = {{0, 4}, {1, 4}, {2, 5}, {3, 6}, {4, -1}, {6, -1}};
    for (const auto& [level, kind] : cases)
        EXPECT_EQ(FixedSearchKind(level), kind) << level;
}

TEST_F(RiderEditorScreens, FindACompanyByPartOfItsNameAndHandItToTheEditor)
{
    // The new name still ends in 대리, so company 7 answers the first search, and it contains 0%, so
    // it answers the second one too.
    Sql("UPDATE tbCompany SET CoName = '모악100%대리' WHERE CoID = 7");
    CDlgRiderInfo editor;
    editor.LoadRider(1);
    OnNextDialog<CDlgFindCompany>([](CDlgFindCompany& search) {
        Inspect(search, "find-company");
        Type(search.NameField(), "대리");
        QTest::keyClick(&search.NameField(), Qt::Key_Return);
        EXPECT_THAT(ColumnTexts(search.List(), 0), ElementsAre("모악100%대리", "온고을대리"))
            << "본사 and below, within reach";
        Retype(search.NameField(), "0%");
        search.Search();
        ASSERT_EQ(search.List().RowCount(), 1) << "% is a letter";
        EXPECT_EQ(RowTexts(search.List(), 0).at(1), "본부");
        // No row of the new result is selected yet, so Enter must leave the dialog open; the
        // double click below then picks the row.
        QTest::keyClick(&search.List().View(), Qt::Key_Return);
        EXPECT_TRUE(search.isVisible()) << "Enter in the list picks only a selected row";
        DoubleClickRow(search.List(), 0);
    });
    ClickNth(editor, "검색", 0);
    // The company picked in the dialog sets the choice and the code field together.
    EXPECT_EQ(Choice(editor, "소속회사").Value(), 7);
    EXPECT_EQ(Edit(editor, "회사코드").Value(), FormatCompanyCode(7));

    // A company that the search finds and the list does not offer becomes none, which the save sends as -1 and the
    // server refuses.
    OnNextDialog<CDlgFindCompany>([](CDlgFindCompany& search) {
        Type(search.NameField(), "덕진");
        search.Search();
        ASSERT_EQ(search.List().RowCount(), 1);
        DoubleClickRow(search.List(), 0);
    });
    ClickNth(editor, "검색", 0);
    EXPECT_EQ(Choice(editor, "소속회사").Value(), -1) << "덕진지부 heads no in-group";
    EXPECT_EQ(Edit(editor, "회사코드").Value(), "");
    ClickNth(editor, "수정", 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용할 권한이 없습니다. 관리자에게 문의하십시오.", "오류가 발생 했습니다."));
    // Rider 1 was loaded under company 1 and never saved under 7, so 1 must still be stored.
    EXPECT_EQ(Number("SELECT RCoID FROM tbRider WHERE RiderID = 1"), 1) << "nothing saved";
}

TEST_F(RiderEditorScreens, ARiderCannotBeHisOwnRecommender)
{
    CDlgRiderInfo editor;
    editor.LoadRider(2);
    OnNextDialog<CDlgRFindRecommender>([](CDlgRFindRecommender& search) {
        search.Target().SetValue(0);
        search.SearchKind().SetValue(1);
        // This is rider 2's own number. The search may offer him; the refusal comes from the save,
        // with its own message and no general error.
        Retype(search.SearchField(), "01055510002");
        search.Search();
        ASSERT_EQ(search.List().RowCount(), 1);
        ClickRow(search.List(), 0);
        Click(search, "적용");
    });
    ClickNth(editor, "검색", 1);
    ClickNth(editor, "수정", 1);
    EXPECT_THAT(TakeBoxes(), ElementsAre("추천인이 추천 할 수 없는 관계에 있습니다."));
    EXPECT_EQ(Number("SELECT coalesce(RecommenderID, 0) FROM tbRider WHERE RiderID = 2"), 0) << "nothing saved";
}

TEST_F(RiderEditorCalls, RefuseWhatLiesOutsideTheCallersReachOrRights)
{
    auto desk = Connect(Bound::As(Sample::kOperator));
    // An empty string means that the call ran; otherwise this is the SQL state of the first
    // diagnostic.
    const auto stateOf = [](odbc::Connection& connection, const QString& sql) {
        const odbc::Result result = connection.Run(sql);
        return result ? QString() : result.Diagnostics().front().state;
    };
    // Rider 2 as the editor sends him under a company, with a resident number and a recommender of a kind.
    const auto saveUnder = [](int company, const QString& jumin, int recommender, int kind) {
        // Each arg() fills the lowest marker still left, so the values go in as jumin,
        // recommender, kind and company, although %4 stands first in the text.
        return QString("SELECT bp_Rider(%4, 2, 'x', 102, '', '', '', '', '', '', '', '%1', '2026-01-01', '2026-01-01', "
                       "'', '', '', 0, 0, 0, 0, 0, 0, '', 0, 1, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, '', "
                       "'2026-01-01', 0, '', '', '', '', %2, '', '', 0, '', '', 0, 0, 0, '2026-01-01', '', '', '', "
                       "%3, '')")
            .arg(jumin)
            .arg(recommender)
            .arg(kind)
            .arg(company);
    };
    const auto saveWith = [&](const QString& jumin, int recommender, int kind) {
        return saveUnder(1, jumin, recommender, kind);
    };
    // The same statement is refused for the operator and runs for the administrator below, so the
    // refusal is due to the user and not to the values.
    const QString save = saveWith("", 0, 4);
    EXPECT_EQ(stateOf(desk, save), "KV403") << "기사관리 is needed";
    auto far = Connect(Bound::As("admin8"));
    // Rider 2 is sent under admin8's own company, so a check of the target company alone would let
    // him be pulled over.
    EXPECT_EQ(stateOf(far, saveUnder(8, "", 0, 4)), "KV403") << "a rider outside the reach, under its own company";
    EXPECT_EQ(Number("SELECT RCoID FROM tbRider WHERE RiderID = 2"), 1);
    EXPECT_EQ(stateOf(far, "SELECT * FROM bp_GetRiderProfile(2)"), "KV403");
    EXPECT_EQ(stateOf(far, "SELECT * FROM bp_GetRiderInventory(2)"), "KV403");
    auto admin = Connect();
    EXPECT_EQ(stateOf(admin, save), "");
    EXPECT_EQ(stateOf(admin, saveWith("12345", 0, 4)), "22023") << "a resident number has 13 digits";
    EXPECT_EQ(stateOf(admin, saveWith("", 2, 4)), "22023") << "no rider recommends himself";
    EXPECT_EQ(stateOf(admin, saveWith("", 99999, 4)), "22023") << "no such rider";
    // The kind decides what the id means: 2 with kind 4 is the rider himself and is refused, 2
    // with kind 0 is a company and is accepted.
    EXPECT_EQ(stateOf(admin, saveWith("", 2, 0)), "") << "company 2 is no rider";
    EXPECT_EQ(stateOf(admin, saveWith("", 8, 0)), "") << "company 8 lies within company 1's reach";
    // Holds the values of the last accepted save; the refused ones before it left no trace.
    EXPECT_EQ(Text("SELECT concat_ws('|', RecommenderID, RecommenderKind) FROM tbRider WHERE RiderID = 2"), "8|0");

    // The riders' app belongs to the top company's administrator.
    for (const QString& user : {Sample::kManager, QString("admin4")}) {
        auto other = Connect(Bound::As(user));
        EXPECT_EQ(stateOf(other, "SELECT bp_SetRiderAppBanner(0, 1, 't', '', '', '', 0, 0)"), "KV403")
            << user.toStdString();
        EXPECT_EQ(stateOf(other, "SELECT bp_DelRiderAppBanner(1)"), "KV403") << user.toStdString();
        EXPECT_EQ(stateOf(other, "SELECT bp_SaveShopItem(0, 1, 0, 'x', 1, 1, 1, '')"), "KV403") << user.toStdString();
        EXPECT_EQ(stateOf(other, "SELECT bp_DelShopItem(1)"), "KV403") << user.toStdString();
    }
    // A company search and a recommender search see only the reach.
    auto branch = Connect(Bound::As("admin4"));
    const auto names = [&](const QString& sql) {
        odbc::Result result = branch.Run(sql);
        return result.Values<QString>();
    };
    EXPECT_THAT(names("SELECT CoName FROM bp_FindCompany(4, 0, '') ORDER BY 1"),
                ElementsAre("덕진지부", "송천지사", "온고을대리"));
    // The expected number is counted from companies 4, 5 and 6, the reach of admin4, so a search
    // that looked further would return more rows.
    EXPECT_EQ(names("SELECT Name FROM bp_FindRRecommender(4, 0, 1, '0105551')").size(),
              size_t(Number("SELECT count(*) FROM tbRider WHERE RCoID IN (4, 5, 6) AND RIsOut = 0")));
    EXPECT_EQ(stateOf(branch, "SELECT * FROM bp_FindCompany(1, 0, '')"), "KV403");
}
