#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "reception/telephony/CallListQueries.h"
#include "reception/telephony/DeskTelephone.h"
#include "reception/telephony/DlgCallList.h"
#include "reception/telephony/DlgSetting.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Peers.h"
#include "support/Screens.h"
#include "support/TestWorkspace.h"

#include <QComboBox>

#include <atomic>

namespace {

// Builds a record in which every digit is raised by high, between a start and an end byte. With
// high 0x40 the digit '0' (0x30) becomes 0x70, the start byte is 0x50 and the end byte 0x5F.
QByteArray Shifted(quint8 high, const QByteArray& digits)
{
    QByteArray record(1, char(high | 0x10));
    for (const char digit : digits)
        record += char(high + quint8(digit));
    return record + char(high + 0x1F);
}

class Telephony : public OfficeTest
{
protected:
    /// The calls that reached the workspace, waiting until there are that many.
    std::vector<QString> AwaitCalls(size_t count)
    {
        (void)QTest::qWaitFor(
            [&] {
                // TakeRequests hands over only what came since the last look, so the calls are
                // gathered in m_calls until there are enough. A timeout is not reported here; the
                // caller's matcher then fails on the short list.
                std::ranges::move(Frame().TakeRequests(), std::back_inserter(m_calls));
                return m_calls.size() >= count;
            },
            5000);
        // Leaves time for a call too many to arrive, so that a test expecting one call also fails
        // on two.
        QTest::qWait(50);
        std::ranges::move(Frame().TakeRequests(), std::back_inserter(m_calls));
        // Empties m_calls, so the next wait in the same test starts from nothing.
        return std::exchange(m_calls, {});
    }
    QString Call(const QString& caller, int line, int callId)
    {
        // Digits only, as the workspace gets them; the last number is the CallID of the logged
        // row.
        return Format("OnIncomingCall(%s, %d, -1, 0, %d)", caller, line, callId);
    }
    // The newest row by number, so read it only after the calls in question have arrived.
    int LastCallId() { return Number("SELECT max(CallID) FROM tbCallList"); }

    std::vector<QString> m_calls;
};

} // namespace

