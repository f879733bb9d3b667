#include "messaging/BulkSms.h"
#include "messaging/DlgCuSms.h"
#include "messaging/DlgSms.h"
#include "messaging/SmsEditor.h"
#include "messaging/SmsText.h"
#include "platform/CodePage.h"
#include "support/Lists.h"
#include "support/Office.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <atomic>

TEST(SmsText, CutsAtNinetyBytesOfTheKoreanCodePageNeverInsideACharacter)
{
    const QString syllables45 = QString("가").repeated(45);
    const struct
    {
        QString text;
        QString kept;
    } cases[] = {
        {syllables45, syllables45},                                   // exactly 90 bytes
        {syllables45 + "a", syllables45},                             // 91: the letter goes
        {"a" + syllables45, "a" + QString("가").repeated(44)},        // 91: the whole last syllable goes, not half
        {QString("똠").repeated(46), QString("똠").repeated(45)},     // an extended syllable is two bytes too
        {QString("x").repeated(89) + "☏", QString("x").repeated(89)}, // a two-byte symbol at the end
        {"짧은 문자", "짧은 문자"},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(CutToSms(text), kept) << text.toStdString();
        EXPECT_LE(WideToAnsi(CutToSms(text)).size(), kSmsMaxBytes);
        EXPECT_EQ(AnsiToWide(WideToAnsi(CutToSms(text))), kept);
    }
}

TEST(SmsText, QueuesOnlyTheDigitsOfANumberAndAtMost39)
{
    EXPECT_EQ(SmsNumber("010-1234 5678"), "01012345678");
    EXPECT_EQ(SmsNumber(QString("1").repeated(45)), QString("1").repeated(39));
    EXPECT_EQ(SmsNumber("-"), "");
}

TEST(SmsText, ABulkSendingCostsWhatTheQueueChargesForIt)
{
    // The desk refuses a sending the queue would take if it counts a price like 1.10 in binary fractions.
    const struct
    {
        int count;
        double price;
        int cost;
    } cases[] = {{10, 1.1, 11}, {50, 1.1, 55}, {2, 9.5, 19}, {3, 0.5, 2}, {25'000, 20, 500'000}, {0, 20, 0}};
    for (const auto& [count, price, cost] : cases)
        EXPECT_EQ(BulkSmsCost(count, price), cost) << count << " at " << price;
}

class SmsScreens : public OfficeTest
{
protected:
    int Credit() { return Number("SELECT smsMoney FROM tbCompany WHERE CoID = 1"); }
    int CallMoney() { return Number("SELECT CallMoney FROM tbCompany WHERE CoID = 1"); }
    int Queued(const QString& where = "true")
    {
        return Number("SELECT count(*)::integer FROM tbSmsQueue WHERE " + where);
    }
};

