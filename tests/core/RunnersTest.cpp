/*
 * Runs statements against the test office's database through the application object, the two query
 * classes, bare connections and a poller, and compares both the results and the message boxes they
 * leave. TakeBoxes hands over the boxes shown since it was last asked, so a box left untaken would
 * turn up in a later check. Several tests damage shared state on purpose, by cutting connections,
 * breaking a procedure, closing sessions or changing the profile, and what follows in the same
 * test depends on that damage or on its repair.
 */
#include "core/ThreadSend.h"
#include "core/database/ColumnQuery.h"
#include "core/database/SmartSQL.h"
#include "core/document/DocumentQueries.h"
#include "support/Office.h"
#include "support/Peers.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

using namespace std::chrono_literals;

using Runners = OfficeTest;

TEST_F(Runners, ValuesComeBackAsTheyWereBound)
{
    // These would come back changed if a bound value were read as SQL, as a parameter mark or as a
    // call escape, or if it were cut. Lengths 255 and 256 lie on both sides of what a one-byte
    // length can hold, and the last text is 27,000 characters, 81,000 bytes in UTF-8.
    const QString texts[] = {"",
                             "O'Neil's; DROP TABLE tbOrder --",
                             "100% \\ _ ? {call x} \r\n\t똠 🚗 ",
                             QString(255, 'a'),
                             QString(256, 'b'),
                             QString("가나다").repeated(9000)};
    for (const QString& text : texts) {
        std::array<QString, 2> twice;
        // The second value is one character longer than the first, so a mixed-up or reused buffer
        // shows in either column.
        ASSERT_TRUE(theApp.Query("SELECT ?::text, ?::text", text, text + '!').RowInto(twice, std::identity()));
        EXPECT_THAT(twice, ElementsAre(text, text + '!'));
    }

    struct Mixed
    {
        OrderState state;
        bool flag;
        double price;
        QDate day;
        QDateTime moment;
        // Starts non-empty so that the comparison with an empty string fails unless the NULL
        // column really overwrites it.
        QString missing = "stale";
    };
    const QDateTime moment({2026, 12, 31}, {23, 59, 58});
    // Seven columns fill six members: Skip uses up the literal 0, so price receives the fourth
    // column, 17.5.
    const auto row =
        theApp.Query("SELECT ?, ?, 0, ?::numeric, ?, ?, NULL", OrderState::Inquiry, true, 17.5, moment.date(), moment)
            .Row(&Mixed::state, &Mixed::flag, odbc::Skip{}, &Mixed::price, &Mixed::day, &Mixed::moment,
                 &Mixed::missing);
    ASSERT_TRUE(row);
    EXPECT_EQ(std::tie(row->state, row->flag, row->price, row->day, row->moment, row->missing),
              std::tuple(OrderState::Inquiry, true, 17.5, moment.date(), moment, QString()));

    using Display = CSimpleColumn::Display;
    EXPECT_EQ(CColumnQuery(theApp)
                  .AddColumn(Display::Money)
                  .AddColumn(Display::Phone)
                  .Execute("SELECT -1234567, '021234567'"),
              std::vector<QStringList>({{"-1,234,567", "02-123-4567"}}));
}

TEST_F(Runners, TellAFailedCallFromAnAnswerOfZero)
{
    // The first mark receives the return value, which is why two arguments go with three marks.
    const QString call = "{? = call bp_GetRiderID(?,?)}";
    EXPECT_EQ(theApp.ExecReturn(call, 1, 102), 2);
    EXPECT_EQ(theApp.ExecReturn(call, 1, 999), 0);
    // A statement that changes nothing: the role writes no table of the office, so the test gives it one of its own.
    Sql("CREATE TABLE runner_rows (a integer)");
    // PostgreSQL asks for SELECT as well as UPDATE here, because the WHERE clause reads column a.
    Sql("GRANT UPDATE, SELECT ON runner_rows TO korvel");
    EXPECT_EQ(theApp.Execute("UPDATE runner_rows SET a = 1 WHERE a = ?", 999), 0);
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    // The procedure stays broken to the end of the test, so the next four calls meet the same
    // refusal, each through a different runner with its own way of reporting it.
    BreakProcedure("bp_GetRiderID");
    EXPECT_EQ(theApp.ExecReturn(call, 1, 102), std::nullopt);
    const auto boxes = TakeWholeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "진단 정보");
    EXPECT_THAT(boxes[0].text, HasText("SQLSTATE:42501, NativeError:"));

    // This runner turns the failure into -1 and shows no box here, though it does show boxes for a
    // lost link in the next test.
    EXPECT_EQ(theApp.ExecReturnProc(call, 1, 102), -1);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(CSmartSQL(theApp).ExecuteReturn(call, 1, 102), std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText(call)));
    EXPECT_EQ(CColumnQuery(theApp).AddColumn().Execute("{ call bp_GetRiderID(1, 102) }"), std::nullopt);
    const auto columnBoxes = TakeWholeBoxes();
    ASSERT_EQ(columnBoxes.size(), 1u);
    EXPECT_EQ(columnBoxes[0].title, ""); // the application's
    EXPECT_THAT(columnBoxes[0].text, HasText("SQLSTATE:42501"));

    // A row that does not fit its struct is a failure too, not a row of zeros.
    EXPECT_THAT(theApp.Query("SELECT 1, 2").Rows(&COST::Cost, &COST::Receipts, &COST::CoID), IsEmpty());
    EXPECT_EQ(theApp.Query("SELECT 'many'").Value<int>(), std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("no column 3"), HasText("not a number")));
}

