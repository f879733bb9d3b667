/*
 * Follows a notice to chosen riders from the dialog's checks through bp_SendPdaMsg to the stored
 * message, its recipients and the change log. SendRiderNotice opens the dialog itself, so a script
 * is queued with OnNextDialog first. The last two tests work without the screen: one runs the
 * procedure as different users and compares the outcomes, the other fills the message table and
 * reads the recent texts back.
 */
#include "messaging/notices/TerminalNoticeQueries.h"
#include "riders/logs/DlgRiderMsg.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Outcomes.h"
#include "support/Screens.h"

namespace {

using RiderNoticeScreens = OfficeTest;

// The first value is the rider's id and the second his number: the list shows 101, while
// tbPdaRider stores 1. Rider 1 belongs to company 1 and rider 7 to company 4, so one notice
// crosses companies.
const std::vector<tagRiderMsg> kTwoRiders = {{1, 101, "첫째", "01055510001"}, {7, 107, "일곱째", "01055510007"}};

} // namespace

TEST_F(RiderNoticeScreens, StoreOneNoticeWithItsRecipientsAndOneChangeLogRow)
{
    // The opening words take 8 characters and the filler 502, which makes exactly the 510 allowed.
    // The assertion below fails as soon as the limit and this sum part ways.
    const QString content = "내일 's 회의" + QString(510 - 8, u'가');
    ASSERT_EQ(content.size(), CDlgRiderMsg::kMaxContent);
    // The log is emptied so that the check at the end sees nothing but what this sending writes.
    Sql("DELETE FROM tbLog");
    OnNextDialog<CDlgRiderMsg>([&](CDlgRiderMsg& dialog) {
        Inspect(dialog, "rider-notice");
        const auto& list = Child<ReportList>(dialog);
        ASSERT_EQ(list.RowCount(), 2);
        EXPECT_THAT(RowTexts(list, 0), ElementsAre("0", "101", "첫째", "01055510001"));

        // Title and text are both empty at this point, and the title is the one asked for.
        Click(dialog, "전송");
        EXPECT_THAT(TakeBoxes(), ElementsAre("제목을 입력하세요!"));
        Type(Child<TextField>(dialog), "기사's 공지");
        // One character more than the limit, 511 in all, is refused as a whole and not cut down.
        // The same text without it goes out below.
        Child<MemoField>(dialog).SetValue(content + "가");
        Click(dialog, "전송");
        EXPECT_THAT(TakeBoxes(), ElementsAre("공지 내용이 너무 깁니다. 줄여 주세요."));
        EXPECT_EQ(Number("SELECT count(*) FROM tbPdaMsg"), 0);

        Child<MemoField>(dialog).SetValue(content);
        Click(dialog, "전송");
        EXPECT_THAT(TakeBoxes(), ElementsAre("2 건이 발송되었습니다."));
        EXPECT_FALSE(dialog.isVisible());
    });
    // The script above has only been queued so far; it runs inside this call.
    SendRiderNotice(kTwoRiders);

    ASSERT_EQ(Number("SELECT count(*) FROM tbPdaMsg"), 1);
    const int notice = Number("SELECT MID FROM tbPdaMsg");
    // The text is compared inside the query, so the expected string holds "true" instead of 510
    // characters. The last part is the notice's lifetime, one day from its writing.
    EXPECT_EQ(Text("SELECT Kind || ':' || Importance || ':' || Receivers || ':' || UserID || ':' || Title || ':' || "
                   "(MSG = ?) || ':' || (ExpiresAt - WDate) FROM tbPdaMsg",
                   content),
              "3:1:2:admin:기사's 공지:true:1 day");
    EXPECT_EQ(Text("SELECT string_agg(RIDERID::text, ' ' ORDER BY RIDERID) FROM tbPdaRider WHERE MID = ?", notice),
              "1 7");
    // One log row stands for the whole notice, with the notice's MID as its tbID. A row per
    // recipient would show up here as a second group after a blank.
    EXPECT_EQ(Text("SELECT string_agg(tbKind || ':' || tbID || ':' || isPda || ':' || IsSend, ' ') FROM tbLog"),
              QString("1:%1:1:0").arg(notice));
}

TEST_F(RiderNoticeScreens, SayWhenNoRiderIsChosenAndKeepTheTextsWhenTheSendFails)
{
    // No dialog is scripted here, since an empty choice ends with the message before one opens.
    SendRiderNotice({});
    EXPECT_THAT(TakeBoxes(), ElementsAre("선택된 기사가 없습니다."));

    BreakProcedure("bp_SendPdaMsg");
    OnNextDialog<CDlgRiderMsg>([](CDlgRiderMsg& dialog) {
        Type(Child<TextField>(dialog), "공지");
        Type(Child<MemoField>(dialog), "내용");
        // Return straight after typing into the text starts the sending: the box that follows
        // comes from the failed call.
        Press(Qt::Key_Return);
        EXPECT_THAT(TakeBoxes(), Not(IsEmpty())) << "the call's diagnostics";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Child<MemoField>(dialog).Value(), "내용");
    });
    SendRiderNotice(kTwoRiders);
    // The failed call leaves no message behind.
    EXPECT_EQ(Number("SELECT count(*) FROM tbPdaMsg"), 0);
}