TEST_F(SmsScreens, SendsOneMessageOnTheSmsCreditAfterCheckingTheThreeTexts)
{
    CDlgSms dialog;
    dialog.m_strReply = "063-111-2222";
    ShowActive(dialog);
    Inspect(dialog, "sms");
    auto& message = Child<MemoField>(dialog);
    EXPECT_TRUE(message.hasFocus()) << "no preset text, so the message takes the focus";

    Click(dialog, "문자 전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("SMS 내용을 입력하십시오."));
    Type(message, "손님's 차");
    Click(dialog, "문자 전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("수신 전화번호를 입력하십시오."));
    Type(Child<TextField>(dialog, 0), "01");
    Click(dialog, "문자 전송");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    EXPECT_EQ(Text("SELECT Msg || '|' || Phone || '|' || ReplyTel FROM tbSmsQueue ORDER BY NID DESC LIMIT 1"),
              "손님's 차|01|0631112222");
    EXPECT_EQ(Credit(), 999);
}

TEST_F(SmsScreens, StaysOpenWhenTheCreditIsSpent)
{
    Sql("INSERT INTO tbSmscoin (coid, coin, memo) VALUES (1, -1000, 'test')");
    CDlgSms dialog;
    dialog.m_strReply = "0631112222";
    dialog.m_strReceiver = "01055510001";
    dialog.m_strMessage = "입금 계좌 안내";
    dialog.m_nMessageBytes = 14;
    ShowActive(dialog);
    EXPECT_TRUE(Child<TextField>(dialog, 0).hasFocus()) << "a preset text puts the focus on the number";
    EXPECT_EQ(Child<Label>(dialog).text(), "14");
    Click(dialog, "문자 전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("SMS 전송이 실패했습니다. SMS 잔액을 확인하십시오."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Queued(), 0);
}

TEST_F(SmsScreens, TheEditorCutsTypedAndPickedTextsAndInsertsSpecialCharacters)
{
    CDlgSms dialog;
    ShowActive(dialog);
    auto& message = Child<MemoField>(dialog);
    auto& counter = Child<Label>(dialog);
    message.SetValue(QString("가").repeated(44) + "a");
    message.moveCursor(QTextCursor::End);
    Type(message, "b");
    EXPECT_EQ(message.Value(), QString("가").repeated(44) + "ab");
    EXPECT_EQ(counter.text(), "90 Byte");
    message.SetValue(QString("가").repeated(45));
    message.moveCursor(QTextCursor::End);
    Type(message, "c");
    EXPECT_EQ(message.Value(), QString("가").repeated(45));
    EXPECT_EQ(counter.text(), "91 Byte");

    message.SetValue("안녕 하세요");
    QTextCursor cursor = message.textCursor();
    cursor.setPosition(3);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    message.setTextCursor(cursor);
    auto& phone = ButtonIn(dialog, "☏");
    QTest::mousePress(&phone, Qt::LeftButton);
    QTest::mouseRelease(&phone, Qt::LeftButton);
    EXPECT_EQ(message.Value(), "안녕 ☏요") << "the character takes the place of the selection";
}

TEST_F(SmsScreens, SavesPicksAndDeletesPhrases)
{
    Sql("INSERT INTO tbSmsPhrase (CoID, Msg) VALUES (1, ?), (8, '다른 회사')", QString("긴").repeated(50));
    CDlgSms dialog;
    ShowActive(dialog);
    auto& message = Child<MemoField>(dialog);
    auto& phrases = Child<ReportList>(dialog);
    const int stored = phrases.RowCount();
    ASSERT_EQ(stored, 3) << "the sample's two and the long one";

    Click(dialog, "문구 저장");
    EXPECT_THAT(TakeBoxes(), ElementsAre("메시지의 내용이 없습니다. 메시지 내용을 입력 후 다시 저장하십시오."));
    Type(message, "고객's 감사");
    Click(dialog, "문구 저장");
    EXPECT_THAT(TakeBoxes(), ElementsAre("메시지 내용이 추가 되었습니다"));
    ASSERT_EQ(phrases.RowCount(), stored + 1);
    EXPECT_EQ(RowTexts(phrases, stored)[1], "고객's 감사");

    QTest::mouseClick(phrases.View().viewport(), Qt::LeftButton, {}, phrases.RevealCell(stored - 1, 1).center());
    EXPECT_EQ(message.Value(), QString("긴").repeated(45));
    EXPECT_EQ(Child<Label>(dialog).text(), "100");

    Click(dialog, "문구 삭제");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("를 삭제 하시겠습니까?"), "선택한 메시지가 삭제 되었습니다"));
    EXPECT_EQ(phrases.RowCount(), stored);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbSmsPhrase WHERE Msg LIKE '긴%'"), 0);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbSmsPhrase WHERE CoID = 8"), 1);
}

TEST_F(SmsScreens, TheComposeDialogReturnsTheTextsAsTypedAndTheReservedTime)
{
    CDlgCuSms dialog;
    dialog.m_strReply = "0631112222";
    dialog.m_nTotal = 3;
    ShowActive(dialog);
    Inspect(dialog, "bulk-sms");
    auto& day = Child<DateField>(dialog);
    auto& time = Child<TimeField>(dialog);
    EXPECT_FALSE(day.isEnabled());
    Type(Child<MemoField>(dialog), "a  ");
    Click(dialog, "문자 전송");
    EXPECT_THAT(TakeBoxes(), ElementsAre("SMS 내용을 입력하십시오."));

    Type(Child<MemoField>(dialog), "b");
    Child<CheckField>(dialog).click();
    EXPECT_TRUE(day.isEnabled() && time.isEnabled());
    day.SetValue({2024, 5, 3});
    time.SetValue({7, 30});
    // 문자 전송 is the default button: from the message, Tab reaches the reply number, where Enter sends.
    Child<MemoField>(dialog).setFocus();
    Press(Qt::Key_Tab);
    auto* reply = qobject_cast<TextField*>(QApplication::focusWidget());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Value(), "0631112222");
    Press(Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strMessage, "a  b");
    EXPECT_EQ(dialog.m_strReply, "0631112222");
    EXPECT_TRUE(dialog.m_bReserve);
    EXPECT_EQ(dialog.m_tmReserve, QDateTime(QDate(2024, 5, 3), QTime(7, 30)));
}

