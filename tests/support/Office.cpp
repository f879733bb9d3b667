/*
 * Gives a test its own PostgreSQL database and, with OfficeTest, a desk signed in to it.
 * DatabaseTest copies the sample template, or generates data when sizes are given, points the
 * profile at the result and drops it at the end after an audit. OfficeTest builds the application,
 * document and workspace and loads them as the given user; SignIn can be called again to change
 * user. The desk session outlives these objects, so it is cleared both when a test starts and when
 * it ends.
 */
#include "support/Office.h"

#include "controls/dialogs/DlgPassword.h"
#include "support/TestWorkspace.h"

#include <QProcess>
#include <QUuid>

#include <latch>
#include <thread>

namespace {

const QString kOwner = "korvel_owner";

// Connects to the postgres database, since a database cannot be dropped from a connection to
// itself. The settings come by value, so the caller's stay as they were. A failed connection
// throws, while a failed statement only marks the test as failed.
void OnServer(odbc::ConnectionSettings settings, const QString& sql)
{
    settings.database = "postgres";
    settings.user = kOwner;
    odbc::Connection connection;
    if (!connection.Open(settings))
        throw std::runtime_error("No test server; run scripts/test. " + connection.OpenError().toStdString());
    connection.Run(sql).OnFailure(DatabaseTest::FailTest);
}

void Generate(const QString& name, const QStringList& sizes)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start("env", QStringList{"PGDATABASE=" + name, "scripts/db", "sample"} + sizes);
    // The wait has no time limit, as the time needed grows with the sizes asked for.
    if (!script.waitForFinished(-1) || script.exitCode() != 0)
        throw std::runtime_error("scripts/db sample failed");
}

} // namespace

// Id128 writes the UUID as 32 hex digits without braces or dashes, so the name needs no quoting in
// the statements below and does not clash with that of another run.
DatabaseTest::DatabaseTest(const QStringList& sizes) : m_name("test_" + QUuid::createUuid().toString(QUuid::Id128))
{
    // A desk signed in by an earlier test of this program is not this one's.
    odbc::SetDeskSession({});
    Profile::Write("Database", "Host", qEnvironmentVariable("KORVEL_TEST_SERVER"));
    Profile::Write("Database", "Name", m_name);
    // Taken only after the profile names the new database; Connect works from this copy.
    m_settings = DatabaseSettings();
    if (sizes.isEmpty()) {
        OnServer(m_settings, "CREATE DATABASE " + m_name + " TEMPLATE sample");
        // As the deploy did to the template: a copy does not take over a database's own rights.
        OnServer(m_settings, "REVOKE TEMPORARY ON DATABASE " + m_name + " FROM PUBLIC");
        // Nor its settings: the deploy keeps statement values out of the log by the database's own.
        for (const char* setting : {"log_parameter_max_length", "log_parameter_max_length_on_error"})
            OnServer(m_settings, "ALTER DATABASE " + m_name + " SET " + setting + " = 0");
    } else {
        Generate(m_name, sizes);
    }
    m_owner = Connect(true);
}

DatabaseTest::~DatabaseTest()
{
    odbc::SetDeskSession({});
    // A fresh connection, so the audit does not depend on the state in which the test left the old
    // one.
    m_owner = Connect(true);
    // Any row of the view is a failure; the cast to text puts the whole row into the message.
    EXPECT_THAT(Sql("SELECT a::text FROM vwAudit a").Values<QString>(), IsEmpty()) << "Balances differ from ledgers";
    m_owner.Close();
    // FORCE ends sessions that are still open on the database and would otherwise make the drop
    // fail.
    OnServer(m_settings, "DROP DATABASE " + m_name + " WITH (FORCE)");
}

// On failure this marks the test as failed and still returns the connection, unopened.
odbc::Connection DatabaseTest::Connect(bool asOwner) const
{
    odbc::ConnectionSettings settings = m_settings;
    if (asOwner)
        settings.user = kOwner;
    odbc::Connection connection;
    EXPECT_TRUE(connection.OpenUnbound(settings)) << connection.OpenError().toStdString();
    return connection;
}

