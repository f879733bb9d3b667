/*
 * Checks the stored procedures behind the rider list and the rider registration by calling them
 * over connections of different users, with no window involved. The first fixture turns each
 * search into a vector of rider ids, so that contents and order can be compared and one search
 * held against another. The second builds a registration call from a struct of valid defaults in
 * which a test changes a value or two. The result is then either a number answered by the
 * procedure or the SQL state of a refusal.
 */
#include "support/Office.h"

// The rider management screen's procedures: whose riders its searches list, and what its registration answers.

namespace {

// Gives "ran" for success, the first SQL state for a refusal such as KV403, and "failed" when the
// call brought no diagnostics, so one string comparison covers the three cases.
QString Outcome(odbc::Result result)
{
    if (result)
        return "ran";
    return result.Diagnostics().empty() ? QString("failed") : result.Diagnostics().front().state;
}

class RiderList : public DatabaseTest
{
protected:
    /// The riders' ids that a search gives, in its order.
    std::vector<int> Ids(odbc::Result result)
    {
        std::vector<int> ids;
        if (!result) {
            // ADD_FAILURE is used because the ASSERT macros return without a value and cannot
            // stand in a function that returns a vector. The caller gets an empty list and the
            // test is marked failed.
            ADD_FAILURE() << Outcome(std::move(result)).toStdString();
            return ids;
        }
        struct Row
        {
            int id = 0;
        };
        for (const Row& row : result.Rows(&Row::id))
            ids.push_back(row.id);
        return ids;
    }
    std::vector<int> Group(const QString& user, int state, int kind = 0, const QString& text = {})
    {
        // The company is not passed as a choice of the caller: the scope comes from the signed-in
        // user, and the fixed arguments stay the same for every user.
        return Ids(Connect(Bound::As(user))
                       .Run("SELECT RiderID FROM bp_RiderSearchTypeGroup2(0, 0, 0, ?, 3, 1, ?, ?)", state, kind, text));
    }
    std::vector<int> OfCompany(int company, int state, int kind = 0, const QString& text = {})
    {
        return Ids(Connect().Run("SELECT RiderID FROM bp_RiderSearchType2(?, ?, ?, ?)", company, state, kind, text));
    }
    /// The screen's listing of ids, company 0 for the whole scope.
    std::vector<int> Listed(const QString& user, int company, int state, int kind = 0, const QString& text = {})
    {
        // The procedure answers one comma-separated string. It is split into rows in its own
        // order, so comparisons also check the order; an empty string becomes NULL and gives no
        // rows.
        return Ids(Connect(Bound::As(user))
                       .Run("SELECT unnest(string_to_array(nullif(Riders, ''), ','))::integer "
                            "FROM bp_RiderSearchIds(?, ?, ?, ?)",
                            company, state, kind, text));
    }
};

/// The arguments of a registration that the tests change one at a time.
struct Registration
{
    // Designated initialisers must follow the order of these fields, so moving a field breaks the
    // calls that set several of them.
    int company = 1;
    QString name = "신입기사";
    int number = 901;
    QString jumin = "9001011234567";
    QString terminal = "01077770001";
    int resigned = 0;
    int grade = -1;
};

class RiderRegistration : public DatabaseTest
{
protected:
    odbc::Result Register(const Registration& r, const QString& user = Sample::kAdmin)
    {
        // The values follow the question marks and not the struct: terminal goes in before jumin.
        // The second argument 0 asks for a new rider, and 'whoever' is sent to show that the
        // stored registrar comes from the sign-in.
        return Connect(Bound::As(user))
            .Run("SELECT bp_Rider(?, 0, ?, ?, ?, '010-7777-0001', '', '효자동', '1종보통', '전주시 완산구', '2층', ?, "
                 "'2026-12-01', '2026-12-01', '12-34-567890-12', '', '메모', ?, 0, 0, 0, 0, 0, 'whoever', ?, 0, 1, 0, "
                 "'', 0, 1, 0, 0, '소나타')",
                 r.company, r.name, r.number, r.terminal, r.jumin, r.resigned, r.grade);
    }
    // A refused call has no value and gives kNoRow, so it fails the comparison with an expected
    // answer instead of being read as one.
    int Answer(const Registration& r) { return Register(r).Value<int>().value_or(kNoRow); }
};

} // namespace

