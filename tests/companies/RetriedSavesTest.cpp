/*
 * Runs money, order and message saves against a database and checks what a repeated request id and
 * an oversized or overdrawn amount lead to. A table puts several saves through one sequence: first
 * call, repeat, same id with another amount, same id from another user, then a new id. Refusals
 * are told apart by the state of the first diagnostic, and stored rows are counted through a memo
 * or text unique to the save. The fixture first prepares a company that can withdraw, and the
 * balance tests reuse it under an alias. The last test goes through the application object
 * instead, where a refusal must appear as a message box.
 */
#include "core/MoneyLimits.h"
#include "core/database/Requests.h"
#include "support/Office.h"

#include <array>
#include <functional>

namespace {

constexpr int kCompany = 1;
constexpr int kWithdrawingCompany = 4;
constexpr int kRider = 1;          ///< of company 1's in-group
constexpr int kPaidCustomer = 1;   ///< with 20,000 won of pay
constexpr int kEmptyCustomer = 21; ///< with none

// A failure that carries no diagnostics gives false here; the empty check must come before
// front(), which is undefined on an empty list. Only the first diagnostic is compared.
bool RefusedWith(const odbc::Result& result, const QString& state)
{
    return !result && !result.Diagnostics().empty() && result.Diagnostics().front().state == state;
}

// Folds a result into one comparable word, so that a failed expectation prints the state that came
// instead of just false. "failed" stands for a failure without diagnostics.
QString StateOf(const odbc::Result& result)
{
    return result                         ? QString("ok")
           : result.Diagnostics().empty() ? QString("failed")
                                          : result.Diagnostics().front().state;
}

/// One save that an operator may retry: how the desk calls it with a request id and an amount (or a text) that tells
/// one action from another, and how many rows of what it stores there are.
struct RetriedSave
{
    const char* name;
    std::function<odbc::Result(odbc::Connection&, const QString& request, int amount, const QString& memo)> call;
    // Run with the memo as its one parameter, so a query needs exactly one placeholder even if its
    // save stores no memo.
    QString stored;  ///< counts the rows that carry the memo
    int columns = 0; ///< of the row that it answers; none for a return value
};

/// What the save answered, as text.
QString AnswerOf(odbc::Result& result, int columns)
{
    // Zero columns means the procedure answers by return value and there is no row to read.
    if (columns == 0)
        return QString::number(result.ReturnValue());
    if (columns == 1)
        return result.Value<QString>().value_or("<no row>");
    // Any count other than 0 or 1 is read as four text columns, so an entry with two or three
    // would need a branch of its own.
    const auto row = result.Value<std::array<QString, 4>>();
    return row ? QStringList(row->begin(), row->end()).join('|') : QString("<no row>");
}

// Only the connection, the request id, the fare and the customer name vary. Two calls with the
// same three values are therefore the same action, and changing the fare alone makes it a
// different one under the same id.
odbc::Result SaveOrder(odbc::Connection& c, const QString& request, int fare, const QString& name)
{
    return c.Run(
        "{? = call dbo.bp_order_in(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}",
        kCompany, 0, 1, 0, 0, 0, 0, fare, 0, 0, "2026-01-01 10:00", "010-7000-1234", name, "전주역", "효자동", "",
        Sample::kAdmin, Sample::kCallGroup, 0, 0, "", 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, 0, 0,
        request);
}

// Answers by return value, which is 1 for a stored deposit. The amount is added to the rider's
// MISU, and a negative one is a deduction.
odbc::Result Deposit(odbc::Connection& c, const QString& request, int amount, const QString& memo)
{
    return c.Run("{? = call bp_RSaveMoney (?,?,?,?,?,?,?,?,?)}", kRider, 0, amount, kCompany, 1, "desk", memo, "",
                 request);
}

// Called without "? =", so the answer is a row holding the customer's pay after the change: 1000
// put on an empty customer answers 1000. The customer is a parameter because the tests need one
// with pay and one without.
odbc::Result ChangePay(odbc::Connection& c, int customer, const QString& request, int amount, const QString& memo)
{
    return c.Run("{ call bp_SetCash(?, ?, ?, ?, ?, ?, ?)}", customer, amount, kCompany, "desk", 1, memo, request);
}

} // namespace

