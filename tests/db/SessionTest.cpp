/*
 * Drives the sign-in, binding, logout and lockout procedures over real connections, then asks the
 * reach and right checks directly. A sign-in yields a token, binding puts that token on a
 * connection, and every later call looks its caller up from the stored session. The tests
 * therefore move time on by changing the dates in tbSession, tbSignInGuard and tbAuthNew instead
 * of waiting. The second fixture skips the sign-in and writes the session setting itself.
 */
#include "support/Office.h"

// The signed-in session, and who calls: what a connection may do before and after it is bound.
class Session : public DatabaseTest
{
protected:
    static constexpr const char* kSerial = "session-disk";
    static constexpr const char* kPcName = "session-desk";

    // A sign-in with the right password also needs an authorised entry for its disk, so both users
    // get one with State 1. The company number is taken from tbUser to keep the two tables in
    // step.
    Session()
    {
        Sql("INSERT INTO tbAuthNew (CoID, UserID, PcName, HddSerial, State) "
            "SELECT CoID, UserID, ?, ?, 1 FROM tbUser WHERE UserID IN ('operator', 'trainee')",
            kPcName, kSerial);
    }

    struct Answer
    {
        // None of the answers that the tests expect, so a call that fails or returns no row cannot
        // pass for a refusal.
        int result = -99;
        QString token;
    };
    // The one number carries every outcome: the user's number when signed in, 0 for a wrong
    // password, -1 for a disk without an entry and -2 while the login is locked. The token is
    // empty in the three refusals.
    static Answer SignIn(odbc::Connection& connection, const QString& userId, const QString& password,
                         const QString& serial = kSerial)
    {
        return connection.Run("{ call bp_LoginAuthLevel2(?,?,?,?) }", userId, password, serial, kPcName)
            .Row(&Answer::result, &Answer::token)
            .value_or(Answer{});
    }

    /// The state that the call failed with, or "" when it ran.
    static QString StateOf(const odbc::Result& result)
    {
        return result ? QString() : result.Diagnostics().front().state;
    }
    // Folds success and failure into one string, so a test compares either with a user's id or
    // with a state such as KV401.
    static QString WhoCalls(odbc::Connection& connection)
    {
        odbc::Result result = connection.Run("SELECT UserID FROM bp_WhoCalls()");
        return result ? result.Value<QString>().value_or("<no row>") : StateOf(result);
    }
};

TEST_F(Session, ASignInAnswersATokenThatBindsAnyConnectionAndIsStoredOnlyAsAHash)
{
    auto desk = Connect(Bound::Nobody());
    EXPECT_EQ(WhoCalls(desk), "KV401");

    // The password is wrong here but the disk is known; in the next attempt it is the other way
    // round. Neither may leave a row in tbSession.
    const Answer wrong = SignIn(desk, Sample::kOperator, Sample::Password() + "x");
    EXPECT_EQ(wrong.result, 0);
    EXPECT_EQ(wrong.token, "");
    const Answer elsewhere = SignIn(desk, Sample::kOperator, Sample::Password(), "another-disk");
    EXPECT_EQ(elsewhere.result, -1);
    EXPECT_EQ(elsewhere.token, "");
    EXPECT_EQ(Number("SELECT count(*) FROM tbSession"), 0);

    const Answer answer = SignIn(desk, Sample::kOperator, Sample::Password());
    EXPECT_EQ(answer.result, Number("SELECT UserNo FROM tbUser WHERE UserID = 'operator'"));
    EXPECT_THAT(answer.token.toStdString(), testing::MatchesRegex("[0-9a-f]{64}"));
    // The hash is taken over the token's 64 characters as UTF-8 text, not over the 32 bytes that
    // the hex digits spell.
    EXPECT_EQ(Number("SELECT count(*) FROM tbSession WHERE TokenHash = sha256(convert_to(?, 'UTF8'))", answer.token),
              1);
    // Looks for the token's own bytes anywhere within the stored column, so keeping the plain
    // token beside its hash would fail too.
    EXPECT_EQ(
        Number("SELECT count(*) FROM tbSession WHERE position(convert_to(?, 'UTF8') IN TokenHash) > 0", answer.token),
        0);
    // The sign-in itself binds nothing: the desk binds each of its connections.
    EXPECT_EQ(WhoCalls(desk), "KV401");

    EXPECT_EQ(desk.Run("{? = call bp_BindSession(?)}", answer.token).ReturnValue(), 1);
    EXPECT_EQ(WhoCalls(desk), Sample::kOperator);
    auto other = Connect(Bound::Nobody());
    // One token serves a second connection without a second sign-in.
    ASSERT_TRUE(other.Bind(answer.token));
    EXPECT_EQ(WhoCalls(other), Sample::kOperator);
    // The caller's row must agree with the tables, where the in-group comes from the company's
    // CoInGroup and not from the user.
    EXPECT_EQ(other
                  .Run("SELECT concat_ws(',', CoID, InGroupID, CenterID, UserClass, MayTakeCalls, MayChargeRiders) "
                       "FROM bp_WhoCalls()")
                  .Value<QString>(),
              Text("SELECT concat_ws(',', u.CoID, c.CoInGroup, c.CenterID, u.UserClass, u.MayTakeCalls, "
                   "u.MayChargeRiders) FROM tbUser u JOIN tbCompany c USING (CoID) WHERE u.UserID = 'operator'"));

    // A token of no session binds nothing: the connection stays as it was.
    EXPECT_EQ(StateOf(other.Run("{? = call bp_BindSession(?)}", QString(64, 'a'))), "KV401");
    EXPECT_EQ(WhoCalls(other), Sample::kOperator);
    auto fresh = Connect(Bound::Nobody());
    EXPECT_FALSE(fresh.Bind(QString(64, 'a')));
    EXPECT_TRUE(fresh.SessionEnded());
    EXPECT_EQ(WhoCalls(fresh), "KV401");
}