TEST_F(RiderList, ListTheScopesRidersByStateAndText)
{
    // Each update sets one rider apart for the cases below. State 2 then finds rider 2, and state
    // 1 finds riders 3 and 4.
    Sql("UPDATE tbRider SET RIsOut = 1 WHERE RiderID = 2");
    Sql("UPDATE tbRider SET RIsStop = 1 WHERE RiderID = 3");
    Sql("UPDATE tbRider SET permition = 0 WHERE RiderID = 4");
    Sql("UPDATE tbRider SET RNum = 12, RName = '김철수' WHERE RiderID = 5");
    Sql("UPDATE tbRider SET Jumin = '8505051234567' WHERE RiderID = 1");
    Sql("UPDATE tbRider SET RNum = 12345 WHERE RiderID = 6");

    // Company 1 heads the organisation: every rider under it. Company 4 reaches its in-group (4, 5 and 6) alone, the
    // desk's arguments notwithstanding.
    EXPECT_EQ(Group(Sample::kAdmin, 3).size(), 30U);
    EXPECT_THAT(Group("admin4", 3), ElementsAre(7, 17, 27, 8, 18, 28));
    // Widens the reach of the same user, so it has to come after the check of the narrow one.
    Sql("UPDATE tbCompany SET RiderScope = 3 WHERE CoID = 4");
    EXPECT_THAT(Group("admin4", 3), ElementsAre(7, 17, 27, 8, 18, 28, 9, 19, 29)) << "and its centre's company 7";
    EXPECT_EQ(Listed("admin4", 0, 3), Group("admin4", 3)) << "the screen's listing of ids holds the same riders";

    // Kind 0 compares the rider's number, kind 1 finds part of the name and kind 2 part of the
    // telephone number: 철 finds rider 5, renamed above.
    const struct
    {
        int state, kind;
        QString text;
        std::vector<int> riders;
    } cases[] = {
        {2, 0, "", {2}},
        {1, 0, "", {3, 4}},
        {0, 0, "1 2", {5}}, // the number typed with a blank
        {0, 0, "열두", {}}, // no digits is number 0
        // The whole leading number, its zeros dropped; one beyond any rider's matches none.
        {0, 0, "12345", {6}},
        {0, 0, "123456", {}},
        {0, 0, "0012번", {5}},
        {0, 0, "99999999999", {}},
        {0, 1, "철", {5}},
        {0, 2, "55510006", {6}},
        {3, 2, "0105551001", {11, 12, 13, 14, 15, 16}},
    };
    for (const auto& [state, kind, text, riders] : cases) {
        std::vector<int> found;
        // Ids above 16 are skipped to keep the expected lists short. The comparison of the two
        // searches below uses the full lists.
        for (const int id : OfCompany(1, state, kind, text))
            if (id <= 16)
                found.push_back(id);
        EXPECT_EQ(found, riders) << state << " " << kind << " " << text.toStdString();
        EXPECT_EQ(Listed(Sample::kAdmin, 1, state, kind, text), OfCompany(1, state, kind, text));
    }

    // The birth date is cut from 8505051234567, set above, and the balance is read from the table
    // so that no sample amount is fixed here.
    EXPECT_EQ(Connect().Run("SELECT BirthDate || ':' || Balance FROM bp_RiderListRow(1)").Value<QString>(),
              "850505:" + Text("SELECT MISU FROM tbRider WHERE RiderID = 1"))
        << "the resident number cut to its first six characters";
}