// Company 4 is of level 4: the kinds beyond its in-group are not its to send.
TEST_F(RiderNoticeScreens, RefuseGroupKindsBelowTheTopCompanyAndRidersOutsideTheReach)
{
    // The first argument is the kind, the fifth the sending company and the last the list of rider
    // ids. Kind 3 goes to named riders: a single one out of reach, as rider 1 in '{7,1}', refuses
    // the whole call, and an empty or unreadable list is answered with 22023. Kinds 0 and 7 are
    // refused to company 4, whereas its kind 2 goes through with an empty list.
    const CallOutcome cases[] = {
        {"admin4", "SELECT * FROM bp_SendPdaMsg(0, 1, 1, 2, 4, 't', 'c', '{}')", "KV403"},
        {"admin4", "SELECT * FROM bp_SendPdaMsg(7, 1, 1, 2, 4, 't', 'c', '{}')", "KV403"},
        {"admin4", "SELECT * FROM bp_SendPdaMsg(2, 1, 1, 2, 4, 't', 'c', '{}')", "ran"},
        {"admin4", "SELECT * FROM bp_SendPdaMsg(3, 1, 1, 2, 4, 't', 'c', '{7,1}')", "KV403"},
        {"admin4", "SELECT * FROM bp_SendPdaMsg(3, 1, 1, 2, 1, 't', 'c', '{7}')", "KV403"},
        {"admin4", "SELECT * FROM bp_SendPdaMsg(3, 1, 1, 2, 4, 't', 'c', '{}')", "22023"},
        {"admin4", "SELECT * FROM bp_SendPdaMsg(3, 1, 1, 2, 4, 't', 'c', 'seven')", "22023"},
        {Sample::kAdmin, "SELECT * FROM bp_SendPdaMsg(0, 1, 1, 2, 1, 't', 'c', '{}')", "ran"},
        {Sample::kAdmin, "SELECT * FROM bp_SendPdaMsg(8, 1, 1, 2, 1, 't', 'c', '{}')", "ran"},
    };
    ExpectOutcomes(*this, cases);
    // The stored group depends on the kind: company 4's kind 2 carries its in-group, while company
    // 1's kinds 0 and 8 carry its group.
    const QString inGroup = Text("SELECT CoInGroup::text FROM tbCompany WHERE CoID = 4");
    const QString group = Text("SELECT CoGroup::text FROM tbCompany WHERE CoID = 1");
    // Three rows in the order of the three calls that ran, so the refused ones stored nothing.
    // Kind 8 is the one with an area, 400.
    EXPECT_EQ(Text("SELECT string_agg(CoID || ':' || Kind || ':' || Area || ':' || GroupID, ' ' ORDER BY MID) "
                   "FROM tbPdaMsg"),
              QString("4:2:0:%1 1:0:0:%2 1:8:400:%2").arg(inGroup, group));
    // None of the kinds that ran writes recipients one by one.
    EXPECT_EQ(Number("SELECT count(*) FROM tbPdaRider"), 0);
}

// Of 75 texts the oldest five fall out; a text sent again counts by its latest sending, once.
TEST_F(RiderNoticeScreens, OfferTheLatestSeventyDistinctTexts)
{
    // Text n was sent n hours ago, which makes text 1 the newest and text 75 the oldest.
    Sql("INSERT INTO tbPdaMsg (CoID, GroupID, Kind, MSG, UserID, WDate, ExpiresAt) "
        "SELECT 1, 0, 2, 'text ' || n, 'admin', localtimestamp - n * interval '1 hour', localtimestamp "
        "FROM generate_series(1, 75) n");
    // A second sending moves text 75 from the last place to the first. The text of company 4 is
    // just as recent and must not appear among those of company 1.
    Sql("INSERT INTO tbPdaMsg (CoID, GroupID, Kind, MSG, UserID, WDate, ExpiresAt) "
        "VALUES (1, 0, 2, 'text 75', 'admin', localtimestamp, localtimestamp), "
        "(4, 0, 2, 'another company', 'admin4', localtimestamp, localtimestamp)");
    const std::vector<QString> texts = LoadRecentNoticeTexts(1);
    // Text 75 leads and texts 1 to 69 follow, which makes 70. Texts 70 to 74 are the five that
    // fall out.
    ASSERT_EQ(texts.size(), 70U);
    EXPECT_EQ(texts.front(), "text 75");
    EXPECT_EQ(texts[1], "text 1");
    EXPECT_EQ(texts.back(), "text 69");
}