TEST_F(Session, AClosedOrExpiredSessionRefusesEveryConnectionThatItBound)
{
    auto desk = Connect(Bound::Nobody());
    const Answer answer = SignIn(desk, Sample::kOperator, Sample::Password());
    ASSERT_TRUE(desk.Bind(answer.token));
    // A second connection on the same session, to show that expiry and logout act on the stored
    // session and not on the connection that signed in.
    auto poller = Connect(Bound::Nobody());
    ASSERT_TRUE(poller.Bind(answer.token));

    // Unused for a day.
    Sql("UPDATE tbSession SET LastUsedAt = localtimestamp - interval '1 day' - interval '1 second'");
    EXPECT_EQ(WhoCalls(desk), "KV401");
    EXPECT_FALSE(poller.Bind(answer.token));
    EXPECT_TRUE(poller.SessionEnded());
    // The refused binding above must have left the row in place: the same session works again at
    // 23 hours, because its age is judged at each call.
    Sql("UPDATE tbSession SET LastUsedAt = localtimestamp - interval '23 hours'");
    EXPECT_EQ(WhoCalls(desk), Sample::kOperator);
    // Binding marks it used.
    ASSERT_TRUE(poller.Bind(answer.token));
    // The last use was 23 hours ago, so only the binding just made can have brought it within the
    // minute.
    EXPECT_EQ(Number("SELECT count(*) FROM tbSession WHERE LastUsedAt > localtimestamp - interval '1 minute'"), 1);

    // The sign-in record is the caller's own, and closing it closes the session.
    const int login =
        desk.Run("{? = call bp_CenterLogin(?,?,?,?,?,?)}", 1, Sample::kOperator, kPcName, 2, "RESERVED", kSerial)
            .ReturnValue();
    ASSERT_GT(login, 0);
    // The operator's session cannot record a sign-in under the administrator's id, although the
    // company is the same.
    EXPECT_EQ(StateOf(desk.Run("{? = call bp_CenterLogin(?,?,?,?,?,?)}", 1, Sample::kAdmin, kPcName, 1, "", kSerial)),
              "KV403");
    // The session keeps the number of the sign-in record, which ties the logout below to it.
    EXPECT_EQ(Number("SELECT LoginNo FROM tbSession"), login);
    // Another user cannot close it.
    auto admin = Connect();
    // Closing somebody else's record is no error: it answers 0 and leaves the session alone, where
    // the owner's own call answers 1.
    EXPECT_EQ(admin.Run("{ call bp_CenterLogout(?) }", login).Value<int>(), 0);
    EXPECT_EQ(WhoCalls(desk), Sample::kOperator);

    EXPECT_EQ(desk.Run("{ call bp_CenterLogout(?) }", login).Value<int>(), 1);
    EXPECT_EQ(WhoCalls(desk), "KV401");
    EXPECT_EQ(WhoCalls(poller), "KV401");
    EXPECT_FALSE(poller.Bind(answer.token));
    EXPECT_EQ(WhoCalls(admin), Sample::kAdmin);
}

