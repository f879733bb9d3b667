/*
 * Exercises the call-money functions and procedures of the database directly over ODBC:
 * withdrawals by an in-group's head, transfers, the centre's fees on finished orders and the daily
 * statement. The CallMoneyLedger fixture wraps the two money-moving calls and reads balances back,
 * while Outcome turns a result or a refusal into one string that can sit in a table of cases.
 * Within a test the calls build on one another, so an expected balance is the starting one plus
 * the successful moves before it. One test also runs transfers and withdrawals from many workers
 * at once.
 */
#include "support/Office.h"

#include <mutex>
#include <random>

namespace {

// In-group 4 is companies 4, 5 and 6, under centre 3; company 7 heads an in-group of its own in the same call group,
// and company 8 is of another call group. Riders 7, 8, 9 and 10 are of companies 4, 6, 7 and 8.
constexpr int kHead = 4;

// A failed call gives the state of its first diagnostic, or "failed" when it has none. A
// successful one gives its first value as an integer, so 1 becomes "1" and an absent value becomes
// "-999". The result is taken by value, so a named one has to be moved in.
QString Outcome(odbc::Result result)
{
    if (!result)
        return result.Diagnostics().empty() ? QString("failed") : result.Diagnostics().front().state;
    return QString::number(result.Value<int>().value_or(-999));
}

} // namespace

// The expected figures count on companies 3 to 7 starting with a balance of 500,000.
class CallMoneyLedger : public DatabaseTest
{
protected:
    // A missing company or a null balance gives kNoRow, not zero, so it cannot pass for an empty
    // account.
    qint64 CallMoney(int company)
    {
        return Sql("SELECT CallMoney FROM tbCompany WHERE CoID = ?", company).Value<qint64>().value_or(kNoRow);
    }
    qint64 Misu(int rider)
    {
        return Sql("SELECT MISU FROM tbRider WHERE RiderID = ?", rider).Value<qint64>().value_or(kNoRow);
    }
    odbc::Connection Head() { return Connect(Bound::As("admin4")); }
    // members is a comma-separated list of company ids and amount is what each of them pays. The
    // quote in the memo has to reach the ledger unchanged, as the first test checks.
    static odbc::Result Withdraw(odbc::Connection& desk, int inGroup, const QString& members, int amount)
    {
        return desk.Run("SELECT * FROM bp_ImposeCallmoneyIngroupCompanies(?, ?, ?, ?)", inGroup, members, amount,
                        "월 관리비 'A'");
    }
    // Kinds 0 and 1 (자사, 타사) have a company as target, kinds 2 and 3 (자기사, 타기사) a rider, so target
    // is a company id or a rider id depending on kind. Of the two texts, the first is the
    // receiver's memo and the second the sender's reason.
    static odbc::Result Transfer(odbc::Connection& desk, int kind, int source, int target, int amount)
    {
        return desk.Run("SELECT bp_TransCallMoney(?, ?, ?, ?, ?, ?)", kind, source, target, amount, "받는이", "사유");
    }
    /// The closing balance of each day of the last three, as the daily statement adds it up.
    std::vector<qint64> DailyClosings(odbc::Connection& desk, int company)
    {
        std::vector<qint64> closings;
        using Day = std::pair<qint64, qint64>;
        // The first column is the opening balance plus eleven movement columns, which makes the
        // closing; the second is the opening alone. From two days ago to today, both ends
        // included, gives three rows.
        odbc::Result rows = desk.Run(
            "SELECT Opening + ProgramFee + CenterFee + CoverFee + ReceptionIncome + RiderDriving + RiderReorder + "
            "ReorderIncome + VirtualDeposit + Insurance + DailySettlement + Other, Opening "
            "FROM bp_CallMoneyDailyReport(?, to_char(localtimestamp - interval '2 days', 'YYYYMMDD'), "
            "to_char(localtimestamp, 'YYYYMMDD'))",
            company);
        const std::vector<Day> days = rows.Rows(&Day::first, &Day::second);
        EXPECT_EQ(days.size(), 3u);
        for (size_t day = 1; day < days.size(); ++day)
            EXPECT_EQ(days[day].second, days[day - 1].first)
                << "a day begins with the balance that the last ended with";
        for (const Day& day : days)
            closings.push_back(day.first);
        return closings;
    }
};