class RetriedSaves : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // Gives the company bank details and sets its BaseCallMoney to 0 before the account key is
        // looked up. Withdraw() passes that key on with each call.
        Sql("UPDATE tbCompany SET CoBankCode = 4, CoAccount = '123-45-678', CoAccountHolder = '온고을', "
            "BaseCallMoney = 0 WHERE CoID = ?",
            kWithdrawingCompany);
        m_accountKey = Connect()
                           .Run("SELECT AccountKey FROM bp_GetBankInfoCom(?, 1)", kWithdrawingCompany)
                           .Value<int>()
                           .value_or(0);
    }

    // A member because it needs the key that SetUp() read; a lambda calling it has to capture
    // this. The answer is a row, not a return value.
    odbc::Result Withdraw(odbc::Connection& c, const QString& request, int amount, const QString& memo) const
    {
        return c.Run("{ call bp_SendMoneyIn (?, ?, ?, ?, ?, ?, ?, ?)}", 1, kWithdrawingCompany, amount,
                     kWithdrawingCompany, m_accountKey, memo, "보낸이", request);
    }

    int m_accountKey = 0;
};

TEST_F(RetriedSaves, TheSameRequestStoresOnceAndAnswersAlikeAndOtherValuesUnderItAreRefused)
{
    // Entries that leave out the last value get 0 columns and are compared by return value.
    const RetriedSave saves[] = {
        {"order", SaveOrder, "SELECT count(*) FROM tbOrder WHERE CustomerName = ?"},
        {"deposit", Deposit, "SELECT count(*) FROM tbTongjang WHERE Remark = ?"},
        {"pay change",
         [](odbc::Connection& c, const QString& request, int amount, const QString& memo) {
             return ChangePay(c, kPaidCustomer, request, amount, memo);
         },
         "SELECT count(*) FROM tbCash WHERE Memo = ?", 1},
        {"withdrawal",
         [this](odbc::Connection& c, const QString& request, int amount, const QString& memo) {
             return Withdraw(c, request, amount, memo);
         },
         "SELECT count(*) FROM tbSendMoney WHERE Memo = ?", 4},
        {"single SMS",
         [](odbc::Connection& c, const QString& request, int amount, const QString& memo) {
             // This call has no amount of its own, so the amount is appended to the text: 1000 and
             // 2000 give two different messages under one id. That is why the count matches the
             // beginning of Msg and not the whole of it.
             return c.Run("{? = call bp_sms_single2(?,?,?,?,?)}", memo + QString::number(amount), "01011112222",
                          "0631112222", kCompany, request);
         },
         "SELECT count(*) FROM tbSmsQueue WHERE starts_with(Msg, ?)"},
        {"dispatch SMS",
         [](odbc::Connection& c, const QString& request, int amount, const QString&) {
             // Neither an amount nor a memo fits this call, so another amount is played by another
             // order: 1000 picks the dispatched one, 2000 the driving one. The rows are found by a
             // fixed text with the order's number, and the query's "? <> ''" merely uses up the
             // memo parameter, true because the memo is never empty.
             return c.Run("{? = call bp_SmsOrderToRider (?,?)}",
                          amount == 1000 ? Sample::kDispatchedOrder : Sample::kDrivingOrder, request);
         },
         QString("SELECT count(*) FROM tbSmscoin WHERE memo = '배차 문자 %1' AND ? <> ''")
             .arg(Sample::kDispatchedOrder)},
        {"bulk SMS",
         [](odbc::Connection& c, const QString& request, int amount, const QString& memo) {
             return c.Run("{? = call bp_SmsMsgNew (?,?,?,?,?,?,?,?,?,?)}", "1", amount, memo, "", "0631112222", "admin",
                          "1", "2026-01-01 10:00", kCompany, request);
         },
         "SELECT count(*) FROM tbSmsMsg WHERE Msg = ?"},
    };
    // Both connections stay open for the whole table. The second signs in as someone else, to show
    // that an id belongs to the user who first sent it.
    odbc::Connection desk = Connect();
    odbc::Connection otherUser = Connect(Bound::As(Sample::kManager));
    for (const auto& [name, call, stored, columns] : saves) {
        const QString memo = QString("재시도 %1").arg(name);
        // One id per save, shared by the first four calls below; the memo carries the save's name
        // so that the counts of different saves don't mix.
        const QString request = NewRequestId();
        odbc::Result first = call(desk, request, 1000, memo);
        ASSERT_TRUE(first) << name << ": " << StateOf(first).toStdString();
        const QString answer = AnswerOf(first, columns);
        // Two calls that both answered 0 would also agree with each other, so the first answer is
        // checked by itself.
        EXPECT_NE(answer, "0") << name;

        odbc::Result again = call(desk, request, 1000, memo);
        ASSERT_TRUE(again) << name;
        EXPECT_EQ(AnswerOf(again, columns), answer) << name;
        // The repeat reported success as well, so only the row count shows that it stored nothing.
        EXPECT_EQ(Number(stored, memo), 1) << name;

        // The id is already bound to the amount 1000 and to the desk's user. A different amount,
        // or the same amount from another user, must get KV409 and leave the count at 1.
        EXPECT_TRUE(RefusedWith(call(desk, request, 2000, memo), "KV409")) << name;
        EXPECT_TRUE(RefusedWith(call(otherUser, request, 1000, memo), "KV409")) << name;
        EXPECT_EQ(Number(stored, memo), 1) << name;

        // Another action is another save.
        EXPECT_TRUE(call(desk, NewRequestId(), 1000, memo)) << name;
        // Equal values under a new id are stored again, taking the count from 1 to 2: the id marks
        // a repeat, not the content.
        EXPECT_EQ(Number(stored, memo), 2) << name;
    }
}