TEST_F(Runners, ALostLinkIsNamedAndExecProcConnectsAgain)
{
    // The result is read only after ConnectDB has run, so it must stay readable when the
    // application connects anew.
    odbc::Result heldOverAReconnect = theApp.Query("SELECT 7");
    ASSERT_TRUE(theApp.ConnectDB());
    EXPECT_EQ(heldOverAReconnect.Value<int>(), 7);

    CutConnections();

    EXPECT_EQ(theApp.ExecReturnProc("{? = call bp_GetRiderID(1, 101)}"), -1);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("08S01"), "서버와의 연결이 끊어 졌습니다. 재연결 후 사용 하세요"));
    // A lost link gives 0 here, so the box is the only sign that this is not the real amount. The
    // same call made again gets 500,000.
    EXPECT_EQ(theApp.GetCallMoney(1), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("08S01")));
    EXPECT_EQ(theApp.GetCallMoney(1), 500'000);
}

TEST_F(Runners, ConnectingFailsPlainlyAndNeverShowsThePassword)
{
    // In an ODBC connection string a semicolon ends an attribute and braces quote a value, so this
    // password connects only if it is escaped. Its start, "p;w", is what the error text is
    // searched for below; the wrong password keeps that start and would be found too.
    const QString password = "p;w{d}=+ %41'한";
    UseGuardedRole("guarded", password);
    kDatabasePassword.Set(password);
    odbc::Connection connection;
    EXPECT_TRUE(connection.Open(DatabaseSettings())) << connection.OpenError().toStdString();

    const StandInServer silent([](PeerConnection& client) { client.Hang(); });
    const auto onLoopback = [](int port) {
        Profile::Write("Database", "Host", "127.0.0.1");
        Profile::Write("Database", "Port", port);
        Profile::Write("Database", "SslMode", "disable");
    };
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"a wrong password", [&] { kDatabasePassword.Set(password + 'x'); }},
        {"a missing driver", [] { Profile::Write("Database", "Driver", "No such driver"); }},
        {"a server that is down", [&] { onLoopback(ClosedPort()); }},
        {"a server that never answers", [&] { onLoopback(silent.Port()); }},
    };
    // Read before the first fault, because onLoopback overwrites the host.
    const QString host = Profile::Read("Database", "Host").toString();
    for (const auto& [fault, apply] : faults) {
        apply();
        QElapsedTimer clock;
        clock.start();

        EXPECT_FALSE(connection.Open(DatabaseSettings())) << fault;
        EXPECT_THAT(connection.OpenError(), testing::Not(HasText("p;w"))) << fault;
        // A connection that failed to open still accepts Run, and the result reports a lost link.
        EXPECT_TRUE(connection.Run("SELECT 1").LostLink());
        EXPECT_FALSE(theApp.ConnectDB()) << fault;
        CDriverDoc document;
        EXPECT_FALSE(document.OnNewDocument()) << fault;
        CThreadSend poller(*qApp, 0);
        poller.start();
        EXPECT_TRUE(poller.wait(QDeadlineTimer(5s))) << fault;

        // Four attempts to connect share this clock: the connection, the application, the document
        // and the poller. At 2500 ms each they have 10,000 ms, which the server that never answers
        // would exceed without a time limit on connecting.
        EXPECT_LT(clock.elapsed(), 4 * 2500) << fault;
        // One box for the whole round, although all the attempts failed.
        EXPECT_THAT(TakeBoxes(), ElementsAre("서버에 접속할수 없습니다.")) << fault;

        // Every setting is put back whichever fault was applied, and the connection must open
        // again, so the next round tests its own fault and not a leftover of this one.
        kDatabasePassword.Set(password);
        Profile::Write("Database", "Driver", QVariant());
        Profile::Write("Database", "Host", host);
        Profile::Write("Database", "Port", QVariant());
        Profile::Write("Database", "SslMode", QVariant());
        EXPECT_TRUE(connection.Open(DatabaseSettings())) << connection.OpenError().toStdString();
    }
    // The loop reopened only the local connection; the application's last attempt had failed.
    EXPECT_TRUE(theApp.ConnectDB());
}