TEST_F(Session, FiveWrongPasswordsLockTheLoginForTenMinutesWhateverIsTypedThen)
{
    auto desk = Connect(Bound::Nobody());
    // The fifth wrong password still answers 0; the lock shows from the sixth attempt, even with
    // the right password.
    for (int attempt = 1; attempt <= 5; ++attempt)
        EXPECT_EQ(SignIn(desk, Sample::kOperator, "wrong").result, 0) << attempt;
    const Answer locked = SignIn(desk, Sample::kOperator, Sample::Password());
    EXPECT_EQ(locked.result, -2);
    EXPECT_EQ(locked.token, "");
    // Every window that takes the password says so too, and tells nothing of the password.
    EXPECT_EQ(desk.Run("{? = call bp_LoginAuthReq2(?,?,?,?,?)}", Sample::kOperator, Sample::Password(), "x", "y",
                       "01012345678")
                  .ReturnValue(),
              6);
    // A right and a wrong password both get 6 here. The disk and PC are other ones than in the
    // sign-ins, so the lock follows the login id and not the machine.
    EXPECT_EQ(desk.Run("{? = call bp_LoginAuthNumIn2(?,?,?,?,?)}", Sample::kOperator, "wrong", "x", "y", "123456")
                  .ReturnValue(),
              6);
    // Another login is not locked.
    EXPECT_GT(SignIn(desk, Sample::kTrainee, Sample::Password()).result, 0);

    Sql("UPDATE tbSignInGuard SET LockedUntil = localtimestamp - interval '1 second'");
    EXPECT_GT(SignIn(desk, Sample::kOperator, Sample::Password()).result, 0);

    // Wrong passwords count only within ten minutes, and a right one starts the count again.
    for (int attempt = 1; attempt <= 4; ++attempt)
        SignIn(desk, Sample::kOperator, "wrong");
    // Puts the first of four failures one second outside the window. The next failure then starts
    // a new count at 1; counted as 4 + 1 = 5 it would lock the login and the right password would
    // be refused.
    Sql("UPDATE tbSignInGuard SET FirstFailedAt = FirstFailedAt - interval '10 minutes 1 second'");
    SignIn(desk, Sample::kOperator, "wrong");
    EXPECT_GT(SignIn(desk, Sample::kOperator, Sample::Password()).result, 0);
    // One failure preceded the last good sign-in. Had that sign-in not cleared it, these four
    // would make five and lock the login.
    for (int attempt = 1; attempt <= 4; ++attempt)
        SignIn(desk, Sample::kOperator, "wrong");
    EXPECT_GT(SignIn(desk, Sample::kOperator, Sample::Password()).result, 0);

    // An id of nobody locks alike, so the answers tell nobody which ids exist; what it leaves goes once its lock is
    // over.
    for (int attempt = 1; attempt <= 5; ++attempt)
        EXPECT_EQ(SignIn(desk, "nobody", "wrong").result, 0) << attempt;
    EXPECT_EQ(SignIn(desk, "nobody", "wrong").result, -2);
    Sql("UPDATE tbSignInGuard SET LockedUntil = localtimestamp - interval '1 second' WHERE UserID = 'nobody'");
    // The failed sign-in of another id is what sweeps out the row whose lock has ended.
    SignIn(desk, "somebody else", "wrong");
    EXPECT_EQ(Number("SELECT count(*) FROM tbSignInGuard WHERE UserID = 'nobody'"), 0);
}

TEST_F(Session, ANewAuthorisationRequestKeepsTheCountOfWrongNumbers)
{
    auto desk = Connect(Bound::Nobody());
    // Both lambdas send the same user, disk and desk, so they work on the same entry.
    const auto request = [&] {
        return desk
            .Run("{? = call bp_LoginAuthReq2(?,?,?,?,?)}", Sample::kManager, Sample::Password(), "new-disk", "new-desk",
                 "01012345678")
            .ReturnValue();
    };
    const auto tryNumber = [&] {
        return desk
            .Run("{? = call bp_LoginAuthNumIn2(?,?,?,?,?)}", Sample::kManager, Sample::Password(), "new-disk",
                 "new-desk", "1234567")
            .ReturnValue();
    };
    ASSERT_EQ(request(), 0);
    for (int attempt = 1; attempt <= 5; ++attempt)
        EXPECT_EQ(tryNumber(), 4) << attempt;
    // The request is accepted, yet the next try is refused with 2 instead of 4: asking again does
    // not buy more guesses. The refused try is not counted either, so NumberTries stays at 5.
    EXPECT_EQ(request(), 0);
    EXPECT_EQ(tryNumber(), 2) << "tried too often";
    EXPECT_EQ(Number("SELECT NumberTries FROM tbAuthNew WHERE HddSerial = 'new-disk'"), 5);

    // A number that has run out gives way to a fresh one with its own tries.
    Sql("UPDATE tbAuthNew SET NumberExpires = localtimestamp - interval '1 second' WHERE HddSerial = 'new-disk'");
    EXPECT_EQ(request(), 0);
    EXPECT_EQ(tryNumber(), 4);
}

