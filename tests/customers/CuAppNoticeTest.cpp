/*
 * Checks the JSON text of a push notice, then sends notices from the dialog to a local HTTPS
 * server. A press of 전송 checks the fields and the address, has the database record the notice,
 * posts it, and then notes the status in that record. The dialog closes when the service answers
 * 200 and otherwise stays open with the text kept for another try. The server key, the address and
 * the extra authority are global settings, which the fixture clears after each test.
 */
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "customers/app/DlgCuNotice.h"
#include "customers/app/PushNotice.h"
#include "support/HttpsStandIn.h"
#include "support/Office.h"
#include "support/Operator.h"
#include "support/Peers.h"
#include "support/Screens.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <atomic>

using testing::ElementsAre;

TEST(PushNoticeBody, IsValidJsonWithTheTextsEscapedAndTheTopicJoinedToItsPrefix)
{
    const struct
    {
        // The first case holds the characters that JSON must escape: a line break, a tab, quotes,
        // a backslash and a control character. The second has an empty key, which leaves the bare
        // prefix as topic, and the third a body of 2000 characters.
        QString key, title, body;
    } cases[] = {
        {"hanbit", "공지", "첫 줄\n둘째 줄\t\"인용\" C:\\길 \x01"},
        {"", "빈 키", "토픽은 접두어뿐"},
        {"k", "긴 내용", QString(2000, u'가')},
    };
    for (const auto& c : cases) {
        const QByteArray body = PushNoticeBody(c.key, c.title, c.body);
        QJsonParseError error;
        // Parsing the text back shows both that it is valid and that escaping lost nothing.
        const QJsonObject json = QJsonDocument::fromJson(body, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << body.toStdString();
        EXPECT_EQ(json["to"].toString(), "/topics/QV_" + c.key);
        EXPECT_EQ(json["data"]["title"].toString(), c.title);
        EXPECT_EQ(json["data"]["body"].toString(), c.body) << "whole, whatever its length";
    }
    // Here the exact bytes count, spaces included, which the parsed comparison above would not
    // notice.
    EXPECT_TRUE(PushNoticeBody("a", "b", "c") ==
                "{ \"to\":\"/topics/QV_a\",\"data\" : {\"title\":\"b\",\"body\":\"c\"}}");
}

namespace {

class CuNoticeScreen : public OfficeTest
{
protected:
    CuNoticeScreen()
    {
        // Each company gets its own key, such as hanbit-8 for company 8, so a topic shows which
        // company was used. The companies are loaded again afterwards, because the document still
        // holds them as they were before the update.
        Sql("UPDATE tbCompany SET HasCustomerApp = 1, AppTopicKey = 'hanbit-' || CoID WHERE CoID IN (1, 2, 8)");
        theApp.Doc().LoadCompanies();
        kPushServerKey.Set("sender:token");
    }
    ~CuNoticeScreen() override
    {
        // These outlive the fixture, and a value left behind would carry over into the next test.
        kPushServerKey.Set({});
        kPushSendAddress.Set({});
        kExtraAuthorities.Set({});
    }
    /// Points the desk at a push service that answers `status`, trusting the authority that signed its certificate.
    std::unique_ptr<StandInHttpsServer> PushService(const std::atomic<int>& status)
    {
        // The status is held by reference, so a test can change the answer between two sends. It
        // must therefore be declared before the service and outlive it.
        auto service = std::make_unique<StandInHttpsServer>([&status](const WebRequest&) {
            return WebAnswer{status == 200 ? R"({"message_id":1})" : "Unauthorized", status, "application/json"};
        });
        kPushSendAddress.Set(service->Address() + "/fcm/send");
        kExtraAuthorities.Set(service->Authority());
        return service;
    }
    QString Notices()
    {
        // One group per notice in the order written, such as "8|hanbit-8|200|false". The outcome
        // is reduced to whether there is a text, as its wording depends on the network error.
        // Without coalesce an empty table would give null instead of an empty string.
        return Text("SELECT coalesce(string_agg(CoID || '|' || Topic || '|' || Status || '|' || (Outcome <> '')::text, "
                    "' ' ORDER BY NoticeID), '') FROM tbCuAppNotice");
    }
};

} // namespace

TEST_F(CuNoticeScreen, CtrlEnterBreaksTheLineEnterSendsAndAFailedSendKeepsTheDialogAndARecordOfEachTry)
{
    CDlgCuNotice dialog;
    ShowActive(dialog);
    // The own company stands among those below it in name order, and the first of them is chosen.
    std::vector<QString> offered;
    for (int i = 0; i < dialog.CompanyField().count(); ++i)
        offered.push_back(dialog.CompanyField().itemText(i));
    EXPECT_THAT(offered, ElementsAre("누리콜센타", "한빛대리", "한빛상황실"));
    // 누리콜센타 is company 8, which is why the records below carry 8 and hanbit-8.
    EXPECT_EQ(dialog.CompanyField().Value(), 8);

    // The title is checked before the body, and neither refusal writes a record, as the empty
    // Notices() further down shows.
    Click(dialog, "전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("제목의 내용이 없습니다. 제목을 입력하세요!!"));
    dialog.TitleField().SetValue("공지");
    Click(dialog, "전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("메시지 내용이 없습니다. 내용을 입력하세요!!"));

    // Typed keys go to the field with the focus, which is why the dialog was shown as the active
    // window.
    dialog.BodyField().setFocus();
    Type(dialog.BodyField(), "첫 줄");
    QTest::keyClick(&dialog.BodyField(), Qt::Key_Return, Qt::ControlModifier);
    Type(dialog.BodyField(), "둘째 줄");
    EXPECT_EQ(dialog.BodyField().Value(), "첫 줄\n둘째 줄");
    EXPECT_THAT(TakeBoxes(), ElementsAre()) << "Ctrl+Enter sent nothing";

    // Enter in the body presses 전송. A plain address is refused: the key never travels in the clear.
    kPushSendAddress.Set(QString("http://127.0.0.1:%1/fcm/send").arg(ClosedPort()));
    QTest::keyClick(&dialog.BodyField(), Qt::Key_Return);
    EXPECT_THAT(TakeBoxes(), ElementsAre("푸시 전송 주소(https)가 설정되지 않았습니다."));
    EXPECT_EQ(dialog.BodyField().Value(), "첫 줄\n둘째 줄");
    // The address is checked before anything is recorded, so a refused address leaves no trace in
    // the table.
    EXPECT_EQ(Notices(), "");

    // With https the address passes, so the notice is recorded first and the connection fails
    // after that. The record then has status 0, as no answer came, and an outcome text.
    kPushSendAddress.Set(QString("https://127.0.0.1:%1/fcm/send").arg(ClosedPort()));
    for (int attempt = 0; attempt < 2; ++attempt) {
        Click(dialog, "전송");
        const auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        // Compares just the start, since the rest of the message may vary with the error.
        EXPECT_TRUE(boxes[0].startsWith("푸시 전송에 실패했습니다.")) << boxes[0].toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(Notices(), "8|hanbit-8|0|true 8|hanbit-8|0|true") << "each press writes its own record";
    kPushSendAddress.Set({});
}

TEST_F(CuNoticeScreen, ANoticeReachesTheServiceWithTheCompanysTopicAndAValidJsonBody)
{
    const std::atomic<int> status = 200;
    const auto service = PushService(status);
    CDlgCuNotice dialog;
    ShowActive(dialog);
    Inspect(dialog, "customer-app-notice");
    dialog.TitleField().SetValue("설 연휴 \"안내\"");
    dialog.BodyField().SetValue("첫 줄\n둘째 줄 C:\\");
    Click(dialog, "전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    EXPECT_FALSE(dialog.isVisible()) << "the service took it, so the dialog closed";

    const auto requests = service->TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/fcm/send");
    // The line breaks on both sides make this match the whole header line and not a part of a
    // longer one.
    EXPECT_TRUE(requests[0].head.contains("\r\nAuthorization: key=sender:token\r\n"));
    EXPECT_TRUE(requests[0].head.contains("\r\nContent-Type: application/json; charset=\"utf-8\"\r\n"));
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(requests[0].body, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << requests[0].body.toStdString();
    EXPECT_EQ(json["to"].toString(), "/topics/QV_hanbit-8");
    EXPECT_EQ(json["data"]["title"].toString(), "설 연휴 \"안내\"");
    EXPECT_EQ(json["data"]["body"].toString(), "첫 줄\n둘째 줄 C:\\");
    // An accepted notice has the status 200 and no outcome text.
    EXPECT_EQ(Notices(), "8|hanbit-8|200|false");
}

TEST_F(CuNoticeScreen, AWrongServerKeyKeepsTheDialogWithTheStatusAndARetryWritesASecondRecord)
{
    std::atomic<int> status = 401;
    const auto service = PushService(status);
    CDlgCuNotice dialog;
    ShowActive(dialog);
    dialog.TitleField().SetValue("공지");
    dialog.BodyField().SetValue("내용");
    Click(dialog, "전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("푸시 서버가 공지를 받지 않았습니다. (응답 401)"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(service->TakeRequests().size(), 1u);
    // An answer from the service is recorded by its status alone, unlike a failed connection,
    // which gives 0 and a text.
    EXPECT_EQ(Notices(), "8|hanbit-8|401|false");

    // The key is put right at the service; the operator sends again.
    status = 200;
    Click(dialog, "전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre());
    EXPECT_FALSE(dialog.isVisible());
    // The earlier TakeRequests() emptied the list, so this one request is the retry.
    EXPECT_EQ(service->TakeRequests().size(), 1u);
    EXPECT_EQ(Notices(), "8|hanbit-8|401|false 8|hanbit-8|200|false") << "the refused sending keeps its record";
}

TEST_F(CuNoticeScreen, TheCompaniesOfferedAreTheOwnAndThoseRightBelowItThatHaveTheApp)
{
    // 송천지사 stands below 덕진지부, in the same in-group as the signed-in 온고을대리.
    const auto offered = [] {
        // A new dialog on each call, so the names reflect the companies as loaded at that moment.
        CDlgCuNotice dialog;
        std::vector<QString> names;
        for (int i = 0; i < dialog.CompanyField().count(); ++i)
            names.push_back(dialog.CompanyField().itemText(i));
        return names;
    };
    // Companies 4 to 7 all have the app here, so a name missing from the list is missing for its
    // place in the tree. The update comes before the sign-in, while the one further down needs
    // LoadCompanies to take effect.
    Sql("UPDATE tbCompany SET HasCustomerApp = 1, AppTopicKey = 'ongoeul-' || CoID WHERE CoID IN (4, 5, 6, 7)");
    SignIn("admin4");
    EXPECT_THAT(offered(), ElementsAre("덕진지부", "온고을대리")) << "in name order, the own company among them";
    Sql("UPDATE tbCompany SET HasCustomerApp = 0 WHERE CoID = 4");
    theApp.Doc().LoadCompanies();
    EXPECT_THAT(offered(), ElementsAre("덕진지부")) << "without the app the own company is left out, not its children";
}

TEST_F(CuNoticeScreen, ANoticeThatTheServerRefusesToRecordIsNotSent)
{
    SignIn("manager");
    // Set after signing in, so that a missing key cannot be the reason why nothing is sent.
    kPushServerKey.Set("sender:token");
    const std::atomic<int> status = 200;
    const auto service = PushService(status);
    CDlgCuNotice dialog;
    ShowActive(dialog);
    dialog.TitleField().SetValue("공지");
    dialog.BodyField().SetValue("내용");
    Click(dialog, "전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("사용할 권한이 없습니다. 관리자에게 문의하십시오."));
    EXPECT_TRUE(dialog.isVisible());
    // The database's refusal must stop the sending, so the service gets no request and no record
    // is left.
    EXPECT_TRUE(service->TakeRequests().empty());
    EXPECT_EQ(Notices(), "");
}