TEST_F(Telephony, EachBoxKindOnASerialPortOpensTheCallerWhateverTheChunks)
{
    const struct
    {
        int kind;
        // The cuts fall inside a number, inside a record's head or before its closing bytes, so
        // the reader must keep a remainder from one piece to the next.
        std::vector<QByteArray> pieces;
        QString first, second;
        int line;
    } cases[] = {
        {0, {"Number: 02123", "45678\r\nNumber: 0105555", "6666\r\n"}, "0212345678", "01055556666", 0},
        {1, {"[2C260302120000 0212345678][2h[2C2603", "02120000 01055556666]", "[2h"}, "0212345678", "01055556666", 2},
        {2, {"A010212345678\r\nA01", "01055556666\r", "\n"}, "0212345678", "01055556666", 0},
        {3,
         {Shifted(0x40, "0212345678") + Shifted(0x80, "01055556666").first(4), Shifted(0x80, "01055556666").sliced(4)},
         "0212345678",
         "01055556666",
         0},
    };
    // Carried across the kinds, because the rows stay in the table and each new desk lists them
    // again: 2, 4, 6, 8.
    int listed = 0;
    for (const auto& [kind, pieces, first, second, line] : cases) {
        // Declared before the desk, so it is destroyed after it and the port has its other end as
        // long as the desk lives.
        StandInBox box;
        Profile::Write("SETTING", "CIDKIND", kind);
        Profile::Write("SETTING", "PORT1", 1);
        DeskTelephone desk(Frame().Window());
        desk.Start();
        ASSERT_TRUE(desk.Ports().IsOpen(0)) << kind;

        box.Send(pieces);
        const std::vector<QString> calls = AwaitCalls(2);
        // Both calls are logged by now, and in order, so the first one has the number just before
        // the newest.
        const int id = LastCallId();
        EXPECT_THAT(calls, ElementsAre(Call(first, line, id - 1), Call(second, line, id))) << "kind " << kind;
        EXPECT_EQ(Text("SELECT Phone || ' ' || Line || ' ' || UserNo FROM tbCallList WHERE CallID = ?", id),
                  Format("%s %d %d", second, line, theApp.m_nUserNo));
        listed += 2;
        EXPECT_EQ(desk.CallList().List().RowCount(), listed) << "today's calls, and these two";
    }
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(Telephony, DialsOnTheBoxAndTellsOfAPortThatCannotBeOpened)
{
    StandInBox box;
    Profile::Write("SETTING", "PORT1", 1);
    Profile::Write("SETTING", "PORT2", 2);
    // Points COM2 at a path that does not exist. Port 2 fails with one message, while port 1 must
    // still open and dial.
    Profile::Write("SerialDevices", "COM2", "/nonexistent/tty");
    DeskTelephone desk(Frame().Window());
    desk.Start();
    EXPECT_THAT(TakeBoxes(), ElementsAre("통신 포트를 설정해 주세요"));

    EXPECT_TRUE(desk.DialOnSerialPort("01055556666"));
    QTest::qWait(50);
    // The length is given because the command ends in a zero byte that a plain string would lose:
    // 3 bytes of opening, 11 digits, 2 of closing and the zero make 17.
    EXPECT_EQ(box.Heard(), QByteArray("[C\r01055556666\r]\0", 17));
    // A bracket or carriage return in the number would end the dial command early, so such a
    // number is refused.
    EXPECT_FALSE(desk.DialOnSerialPort("0105]\r"));

    // Without CHECKRING a call is logged and listed but opens nothing.
    Profile::Write("SETTING", "CHECKRING", 0);
    DeskTelephone quiet(Frame().Window());
    // Hands the bytes straight to the port's reader; this desk is never started and needs no box.
    quiet.Ports().Receive(0, "Number: 0212345678\r\n");
    EXPECT_THAT(Frame().TakeRequests(), IsEmpty());
    EXPECT_EQ(Text("SELECT Phone FROM tbCallList WHERE CallID = ?", LastCallId()), "0212345678");
    EXPECT_EQ(quiet.CallList().List().RowCount(), 1);
    TakeBoxes();
}

TEST_F(Telephony, CtiRecordsRingAnswerAndOpenTheOwnExtensionsCalls)
{
    // Guards heard, which the server's handler writes and the test body reads.
    std::mutex mutex;
    QByteArray heard;
    const StandInServer server([&](PeerConnection& client) {
        const QByteArray extension = client.Read(3);
        // Breaks off inside the #CID tag. The pause before the rest makes it likely that the link
        // reads the record in two parts.
        client.Write("#START|1|201|010-5555-6666$#CI");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The record for 777 belongs to another extension and must open nothing, which is why one
        // call is awaited below although two are sent.
        client.Write("D|0003|201|010-5555-6666$#CID|0004|777|0107777$");
        // Holds back #END until the answer command is in, so the pop-up cannot become free before
        // its button was clicked.
        const QByteArray answer = client.ReadThrough("$");
        client.Write("#END|1|201$");
        {
            const std::scoped_lock lock(mutex);
            heard = extension + " " + answer;
        }
        client.Hang();
    });
    Profile::Write("SETTING", "USEKEY", 1);
    Profile::Write("SETTING", "IP_KEYPHONE_TYPE", 1);
    Profile::Write("SETTING", "KEYID0", "201");
    DeskTelephone desk(Frame().Window());
    desk.Link().SetOptions({.server = "127.0.0.1", .port = server.Port(), .extension = "201", .keyphoneType = 1});
    ASSERT_TRUE(desk.ConnectCtiServer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.IsCtiConnected(); }, 5000));

    const std::vector<QString> calls = AwaitCalls(1);
    EXPECT_THAT(calls, ElementsAre(Call("01055556666", 3, LastCallId())));
    // The log keeps the number as the server wrote it, with hyphens; only the request to the
    // workspace is stripped to digits.
    EXPECT_EQ(Text("SELECT Phone FROM tbCallList WHERE CallID = ?", LastCallId()), "010-5555-6666");
    ASSERT_EQ(desk.Popups().Made().size(), 1u);
    CDlgRingTon& popup = *desk.Popups().Made()[0];
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.Text(), "통화 연결됨........");

    ButtonIn(popup, "전화받기").click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.IsFree(); }, 5000));
    EXPECT_FALSE(popup.isVisible());
    const std::scoped_lock lock(mutex);
    // The extension comes first, as the link's login, and then the command from the button.
    EXPECT_EQ(heard, "201 #ANSWER|201$");
}