odbc::Connection DatabaseTest::Connect(const Bound& as) const
{
    odbc::Connection connection;
    EXPECT_TRUE(connection.OpenUnbound(m_settings)) << connection.OpenError().toStdString();
    // An empty user id leaves the connection without a session.
    if (!as.UserId().isEmpty())
        EXPECT_TRUE(connection.Bind(SessionOf(as.UserId()))) << connection.OpenError().toStdString();
    return connection;
}

// Opens one session per user and keeps its token, so several connections of a user share it. The
// lock is held throughout, so two threads asking for the same user do not open two. An unknown
// user leaves an empty token, and the next call tries again.
QString DatabaseTest::SessionOf(const QString& userId) const
{
    const std::lock_guard lock(m_sessionsMutex);
    QString& token = m_sessions[userId];
    if (token.isEmpty()) {
        odbc::Connection owner = Connect(true);
        token = owner.Run("SELECT fn_OpenSession(UserNo) FROM tbUser WHERE UserID = ?", userId)
                    .Value<QString>()
                    .value_or("");
        EXPECT_FALSE(token.isEmpty()) << "There is no user " << userId.toStdString();
    }
    return token;
}

// Returns the user's number, or 0 with a failure recorded.
int DatabaseTest::SignInDesk(const QString& userId) const
{
    struct Answer
    {
        int userNo = 0;
        QString token;
    };
    const auto signIn = [&] {
        return theApp.Connection()
            .Run("{ call bp_LoginAuthLevel2(?,?,?,?) }", userId, Sample::Password(), theApp.m_strHddSerial,
                 theApp.m_strPcName)
            .Row(&Answer::userNo, &Answer::token);
    };
    constexpr int kUnauthorisedPc = -1;
    auto answer = signIn();
    if (answer && answer->userNo == kUnauthorisedPc) {
        // A user that the test made has no PC yet: this one is his, as an administrator would have it.
        odbc::Connection owner = Connect(true);
        // A PC already registered in another state is set to 1 instead of failing as a duplicate.
        owner
            .Run("INSERT INTO tbAuthNew (CoID, UserID, PcName, HddSerial, State) "
                 "SELECT CoID, UserID, ?, ?, 1 FROM tbUser WHERE UserID = ? "
                 "ON CONFLICT (UserID, HddSerial, PcName) DO UPDATE SET State = 1",
                 theApp.m_strPcName, theApp.m_strHddSerial, userId)
            .OnFailure(FailTest);
        answer = signIn();
    }
    if (!answer || answer->userNo <= 0 || answer->token.isEmpty()) {
        ADD_FAILURE() << "The sign-in refused " << userId.toStdString();
        return 0;
    }
    // theApp's connection is already open, so besides being set for the desk the token is bound to
    // it explicitly.
    odbc::SetDeskSession(answer->token);
    if (!theApp.Connection().Bind(answer->token)) {
        ADD_FAILURE() << theApp.Connection().OpenError().toStdString();
        return 0;
    }
    return answer->userNo;
}

void DatabaseTest::InParallel(int count, const std::function<void(odbc::Connection&, int)>& work) const
{
    std::vector<odbc::Connection> connections(count);
    // All connections are opened before the first thread starts, so that the threads compete over
    // the work and not over connecting.
    std::ranges::generate(connections, [this] { return Connect(); });
    std::latch ready(count);
    // Declared last, so the threads are joined before the latch and the connections they refer to
    // are destroyed; the method returns once all work is done.
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            ready.arrive_and_wait();
            work(connections[index], index);
        });
    }
}

void DatabaseTest::BreakProcedure(const QString& name)
{
    // PostgreSQL folds unquoted names to lower case, hence lower(). The cast to regprocedure adds
    // the argument types that REVOKE needs to tell overloads apart, and every overload is revoked.
    const auto signatures =
        Sql("SELECT oid::regprocedure::text FROM pg_proc WHERE proname = lower(?)", name).Values<QString>();
    EXPECT_FALSE(signatures.empty()) << "There is no " << name.toStdString();
    for (const QString& signature : signatures)
        Sql("REVOKE ALL ON FUNCTION " + signature + " FROM korvel");
}