// Eight connections send one deposit under one id at the same time. All must hear success, yet the
// money may move once.
TEST_F(RetriedSaves, TriesInFlightAtOnceStoreOnce)
{
    const QString request = NewRequestId();
    const int before = Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider);
    // Starts at 0, so a try that never wrote its answer fails the count of ones below.
    std::array<int, 8> answers{};
    InParallel(8, [&](odbc::Connection& connection, int index) {
        // Each try writes only the element of its own index, so the array needs no lock.
        answers[static_cast<size_t>(index)] = Deposit(connection, request, 7000, "동시 재시도").ReturnValue();
    });
    EXPECT_EQ(std::ranges::count(answers, 1), 8);
    // One deposit raises the balance by 7,000; if all eight were stored it would rise by 56,000.
    EXPECT_EQ(Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider), before + 7000);
    EXPECT_EQ(Number("SELECT count(*) FROM tbTongjang WHERE Remark = '동시 재시도'"), 1);
}

TEST_F(RetriedSaves, ARefusedTryLeavesTheRequestFreeForTheCorrectedOne)
{
    odbc::Connection desk = Connect();
    const QString request = NewRequestId();
    // The customer has no pay, so taking 1,000 is refused. The next call reuses the id with +1000,
    // which would be a KV409 had the refused try claimed the id.
    EXPECT_TRUE(RefusedWith(ChangePay(desk, kEmptyCustomer, request, -1000, "고친 요청"), "KV402"));
    odbc::Result corrected = ChangePay(desk, kEmptyCustomer, request, 1000, "고친 요청");
    ASSERT_TRUE(corrected);
    EXPECT_EQ(corrected.Value<int>(), 1000);
    // A text that is no request id must fail the call; the other values describe an ordinary
    // change of 1 won for a customer who has pay.
    EXPECT_FALSE(desk.Run("{ call bp_SetCash(?, ?, ?, ?, ?, ?, ?)}", 1, 1, 1, "desk", 1, "", "not an id"));
}

using BalanceLimits = RetriedSaves;