TEST_F(Telephony, TheCtiLinkComesBackAfterTheServerRestarts)
{
    std::atomic<int> connections = 0;
    auto first = std::make_unique<StandInServer>([&](PeerConnection& client) {
        client.Read(3);
        // Binary call records: the number ends at its zero byte.
        if (connections++ == 0)
            client.Write(QByteArray("\0\0\0\0\5\0\0\0"
                                    "0212345",
                                    15));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Completes the number to 0212345678. The handler then returns, which closes the
        // connection and gives the lost link.
        client.Write(QByteArray("678\0", 4));
    });
    // Kept because the second server must listen where the desk goes on trying.
    const int port = first->Port();
    DeskTelephone desk(Frame().Window());
    desk.Link().SetOptions({.server = "127.0.0.1", .port = port, .extension = "201", .keyphoneType = 0});
    desk.Link().SetRetryInterval(std::chrono::milliseconds(100));
    ASSERT_TRUE(desk.Link().Connect());
    const std::vector<QString> calls = AwaitCalls(1);
    EXPECT_THAT(calls, ElementsAre(Call("0212345678", 5, LastCallId())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.IsCtiConnected(); }, 5000));
    EXPECT_EQ(Frame().Window().windowTitle(), "CTI 서버와 접속이 해제 되었습니다.");

    // Frees the port for the second server. During the wait the retries, 100 ms apart, find nobody
    // and must not give up.
    first.reset();
    QTest::qWait(300);
    const StandInServer second(
        [&](PeerConnection& client) {
            // The desk has to send its extension again on the new connection, or nothing is
            // written back.
            client.Read(3);
            client.Write(QByteArray("\0\0\0\0\6\0\0\0"
                                    "01066667777\0",
                                    20));
            // Keeps the connection open; returning would close it and the link would count as lost
            // again.
            client.Hang();
        },
        port);
    const std::vector<QString> again = AwaitCalls(1);
    EXPECT_THAT(again, ElementsAre(Call("01066667777", 6, LastCallId())));
    EXPECT_TRUE(desk.IsCtiConnected());
    EXPECT_NE(Frame().Window().windowTitle(), "CTI 서버와 접속이 해제 되었습니다.");
}

TEST_F(Telephony, TheDiallingConnectionLogsInAgainWhenTheLinkComesBack)
{
    std::mutex mutex;
    std::vector<QByteArray> heard;
    // Each connection is heard and closed; closing the first is a lost link.
    const StandInServer server([&](PeerConnection& client) {
        // Three bytes tell the two connections apart: the link sends just its extension, the
        // dialling one a record that starts with # and runs to the $.
        QByteArray first = client.Read(3);
        if (first.startsWith('#'))
            first += client.ReadThrough("$");
        const std::scoped_lock lock(mutex);
        heard.push_back(first);
    });
    DeskTelephone desk(Frame().Window());
    desk.Link().SetOptions({.server = "127.0.0.1",
                            .port = server.Port(),
                            .extension = "201",
                            .keyphoneType = 1,
                            .secondConnection = true});
    desk.Link().SetRetryInterval(std::chrono::milliseconds(100));
    ASSERT_TRUE(desk.Link().Connect());
    ASSERT_TRUE(desk.Link().ConnectSecond());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::scoped_lock lock(mutex);
            // Two logins from the first round and two from the round after the loss.
            return heard.size() >= 4;
        },
        5000));
    desk.Link().Close();
    const std::scoped_lock lock(mutex);
    // Retries may have added more by now, so only the first four are compared, in order.
    EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 4), ElementsAre("201", "#LOGIN|201$", "201", "#LOGIN|201$"));
}

TEST_F(Telephony, SwitchingTheKeyphoneOffEndsTheRetriesOfALostLink)
{
    std::atomic<int> connections = 0;
    const auto serve = [&](PeerConnection& client) {
        ++connections;
        client.Read(3);
    };
    auto first = std::make_unique<StandInServer>(serve);
    const int port = first->Port();
    DeskTelephone desk(Frame().Window());
    desk.Link().SetOptions({.server = "127.0.0.1", .port = port, .extension = "201"});
    desk.Link().SetRetryInterval(std::chrono::milliseconds(100));
    ASSERT_TRUE(desk.Link().Connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.IsCtiConnected(); }, 5000));
    first.reset();

    // Set up beforehand, because EditSettings does not return until the dialog is closed.
    OnNextDialog<CDlgSetting>([](CDlgSetting& dialog) { ButtonIn(dialog, "확인").click(); });
    desk.EditSettings();
    // Listens on the old port again, so a retry still running would be counted. The 500 ms leave
    // room for several at 100 ms each.
    const StandInServer back(serve, port);
    QTest::qWait(500);
    EXPECT_EQ(connections, 1);
    EXPECT_FALSE(desk.IsCtiConnected());
}

TEST_F(Telephony, OnlyALineSwitchedOffIsIgnored)
{
    Sql("INSERT INTO tbCtiLine (Line, Active) VALUES (2, 0), (3, 1)");
    EXPECT_TRUE(IsCtiLineActive(1));
    EXPECT_FALSE(IsCtiLineActive(2));
    EXPECT_TRUE(IsCtiLineActive(3));
    EXPECT_TRUE(IsCtiLineActive(-1));
}

using TelephonyScreens = Telephony;