TEST_F(RiderList, RefuseCompaniesOutsideTheScopeAndUsersWithoutTheRight)
{
    EXPECT_EQ(Outcome(Connect(Bound::As("admin4")).Run("SELECT * FROM bp_RiderSearchType2(1, 3)")), "KV403");
    EXPECT_EQ(Outcome(Connect(Bound::As("admin4")).Run("SELECT * FROM bp_RiderSearchType2(7, 3)")), "KV403");
    EXPECT_EQ(Outcome(Connect(Bound::As(Sample::kOperator)).Run("SELECT * FROM bp_RiderSearchType2(1, 3)")), "KV403");
    EXPECT_EQ(
        Outcome(Connect(Bound::As(Sample::kOperator)).Run("SELECT * FROM bp_RiderSearchTypeGroup2(0, 0, 0, 3, 3, 1)")),
        "KV403");
    // A row outside the reach is simply absent, with no error, while a search that names such a
    // company is refused.
    EXPECT_EQ(Connect(Bound::As("admin4")).Run("SELECT count(*) FROM bp_RiderListRow(1)").Value<int>(), 0);
    // The argument is a rider's id here: rider 7 is within admin4's reach, although company 7
    // above is not.
    EXPECT_EQ(Connect(Bound::As("admin4")).Run("SELECT count(*) FROM bp_RiderListRow(7)").Value<int>(), 1);

    // The screen's listing and its rows keep to the same scope.
    EXPECT_EQ(Outcome(Connect(Bound::As("admin4")).Run("SELECT * FROM bp_RiderSearchIds(1, 3)")), "KV403");
    EXPECT_EQ(Outcome(Connect(Bound::As(Sample::kOperator)).Run("SELECT * FROM bp_RiderSearchIds(0, 3)")), "KV403");
    EXPECT_EQ(Outcome(Connect(Bound::As(Sample::kOperator)).Run("SELECT * FROM bp_RiderListRows('{7}')")), "KV403");
    // Of the four ids asked for, 1 and 9 lie outside the reach and are dropped without an error.
    EXPECT_EQ(Connect(Bound::As("admin4"))
                  .Run("SELECT string_agg(RiderID::text, ',' ORDER BY RiderID) FROM bp_RiderListRows('{1,7,8,9}')")
                  .Value<QString>(),
              "7,8");
}

TEST_F(RiderRegistration, RegisterOnceLogUnderTheNewRiderAndKeepTheResidentNumberMasked)
{
    // -1 is the answer for a rider who was added; the new id has to be looked up by his number.
    EXPECT_EQ(Answer({}), -1);
    const int rider = Number("SELECT RiderID FROM tbRider WHERE RNum = 901");
    EXPECT_EQ(
        Text("SELECT RCoID || ':' || Grade || ':' || RHPNum || ':' || RUserID FROM tbRider WHERE RiderID = ?", rider),
        "1:2:010-7777-0001:admin")
        << "grade -1 stores 2; the registrar is the signed-in user";
    // The call sent 0 as the rider, so the log can match only if it was written with the id
    // created by the insert.
    EXPECT_EQ(Text("SELECT CoID || ':' || RiderID || ':' || WorkType || ':' || Memo FROM tbLogRider"),
              QString("1:%1:0:상세정보창 신규등록").arg(rider));
    // Nothing stands before the arrow because a new rider had no earlier number.
    EXPECT_EQ(Text("SELECT Remark FROM tbRiderChange WHERE RiderID = ? AND Content = '주민번호'", rider),
              " → 900101-*******");
    EXPECT_EQ(Number("SELECT count(*) FROM tbRiderChange WHERE Remark LIKE '%1234567%'"), 0);
    EXPECT_GE(Number("SELECT count(*) FROM tbRiderChange WHERE RiderID = ?", rider), 10);

    // The resident number differs in its last digit from the first registration, so the answer 0
    // is due to number 901 and not to a known person.
    EXPECT_EQ(Answer({.jumin = "9001011234568"}), 0) << "a working rider of the company has the number";
    EXPECT_EQ(Answer({.number = 902, .jumin = "9001011234568", .resigned = 1}), -1);
    EXPECT_EQ(Text("SELECT Memo FROM tbLogRider ORDER BY NID DESC LIMIT 1"), "상세정보창 퇴사로등록");
}

