/*
 * Calls the stored procedures of the SMS office directly, without a window, and checks both their
 * answers and the rows they leave behind. Connections are opened under different sample users, so
 * the tests cover who may call a procedure as well as what it does. A refusal takes one of two
 * forms, and the tests keep them apart: a call that fails outright, seen as a false result, or a
 * call that succeeds and returns 0 or no rows. Sendings are mostly inserted straight into the
 * tables by a fixture helper, which lets a test choose result codes, cost and sending time.
 */
#include "messaging/office/DlgSmsCoin.h"
#include "support/Office.h"

// What the SMS office's functions do on the server, whoever the desk is.
class SmsOfficeDatabase : public DatabaseTest
{
protected:
    int CallMoney(int company = 1)
    {
        return Number("SELECT CallMoney::integer FROM tbCompany WHERE CoID = ?", company);
    }
    int Credit(int company = 1) { return Number("SELECT smsMoney::integer FROM tbCompany WHERE CoID = ?", company); }
    /// A sending of company 1 to `phones`, at `sendAt`, with the result codes given, as the gateway would leave it.
    int Sending(const std::vector<std::pair<QString, QString>>& results, int cost = 40, int reserved = 0,
                const QString& sendAt = "localtimestamp", int company = 1)
    {
        // TotalSend follows from the number of results, but the cost is stored as given and
        // nothing ties it to that number. A test that compares money has to pass a cost that suits
        // its own case.
        const int message = Number("INSERT INTO tbSmsMsg (CoID, Reserved, TotalSend, Cost, RETTEL, Msg, USERID) "
                                   "VALUES (?, ?, ?, ?, '0635550100', '안내', 'admin') RETURNING MID",
                                   company, reserved, int(results.size()), cost);
        // The sending time is spliced into the statement as an SQL expression, so a caller can
        // pass an interval such as two hours from now. The remaining values are bound as
        // parameters.
        for (const auto& [phone, code] : results)
            Sql("INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg, SendAt, ResultCode) VALUES (?, ?, '0635550100', "
                "'안내', " +
                    sendAt + ", ?)",
                message, phone, code);
        return message;
    }
};