TEST_F(TelephonyScreens, CallListShowsTheOperatorsCallsOrEveryonesAndOpensAPick)
{
    const int other = Number("SELECT UserNo FROM tbUser WHERE CoID = 1 AND UserNo <> ? LIMIT 1", theApp.m_nUserNo);
    // Four rows, each for one filter: the operator's own of today, a colleague's of today, the
    // operator's from two days ago, and one of company 8, which must not show up at all.
    Sql("INSERT INTO tbCallList (CoID, UserNo, Line, Phone, CustomerID, CallerName, CallTime) VALUES "
        "(1, ?, 3, '01012345678', 77, '김손님', localtimestamp - interval '5 minutes'),"
        "(1, ?, 1, '0212345678', NULL, '', localtimestamp - interval '4 minutes'),"
        "(1, ?, 2, '01099998888', NULL, '', localtimestamp - interval '2 days'),"
        "(8, ?, 1, '01011112222', NULL, '', localtimestamp)",
        theApp.m_nUserNo, other, theApp.m_nUserNo, theApp.m_nUserNo);
    DeskTelephone desk(Frame().Window());
    CDlgCallList& list = desk.CallList();
    Inspect(list, "call-list");
    ASSERT_EQ(list.List().RowCount(), 1);
    EXPECT_THAT(RowTexts(list.List(), 0), ElementsAre(testing::_, "010-1234-5678", "3", "김손님", testing::_));

    ButtonIn(list, "전체").click();
    EXPECT_EQ(list.List().RowCount(), 2);

    // Adds to the list directly, without a row in the table; 9001 is the key by which the name is
    // filled in later.
    list.AddCall(9001, 4, "0105550000", Clock::Now());
    EXPECT_EQ(RowTexts(list.List(), 2)[1], "010-555-0000");
    list.SetCustomerName(9001, "박기사");
    EXPECT_EQ(RowTexts(list.List(), 2)[3], "박기사");

    DoubleClickRow(list.List(), 0);
    DoubleClickRow(list.List(), 2);
    // A pick sends the bare number with the customer's number between # signs, 77 from the row or
    // 0 where none is known. The last argument, the CallID of a fresh call, is 0.
    EXPECT_THAT(Frame().TakeRequests(), ElementsAre("OnIncomingCall(01012345678#77#, 3, -1, 0, 0)",
                                                    "OnIncomingCall(0105550000#0#, 4, -1, 0, 0)"));

    // Another day is searched whole.
    auto& range = *list.findChildren<QComboBox*>().front();
    range.setCurrentIndex(0);
    list.findChild<QDateTimeEdit*>()->setDate(Clock::Today().addDays(-2));
    EXPECT_EQ(range.currentText(), "하루");
    EXPECT_FALSE(range.isEnabled());
    ButtonIn(list, "접수자").click();
    EXPECT_THAT(ColumnTexts(list.List(), 1), ElementsAre("010-9999-8888"));
}

TEST_F(TelephonyScreens, SettingsAreSavedAndThePortsReopened)
{
    StandInBox box;
    // Lies outside the dialog's choices, so saving must not replace it. It cannot be opened
    // either, which accounts for the one message box.
    Profile::Write("SETTING", "PORT3", 12);
    DeskTelephone desk(Frame().Window());
    OnNextDialog<CDlgSetting>([](CDlgSetting& dialog) {
        Inspect(dialog, "cti-settings");
        // Picked by position: the first choice is saved as CIDKIND, the second as PORT1.
        const auto choices = dialog.findChildren<ChoiceField*>();
        choices[0]->SetValue(3);
        choices[1]->SetValue(1);
        ButtonIn(dialog, "확인").click();
    });
    desk.EditSettings();
    EXPECT_EQ(Profile::Read("SETTING", "CIDKIND").toInt(), 3);
    EXPECT_EQ(Profile::Read("SETTING", "PORT1").toInt(), 1);
    EXPECT_EQ(Profile::Read("SETTING", "PORT3").toInt(), 12) << "a port beyond the list is kept";
    EXPECT_EQ(Profile::Read("SETTING", "CHECKRING").toInt(), 1);
    EXPECT_EQ(Profile::Read("SETTING", "SERVERIP").toString(), "127.0.0.1");
    EXPECT_TRUE(desk.Ports().IsOpen(0));
    EXPECT_THAT(TakeBoxes(), ElementsAre("포트 생성 실패"));

    // Sent in the form of kind 3, so it is understood only if the reopened port took over the new
    // kind.
    box.Send({Shifted(0xC0, "01055556666")});
    const std::vector<QString> calls = AwaitCalls(1);
    EXPECT_THAT(calls, ElementsAre(Call("01055556666", 0, LastCallId())));
}

TEST_F(TelephonyScreens, AStoredKindBeyondTheListIsKeptUnlessAnotherIsPicked)
{
    TelephonySettings stored;
    stored.cidKind = 7;
    CDlgSetting dialog(stored, &Frame().Window());
    // Confirms without touching the choices; a field that cannot show 7 must not turn it into one
    // of its own values.
    OnNextDialog<CDlgSetting>([](CDlgSetting& shown) { ButtonIn(shown, "확인").click(); });
    ASSERT_TRUE(dialog.Run());
    EXPECT_EQ(dialog.Settings().cidKind, 7);
}