class BulkSms : public SmsScreens
{
protected:
    static void Compose(const QString& text)
    {
        OnNextDialog<CDlgCuSms>([text](CDlgCuSms& dialog) {
            Type(Child<MemoField>(dialog), text);
            Click(dialog, "문자 전송");
        });
    }
    int WorkTables() { return Number("SELECT count(*)::integer FROM pg_tables WHERE schemaname = 'senddata'"); }
};

TEST_F(BulkSms, QueuesEachNumberOnceLeavesOutRefusersAndPaysForWhatWasQueued)
{
    Sql("UPDATE tbCustomer SET CNSms = 1 WHERE CustomerID = 1");
    Sql("UPDATE tbCompany SET SmsUnitPrice = 9.5 WHERE CoID = 1");
    theApp.m_fSmsUnitPrice = 9.5;
    const int before = CallMoney();
    Compose("단골's 안내");
    const BulkSmsResult result = SendBulkSms({"010-6000-0001", "010-6000-0002", "01060000002", "010 6000 0003", "-"},
                                             {.companyId = 1, .removeRefusers = true});
    // The box counts the numbers handed over and the sending the numbers given; the queue holds what was sent, and
    // the box tells the operator why that is less.
    EXPECT_THAT(TakeBoxes(), ElementsAre("4건 전송이완료 되었습니다.\n같은 번호 1건은 한 번만 보냈습니다.\n"
                                         "수신거부 번호 1건은 보내지 않았습니다.\n보낸 문자 2건"));
    EXPECT_EQ(result.outcome, BulkSmsOutcome::Sent);
    EXPECT_EQ(Number("SELECT TotalSend FROM tbSmsMsg WHERE MID = ?", result.messageId), 5);
    EXPECT_EQ(Text("SELECT string_agg(Phone || ':' || Msg, ',' ORDER BY Phone) FROM tbSmsQueue WHERE MID = ?",
                   result.messageId),
              "01060000002:단골's 안내,01060000003:단골's 안내");
    EXPECT_EQ(CallMoney(), before - 19);
    EXPECT_EQ(WorkTables(), 0);
}