TEST_F(CallMoneyLedger, TheHeadTakesFromItsMembersAllOrNothing)
{
    odbc::Connection head = Head();
    EXPECT_EQ(head.Run("SELECT string_agg(CoID::text, ',' ORDER BY CoID) FROM bp_ImposeCallmoneyIngroupCompanyList(4)")
                  .Value<QString>(),
              "5,6");

    // Both members pay 10,000 of their 500,000 and the head receives the two sums: 500,000 + 2 x
    // 10,000 = 520,000.
    ASSERT_EQ(Withdraw(head, kHead, "5, 6", 10'000).Value<int>(), 1);
    EXPECT_EQ(CallMoney(5), 490'000);
    EXPECT_EQ(CallMoney(6), 490'000);
    EXPECT_EQ(CallMoney(kHead), 520'000);
    EXPECT_EQ(Text("SELECT string_agg(Kind || ':' || Amount || ':' || OtherCoID || ':' || Memo, ' ' ORDER BY CoID) "
                   "FROM tbCallMoney WHERE Kind = 13 AND CoID IN (5, 6)"),
              "13:-10000:4:월 관리비 'A' 13:-10000:4:월 관리비 'A'");

    // One member short: nobody pays, and the answer names him.
    Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (6, 12, -400000, 'test')");
    struct Answer
    {
        int result = 0;
        int shortCompany = 0;
    };
    // Company 6 now holds 490,000 - 400,000 = 90,000, less than the 100,000 asked. Company 5 could
    // pay, yet its 490,000 must stay untouched. The columns fill the named members in order: the
    // result, then the id of the short company.
    const auto shortOne = Withdraw(head, kHead, "5,6", 100'000).Row(&Answer::result, &Answer::shortCompany);
    ASSERT_TRUE(shortOne);
    EXPECT_EQ(shortOne->result, -1);
    EXPECT_EQ(shortOne->shortCompany, 6);
    EXPECT_EQ(CallMoney(5), 490'000);
    EXPECT_EQ(CallMoney(kHead), 520'000);

    // Each member's list and day show the movement, and the day adds up to the balance.
    odbc::Connection member = Connect(Bound::As("admin5"));
    EXPECT_THAT(member
                    .Run("SELECT Amount || '/' || Balance || '/' || OtherCoID FROM bp_GetCallMoneyList_1(5, "
                         "to_char(localtimestamp, 'YYYY-MM-DD'), to_char(localtimestamp + interval '1 day', "
                         "'YYYY-MM-DD'), 0, 0, 0, 0, 0, 1)")
                    .Values<QString>(),
                testing::Contains("-10000/490000/4"));
    // The last closing is today's, and it has to equal the balance kept in tbCompany.
    EXPECT_EQ(DailyClosings(member, 5).back(), 490'000);
    EXPECT_EQ(DailyClosings(head, kHead).back(), 520'000);

    // KV403 answers a caller without the right or a member outside the head's reach. 22023,
    // PostgreSQL's state for an invalid parameter value, answers a negative amount or an empty
    // list.
    const struct
    {
        QString user;
        int inGroup;
        QString members;
        int amount;
        QString outcome;
    } refusals[] = {
        {"admin4", 4, "4,5", 1000, "KV403"}, // never from itself
        {"admin4", 4, "7", 1000, "KV403"},   // another in-group's company
        {"admin5", 4, "6", 1000, "KV403"},   // a member is no head
        {"admin", 4, "5", 1000, "KV403"},    // nor is the head of another in-group
        {"admin4", 4, "5", -1000, "22023"},  {"admin4", 4, "", 1000, "22023"},
    };
    for (const auto& [user, inGroup, members, amount, outcome] : refusals) {
        // Rights depend on who is signed in, so each case connects as its own user.
        odbc::Connection desk = Connect(Bound::As(user));
        EXPECT_EQ(Outcome(Withdraw(desk, inGroup, members, amount)).left(5), outcome)
            << user.toStdString() << members.toStdString();
    }
    EXPECT_EQ(CallMoney(5), 490'000);
}

TEST_F(CallMoneyLedger, ATransferReachesOnlyATargetOfItsKindAndIsCheckedUnderTheLock)
{
    odbc::Connection head = Head();
    // Besides the KV403 refusals the function answers with a number: 1 for a transfer made, 0 for
    // a zero amount, -1 for a source that is short (company 5 holds 501,000 when 10,000,000 is
    // asked) and -2 for a negative amount.
    const struct
    {
        int kind;
        int source;
        int target;
        int amount;
        QString outcome;
    } cases[] = {
        {3, 4, 9, 5000, "1"},     // 타기사: company 7's rider
        {2, 4, 7, 3000, "1"},     // 자기사
        {0, 4, 5, 1000, "1"},     // 자사
        {1, 4, 7, 2000, "1"},     // 타사
        {2, 4, 9, 5000, "KV403"}, // a rider of another kind: the id picked under 타기사
        {3, 4, 7, 5000, "KV403"}, {1, 4, 5, 1000, "KV403"}, {3, 4, 10, 1000, "KV403"}, // another call group's rider
        {0, 0, 5, 1000, "KV403"},                                                      // 전체회사 is no source
        {0, 1, 5, 1000, "KV403"},                                                      // a source outside the reach
        {0, 4, 4, 1000, "KV403"},                                                      // to itself
        {0, 4, 5, -5, "-2"},      {0, 4, 5, 0, "0"},        {0, 5, 6, 10'000'000, "-1"},
    };
    // The cases share one connection and run in this order, so a refused one must leave the
    // connection usable for the next.
    for (const auto& [kind, source, target, amount, outcome] : cases)
        EXPECT_EQ(Outcome(Transfer(head, kind, source, target, amount)), outcome) << kind << " " << target;
    // The four cases that answer 1 are the ones that take money from company 4, which leaves it
    // 489,000.
    EXPECT_EQ(CallMoney(kHead), 500'000 - 5000 - 3000 - 1000 - 2000);
    EXPECT_EQ(CallMoney(5), 501'000);
    EXPECT_EQ(CallMoney(7), 502'000);
    EXPECT_EQ(Text("SELECT Type || ':' || Price || ':' || Remark FROM tbTongjang WHERE RiderID = 9 ORDER BY NID DESC "
                   "LIMIT 1"),
              "11:5000:받는이");
    // The reason stays with the sender: a company that receives sees the memo alone, as a rider does.
    EXPECT_EQ(Text("SELECT string_agg(CoID || ':' || Memo, ' | ' ORDER BY CoID) FROM tbCallMoney WHERE Kind = 14 "
                   "AND least(CoID, OtherCoID) = 4 AND greatest(CoID, OtherCoID) = 5"),
              "4:사유 / 받는이 | 5:받는이");

    odbc::Connection staff = Connect(Bound::As(Sample::kManager));
    EXPECT_EQ(Outcome(Transfer(staff, 0, 1, 4, 1000)), "KV403") << "only an administrator transfers";

    // The lookup offers what the kind may reach, by name or by phone.
    EXPECT_EQ(head.Run("SELECT string_agg(ID::text, ',' ORDER BY ID) FROM bp_FindTransferObject1(3, '모악', 4)")
                  .Value<QString>(),
              "9,19,29");
    // 온고을 is the source company's own name, so kind 3, which looks for other companies' riders,
    // finds nobody.
    EXPECT_EQ(head.Run("SELECT count(*) FROM bp_FindTransferObject1(3, '온고을', 4)").Value<int>(), 0);
    EXPECT_EQ(head.Run("SELECT Name FROM bp_FindTransferObject1(1, '모악', 4)").Value<QString>(), "모악대리");
    // Ten digits of an eleven-digit phone number are enough to match. Several riders may share
    // them, so the lowest id is taken.
    EXPECT_EQ(head.Run("SELECT ID FROM bp_FindTransferObject1(2, '0105551000', 4) ORDER BY ID LIMIT 1").Value<int>(),
              7);
    EXPECT_EQ(Outcome(head.Run("SELECT count(*) FROM bp_FindTransferObject1(0, '', 1)")), "KV403");
}

TEST_F(CallMoneyLedger, AFinishedOrderPaysItsCentreAndTakingItBackReversesExactly)
{
    // The finished order costs company 4 both fees, 3,000 + 500 = 3,500, which its centre, company
    // 3, receives. The order is marked Cover = 1 below, before it is moved, so that CoverFee is
    // booked beside CenterFee.
    Sql("UPDATE tbCompany SET CenterFee = 3000, CoverFee = 500 WHERE CoID = 4");
    const int order = Number("SELECT OrderID FROM tbOrder WHERE CoID = 4 AND State = 3 AND RiderID IS NOT NULL "
                             "ORDER BY OrderID LIMIT 1");
    ASSERT_NE(order, kNoRow);
    Sql("UPDATE tbOrder SET Cover = 1 WHERE OrderID = ?", order);
    const int rider = Number("SELECT RiderID FROM tbOrder WHERE OrderID = ?", order);
    odbc::Connection desk = Connect();
    // Moves the order between two states and gives the procedure's return value, 1 when the move
    // was made. State 3 to 4 books the fees, and 4 to 3 takes them back.
    const auto move = [&](int from, int to) {
        return desk.Run("{? = call bp_State1_4_ex (?,?,?,?,?,?)}", order, from, to, 0, 0, "x").ReturnValue();
    };

    ASSERT_EQ(move(3, 4), 1);
    EXPECT_EQ(CallMoney(4), 500'000 - 3500);
    EXPECT_EQ(CallMoney(3), 500'000 + 3500);
    // The fee that was booked comes back, whatever the setting says by then.
    Sql("UPDATE tbCompany SET CenterFee = 9999, CoverFee = 0 WHERE CoID = 4");
    ASSERT_EQ(move(4, 3), 1);
    EXPECT_EQ(CallMoney(4), 500'000);
    EXPECT_EQ(CallMoney(3), 500'000);
    // Finishing the order anew reads the settings of the moment, 9,999 + 0, and not the fees
    // booked the first time.
    ASSERT_EQ(move(3, 4), 1);
    EXPECT_EQ(CallMoney(3), 500'000 + 9999);

    // 종료 to 재접: the centre's fee returns; no setting gives a re-reception fee, so the rider pays nothing.
    ASSERT_EQ(desk.Run("{? = call bp_StateTo7 (?,?,?,?,?,?)}", order, 4, 7, 0, "재접", "x").ReturnValue(), 1);
    EXPECT_EQ(CallMoney(3), 500'000);
    EXPECT_EQ(CallMoney(4), 500'000);
    EXPECT_EQ(Number("SELECT count(*) FROM tbTongjang WHERE OrderID = ? AND Type = 4", order), 0);
    // The order's ledger rows are summed by company and kind. A group that is present with a sum
    // of 0 shows that a reversal leaves rows in the ledger that balance out, rather than deleting
    // them.
    EXPECT_EQ(Text("SELECT string_agg(CoID || ':' || Kind || ':' || Amount, ' ' ORDER BY CoID, Kind) FROM (SELECT "
                   "CoID, Kind, sum(Amount) AS Amount FROM tbCallMoney WHERE OrderID = ? GROUP BY 1, 2) booked",
                   order),
              "3:3:0 3:4:0 4:3:0 4:4:0");

    // The copy's rider is the one who took it.
    const int copy = desk.Run("SELECT OrderID FROM bp_OrderDupWithPOID(?, 'x', '')", order).Value<int>().value_or(0);
    // Rider 12 takes the copy by its move from state 1 to 2, and the log below has to report him
    // as TakerID.
    ASSERT_EQ(desk.Run("{? = call bp_State1_4_ex (?,?,?,?,?,?)}", copy, 1, 2, 0, 12, "x").ReturnValue(), 1);

    // Seven hours are taken off before the date is cut out, so until 07:00 the day asked for is
    // the previous one. Joining the columns into one string lets a single comparison cover them.
    const QString log =
        "SELECT OrderID || '/' || Amount || '/' || RiderID || '/' || TakerID || '/' || "
        "(TakenAt > ReorderedAt) || '/' || Settled FROM rp_ReportReorderHistory(to_char(localtimestamp - "
        "interval '7 hours', 'YYYYMMDD'))";
    EXPECT_EQ(Head().Run(log).Values<QString>(),
              std::vector<QString>{QString("%1/0/%2/12/true/0").arg(order).arg(rider)});
    // Administrators who head other in-groups get an empty list, whereas admin5, whose company is
    // a mere member, is refused.
    for (const QString& other : {"admin7", "admin"})
        EXPECT_THAT(Connect(Bound::As(other)).Run(log).Values<QString>(), testing::IsEmpty()) << other.toStdString();
    EXPECT_EQ(Outcome(Connect(Bound::As("admin5")).Run(log)), "KV403");
}

TEST_F(CallMoneyLedger, DesksTransferringAndWithdrawingAtOnceKeepEveryBalanceOnItsLedger)
{
    std::mutex mutex;
    std::vector<std::string> failures;
    std::array<int, 3> answers{};
    // Twelve workers make 40 calls each, 480 together. mutex guards failures and answers, which
    // the workers share.
    InParallel(12, [&](odbc::Connection& admin, int index) {
        odbc::Connection head = Head();
        // Seeding with the worker's index repeats its choices from run to run; how the workers
        // interleave still varies.
        std::mt19937 random(index);
        const auto pick = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
        for (int step = 0; step < 40; ++step) {
            const int amount = pick(1, 30) * 1000;
            odbc::Result result = [&] {
                switch (pick(0, 4)) {
                // The members come in both orders, so two withdrawals running together could
                // deadlock if rows were locked in the order listed.
                case 0: return Withdraw(head, kHead, pick(0, 1) ? "5,6" : "6,5", amount);
                case 1: return Transfer(head, 0, std::array{4, 5, 6}[pick(0, 2)], std::array{5, 6}[pick(0, 1)], amount);
                case 2: return Transfer(head, 3, std::array{4, 5, 6}[pick(0, 2)], 9, amount);
                case 3:
                    return Transfer(admin, 2, std::array{1, 4, 5}[pick(0, 2)], std::array{7, 8, 9}[pick(0, 2)], amount);
                default:
                    return Transfer(admin, 0, std::array{1, 4, 5, 6}[pick(0, 3)], std::array{4, 5, 6, 7}[pick(0, 3)],
                                    amount);
                }
            }();
            // The lock is taken after the database call has returned. Held across the call, it
            // would run the workers one at a time and remove the contention that the test is
            // about.
            const std::lock_guard lock(mutex);
            const QString outcome = Outcome(std::move(result));
            if (outcome == "1")
                ++answers[0];
            else if (outcome == "-1")
                ++answers[1];
            else if (outcome == "KV403")
                ++answers[2]; // a transfer to the source itself
            else
                failures.push_back(outcome.toStdString());
        }
    });
    // A deadlock or a violated constraint would show up here as its state, since it is none of the
    // three answers counted above.
    EXPECT_THAT(failures, testing::IsEmpty());
    // More than 100 of the 480 calls must succeed; otherwise a run made up of refusals would pass.
    EXPECT_GT(answers[0], 100);
    for (const int company : {4, 5, 6})
        EXPECT_GE(CallMoney(company), 0);
    // The test's end proves every balance equal to its ledger.
}

// Ten years with two leap days are 10 x 365 + 2 = 3,652 lines. In the last query lag gives the
// closing of the day before; the first day has none, so coalesce compares its opening with itself
// and bool_and depends on the remaining days.
TEST_F(CallMoneyLedger, TheDailyStatementReadsAForwardPeriodOfAnyLength)
{
    odbc::Connection desk = Connect();
    // The first day listed, or how the call was refused.
    const auto outcome = [&](const char* from, const char* to) {
        // The first column is the day written as digits, which reads as an integer, so a
        // successful call gives back its own start day.
        return Outcome(desk.Run("SELECT * FROM bp_CallMoneyDailyReport(1, ?, ?)", QString(from), QString(to)));
    };
    EXPECT_EQ(outcome("20261201", "20261201"), "20261201");
    EXPECT_EQ(desk.Run("SELECT count(*) FROM bp_CallMoneyDailyReport(1, '20261201', '20261201')").Value<int>(), 1);
    EXPECT_EQ(outcome("20261202", "20261201"), "22023") << "backwards, as the dialog refuses it first";
    EXPECT_EQ(outcome("20250101", "20260102"), "20250101") << "367 days";
    // Ten years, a line a day, each opening with the balance that the day before closed with.
    EXPECT_EQ(
        desk.Run("SELECT count(*) || ':' || bool_and(Chained) FROM ("
                 "  SELECT Opening = coalesce(lag(Opening + ProgramFee + CenterFee + CoverFee + ReceptionIncome"
                 "    + RiderDriving + RiderReorder + ReorderIncome + VirtualDeposit + Insurance + DailySettlement"
                 "    + Other) OVER (ORDER BY Day), Opening) AS Chained"
                 "  FROM bp_CallMoneyDailyReport(1, '20170101', '20261231')) days")
            .Value<QString>(),
        "3652:true");
}