TEST_F(RiderRegistration, AnswerForAKnownPersonAndRefuseBadValuesBeforeWriting)
{
    // Three known persons are prepared: rider 2 with a stop entry, rider 3 who resigned with a
    // leaving date three days ahead, and rider 4 with a debt.
    Sql("UPDATE tbRider SET Jumin = '7001011111111' WHERE RiderID = 2");
    Sql("UPDATE tbRider SET Jumin = '7001012222222', RIsOut = 1, ROutDate = localtimestamp + interval '3 days' "
        "WHERE RiderID = 3");
    Sql("UPDATE tbRider SET Jumin = '7001013333333' WHERE RiderID = 4");
    // The entry takes 15000 more than he has: with a MISU of 5000 it is -20000, which leaves
    // -15000 and is answered as 15000.
    Sql("INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark) "
        "SELECT 4, 1, -(MISU + 15000), 1, 'x', '차감' FROM tbRider WHERE RiderID = 4");
    Sql("INSERT INTO tbRiderStop (CoID, RiderID, Days, Reason) VALUES (1, 2, 3, '지각')");
    EXPECT_EQ(Answer({.jumin = "7001011111111"}), -2);
    EXPECT_EQ(Answer({.jumin = "7001012222222"}), -3);
    EXPECT_EQ(Answer({.jumin = "7001013333333"}), 15000) << "he owes what his balance lacks";

    // Each entry has one number and leaves the other empty, which sets up the check that two empty
    // numbers match neither.
    Sql("INSERT INTO tbBlackRider (Jumin, RPdaNum) VALUES ('6001011111111', ''), ('', '01099990000')");
    const auto black = [&](const QString& jumin, const QString& terminal) {
        return Connect().Run("SELECT bp_IsBlackRider(?, ?)", jumin, terminal).Value<int>();
    };
    EXPECT_EQ(black("6001011111111", ""), 1);
    EXPECT_EQ(black("", "01099990000"), 1);
    EXPECT_EQ(black("", ""), 0) << "empty numbers match no empty entry";
    // The first number differs in its last digit and the second is one digit short, so a match
    // needs the whole number.
    EXPECT_EQ(black("6001011111112", "0109999000"), 0);

    const struct
    {
        // Each row differs from a valid call in one value or in the user. 22023 answers a
        // malformed value, 22003 the number 40000, which is beyond 32767, and KV403 a refusal by
        // the rules.
        Registration registration;
        QString user, state;
    } refused[] = {
        {{.jumin = "900101-123456"}, Sample::kAdmin, "22023"},
        {{.jumin = "90010112345678"}, Sample::kAdmin, "22023"},
        {{.number = 40000}, Sample::kAdmin, "22003"},
        {{.grade = 5}, Sample::kAdmin, "22023"},
        {{.jumin = "6001011111111"}, Sample::kAdmin, "KV403"},
        {{.terminal = "01099990000"}, Sample::kAdmin, "KV403"},
        {{.company = 7}, "admin4", "KV403"},
        {{}, Sample::kOperator, "KV403"},
        {{.grade = 0}, "norights", "KV403"},
    };
    // Must exist before the loop, whose last case signs in as this user. MayManageRiders is set,
    // so that case is not refused for want of this right.
    Sql("INSERT INTO tbUser (CoID, UserID, PasswordHash, MayManageRiders) VALUES (1, 'norights', '', 1)");
    for (const auto& [registration, user, state] : refused) {
        odbc::Result result = Register(registration, user);
        // Stops the test on an unexpected success, since the lines below read the first
        // diagnostic.
        ASSERT_FALSE(result) << user.toStdString();
        EXPECT_EQ(result.Diagnostics().front().state, state) << registration.jumin.toStdString();
        // The first six digits and a 1 are how these resident numbers begin, such as 9001011, so a
        // message that quotes the number fails here.
        EXPECT_THAT(result.Diagnostics().front().message.toStdString(),
                    testing::Not(testing::HasSubstr(registration.jumin.left(6).toStdString() + "1")))
            << "no row in the message";
    }
    // Covers the known persons as well: their attempts used the default number 901, so the answers
    // -2, -3 and 15000 added no rider either.
    EXPECT_EQ(Number("SELECT count(*) FROM tbRider WHERE RNum IN (901, 40000)"), 0);
}