void DatabaseTest::CutConnections()
{
    // Waits up to 30 seconds for each session to end, so they are gone on return. The filter on
    // the role spares the owner's connection, which runs this query.
    Sql("SELECT pg_terminate_backend(pid, 30000) FROM pg_stat_activity "
        "WHERE datname = current_database() AND usename = 'korvel'");
}

void DatabaseTest::FailTest(const odbc::Result& result)
{
    // Reads the first diagnostic, so the result must carry at least one.
    ADD_FAILURE() << DiagnosticText(result.Diagnostics().front()).toStdString();
}

OfficeTest::OfficeTest(const QStringList& sizes) : DatabaseTest(sizes)
{
    SignIn(Sample::kAdmin);
}

OfficeTest::~OfficeTest()
{
    odbc::SetDeskSession({});
}

void OfficeTest::SignIn(const QString& userId)
{
    // The old desk is taken down in the reverse order of its making before a new one is built.
    m_workspace.reset();
    m_doc.reset();
    m_app.reset();
    m_app = std::make_unique<AppBase>();
    m_doc = std::make_unique<CDriverDoc>();
    m_workspace = std::make_unique<TestWorkspace>();

    // Cleared before ConnectDB, so that the new connection does not start with the former user's
    // session.
    odbc::SetDeskSession({});
    theApp.m_strUserID = userId;
    theApp.SetLoginPassword(Sample::Password());
    theApp.LoadDisplaySettings();
    if (!theApp.ConnectDB())
        throw std::runtime_error("Cannot connect");
    const int userNo = SignInDesk(userId);
    // Each step runs only if the ones before it succeeded; without them there is no usable desk,
    // so a failure throws.
    if (userNo <= 0 || !theApp.LoadUserInfo(userNo) || !theApp.LoadEmployeePermissions(userId, Sample::Password()) ||
        !theApp.InitCompanySettings() || !m_doc->OnNewDocument())
        throw std::runtime_error("Cannot sign in as " + userId.toStdString());
    theApp.LoadConfig();
    theApp.LoadCompanyName();
    theApp.InitCostTable();
    theApp.LoadCancelReasons();

    using D = CDriverDoc;
    // The loaders run in the order listed. One that returns false marks the test as failed, but
    // the rest still run.
    for (const auto load : std::initializer_list<bool (D::*)()>{
             &D::LoadInGroupNames,  &D::LoadGroupCompanyNames, &D::LoadInCompanyNames,  &D::LoadCenterNames,
             &D::LoadTelGroups,     &D::LoadInsuranceKinds,    &D::LoadRiders,          &D::LoadChildren,
             &D::LoadRiderPhones,   &D::LoadCompanies,         &D::LoadOvgCompanyNames, &D::LoadRiderCompanies,
             &D::LoadJoinCompanies, &D::LoadAllCompanyNames,   &D::LoadLocates,         &D::LoadAccount,
             &D::LoadPoints,        &D::LoadUserPoints,        &D::LoadBankCodes,       &D::LoadPeriodCodes,
             &D::LoadDistanceCosts})
        EXPECT_TRUE(std::invoke(load, *m_doc));
    m_doc->LoadAllOrders();
}

// Must be called before the action that opens the password dialog, as it only sets up the reply.
void OfficeTest::PassNextPasswordCheck()
{
    OnNextDialog<CDlgPassword>([](CDlgPassword& dialog) {
        Type(Child<TextField>(dialog), Sample::Password());
        Click(dialog, "확인");
    });
}

QString DatabaseTest::UseGuardedRole(const QString& name, const QString& password)
{
    // Roles belong to the whole server, not to one database, so the database's name keeps those of
    // different tests apart.
    const QString role = name + "_" + DatabaseName();
    Sql(Text("SELECT format('CREATE ROLE %I LOGIN IN ROLE guarded, korvel PASSWORD %L', ?::text, ?::text)", role,
             password));
    // Only the profile changes: m_settings was copied in the constructor, so Connect keeps its
    // former role.
    Profile::Write("Database", "User", role);
    return role;
}
