/*
 * Drives the screens that send notices to riders' terminals and look them up again, and compares
 * what the message boxes and lists show with what the database holds. A send writes one row to
 * tbPdaMsg; a notice to named riders also adds a tbPdaRider row for each of them and a single
 * tbLog row. Clicking a notice in the list then loads its receipts from tbPdaRider. Two tests call
 * the bp_ procedures directly under different users, so that the server's refusals are checked
 * apart from what the screens offer. The first test builds its records by hand and uses no
 * fixture.
 */
#include "messaging/notices/FormGongji.h"
#include "messaging/notices/NoticeRows.h"
#include "messaging/notices/ViewGongji.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Outcomes.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

using testing::_;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

class TerminalNoticeScreens : public OfficeTest
{
protected:
    // The tests read tbLog whole, without a WHERE, so rows left from the sample data would spoil
    // their counts and aggregates.
    TerminalNoticeScreens() { Sql("DELETE FROM tbLog"); }
};

} // namespace

TEST(TerminalNoticeRows, LabelTheKindsAndImportancesAndAnUnknownKind)
{
    // Kind 9 lies one past the nine kinds, 0 to 8, that the top company is offered, so it has no
    // label. The 40 seconds in both times show that the cells cut to the minute and do not round:
    // 23:05:40 becomes 23:05.
    const SentNoticeRow notice{.noticeId = 12,
                               .kind = 9,
                               .importance = 2,
                               .recipients = 0,
                               .sentAt = QDateTime(QDate(2026, 3, 2), QTime(23, 5, 40)),
                               .expiresAt = QDateTime(QDate(2026, 3, 3), QTime(23, 5, 40)),
                               .sender = "admin",
                               .content = "내용",
                               .title = "제목"};
    const CRecordPdaMsgStill row(1, notice);
    std::vector<QString> cells;
    // The columns do not follow the order of the struct: the title comes out in column 7, before
    // the content in column 8.
    for (int column = 0; column < 9; ++column)
        cells.push_back(row.Cell(column).text);
    EXPECT_THAT(cells,
                ElementsAre("12", "N/A", "하", "0", "26-03-02 23:05", "26-03-03 23:05", "admin", "제목", "내용"));
    EXPECT_EQ(NoticeKindLabel(7), "익산기사");
    EXPECT_EQ(NoticeKindLabel(-1), "N/A");

    // The time of reading is text here, not a QDateTime, and is cut to the minute in the same way.
    // An unread receipt has an empty time and must show a dash.
    EXPECT_EQ(CRecordPdaResult(1, {101, "첫째", true, "2026-03-02 23:07:09"}).Cell(2).text, "26-03-02 23:07");
    EXPECT_EQ(CRecordPdaResult(1, {101, "첫째", false, ""}).Cell(2).text, "-");
}