TEST_F(BulkSms, RefusesWhatTheCallMoneyCannotPayAndKeepsRefusersFromTheBoard)
{
    // 500,000 won at 20 won a message pays for 25,000 messages exactly.
    ASSERT_EQ(theApp.m_fSmsUnitPrice, 20);
    EXPECT_EQ(SendBulkSms(std::vector<QString>(25'001, "01012345678"), {.companyId = 1}).outcome,
              BulkSmsOutcome::ShortOfMoney);
    EXPECT_THAT(TakeBoxes(), ElementsAre("SMS건수가 부족합니다.\r\n현재잔액 : 500000 건"));
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& dialog) { EXPECT_EQ(dialog.m_nTotal, 25'000); });
    EXPECT_EQ(SendBulkSms(std::vector<QString>(25'000, "01012345678"), {.companyId = 1}).outcome,
              BulkSmsOutcome::Cancelled);

    Sql("UPDATE tbCustomer SET CNSms = 1 WHERE CustomerID = 1");
    Compose("기사님 호출");
    SendBulkSms({"01060000001"}, {.companyId = 1, .wording = BulkSmsWording::Coins});
    EXPECT_THAT(TakeBoxes(), ElementsAre("1건 전송완료"));
    EXPECT_EQ(Queued("Phone = '01060000001'"), 1);
}

// Another desk spends the call money while this one composes: the queue refuses the sending, which says so in the
// words its screen uses before composing, queues nothing and charges nothing.
TEST_F(BulkSms, CallMoneySpentWhileComposingIsRefusedInTheScreensWords)
{
    const auto spendWhileComposing = [this](int left) {
        OnNextDialog<CDlgCuSms>([this, left](CDlgCuSms& dialog) {
            Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (1, 12, ?, 'test')", left - CallMoney());
            Type(Child<MemoField>(dialog), "안내");
            Click(dialog, "문자 전송");
        });
    };
    const struct
    {
        BulkSmsWording wording;
        const char* box;
    } cases[] = {{BulkSmsWording::Messages, "SMS건수가 부족합니다.\r\n현재잔액 : 10 건"},
                 {BulkSmsWording::Coins, "금액이 부족합니다.\r\n현재잔액 : 10 코인"},
                 {BulkSmsWording::Riders, "금액이 부족 합니다."}};
    for (const auto& [wording, box] : cases) {
        spendWhileComposing(10);
        EXPECT_EQ(SendBulkSms({"01011112222"}, {.companyId = 1, .wording = wording}).outcome,
                  BulkSmsOutcome::ShortOfMoney);
        EXPECT_THAT(TakeBoxes(), ElementsAre(box));
        EXPECT_EQ(CallMoney(), 10);
        EXPECT_EQ(Queued(), 0);
        EXPECT_EQ(WorkTables(), 0);
        Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (1, 12, 1000, 'test')");
    }
}

TEST_F(BulkSms, AReservedSendingIsQueuedForItsTime)
{
    OnNextDialog<CDlgCuSms>([](CDlgCuSms& dialog) {
        Type(Child<MemoField>(dialog), "내일 아침 안내");
        Child<CheckField>(dialog).click();
        Child<DateField>(dialog).SetValue({2027, 1, 5});
        Child<TimeField>(dialog).SetValue({7, 30});
        Click(dialog, "문자 전송");
    });
    const BulkSmsResult result = SendBulkSms({"01011112222"}, {.companyId = 1});
    EXPECT_THAT(TakeBoxes(), ElementsAre("1건 전송이완료 되었습니다."));
    EXPECT_EQ(Text("SELECT Reserved || ' ' || STime FROM tbSmsMsg WHERE MID = ?", result.messageId),
              "1 2027-01-05 07:30:00");
    EXPECT_EQ(Text("SELECT SendAt::text FROM tbSmsQueue WHERE MID = ?", result.messageId), "2027-01-05 07:30:00");
}

TEST_F(BulkSms, ALargeBatchShowsItsProgressAndQueuesEveryNumber)
{
    std::vector<QString> numbers;
    for (int i = 0; i < 2'500; ++i)
        numbers.push_back(QString("010-7%1").arg(i, 7, 10, QChar('0')));
    QProgressBar bar;
    QLabel status;
    Compose("대량 안내");
    const BulkSmsResult result = SendBulkSms(numbers, {.companyId = 1, .progress = &bar, .status = &status});
    EXPECT_THAT(TakeBoxes(), ElementsAre("2500건 전송이완료 되었습니다."));
    EXPECT_EQ(bar.maximum(), 2'500);
    EXPECT_EQ(bar.value(), 2'500);
    EXPECT_EQ(status.text(), "2500건 전송이완료 되었습니다.");
    EXPECT_EQ(Queued(QString("MID = %1").arg(result.messageId)), 2'500);
}

TEST_F(BulkSms, StopsAtTheFirstFailureAndDropsTheTable)
{
    const int before = CallMoney();
    BreakProcedure("bp_SendSmsExec");
    Compose("실패할 문자");
    EXPECT_EQ(SendBulkSms({"01011112222"}, {.companyId = 1}).outcome, BulkSmsOutcome::Failed);
    const auto boxes = TakeBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_THAT(boxes.back(), testing::Not(HasText("전송")));
    EXPECT_EQ(WorkTables(), 0);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(CallMoney(), before);

    OnNextDialog<CDlgCuSms>([](CDlgCuSms& dialog) { dialog.reject(); });
    EXPECT_EQ(SendBulkSms({"01011112222"}, {.companyId = 1}).outcome, BulkSmsOutcome::Cancelled);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbSmsMsg"), 1);
}

TEST_F(BulkSms, SaysHowManyNumbersWereStoredWhenStoringThemFails)
{
    const int before = CallMoney();
    BreakProcedure("bp_SmsWorkTableAdd");
    Compose("실패할 문자");
    EXPECT_EQ(SendBulkSms({"01011112222", "01033334444"}, {.companyId = 1}).outcome, BulkSmsOutcome::Failed);
    const std::vector<Box> boxes = TakeWholeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "전화번호 전송 중 오류-0");
    EXPECT_EQ(boxes[0].title, "전송실패");
    EXPECT_EQ(boxes[0].icon, Box::Icon::Warning);
    EXPECT_EQ(WorkTables(), 0);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(CallMoney(), before);
}

TEST_F(BulkSms, TheQueueTakesOnlyAWorkTableOfItsOwnSendingAndOnlyOnce)
{
    auto desk = Connect();
    const auto call = [&](const QString& table, int message) {
        return static_cast<bool>(desk.Run("{ call bp_SendSmsExec(?,?,?,?,?,?) }", table, 0, QString::number(message),
                                          "2026-01-01 10:00", "0631112222", "x"));
    };
    const int message = desk.Run("{? = call bp_SmsMsgNew (?,?,?,?,?,?,?,?,?)}", "1", 1, "x", "", "0631112222", "admin",
                                 "1", "2026-01-01 10:00", 1)
                            .ReturnValue();
    ASSERT_GT(message, 0);
    const QString table = QString("senddata.smstemp_1_%1").arg(message);
    // The work tables are the procedures' own, made only under the name of a sending of that company.
    for (const QString& name :
         {QString("dbo.tbUser"), table + "; DROP TABLE tbOrder", QString("senddata.smstemp_2_%1").arg(message),
          QString("senddata.\"smstemp_1_%1\"").arg(message)})
        EXPECT_FALSE(desk.Run("{ call bp_SmsWorkTableCreate(?) }", name)) << name.toStdString();
    ASSERT_TRUE(desk.Run("{ call bp_SmsWorkTableCreate(?) }", table));
    EXPECT_FALSE(desk.Run("{ call bp_SmsWorkTableCreate(?) }", table)) << "made twice";
    EXPECT_EQ(desk.Run("{ call bp_SmsWorkTableAdd(?,?) }", table, "010-1111-2222,,abc").Value<int>(), 1);
    EXPECT_FALSE(desk.Run("{ call bp_SmsWorkTableRemoveRefusers(?,?) }", table, 2)) << "another company's refusers";
    EXPECT_FALSE(call(table + "; DROP TABLE tbSmsQueue", message));
    EXPECT_FALSE(call(QString("senddata.smstemp_8_%1").arg(message), message)) << "another company's name";
    EXPECT_FALSE(call(table, message + 1));
    EXPECT_TRUE(call(table, message));
    EXPECT_FALSE(call(table, message)) << "queued twice";
    EXPECT_EQ(Queued(), 1);
    ASSERT_TRUE(desk.Run("{ call bp_SmsWorkTableDrop(?) }", table));
    EXPECT_EQ(WorkTables(), 0);
}

TEST_F(BulkSms, ChargesFromManyConnectionsAtOnceKeepEveryBalanceOnItsLedger)
{
    Sql("INSERT INTO tbSmscoin (coid, coin, memo) VALUES (1, -990, 'test')");
    std::atomic<int> sent = 0;
    InParallel(16, [&](odbc::Connection& desk, int index) {
        for (int i = 0; i < 3; ++i) {
            if (desk.Run("{? = call bp_sms_single2(?,?,?,?)}", "하나", "01011112222", "0631112222", 1).ReturnValue() >
                0)
                ++sent;
            const int message = desk.Run("{? = call bp_SmsMsgNew (?,?,?,?,?,?,?,?,?)}", "1", 2, "여럿", "",
                                         "0631112222", "admin", "1", "2026-01-01 10:00", 1)
                                    .ReturnValue();
            const QString table = QString("senddata.smstemp_1_%1").arg(message);
            desk.Run("{ call bp_SmsWorkTableCreate(?) }", table);
            desk.Run("{ call bp_SmsWorkTableAdd(?,?) }", table, "0101111" + QString::number(index) + ",0102222");
            desk.Run("{ call bp_SendSmsExec(?,?,?,?,?,?) }", table, 0, QString::number(message), "2026-01-01 10:00",
                     "0631112222", "여럿");
            desk.Run("{ call bp_SmsWorkTableDrop(?) }", table);
        }
    });
    EXPECT_EQ(sent, 10);
    EXPECT_EQ(Credit(), 0);
    EXPECT_EQ(CallMoney(), 500'000 - 16 * 3 * 2 * 20);
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCallMoney WHERE Kind = 8"), 16 * 3);
}

TEST_F(BulkSms, ARiderScreensSendingIsQueuedNumberByNumberAndChargesNothingItself)
{
    auto desk = Connect();
    const int before = CallMoney() + Credit();
    const int message =
        desk.Run("{? = call bp_SmsMsg (?,?,?,?,?,?,?)}", "1", 2, "기사 공지", "", "063-111-2222", "admin", 1)
            .ReturnValue();
    ASSERT_GT(message, 0);
    EXPECT_TRUE(desk.Run("{ call bp_SendSms (?,?,?,?,?,?,?,?,?)}", message, "1", "1", "2", "0631112222",
                         "010-5551-0001", "기사 공지", "", ""));
    EXPECT_FALSE(desk.Run("{ call bp_SendSms (?,?,?,?,?,?,?,?,?)}", message, "1", "1", "2", "0631112222", "없음",
                          "기사 공지", "", ""));
    EXPECT_EQ(Queued(QString("MID = %1 AND Phone = '01055510001'").arg(message)), 1);
    EXPECT_EQ(CallMoney() + Credit(), before);
}