TEST_F(BalanceLimits, CustomerBalancesNeverGoBelowNothing)
{
    // Kind 1 fills the coins with 3.5 and kind 2 the donations with 2,000, while pay stays at
    // nothing. Each balance must then be refused or allowed on its own, whatever the others hold.
    Sql("INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID) VALUES (?, 1, 3.5, 1, 'test'), "
        "(?, 2, 2000, 1, 'test')",
        kEmptyCustomer, kEmptyCustomer);
    odbc::Connection owner = Connect(true);
    // Inserts straight into the ledger table, without a procedure in between, so the limit has to
    // hold there too. The amount travels as text cast to numeric, which keeps -3.5001 an exact
    // decimal.
    const auto ledger = [&](int kind, const QString& amount) {
        return owner.Run(
            "INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID) VALUES (?, ?, ?::numeric, 1, 'test')",
            kEmptyCustomer, kind, amount);
    };
    odbc::Connection desk = Connect();
    // The moves are stored as functions and run one by one in this order, which matters. A refused
    // move must leave the balance whole for the next: 3.5 - 3.5001 is refused, after which 3.5 -
    // 3.5 still reaches exactly 0. Likewise the 20,000 of pay must be gone before taking 1 more
    // can fail.
    const struct
    {
        const char* what;
        std::function<odbc::Result()> move;
        QString state;
    } cases[] = {
        {"pay taken beyond it", [&] { return ChangePay(desk, kEmptyCustomer, NewRequestId(), -1, ""); }, "KV402"},
        {"pay taken whole", [&] { return ChangePay(desk, kPaidCustomer, NewRequestId(), -20000, ""); }, "ok"},
        {"pay taken again", [&] { return ChangePay(desk, kPaidCustomer, NewRequestId(), -1, ""); }, "KV402"},
        {"coins beyond them", [&] { return ledger(1, "-3.5001"); }, "KV402"},
        {"coins whole", [&] { return ledger(1, "-3.5"); }, "ok"},
        {"donations beyond them", [&] { return ledger(2, "-2001"); }, "KV402"},
        {"donations whole", [&] { return ledger(2, "-2000"); }, "ok"},
    };
    for (const auto& [what, move, state] : cases)
        EXPECT_EQ(StateOf(move()), state) << what;
    // The casts to float8 drop trailing decimals, so an emptied numeric balance reads "0" and not
    // "0.0".
    EXPECT_EQ(Text("SELECT concat_ws('|', CCash, zunoCoin::float8, donations::float8) FROM tbCustomer "
                   "WHERE CustomerID = ?",
                   kEmptyCustomer),
              "0|0|0");
    // An order paid with more pay than the customer holds cannot be finished on it.
    Sql("UPDATE tbOrder SET CustomerID = ?, PayKind = 2, Fare = 15000 WHERE OrderID = ?", kEmptyCustomer,
        Sample::kDrivingOrder);
    // The order now belongs to a customer with 0 pay and costs 15,000, so here the refusal comes
    // from finishing an order rather than from a pay change.
    EXPECT_EQ(StateOf(desk.Run("{? = call bp_State1_4_ex(?,?,?,?,?,?)}", Sample::kDrivingOrder, 3, 4, 5, 5, "desk")),
              "KV402");
}

// The limit is inclusive and applies in both directions: 100,000,000 passes, while 100,000,001 and
// -100,000,001 are refused with KV413. It is tried through procedures and through direct inserts.
TEST_F(BalanceLimits, NoMovementCarriesMoreThanAHundredMillion)
{
    odbc::Connection desk = Connect();
    odbc::Connection owner = Connect(true);
    // Takes any insert with a single placeholder for the amount, so the three ledgers below share
    // it.
    const auto ledger = [&](const QString& insert, int amount) { return owner.Run(insert, amount); };
    const QString callMoney = "INSERT INTO tbCallMoney (CoID, Kind, Amount) VALUES (1, 12, ?)";
    const QString smsCredit = "INSERT INTO tbSmscoin (coid, coin) VALUES (1, ?)";
    const QString coins = "INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID) VALUES (1, 1, ?, 1, 't')";
    const struct
    {
        const char* what;
        std::function<odbc::Result()> move;
        QString state;
    } cases[] = {
        {"deposit at the limit", [&] { return Deposit(desk, NewRequestId(), 100'000'000, ""); }, "ok"},
        {"deposit beyond", [&] { return Deposit(desk, NewRequestId(), 100'000'001, ""); }, "KV413"},
        {"deduction beyond", [&] { return Deposit(desk, NewRequestId(), -100'000'001, ""); }, "KV413"},
        {"pay beyond", [&] { return ChangePay(desk, kPaidCustomer, NewRequestId(), 100'000'001, ""); }, "KV413"},
        {"pay at the limit", [&] { return ChangePay(desk, kPaidCustomer, NewRequestId(), 100'000'000, ""); }, "ok"},
        {"fare beyond", [&] { return SaveOrder(desk, NewRequestId(), 100'000'001, "큰 요금"); }, "KV413"},
        {"fare edited beyond",
         [&] {
             // Changes the fare of an order that already exists, so the limit has to hold on an
             // edit as well as on a new order.
             return desk.Run("{? = call bp_SaveInfoEditByTr(?,?,?)}", Sample::kReceivedOrder, "효자동", 100'000'001);
         },
         "KV413"},
        {"call money beyond", [&] { return ledger(callMoney, 100'000'001); }, "KV413"},
        {"call money at the limit", [&] { return ledger(callMoney, 100'000'000); }, "ok"},
        {"SMS credit beyond", [&] { return ledger(smsCredit, -100'000'001); }, "KV413"},
        {"coins beyond", [&] { return ledger(coins, 100'000'001); }, "KV413"},
    };
    for (const auto& [what, move, state] : cases)
        EXPECT_EQ(StateOf(move()), state) << what;
    // A withdrawal has a code of its own for the refusal, which the desk shows as it stands.
    EXPECT_EQ(Withdraw(desk, NewRequestId(), 100'000'001, "").Value<int>(), -7);
}

