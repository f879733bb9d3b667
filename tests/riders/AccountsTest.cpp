#include "support/Office.h"

// The deposit accounts issued from the bank's pool to a company or a rider.

namespace {

class Accounts : public DatabaseTest
{
protected:
    Accounts()
    {
        // Every sample company holds one account already; these are free, the lowest last inserted.
        Sql("INSERT INTO tbVirtualAccount (Account) VALUES ('5559100003'), ('5559100002'), ('5559100001')");
    }

    static QString Outcome(odbc::Result result)
    {
        if (result)
            return "ran";
        return result.Diagnostics().empty() ? QString("failed") : result.Diagnostics().front().state;
    }

    QString Issue(odbc::Connection desk, int company, int owner, int kind)
    {
        auto result = desk.Run("SELECT Result || ':' || Account FROM bp_AccountSet(?, ?, ?)", company, owner, kind);
        return result ? result.Value<QString>().value_or("<no row>") : Outcome(std::move(result));
    }
};

} // namespace

TEST_F(Accounts, IssueTheLowestFreeAccountOnceAndGiveItBack)
{
    EXPECT_EQ(Issue(Connect(), 1, 2, 2), "1:5559100001");
    EXPECT_EQ(Issue(Connect(), 1, 2, 2), "1:5559100001") << "issued already";
    EXPECT_EQ(Issue(Connect(), 1, 7, 2), "1:5559100002") << "a rider of company 4, below company 1";
    EXPECT_EQ(Issue(Connect(), 1, 1, 1), "1:55590000001") << "the company's own account";

    EXPECT_EQ(Connect().Run("SELECT bp_AccountDel(1, 2, 2)").Value<int>(), 1);
    EXPECT_EQ(Connect().Run("SELECT bp_AccountDel(1, 2, 2)").Value<int>(), 0) << "none issued is no error";
    EXPECT_EQ(Number("SELECT count(*) FROM tbVirtualAccount WHERE RiderID = 2"), 0);
    EXPECT_EQ(Issue(Connect(), 1, 3, 2), "1:5559100001") << "given back to the pool";
    EXPECT_EQ(Issue(Connect(), 1, 4, 2), "1:5559100003");
    EXPECT_EQ(Issue(Connect(), 1, 5, 2), "0:") << "the pool is empty";
    EXPECT_EQ(Issue(Connect(), 1, 99999, 2), "0:") << "no such rider";
}

TEST_F(Accounts, NeverIssueOneAccountTwiceToDesksAtOnce)
{
    std::vector<QString> accounts(6);
    Sql("INSERT INTO tbVirtualAccount (Account) VALUES ('5559100004'), ('5559100005'), ('5559100006')");
    InParallel(6, [&](odbc::Connection& desk, int index) {
        // Two desks issue for each of three riders.
        accounts[index] =
            desk.Run("SELECT Account FROM bp_AccountSet(1, ?, 2)", 1 + index / 2).Value<QString>().value_or("<failed>");
    });
    for (int rider = 0; rider < 3; ++rider)
        EXPECT_EQ(accounts[2 * rider], accounts[2 * rider + 1]) << "one account for one rider";
    EXPECT_EQ(Number("SELECT count(DISTINCT Account) FROM tbVirtualAccount WHERE RiderID BETWEEN 1 AND 3"), 3);
}

TEST_F(Accounts, RefuseOwnersOutsideTheCallersReachOrRights)
{
    Sql("INSERT INTO tbUser (CoID, UserID, PasswordHash) VALUES (1, 'norights', '')");
    const struct
    {
        QString user;
        int company, owner, kind;
    } refused[] = {
        {"admin4", 7, 9, 2},         // company 7 lies beside company 4, outside its reach
        {Sample::kAdmin, 4, 2, 2},   // rider 2 is company 1's, not under company 4
        {Sample::kAdmin, 1, 4, 1},   // a company's account names that company
        {Sample::kManager, 1, 1, 1}, // only the administrator asks for his company's
        {"norights", 1, 2, 2},       // a rider's needs 기사관리
        {"admin4", 1, 2, 2},         // company 1 is above company 4
    };
    for (const auto& call : refused) {
        EXPECT_EQ(Outcome(Connect(Bound::As(call.user))
                              .Run("SELECT * FROM bp_AccountSet(?, ?, ?)", call.company, call.owner, call.kind)),
                  "KV403")
            << call.user.toStdString() << " " << call.company << " " << call.owner;
        EXPECT_EQ(Outcome(Connect(Bound::As(call.user))
                              .Run("SELECT bp_AccountDel(?, ?, ?)", call.company, call.owner, call.kind)),
                  "KV403");
    }
    EXPECT_EQ(Outcome(Connect().Run("SELECT * FROM bp_AccountSet(1, 1, 3)")), "22023");
    EXPECT_EQ(Number("SELECT count(*) FROM tbVirtualAccount WHERE RiderID IS NOT NULL"), 0);
    EXPECT_EQ(Issue(Connect(Bound::As(Sample::kManager)), 1, 2, 2), "1:5559100001");
}