TEST_F(Runners, ACallRefusedForItsCallerShowsOneMessageInPlaceOfTheDiagnostics)
{
    EXPECT_FALSE(theApp.Query("{ call bp_CenterLogin(?,?,?,?,?,?) }", 4, "admin4", "desk", 1, "", "disk"));
    EXPECT_THAT(TakeBoxes(), ElementsAre(kNotAllowedText));

    // There is no WHERE clause, so the desk's own session is closed with the rest, and both calls
    // below are refused for that reason.
    Sql("UPDATE tbSession SET ClosedAt = localtimestamp");
    EXPECT_EQ(theApp.Query("SELECT UserID FROM bp_WhoCalls()").Value<QString>(), std::nullopt);
    EXPECT_EQ(theApp.ExecReturn("{? = call bp_CenterLogin(?,?,?,?,?,?)}", 1, "admin", "desk", 1, "", "disk"),
              std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre(kSessionEndedText, kSessionEndedText));
}

TEST_F(Runners, TheDesksConnectionsBindThemselvesAgainAfterALostLink)
{
    // Gives 1 when the desk's session was used within the last minute and 0 otherwise. The table
    // holds a SHA-256 hash of the token, so the desk's token is hashed for the comparison.
    const auto markedUsedJustNow = [this] {
        return Number("SELECT count(*) FROM tbSession WHERE TokenHash = sha256(convert_to(?, 'UTF8')) "
                      "AND LastUsedAt > localtimestamp - interval '1 minute'",
                      odbc::DeskSession());
    };
    // Two hours lies far outside the one-minute window, so the count returns to 1 only if a
    // connection is bound again.
    const auto marked = [this] { Sql("UPDATE tbSession SET LastUsedAt = localtimestamp - interval '2 hours'"); };
    EXPECT_EQ(markedUsedJustNow(), 1);
    marked();
    CutConnections();

    // The document's connection first: binding marks the session used.
    theApp.Doc().LoadOrder(Sample::kDrivingOrder);
    EXPECT_THAT(theApp.Doc().TakeStaleOrders(), IsEmpty());
    EXPECT_EQ(markedUsedJustNow(), 1);

    // The document's connection has just marked the session used. Without ageing it once more, the
    // next count would be 1 even if the application's connection were not bound.
    marked();
    EXPECT_EQ(theApp.GetCallMoney(1), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasText("08S01")));
    EXPECT_EQ(markedUsedJustNow(), 1);
    EXPECT_EQ(theApp.Query("SELECT UserID FROM bp_WhoCalls()").Value<QString>(), Sample::kAdmin);
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(Runners, ATransactionGroupsStatementsUntilItEndsAndOthersCanShareItsSnapshot)
{
    odbc::Connection first = Connect(), second = Connect();
    const auto isolation = [](odbc::Connection& connection) {
        return connection.Run("SELECT current_setting('transaction_isolation')").Value<QString>();
    };
    // Two calls give the same id inside one transaction and different ids when each statement has
    // its own.
    const auto transaction = [](odbc::Connection& connection) {
        return connection.Run("SELECT txid_current()::integer").Value<int>();
    };
    // Gives -1 when no order could be read, so a failed read does not look like a fare of 0.
    const auto fare = [](odbc::Connection& connection) {
        odbc::Result result = connection.Run("{ call bp_GetOrderByID4(?,?,?,?,?,?,?) }", Sample::kReceivedOrder,
                                             theApp.m_nOrgLevel, theApp.m_nCompanyID, theApp.m_nInGroupID,
                                             theApp.m_nCenterID, theApp.CallBranchId(), theApp.m_nUserNo);
        const OrderPtr order = ReadOrder(result);
        return order ? order->Fare() : -1;
    };
    const int before = fare(first);
    {
        // The transaction lasts as long as this object, to the end of the block. At this isolation
        // level the first query fixes the snapshot, so the fare update below stays invisible to
        // this connection until then.
        odbc::Transaction grouped(first, odbc::Isolation::RepeatableRead);
        ASSERT_TRUE(grouped);
        EXPECT_EQ(isolation(first), "repeatable read");
        EXPECT_EQ(transaction(first), transaction(first));
        // Another transaction can take over the exported snapshot only while this one is still
        // open.
        const QString snapshot = first.Run("SELECT pg_export_snapshot()").Value<QString>().value_or("");

        Sql("UPDATE tbOrder SET Fare = Fare + 1000 WHERE OrderID = ?", Sample::kReceivedOrder);
        EXPECT_EQ(fare(second), before + 1000);
        // PostgreSQL accepts SET TRANSACTION SNAPSHOT only at repeatable read or above and before
        // the transaction's first query, so it comes right after the start. The id is joined into
        // the text because SET takes no bound parameters.
        odbc::Transaction sharing(second, odbc::Isolation::RepeatableRead);
        ASSERT_TRUE(sharing);
        ASSERT_TRUE(second.Run("SET TRANSACTION SNAPSHOT '" + snapshot + "'"));
        // The same connection read the raised fare a moment ago; only the shared snapshot takes it
        // back to the old one.
        EXPECT_EQ(fare(second), before);
        EXPECT_EQ(fare(first), before);
    }
    // Each statement is its own transaction again.
    EXPECT_NE(transaction(first), transaction(first));
    EXPECT_EQ(isolation(first), "read committed");
    EXPECT_EQ(fare(first), before + 1000);
    EXPECT_EQ(fare(second), before + 1000);
}