TEST_F(SmsOfficeDatabase, ConvertsCallMoneyIntoTheCreditItPaysForAndChargesOnlyThat)
{
    // At 30 won a message, 3,000 won buys 100 messages. From 100 won only 3 are bought and 90
    // charged, so the remaining 10 won stay as call money. 20 won buys nothing and answers -2,
    // while 0 won and an amount above the balance answer -1.
    Sql("UPDATE tbCompany SET SmsUnitPrice = 30 WHERE CoID = 4");
    auto desk = Connect();
    const auto convert = [&](int amount) {
        struct Answer
        {
            int result = 0, count = 0, charged = 0;
            qint64 callMoney = 0, credit = 0;
        };
        // The member pointers are matched to the result's columns by position, so their order here
        // must follow the order in which the procedure returns them.
        return desk.Run("{ call bp_MoneyChange(?,?,?,?) }", 1, 4, amount, "온고을대리 콜비이전")
            .Rows(&Answer::result, &Answer::count, &Answer::charged, &Answer::callMoney, &Answer::credit)
            .at(0);
    };
    const struct
    {
        int amount, result, count, charged;
    } cases[] = {{3000, 1, 100, 3000}, {100, 1, 3, 90}, {20, -2, 0, 0}, {0, -1, 0, 0}, {600'000, -1, 0, 0}};
    // Running totals, moved by each case's expected charge and count. The procedure has to report
    // the balances as they stand after its own booking, and unchanged balances when it refuses.
    int callMoney = CallMoney(4), credit = Credit(4);
    for (const auto& [amount, result, count, charged] : cases) {
        const auto answer = convert(amount);
        EXPECT_EQ(answer.result, result) << amount;
        EXPECT_EQ(answer.count, count) << amount;
        EXPECT_EQ(answer.charged, charged) << amount;
        callMoney -= charged;
        credit += count;
        EXPECT_EQ(answer.callMoney, callMoney) << amount;
        EXPECT_EQ(answer.credit, credit) << amount;
    }
    EXPECT_EQ(CallMoney(4), 500'000 - 3090);
    EXPECT_EQ(Credit(4), 1103);
    // The booking with the lowest nid was there before the conversions and is left out. Two rows
    // remain for five calls, so a refused conversion leaves no booking.
    EXPECT_EQ(Text("SELECT string_agg(coin || ' ' || memo, ',' ORDER BY nid) FROM tbSmscoin WHERE coid = 4 AND nid > "
                   "(SELECT min(nid) FROM tbSmscoin WHERE coid = 4)"),
              "100 온고을대리 콜비이전,3 온고을대리 콜비이전");

    EXPECT_EQ(desk.Run("{ call bp_GetSmsInfo(?) }", 4).Value<double>(), 30.0) << "the price comes first";

    // With a price in jeon the desk's count is the one the server buys: 102 won at 25.50 is 4 messages, not 102 ÷ 26.
    Sql("UPDATE tbCompany SET SmsUnitPrice = 25.5 WHERE CoID = 4");
    const double price = desk.Run("{ call bp_GetSmsInfo(?) }", 4).Value<double>().value_or(0);
    EXPECT_EQ(price, 25.5);
    // 102 ÷ 25.5 is exactly 4, while 101 ÷ 25.5 is about 3.96 and is cut to 3. Rounding the price
    // to whole won before dividing would break the first case.
    EXPECT_EQ(CDlgSmsCoin::MessagesFor(102, price), 4);
    EXPECT_EQ(CDlgSmsCoin::MessagesFor(101, price), 3);
    const auto bought = convert(102);
    EXPECT_EQ(bought.count, 4);
    EXPECT_EQ(bought.charged, 102);

    // Only the administrator moves his company's money, and only towards a company of his reach.
    auto manager = Connect(Bound::As(Sample::kManager));
    EXPECT_FALSE(manager.Run("{ call bp_MoneyChange(?,?,?,?) }", 1, 1, 3000, "x"));
    EXPECT_FALSE(desk.Run("{ call bp_MoneyChange(?,?,?,?) }", 4, 4, 3000, "x")) << "in another company's name";
    auto admin4 = Connect(Bound::As("admin4"));
    EXPECT_FALSE(admin4.Run("{ call bp_MoneyChange(?,?,?,?) }", 4, 1, 3000, "x")) << "towards a company above";
    // Two of the refused calls name company 1 as their target, and the earlier conversions were
    // made for company 4. None of them may touch company 1's balance.
    EXPECT_EQ(CallMoney(1), 500'000);
}

// Company 4 heads in-group 4 (4, 5 and 6) under centre 3; company 3 heads its own in-group and is its own centre; 5
// heads none. Company 7 is another in-group under centre 3, company 1 the top: outside each of these.
TEST_F(SmsOfficeDatabase, ListsTheSmsCreditBookingsOfTheCallersReachAlone)
{
    // One booking per company, alike in memo and time, so only the caller's reach can decide which
    // rows come back. Noon on 5 January lies inside the window asked for, which runs from 07:00 to
    // 07:00 the next day.
    Sql("INSERT INTO tbSmscoin (coid, coin, memo, indate) SELECT CoID, CoID, 'reach', '2026-01-05 12:00' "
        "FROM tbCompany");
    const struct
    {
        QString user;
        std::vector<int> companies;
    } cases[] = {{"admin4", {4, 5, 6}}, {"admin3", {3}}, {"admin5", {5}}, {"admin7", {7}}};
    for (const auto& [user, companies] : cases) {
        auto desk = Connect(Bound::As(user));
        std::vector<int> seen = desk.Run("{ call bp_SmsCoinList(?,?) }", QDateTime(QDate(2026, 1, 5), QTime(7, 0)),
                                         QDateTime(QDate(2026, 1, 6), QTime(7, 0)))
                                    .Values<int>();
        // The order of the bookings is not under test, so the company numbers are sorted before
        // the comparison.
        std::ranges::sort(seen);
        EXPECT_EQ(seen, companies) << user.toStdString();
    }
}

TEST_F(SmsOfficeDatabase, KeepsTheHappyCallTextsWholeWithTheirSecondsAndQuotes)
{
    auto desk = Connect();
    // Twice the 45 syllables that the settings window lets a user type. The procedure itself has
    // to store the longer text without cutting it.
    const QString ninety = QString("가").repeated(90);
    ASSERT_TRUE(desk.Run("{? = call bp_SMS_WriteTextOption(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", 4, ninety, "완료's",
                         "취소고객", "신규", "Y", "N", "Y", "N", "07:05:30", "23:59:59", "00:00:01", "Y",
                         "[회사명] 취소", 5));
    using Row = std::array<QString, 13>;
    // Thirteen text columns fill the array in order, and the column after them fills the delay. A
    // column added to the procedure's result would shift this mapping.
    struct Stored
    {
        Row texts;
        int delay = 0;
    };
    const auto read = [&] {
        return desk.Run("{ call bp_SMS_ReadTextOption(?) }", 4).Rows(&Stored::texts, &Stored::delay).at(0);
    };
    const Stored stored = read();
    // Reading returns the last two texts in another order than writing takes them: the write call
    // passes the flag before the cancel text, and the read result has the text before the flag.
    EXPECT_EQ(stored.texts, (Row{ninety, "완료's", "취소고객", "신규", "Y", "N", "Y", "N", "07:05:30", "23:59:59",
                                 "00:00:01", "[회사명] 취소", "Y"}));
    EXPECT_EQ(stored.delay, 5);
    EXPECT_EQ(desk.Run("{ call bp_SMS_ReadTextOption(?) }", 7).Rows(&Stored::texts, &Stored::delay).at(0).delay, 1)
        << "a company without texts reads the defaults";

    EXPECT_FALSE(Connect(Bound::As(Sample::kManager))
                     .Run("{? = call bp_SMS_WriteTextOption(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", 1, "", "", "", "", "N",
                          "N", "N", "N", "12:00:00", "12:00:00", "12:00:00", "N", "", 1))
        << "staff do not change the company's automatic texts";
    EXPECT_FALSE(Connect(Bound::As("admin8")).Run("{ call bp_SMS_ReadTextOption(?) }", 4)) << "outside his reach";
}

TEST_F(SmsOfficeDatabase, ReportsSendingsWithTheDeliveredCountAndTheCostInWon)
{
    // Code 2 reads as delivered and code 6 as a dead number in the result list further down, so
    // this sending has 3 messages of which 2 were delivered. Its cost of 60 is three messages at
    // 20 won.
    const int bulk = Sending({{"01060000001", "2"}, {"01060000002", "6"}, {"01060000003", "2"}}, 60);
    auto desk = Connect();
    ASSERT_GT(desk.Run("{? = call bp_sms_single2(?,?,?,?)}", "하나", "01011112222", "0635550100", 1).ReturnValue(), 0);
    Sending({{"01060000004", "2"}, {"01060000005", "2"}}, 40, 0, "localtimestamp", 8);
    // The reporting day begins at 07:00, so the clock is set back seven hours before the date is
    // taken. At 03:00 on the 2nd, for example, the sendings just made belong to the 1st. Without
    // the shift the test would fail when run in the early morning.
    const QString today = Text("SELECT to_char(localtimestamp - interval '7 hours', 'YYYYMMDD')");

    struct Batch
    {
        int id = 0, company = 0, kind = 0;
        QDateTime sent;
        int total = 0, delivered = 0, cost = 0;
    };
    // `minimum` is the smallest number of recipients a sending needs to be listed. With 3 only the
    // bulk sending is left; with 1 the single message counts too.
    const auto batches = [&](int company, int minimum) {
        return desk.Run("{ call br_ReportSMS(?,?,?,?,?) }", company, 0, today, today, minimum)
            .Rows(&Batch::id, &Batch::company, &Batch::kind, &Batch::sent, &Batch::total, &Batch::delivered,
                  &Batch::cost);
    };
    // The rows come newest first: company 8's sending, then the single message, then the bulk one.
    // The indexes below rely on the order in which the three were made.
    const auto all = batches(1, 1);
    ASSERT_EQ(all.size(), 3u) << "company 8 lies below company 1";
    EXPECT_EQ(all[1].cost, 20) << "one message of credit at 20 won";
    EXPECT_EQ(all[2].id, bulk);
    EXPECT_EQ(all[2].delivered, 2);
    EXPECT_EQ(all[2].cost, 60);
    EXPECT_EQ(batches(1, 3).size(), 1u);
    EXPECT_EQ(batches(8, 1).size(), 1u) << "the chosen company's alone";
    auto below = Connect(Bound::As("admin4"));
    EXPECT_FALSE(below.Run("{ call br_ReportSMS(?,?,?,?,?) }", 1, 0, today, today, 1)) << "a company above";

    struct Result
    {
        QString text, phone, time, result;
    };
    // The first six characters of the date are year and month, which the procedure takes together
    // with the sending's number.
    const auto results = desk.Run("{ call bp_SmsResultDate (?,?)}", bulk, today.left(6))
                             .Rows(&Result::text, &Result::phone, &Result::time, &Result::result);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].phone, "01060000002");
    EXPECT_EQ(results[1].result, "결번");
    EXPECT_EQ(results[0].result, "성공");
    // Unlike the report above, which fails for a company above the caller, this call succeeds and
    // gives an empty list.
    EXPECT_TRUE(below.Run("{ call bp_SmsResultDate (?,?)}", bulk, today.left(6)).Values<QString>().empty())
        << "a sending of a company above";
}

TEST_F(SmsOfficeDatabase, MovesOnlyThatSendingsDeadNumbersOfItsOwnCompany)
{
    // All three customers start in the same group, so a change to customer 1 or 3 would show up in
    // the final comparison.
    Sql("UPDATE tbCustomer SET GroupName = 'VIP' WHERE CustomerID IN (1, 2, 3)");
    // Customer 9 of company 8 shares customer 2's number; a dead number of another sending stays.
    Sql("UPDATE tbCustomer SET CHp = '01060000002' WHERE CustomerID = 10");
    // Only customer 2 qualifies: code 6 in this sending and a customer of the caller's company.
    // Customer 3 has code 6 as well, but in the second sending, whose number is not passed.
    const int message = Sending({{"01060000001", "2"}, {"01060000002", "6"}});
    Sending({{"01060000003", "6"}});
    auto desk = Connect();
    EXPECT_FALSE(Connect(Bound::As(Sample::kManager)).Run("{? = call bp_SMS_MoveCompanyGroup6(?)}", message));
    EXPECT_EQ(desk.Run("{? = call bp_SMS_MoveCompanyGroup6(?)}", message).ReturnValue(), 1);
    EXPECT_EQ(Text("SELECT string_agg(CustomerID || ':' || GroupName, ',' ORDER BY CustomerID) FROM tbCustomer "
                   "WHERE CustomerID IN (1, 2, 3, 10)"),
              "1:VIP,2:[결번그룹],3:VIP,10:");
}

TEST_F(SmsOfficeDatabase, CancelsAReservationInTimeAndGivesItsCostBack)
{
    auto desk = Connect();
    const QString later = "localtimestamp + interval '2 hours'";
    // Each of the next three sendings differs from this one in a single respect that rules out
    // cancelling: it starts in ten minutes, it has one recipient, or its first message no longer
    // has result code 0. That way each refusal can be put down to one cause.
    const int reserved = Sending({{"01060000001", "0"}, {"01060000002", "0"}}, 40, 1, later);
    const int soon =
        Sending({{"01060000001", "0"}, {"01060000002", "0"}}, 40, 1, "localtimestamp + interval '10 minutes'");
    const int single = Sending({{"01060000001", "0"}}, 20, 1, later);
    const int begun = Sending({{"01060000001", "1"}, {"01060000002", "0"}}, 40, 1, later);
    const int before = CallMoney();
    for (const int refused : {soon, single, begun})
        EXPECT_EQ(desk.Run("{? = call bp_SMS_RemoveReserved(?,?)}", refused, "한빛대리:admin").ReturnValue(), 0);
    EXPECT_FALSE(Connect(Bound::As(Sample::kManager)).Run("{? = call bp_SMS_RemoveReserved(?,?)}", reserved, "x"));
    // The return value is the number of messages withdrawn, here 2, and 0 stands for a refusal.
    // The caller passes a false name on purpose; the stored CancelledBy must still name the
    // signed-in user.
    EXPECT_EQ(desk.Run("{? = call bp_SMS_RemoveReserved(?,?)}", reserved, "누리:someone").ReturnValue(), 2)
        << "the record names the session, whatever the desk says";
    EXPECT_EQ(desk.Run("{? = call bp_SMS_RemoveReserved(?,?)}", reserved, "한빛대리:admin").ReturnValue(), 0)
        << "cancelled once";
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbSmsQueue WHERE MID = ?", reserved), 0);
    // The 40 won go back to the company's call money, and the sending keeps its row with a cost of
    // 0, so a second cancellation has nothing to return.
    EXPECT_EQ(CallMoney(), before + 40);
    EXPECT_EQ(Text("SELECT Cost || ' ' || CancelledBy FROM tbSmsMsg WHERE MID = ?", reserved), "0 한빛대리:admin");
}

TEST_F(SmsOfficeDatabase, ChangesTheGroupOfTheCompanysCustomersAllOrNothing)
{
    // Customer 10 belongs to company 8 and now shares customer 1's number, so a change that
    // matched by number alone would reach him too.
    Sql("UPDATE tbCustomer SET CHp = '01060000001' WHERE CustomerID = 10");
    auto desk = Connect();
    // Four items yield two changes: the dashed number is matched by its digits, while the empty
    // item and the word are passed over. The trailing space of the group name is kept, as the
    // comparison below shows.
    EXPECT_EQ(
        desk.Run("{? = call bp_CuGroupChange(?,?,?)}", 1, "010-6000-0001,01060000002,,없음", "단골 ").ReturnValue(), 2);
    EXPECT_EQ(Text("SELECT string_agg(CustomerID || ':' || GroupName, ',' ORDER BY CustomerID) FROM tbCustomer "
                   "WHERE CustomerID IN (1, 2, 10)"),
              "1:단골 ,2:단골 ,10:");
    EXPECT_FALSE(desk.Run("{? = call bp_CuGroupChangeByID(?,?,?)}", 1, "3,4,10", "새그룹")) << "10 is company 8's";
    // Customers 3 and 4 were valid on their own. Finding nobody in the new group proves that the
    // one foreign customer stopped the whole list.
    EXPECT_EQ(Number("SELECT count(*)::integer FROM tbCustomer WHERE GroupName = '새그룹'"), 0);
    EXPECT_EQ(desk.Run("{? = call bp_CuGroupChangeByID(?,?,?)}", 1, "3,4", "새그룹").ReturnValue(), 2);
    EXPECT_FALSE(desk.Run("{? = call bp_CuGroupChange(?,?,?)}", 1, "01060000001", QString("가").repeated(81)));
    EXPECT_FALSE(Connect(Bound::As(Sample::kOperator)).Run("{? = call bp_CuGroupChange(?,?,?)}", 1, "01060000001", "x"))
        << "the operator does not manage customers";
}

TEST_F(SmsOfficeDatabase, LiftsARefusalOfTheCallersCompanyAndKeepsItInTheLog)
{
    auto desk = Connect(Bound::As(Sample::kOperator));
    // The registration returns the refusal's number, which the deletion below needs. It must be
    // above 0 for the later answers to mean anything.
    const int own =
        desk.Run("{? = call bp_CallEjectReg2(?,?,?,?,?,?)}", 1, "010-7000-0001", "x", "손님", 1, "욕설").ReturnValue();
    const int other = Number("INSERT INTO tbCallEject (CoID, Phone, UserID) VALUES (4, '01070000002', 'admin4') "
                             "RETURNING EjectID");
    ASSERT_GT(own, 0);
    EXPECT_EQ(desk.Run("{? = call bp_UnsubscribeDel(?) }", other).ReturnValue(), 0) << "another company's";
    EXPECT_EQ(desk.Run("{? = call bp_UnsubscribeDel(?) }", own).ReturnValue(), 1);
    // Deleting the same refusal again is no error; it answers 0, just as another company's refusal
    // does. The trainee's call, in contrast, fails altogether.
    EXPECT_EQ(desk.Run("{? = call bp_UnsubscribeDel(?) }", own).ReturnValue(), 0);
    EXPECT_FALSE(Connect(Bound::As(Sample::kTrainee)).Run("{? = call bp_UnsubscribeDel(?) }", other));
    EXPECT_TRUE(desk.Run("{call bp_SelectUnsubscribe2 (?)}", 1).Values<int>().empty());
    // The refusal log is asked for by calendar day, without the seven-hour shift used for the
    // sending report.
    const QString today = Text("SELECT to_char(localtimestamp, 'YYYYMMDD')");
    EXPECT_EQ(desk.Run("{ call bp_ReportSpamLog(?,?,?) }", 1, today, today).Values<QString>().size(), 1u);
}
