#include "riders/insurance/InsuranceRelay.h"
#include "platform/CodePage.h"
#include "platform/Profile.h"
#include "riders/insurance/DlgKBINS.h"
#include "riders/insurance/DlgRiderBohum.h"
#include "riders/insurance/RiderInsuranceEntries.h"
#include "riders/view/RiderTab.h"
#include "riders/view/ViewRider.h"
#include "support/InsurerRelay.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <QElapsedTimer>

namespace {

using InsuranceRelayScreens = OfficeTest;
using namespace std::chrono_literals;

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

Box OnlyBox()
{
    std::vector<Box> boxes = TakeWholeBoxes();
    EXPECT_EQ(boxes.size(), 1U);
    return boxes.empty() ? Box{} : boxes.front();
}

} // namespace

TEST(InsuranceRelayRequest, IsTwelveBytesWithTheRiderLittleEndian)
{
    const struct
    {
        RelayCommand command;
        int rider;
        QByteArray bytes;
    } cases[] = {
        {RelayCommand::Inquire, 300, Bytes({2, 0x0C, 0, 0, 0x2C, 0x01, 0, 0, 3, 0, 0, 0})},
        {RelayCommand::Register, 1, Bytes({2, 0x0A, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0})},
        {RelayCommand::Delete, 0x01020304, Bytes({2, 0x0D, 0, 0, 4, 3, 2, 1, 3, 0, 0, 0})},
        {RelayCommand::Inquire, -2, Bytes({2, 0x0C, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InsuranceRelayRequest(c.command, c.rider), c.bytes) << c.rider;
}

TEST_F(InsuranceRelayScreens, TheInquiryWindowsThreeButtonsSendTheirRequestsAndShowTheReply)
{
    StandInInsurerRelay relay;
    relay.Aim();
    relay.AnswerText("보험개발원 조회 완료: 똠방각하");
    Sql("UPDATE tbRider SET BohumRegistered = 1, BohumInquiry = '2026-12-28 10:00' WHERE RiderID = 12");
    Sql("INSERT INTO tbBohumRequest (RiderID, Cover, Stage, RequestedAt, Result) "
        "VALUES (12, 1, 1, '2026-12-20', '기명완료')");

    CDlgRiderBohum inquiry;
    inquiry.SetRiderId(12);
    inquiry.LoadRiderInsurance();
    Inspect(inquiry, "rider-insurance-inquiry");
    EXPECT_TRUE(Child<CheckField>(inquiry, 0).Value());
    EXPECT_FALSE(Child<CheckField>(inquiry, 0).isEnabled()) << "shown, not changed here";
    EXPECT_EQ(Child<TextField>(inquiry).Value(), "2026-12-28 10:00:00");
    EXPECT_EQ(Child<MemoField>(inquiry).Value(), "2026-12-20 대리 기명: 기명완료");

    Sql("UPDATE tbRider SET BohumConsent = 1 WHERE RiderID = 12");
    // Each is sent at once, the delete too: the reply is the only box.
    const struct
    {
        QString button;
        int command;
    } requests[] = {{"보험개발원등록", 10}, {"보험개발원보험조회", 12}, {"보험개발원기사삭제", 13}};
    for (const auto& request : requests) {
        Click(inquiry, request.button);
        std::vector<Box> boxes = TakeWholeBoxes();
        ASSERT_EQ(boxes.size(), 1U) << request.button.toStdString();
        EXPECT_EQ(boxes.back().text, "보험개발원 조회 완료: 똠방각하");
        EXPECT_EQ(boxes.back().icon, Box::Icon::Warning);
        EXPECT_THAT(relay.TakeRequests(), ElementsAre(Bytes({2, request.command, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0})));
    }
    EXPECT_TRUE(Child<CheckField>(inquiry, 1).Value()) << "read again after each request";

    // Another rider with no row shows nothing of the last one.
    inquiry.SetRiderId(99999);
    inquiry.LoadRiderInsurance();
    EXPECT_FALSE(Child<CheckField>(inquiry, 0).Value());
    EXPECT_EQ(Child<TextField>(inquiry).Value(), "");
    EXPECT_EQ(Child<MemoField>(inquiry).Value(), "");
}

TEST_F(InsuranceRelayScreens, RepliesAreReadWholeUpToTheirFirstNulAndEveryFailureIsACommunicationError)
{
    StandInInsurerRelay relay;
    relay.Aim();
    const QByteArray korean = WideToAnsi("기명 처리중");
    const struct
    {
        QByteArray answer;
        std::chrono::milliseconds delay;
        bool inTwoPieces;
        QString shown;
    } cases[] = {
        {korean, 0ms, false, "기명 처리중"},
        {korean + '\0' + "after", 0ms, false, "기명 처리중"},
        {korean, 800ms, false, "기명 처리중"}, // a relay that answers at the second look
        {korean + korean, 0ms, true, "기명 처리중기명 처리중"},
        {QByteArray(300, 'a'), 0ms, false, QString(256, 'a')},
        {QByteArray(1, '\0'), 0ms, false, "통신오류!"},
        {korean, 1300ms, false, "통신오류!"}, // too late to be read
        {{}, 0ms, false, "통신오류!"},        // it never answers
    };
    for (const auto& c : cases) {
        relay.Answer(c.answer, c.delay, c.inTwoPieces);
        const int expected = c.shown == "통신오류!" ? 0 : 1;
        EXPECT_EQ(InsuranceRelayInquire(7), expected) << c.shown.toStdString();
        const Box box = OnlyBox();
        EXPECT_EQ(box.text, c.shown);
        if (!expected) {
            EXPECT_EQ(box.title, "ERROR");
            EXPECT_EQ(box.icon, Box::Icon::Error);
        }
    }

    // With the relay down, or none set, every request says so and nothing waits long.
    Profile::Write("InsuranceRelay", "Port", ClosedPort());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(InsuranceRelayRegister(7), 0);
    EXPECT_LT(timer.elapsed(), 2500);
    EXPECT_EQ(OnlyBox().text, "통신오류!");
    Profile::Write("InsuranceRelay", "Host", "");
    EXPECT_EQ(InsuranceRelayDelete(7), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre("통신오류!"));
}

TEST_F(InsuranceRelayScreens, TheRiderScreensEntriesActOnItsFirstSelectedRiderAndSearchAgainAfterAReply)
{
    StandInInsurerRelay relay;
    relay.Aim();
    QWidget owner;
    std::vector<RiderInsuranceEntries::Row> selected;
    int searches = 0;
    RiderInsuranceEntries entries(
        owner, [&] { return selected; }, [&] { ++searches; });

    entries.OpenInquiry();
    EXPECT_THAT(TakeBoxes(), ElementsAre("기사를 선택하세요..."));
    entries.SendToRelay(InsuranceRelayRegister);
    EXPECT_THAT(relay.TakeRequests(), IsEmpty()) << "no row, nothing sent";

    selected = {{.riderId = 14}, {.riderId = 15}};
    relay.AnswerText("등록되었습니다");
    entries.SendToRelay(InsuranceRelayRegister);
    EXPECT_THAT(TakeBoxes(), ElementsAre("등록되었습니다"));
    EXPECT_THAT(relay.TakeRequests(), ElementsAre(Bytes({2, 10, 0, 0, 14, 0, 0, 0, 3, 0, 0, 0})));
    EXPECT_EQ(searches, 1);
    relay.Answer({});
    entries.SendToRelay(InsuranceRelayInquire);
    EXPECT_THAT(TakeBoxes(), ElementsAre("통신오류!"));
    EXPECT_EQ(searches, 1) << "no reply, no search";

    entries.OpenInquiry();
    entries.OpenInquiry();
    const auto inquiries = owner.findChildren<CDlgRiderBohum*>();
    ASSERT_EQ(inquiries.size(), 1) << "kept for its next use";
    EXPECT_EQ(inquiries.front()->RiderId(), 14);
    entries.OpenInsurerResults();
    entries.OpenInsurerResults();
    EXPECT_EQ(owner.findChildren<CDlgKBINS*>().size(), 1);
}

TEST_F(InsuranceRelayScreens, AnInsuranceRequestPutsForwardTheUninsuredAndSaysHowManyWere)
{
    QWidget owner;
    std::vector<RiderInsuranceEntries::Row> selected;
    RiderInsuranceEntries entries(
        owner, [&] { return selected; }, [] {});
    Sql("UPDATE tbRider SET bBohum = 1 WHERE RiderID = 3");

    const struct
    {
        std::vector<RiderInsuranceEntries::Row> rows;
        QString told;
    } cases[] = {
        {{}, "보험 처리 요청할 기사를 선택하십시오."},
        {{{1, false}, {2, false}}, "2 명의 기사에 대해서 보험 처리 요청을 완료했습니다."},
        // The row's mark alone tells the insured: a rider put forward already is counted as requested.
        {{{1, false}, {4, false}, {3, true}},
         "2 명의 기사에 대해서 보험 처리 요청을 완료했습니다. 1 명은 이미 보험을 적용 받는 기사입니다."},
        {{{3, true}}, "이미 보험 적용을 받는 기사입니다."},
    };
    for (const auto& c : cases) {
        selected = c.rows;
        entries.RequestInsurance();
        EXPECT_THAT(TakeBoxes(), ElementsAre("선택한 기사에 대해서 보험처리 요청을 하시겠습니까?", c.told));
    }
    EXPECT_EQ(Text("SELECT string_agg(RiderID || UserID, ',' ORDER BY NID) FROM tbBohumApplication"),
              "1admin,2admin,4admin");
    // A call that fails tells why, and no summary then speaks of requests.
    BreakProcedure("bp_RequestBohum");
    selected = {{5, false}};
    entries.RequestInsurance();
    const auto told = TakeBoxes();
    ASSERT_GE(told.size(), 2U);
    EXPECT_THAT(told.back().toStdString(), testing::Not(testing::HasSubstr("완료")));
    Sql("GRANT EXECUTE ON FUNCTION bp_RequestBohum(integer, text) TO korvel");
    EXPECT_FALSE(Connect(Bound::As(Sample::kTrainee)).Run("SELECT bp_RequestBohum(5, 'admin')")) << "it needs 기사관리";
}

TEST_F(InsuranceRelayScreens, TheRiderScreensRowMenuReachesTheRelayForTheSelectedRider)
{
    StandInInsurerRelay relay;
    relay.Aim();
    relay.AnswerText("보험 조회 결과 없음");
    CViewRider& view = Frame().ShowView<CViewRider>();
    ReportList& list = view.List();
    ClickRow(list, list.PositionOf(list.Find(2)), 3);

    PickFromNextMenu("보험개발원 보험조회");
    RightClickRow(list, list.PositionOf(list.Find(2)), 3);
    EXPECT_THAT(TakeBoxes(), ElementsAre("보험 조회 결과 없음"));
    EXPECT_THAT(relay.TakeRequests(), ElementsAre(Bytes({2, 12, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0})));

    // The reply made the list search again.
    ClickRow(list, list.PositionOf(list.Find(2)), 3);
    ASSERT_TRUE(Frame().Router().Run(RiderTab::Insurance));
    const auto inquiries = view.findChildren<CDlgRiderBohum*>();
    ASSERT_EQ(inquiries.size(), 1);
    EXPECT_EQ(inquiries.front()->RiderId(), 2);
    EXPECT_TRUE(inquiries.front()->isVisible());
    ASSERT_TRUE(Frame().Router().Run(RiderTab::InsuranceApplications));
    EXPECT_EQ(view.findChildren<CDlgKBINS*>().size(), 1);
}

TEST_F(InsuranceRelayScreens, TheRiderScreensInsuranceCallsReachOnlyTheRidersThatItListsForTheCaller)
{
    // Company 4 lists its in-group's riders (7, 8 and their like); rider 9 is company 7's, of the same call group.
    Sql("INSERT INTO tbBohumRequest (RiderID, Cover, Stage, Result) VALUES (7, 1, 0, '동의'), (9, 1, 0, '동의'), "
        "(7, 1, 1, '기명완료'), (9, 1, 1, '기명완료')");
    odbc::Connection desk = Connect(Bound::As("admin4"));
    const auto riders = [&](const QString& call) {
        return desk.Run("SELECT string_agg(RiderID::text, ',' ORDER BY RiderID) FROM " + call).Value<QString>();
    };
    const struct
    {
        int scope;
        QString listed;
        bool reachesNine;
    } cases[] = {
        {1, "7", false},  // its reach alone
        {3, "7,9", true}, // its centre's riders too
    };
    for (const auto& c : cases) {
        Sql("UPDATE tbCompany SET RiderScope = ? WHERE CoID = 4", c.scope);
        EXPECT_EQ(riders("bp_SelectUnderwriting(1)"), c.listed) << c.scope;
        EXPECT_EQ(riders("bp_SelectRegister(1)"), c.listed) << c.scope;
        EXPECT_TRUE(desk.Run("SELECT * FROM bp_BohumSearchRider(7)"));
        EXPECT_EQ(bool(desk.Run("SELECT * FROM bp_BohumSearchRider(9)")), c.reachesNine) << c.scope;
        EXPECT_EQ(bool(desk.Run("SELECT bp_RequestBohum(9, '')")), c.reachesNine) << c.scope;
    }
    EXPECT_EQ(Text("SELECT string_agg(RiderID || UserID, ',') FROM tbBohumApplication"), "9admin4")
        << "only once within reach";

    // Past the insurance password, the insurance screen lists the call group's riders, and its inquiry reaches them.
    Sql("UPDATE tbCompany SET RiderScope = 1 WHERE CoID = 4");
    Sql("INSERT INTO tbBohumPass (GroupID, PWD) VALUES (?, fn_HashPassword('보험1234'))", Sample::kCallGroup);
    ASSERT_EQ(desk.Run("SELECT bp_BohumPassCheck(?, '보험1234')", Sample::kCallGroup).Value<int>(), 1);
    EXPECT_TRUE(desk.Run("SELECT * FROM bp_BohumSearchRider(9)"));
    EXPECT_FALSE(desk.Run("SELECT * FROM bp_BohumSearchRider(10)")) << "another call group's";
    EXPECT_EQ(riders("bp_SelectRegister(1)"), "7") << "the rider screen's results stay within its list";
}