// The checks that every function makes, asked directly as the owner with a session's setting.
class Checks : public DatabaseTest
{
protected:
    /// The state that `expression` fails with for that user, or its value as text.
    QString AsUser(const QString& userId, const QString& expression)
    {
        auto owner = Connect(true);
        // The last argument, false, keeps the setting for the whole connection. With true it would
        // end with this statement's transaction and the query below would have no session.
        owner.Run("SELECT set_config('korvel.session', ?, false)", SessionOf(userId));
        // The cast and the coalesce give every result a text, so a null answer reads "NULL" and
        // differs from a failure.
        odbc::Result result = owner.Run("SELECT coalesce((" + expression + ")::text, 'NULL')");
        return result ? result.Value<QString>().value_or("<no row>") : result.Diagnostics().front().state;
    }
};

TEST_F(Checks, ReachAndRightsRefuseWithTheirOwnState)
{
    // The answer is a value or a state. KV403 means outside the reach or without the right; 22023,
    // PostgreSQL's invalid parameter value, means that the name is no right at all, even if it is
    // a column such as CoID. A rider that does not exist gives NULL, while one outside the reach
    // gives KV403.
    const struct
    {
        QString user, expression, answer;
    } cases[] = {
        {"admin", "fn_InReach(8)", "true"},
        {"admin", "(fn_RequireReach(7)).CoID", "1"},
        {"admin4", "(fn_RequireReach(4)).UserID", "admin4"},
        {"admin4", "(fn_RequireReach(6)).CoID", "4"},
        {"admin4", "(fn_RequireReach(7)).CoID", "KV403"},
        {"admin4", "(fn_RequireReach(1)).CoID", "KV403"},
        {"admin4", "fn_InReach(1)", "false"},
        {"admin5", "(fn_RequireReach(6)).CoID", "5"},
        {"admin6", "(fn_RequireReach(5)).CoID", "KV403"},
        {"admin", "(fn_RequireRight('MayDeleteFares')).UserClass", "0"},
        {"manager", "(fn_RequireRight('MayChargeRiders')).UserID", "manager"},
        {"trainee", "(fn_RequireRight('MayChargeRiders')).UserID", "KV403"},
        {"operator", "fn_HasRight('MayTakeCalls')", "true"},
        {"trainee", "fn_HasRight('maytakecalls')", "false"},
        {"trainee", "fn_HasRight('CoID')", "22023"},
        {"admin", "fn_RequireRight('NoSuchRight')", "22023"},
        {"admin4", "fn_RequireRider(8)", "6"},
        {"admin6", "fn_RequireRider(7)", "KV403"},
        {"admin6", "fn_RequireRider(99999)", "NULL"},
        {"admin4", "fn_RequireCustomer(9)", "KV403"},
        {"admin", "fn_RequireCustomer(9)", "7"},
        {"admin4", "fn_RequireOrder(1)", "KV403"},
        {"admin", "fn_RequireOrder(1)", "1"},
    };
    for (const auto& [user, expression, answer] : cases)
        EXPECT_EQ(AsUser(user, expression), answer) << user.toStdString() << ": " << expression.toStdString();

    // An order that a rider of the caller's reach drives for another company is within reach.
    Sql("UPDATE tbOrder SET RiderID = 7 WHERE OrderID = 1");
    // The table above expects KV403 for this same call, so the update must come after the loop.
    EXPECT_EQ(AsUser("admin4", "fn_RequireOrder(1)"), "1");

    // Being the owner does not stand in for a session: without the setting there is no caller.
    auto owner = Connect(true);
    EXPECT_EQ(owner.Run("SELECT fn_Caller()").Diagnostics().front().state, "KV401");
}