// Company 1's riders are 1-6, 11-16 and 21-26, numbered 100 + id. The list is sorted by name, falling, before the
// ticks, so the rows no longer stand in the order they were loaded.
TEST_F(TerminalNoticeScreens, ANoticeToThreeTickedRidersStoresItsRecipientsAndShowsWhoHasReadIt)
{
    CViewGongji& view = Frame().ShowView<CViewGongji>();
    Inspect(Frame().Window(), "terminal-notices");
    ReportList& riders = view.RiderList();
    ASSERT_EQ(riders.RowCount(), 18);
    EXPECT_EQ(view.KindField().currentText(), "개별공지");
    EXPECT_EQ(view.ImportanceField().currentText(), "중");
    ClickHeader(riders, 2);
    ClickHeader(riders, 2);
    // The riders are found by their number in column 1, 113 for rider 13, because the sort has
    // moved the rows. The click on column 0 sets the tick, and a tick must stay with its rider,
    // not with a row position.
    for (const int riderId : {2, 13, 26})
        ClickRow(riders, RowOf(riders, 1, QString::number(100 + riderId)), 0);

    // The opening words are 8 characters long, so with the filler the content is exactly
    // kMaxContent, the longest that may be sent. Its apostrophe, like the one in the title, must
    // reach the table unchanged.
    const QString content = "내일 's 회의" + QString(NoticeScreen::kMaxContent - 8, u'가');
    ASSERT_EQ(content.size(), NoticeScreen::kMaxContent);
    // The checks run in a fixed order, title, then empty content, then length, and stop at the
    // first failure. So each click yields one box, and filling in one field brings up the next
    // complaint.
    Click(view, "발송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("제목을 입력하세요!"));
    Type(view.TitleField(), "기사's 공지");
    Click(view, "발송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("공지사항 내용을 입력해 주세요."));
    view.ContentField().SetValue(content + "가");
    Click(view, "발송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("공지사항 내용이 너무 깁니다. 줄여 주세요."));
    EXPECT_EQ(Number("SELECT count(*) FROM tbPdaMsg"), 0);

    view.ContentField().SetValue(content);
    Click(view, "발송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("3 건이 발송되었습니다."));
    ASSERT_EQ(Number("SELECT count(*) FROM tbPdaMsg"), 1);
    const int notice = Number("SELECT MID FROM tbPdaMsg");
    // Kind 3 is 개별공지 and importance 1 is 중, the values the screen opened with. The content is
    // compared inside the query, which adds true when it was stored whole.
    EXPECT_EQ(Text("SELECT Kind || ':' || Importance || ':' || Receivers || ':' || Title || ':' || (MSG = ?) "
                   "FROM tbPdaMsg",
                   content),
              "3:1:3:기사's 공지:true");
    EXPECT_EQ(
        Text("SELECT string_agg(RIDERID || ':' || COID, ' ' ORDER BY RIDERID) FROM tbPdaRider WHERE MID = ?", notice),
        "2:1 13:1 26:1");
    // One log row stands for the whole notice, not one for each of its three riders; tbID carries
    // the notice's number.
    EXPECT_EQ(Text("SELECT string_agg(tbKind || ':' || tbID || ':' || isPda || ':' || IsSend, ' ') FROM tbLog"),
              QString("1:%1:1:0").arg(notice));
    EXPECT_TRUE(riders.Ticked().empty()) << "the ticks follow 전체 선택 after a send";

    ReportList& notices = view.NoticeList();
    ASSERT_EQ(notices.RowCount(), 1);
    // The two wildcards are the times of sending and expiry, which depend on when the test runs.
    EXPECT_THAT(RowTexts(notices, 0),
                ElementsAre(QString::number(notice), "개별공지", "중", "3", _, _, "admin", "기사's 공지", content));
    ClickRow(notices, 0, 1);
    ReportList& receipts = view.ReceiptList();
    ASSERT_EQ(receipts.RowCount(), 3);
    const QString second = "113(" + Text("SELECT RName FROM tbRider WHERE RiderID = 13") + ")";
    EXPECT_THAT(RowTexts(receipts, 1), ElementsAre(second, "-", "-"));

    // The reading is written straight to the table, so the open list knows nothing of it until the
    // notice is clicked again. Rider 2 must still show dashes afterwards: the mark belongs to one
    // rider, not to the notice.
    Sql("UPDATE tbPdaRider SET ReadAt = '2026-03-02 23:07:09' WHERE MID = ? AND RIDERID = 13", notice);
    ClickRow(notices, 0, 1);
    EXPECT_THAT(RowTexts(receipts, 1), ElementsAre(second, "읽음", "26-03-02 23:07"));
    EXPECT_THAT(RowTexts(receipts, 0),
                ElementsAre("102(" + Text("SELECT RName FROM tbRider WHERE RiderID = 2") + ")", "-", "-"));
}

// Company 4 is of level 4: it is offered neither the call group's areas nor, to send, the whole group; and the server
// refuses them as well, whatever a desk sends.
TEST_F(TerminalNoticeScreens, GroupAndAreaKindsAreTheTopCompanysAlone)
{
    SignIn("admin4");
    CViewGongji& view = Frame().ShowView<CViewGongji>();
    EXPECT_EQ(view.KindField().count(), 6);
    // Kind 0 stays in the list for this company but blocks sending. Kind 2 can be sent, though 전체
    // 선택 remains locked.
    view.KindField().setCurrentIndex(0);
    EXPECT_FALSE(view.SendButton().isEnabled());
    EXPECT_FALSE(view.RiderList().isEnabled());
    view.KindField().setCurrentIndex(2);
    EXPECT_TRUE(view.SendButton().isEnabled());
    EXPECT_FALSE(view.SelectAllField().isEnabled());

    const QString group = Text("SELECT CoGroup::text FROM tbCompany WHERE CoID = 1");
    // KV403 answers a caller or company that may not send this, 22023 arguments that do not fit
    // together. Kind 7 belongs to area 300, so area 100 gives 22023, as does kind 3, which is no
    // area kind. The last two show that even the administrator is refused with a foreign group, or
    // when sending in the name of company 4.
    const CallOutcome cases[] = {
        {"admin4", "SELECT * FROM bp_SendPdaMsgArea(7, 1, 4, 300, " + group + ", 'c', 'admin4', 't')", "KV403"},
        {"admin4", "SELECT * FROM bp_SendPdaMsg(6, 1, 1, 2, 4, 't', 'c', '{}')", "KV403"},
        {Sample::kAdmin, "SELECT * FROM bp_SendPdaMsgArea(7, 1, 1, 100, " + group + ", 'c', 'admin', 't')", "22023"},
        {Sample::kAdmin, "SELECT * FROM bp_SendPdaMsgArea(3, 1, 1, 0, " + group + ", 'c', 'admin', 't')", "22023"},
        {Sample::kAdmin, "SELECT * FROM bp_SendPdaMsgArea(7, 1, 1, 300, 1, 'c', 'admin', 't')", "KV403"},
        {Sample::kAdmin, "SELECT * FROM bp_SendPdaMsgArea(7, 1, 4, 300, " + group + ", 'c', 'admin', 't')", "KV403"},
    };
    ExpectOutcomes(*this, cases);
    EXPECT_EQ(Number("SELECT count(*) FROM tbPdaMsg"), 0);
}

TEST_F(TerminalNoticeScreens, AnAreaNoticeOfTheTopCompanyReachesTheAreaWithNoRecipientRows)
{
    CViewGongji& view = Frame().ShowView<CViewGongji>();
    ASSERT_EQ(view.KindField().count(), 9);
    view.KindField().setCurrentIndex(int(TerminalNoticeKind::AreaIksan));
    EXPECT_FALSE(view.RiderList().isEnabled());
    // Hangul has to be off first, or finding it on after the focus change would prove nothing.
    ASSERT_FALSE(HangulIsOn());
    view.TitleField().setFocus();
    EXPECT_TRUE(WaitUntil([] { return HangulIsOn(); })) << "the title and text are typed in Hangul";
    Type(view.TitleField(), "익산 공지");
    Type(view.ContentField(), "내용");
    // With the numbering moved to 41, the box can be told apart from a count of recipients: here
    // the procedure answers with the notice's own number.
    Sql("ALTER TABLE tbPdaMsg ALTER COLUMN MID RESTART WITH 41");
    Click(view, "발송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("41 건이 발송되었습니다.")) << "the box shows what the procedure answered";
    EXPECT_EQ(Text("SELECT Kind || ':' || Area || ':' || (GroupID = ?) || ':' || UserID || ':' || (ExpiresAt - WDate) "
                   "FROM tbPdaMsg",
                   theApp.m_nGroupID),
              "7:300:true:admin:1 day");
    EXPECT_EQ(Number("SELECT count(*) FROM tbPdaRider"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbLog"), 0) << "only a notice to named riders is flagged for the terminals";
    EXPECT_THAT(RowTexts(view.NoticeList(), 0), Contains("익산기사"));

    // A failed call shows its diagnostics and nothing else; the list keeps what it showed.
    BreakProcedure("bp_SendPdaMsgArea");
    // The content is not typed again: a successful send leaves it in its field, and the last check
    // shows that a failed one does too.
    Click(view, "발송");
    const std::vector<QString> boxes = TakeBoxes();
    EXPECT_THAT(boxes, Not(IsEmpty()));
    EXPECT_THAT(boxes, Not(Contains(HasText("발송되었습니다"))));
    EXPECT_EQ(Number("SELECT count(*) FROM tbPdaMsg"), 1);
    EXPECT_EQ(view.NoticeList().RowCount(), 1);
    EXPECT_EQ(view.ContentField().Value(), "내용");
}

// The period runs over business days, from 07:00 to 07:00; a notice without named riders leaves the receipts alone.
TEST_F(TerminalNoticeScreens, TheFormSearchesAPeriodOfBusinessDaysAndOffersPastTexts)
{
    auto& form = *new CFormGongji;
    ShowActive(form);
    Inspect(form, "terminal-notice-form");
    form.TitleField().setFocus();
    EXPECT_FALSE(HangulIsOn()) << "the form leaves the input method as it is";
    const QDate day = form.StartField().Value();
    ASSERT_EQ(form.EndField().Value(), day);
    const QString start = day.toString("yyyy-MM-dd") + " 07:00:00";
    // With day D in both fields the period runs from D 07:00:00 up to, but not including, 07:00:00
    // on D+1. 'before' and 'last' lie one second before these limits, 'first' and 'after' exactly
    // on them. Expiry is set crosswise, 'first' and 'after' still valid, the other two expired, so
    // the two searches must give different pairs.
    Sql("INSERT INTO tbPdaMsg (CoID, GroupID, Kind, Title, MSG, Receivers, UserID, WDate, ExpiresAt) VALUES "
        "(1, 0, 2, 'before', 'text a', 0, 'admin', ?::timestamp - interval '1 second', "
        " localtimestamp - interval '1 day'),"
        "(1, 0, 2, 'first', 'text b', 0, 'admin', ?::timestamp, localtimestamp + interval '1 day'),"
        "(1, 0, 9, 'last', 'text c', 1, 'admin', ?::timestamp + interval '1 day' - interval '1 second', "
        " localtimestamp - interval '1 day'),"
        "(1, 0, 2, 'after', 'text d', 0, 'admin', ?::timestamp + interval '1 day', localtimestamp + interval '1 day'),"
        "(4, 0, 2, 'other company', 'text e', 0, 'admin4', ?::timestamp, localtimestamp + interval '1 day')",
        start, start, start, start, start);
    // Only 'last' gets a recipient, so a receipt still showing after the click on 'first' can only
    // be left from 'last'.
    Sql("INSERT INTO tbPdaRider (MID, RIDERID, COID) SELECT MID, 1, 1 FROM tbPdaMsg WHERE Title = 'last'");

    Click(form, "유효메세지 조회");
    ReportList& notices = form.NoticeList();
    // The search for valid notices goes by expiry alone, so 'after' appears although it lies
    // outside the period. The newest comes first.
    EXPECT_THAT(ColumnTexts(notices, 7), ElementsAre("after", "first"));
    Click(form, "기간 조회");
    EXPECT_THAT(ColumnTexts(notices, 7), ElementsAre("last", "first"));
    EXPECT_EQ(RowTexts(notices, 0)[1], "N/A");

    ClickRow(notices, 0, 1);
    ASSERT_EQ(form.ReceiptList().RowCount(), 1);
    ClickRow(notices, 1, 1);
    EXPECT_EQ(form.ReceiptList().RowCount(), 1) << "a notice without named riders leaves the receipts";

    DoubleClickRow(notices, 1, 1);
    EXPECT_EQ(form.PastTexts().currentText(), "first");
    form.PastTexts().showPopup();
    ASSERT_EQ(form.PastTexts().count(), 4) << "the company's own texts";
    EXPECT_EQ(form.PastTexts().itemText(0), "text d");
    form.PastTexts().hidePopup();
    // The texts stand newest first, d, c, b, a, so index 1 is 'text c'. Company 4's 'text e' is
    // not among them.
    form.OnPastTextPick(1);
    EXPECT_EQ(form.ContentField().Value(), "text c");
    delete &form;
}

TEST_F(TerminalNoticeScreens, ReadsStayWithinTheCallersReach)
{
    Sql("INSERT INTO tbPdaMsg (CoID, GroupID, Kind, MSG, UserID, ExpiresAt) "
        "VALUES (1, 0, 3, 'x', 'admin', localtimestamp + interval '1 day')");
    const int notice = Number("SELECT max(MID) FROM tbPdaMsg");
    Sql("INSERT INTO tbPdaRider (MID, RIDERID, COID) VALUES (?, 1, 1)", notice);
    // The same user runs the rider list for company 6 but not for company 1, so it is the company
    // named that decides. The receipts of the new notice are refused to admin4 and open to the
    // administrator, while notice 0 is answered without a refusal.
    const CallOutcome cases[] = {
        {"admin4", "SELECT * FROM bp_InitGongjiRiderList(1)", "KV403"},
        {"admin4", "SELECT * FROM bp_InitGongjiRiderList(6)", "ran"},
        {"admin4", "SELECT * FROM bp_SelectPdaMsgStill(1)", "KV403"},
        {"admin4", "SELECT * FROM bp_SelectPdaMsgGigan(1, '2026-01-01', '2027-01-01')", "KV403"},
        {"admin4", QString("SELECT * FROM bp_PdaResult(%1)").arg(notice), "KV403"},
        {"admin4", "SELECT * FROM bp_PdaResult(0)", "ran"},
        {Sample::kAdmin, QString("SELECT * FROM bp_PdaResult(%1)").arg(notice), "ran"},
    };
    ExpectOutcomes(*this, cases);
}
