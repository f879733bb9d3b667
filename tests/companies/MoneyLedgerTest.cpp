/*
 * Exercises the stored procedures that move company, rider and customer money, without any screen.
 * A withdrawal first fetches a key for the registered bank account and then presents it with the
 * amount, so the tests cover both refused amounts and keys that have gone stale. Parallel workers
 * then compete for the same balances, and the balances are read back from the tables once they
 * finish.
 */
#include "support/Office.h"

#include <random>

namespace {

constexpr int kCompany = 4;
constexpr int kRider = 1;

} // namespace

// Gives one company and one rider a bank account to withdraw to. Mode 1 means the company and mode
// 0 the rider. The company's BaseCallMoney is zero, so its whole balance can be paid out.
class WithdrawalLedger : public DatabaseTest
{
protected:
    void SetUp() override
    {
        Sql("UPDATE tbCompany SET CoBankCode = 4, CoAccount = '123-45-678', CoAccountHolder = '온고을', "
            "BaseCallMoney = 0 WHERE CoID = ?",
            kCompany);
        Sql("UPDATE tbRider SET RBankCode = 88, RAccount = '110-222', RAccountHolder = '김기사' WHERE RiderID = ?",
            kRider);
    }
    // The procedure takes the owner before the mode, the reverse of this helper and of Send. No
    // row or a null key gives kNoRow.
    int Key(int mode, int owner)
    {
        return Connect()
            .Run("SELECT AccountKey FROM bp_GetBankInfoCom(?, ?)", owner, mode)
            .Value<int>()
            .value_or(kNoRow);
    }
    // Returns the procedure's code: 1 for paid, -2 for an amount not above zero, -5 for a key that
    // doesn't fit the account, -6 for more than the balance.
    int Send(odbc::Connection& connection, int mode, int owner, int amount, int key)
    {
        return connection
            .Run("{ call bp_SendMoneyIn (?, ?, ?, ?, ?, ?, ?)}", mode, owner, amount, owner, key, "메모", "보낸이")
            .Value<int>()
            .value_or(kNoRow);
    }
};

TEST_F(WithdrawalLedger, RefusesWhatWouldPayInOverdrawOrReachAnotherAccount)
{
    odbc::Connection connection = Connect();
    const int key = Key(1, kCompany);
    const int balance = Number("SELECT CallMoney FROM tbCompany WHERE CoID = ?", kCompany);
    // The paying case must stay last, because it empties the account that the earlier refusals are
    // measured against. The single tbSendMoney row shows that refusals record nothing.
    const struct
    {
        int amount;
        int key;
        int code;
    } cases[] = {{-1000, key, -2}, {0, key, -2}, {balance + 1, key, -6}, {1000, key + 1, -5}, {balance, key, 1}};
    for (const auto& [amount, accountKey, code] : cases)
        EXPECT_EQ(Send(connection, 1, kCompany, amount, accountKey), code) << amount;
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = ?", kCompany), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbSendMoney WHERE CoID = ?", kCompany), 1);

    // The account was replaced after the check: the old key no longer pays.
    const int checked = Key(0, kRider);
    Sql("UPDATE tbRider SET RAccount = '999-999' WHERE RiderID = ?", kRider);
    EXPECT_EQ(Send(connection, 0, kRider, 1, checked), -5);
}

TEST_F(WithdrawalLedger, TwoRequestsForTheWholeBalancePayOutOnce)
{
    const int key = Key(1, kCompany);
    const int balance = Number("SELECT CallMoney FROM tbCompany WHERE CoID = ?", kCompany);
    // Each worker writes only the slot of its own index, so the array needs no lock.
    std::array<int, 8> codes{};
    InParallel(8, [&](odbc::Connection& connection, int index) {
        codes[static_cast<size_t>(index)] = Send(connection, 1, kCompany, balance, key);
    });
    EXPECT_EQ(std::ranges::count(codes, 1), 1);
    EXPECT_EQ(std::ranges::count(codes, -6), 7);
    EXPECT_EQ(Number("SELECT CallMoney FROM tbCompany WHERE CoID = ?", kCompany), 0);
    EXPECT_EQ(Number("SELECT sum(Amount)::integer FROM tbSendMoney WHERE CoID = ?", kCompany), balance);
}

TEST_F(WithdrawalLedger, DepositsPayChangesAndWithdrawalsAtOnceKeepEveryBalanceOnItsLedger)
{
    const int companyKey = Key(1, kCompany);
    const int riderKey = Key(0, kRider);
    InParallel(12, [&](odbc::Connection& connection, int index) {
        // Seeding by index gives each worker its own repeatable run of calls, 720 in all over 12
        // workers, while their interleaving varies.
        std::mt19937 random(index);
        const auto pick = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
        for (int step = 0; step < 60; ++step) {
            switch (pick(0, 3)) {
            case 0:
                connection.Run("{? = call bp_RSaveMoney (?,?,?,?,?,?,?,?)}", kRider, 0, pick(1, 5) * 1000, 1, 1, "desk",
                               "", "");
                break;
            case 1:
                // Choices 0 and 1 both occur here with signed amounts, but the reset, choice 2, is
                // left out.
                connection.Run("{? = call bp_SetCash(?, ?, ?, ?, ?, ?)}", pick(1, 3), pick(-3, 3) * 1000, 1, "desk",
                               pick(0, 1), "");
                break;
            // The code is ignored because running short of balance is an ordinary outcome in this
            // mix.
            case 2: Send(connection, 0, kRider, pick(1, 4) * 1000, riderKey); break;
            default: Send(connection, 1, kCompany, pick(1, 50) * 1000, companyKey); break;
            }
        }
    });
    EXPECT_GE(Number("SELECT MISU FROM tbRider WHERE RiderID = ?", kRider), 0);
    EXPECT_GE(Number("SELECT CallMoney FROM tbCompany WHERE CoID = ?", kCompany), 0);
    // The test's end proves every balance equal to its ledger.
}

using CustomerPay = DatabaseTest;

TEST_F(CustomerPay, ChangesAnswerTheNewBalanceAndResetEmptiesIt)
{
    const int start = Number("SELECT CCash FROM tbCustomer WHERE CustomerID = 1");
    odbc::Connection desk = Connect();
    const auto set = [&](int amount, int choice) {
        return desk.Run("SELECT bp_SetCash(1, ?, 1, 'admin', ?, 'O''Neil')", amount, choice).Value<int>();
    };
    // The amount carries its own sign under both choices: -3000 and then +500 leave start - 2500.
    // Choice 2 empties the balance whatever it was, and is booked as a third row.
    EXPECT_EQ(set(-3000, 0), start - 3000);
    EXPECT_EQ(set(500, 1), start - 2500);
    EXPECT_EQ(set(0, 2), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM tbCash WHERE CustomerID = 1 AND Memo = 'O''Neil'"), 3);
    EXPECT_EQ(desk.Run("SELECT count(*) FROM bp_GetCashList(1, to_char(localtimestamp, 'YYYY-MM-DD'), "
                       "to_char(localtimestamp + interval '1 day', 'YYYY-MM-DD'), 0) WHERE Memo = 'O''Neil'")
                  .Value<int>(),
              3);
}