// One movement may carry at most 100,000,000, so it takes 25 of them to bring three balances past
// 2,147,483,647, the largest signed 32-bit value.
TEST_F(BalanceLimits, BalancesGrowPastThirtyTwoBitsAndReadBackWhole)
{
    odbc::Connection desk = Connect();
    for (int step = 0; step < 25; ++step) {
        ASSERT_TRUE(Deposit(desk, NewRequestId(), 100'000'000, ""));
        Sql("INSERT INTO tbCallMoney (CoID, Kind, Amount) VALUES (1, 12, 100000000)");
        ASSERT_TRUE(ChangePay(desk, kPaidCustomer, NewRequestId(), 100'000'000, ""));
    }
    // The rider's starting balance isn't assumed: the table's value is read once, checked to be
    // large enough and then used as the reference for the procedures.
    const qint64 rider = Sql("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider).Value<qint64>().value_or(0);
    EXPECT_GT(rider, 2'500'000'000);
    // Reads 64 bits wide; a missing row becomes 0 and fails the comparison.
    const auto read = [&](const QString& sql, int id) { return desk.Run(sql, id).Value<qint64>().value_or(0); };
    EXPECT_EQ(read("SELECT Balance FROM bp_GetRiderInfo(?)", kRider), rider);
    EXPECT_EQ(read("SELECT Balance FROM bp_RiderObjRiderID(?, 1)", kRider), rider);
    EXPECT_EQ(read("SELECT Balance FROM bp_GetRider_ROrder(?)", kRider), rider);
    // 25 × 100,000,000 plus the 500,000 that the company starts with. The customer's pay below
    // likewise adds its first 20,000.
    EXPECT_EQ(read("{ call bp_GetCallMoney(?) }", 1), 2'500'500'000);
    EXPECT_EQ(read("SELECT CallMoney FROM bp_InitCompany1(?)", 1), 2'500'500'000);
    EXPECT_EQ(read("{ call bp_GetCash(?) }", kPaidCustomer), 2'500'020'000);
    EXPECT_EQ(read("SELECT CCash FROM bp_get_customer_info1_by_id(?)", kPaidCustomer), 2'500'020'000);
    // With 0 as the second argument the id is a rider's; SetUp() passes 1 together with a
    // company's id.
    EXPECT_EQ(read("SELECT Balance FROM bp_GetBankInfoCom(?, 0)", kRider), rider);
    // The test's end proves every balance equal to its ledger.
}

using BalanceRefusalsAtTheDesk = OfficeTest;

TEST_F(BalanceRefusalsAtTheDesk, ShowTheirReasonInsteadOfADiagnostic)
{
    // One won over the limit: the call gives false, and the operator sees the limit's own text in
    // a single box.
    EXPECT_FALSE(theApp.SaveRiderMoney(DepositKind::Cash, 100'000'001, kRider, ""));
    EXPECT_THAT(TakeBoxes(), ElementsAre(kLargestMovementText));
    // Taking 1 won from a customer without pay yields no return value at all, so the optional is
    // empty instead of holding an error number.
    const std::optional<int> answer = theApp.ExecReturn("{? = call bp_SetCash(?, ?, ?, ?, ?, ?, ?)}", kEmptyCustomer,
                                                        -1, kCompany, "desk", 0, "", NewRequestId());
    EXPECT_FALSE(answer);
    // The earlier box was already taken, so exactly one is expected here, with its title checked
    // too.
    const auto boxes = TakeWholeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "잔액이 부족합니다.");
    EXPECT_EQ(boxes[0].title, "알림");
}
