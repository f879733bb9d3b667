#include "core/database/Database.h"
#include "platform/Clock.h"
#include "platform/PcIdentity.h"
#include "platform/Profile.h"
#include "support/ServerScript.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUuid>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A server set up as an office's is, on a loopback address of its own: desks come in over TLS with their
/// certificate, and the office is made by the deploy (start_office_server in scripts/lib/postgres.sh).
class OfficeServer
{
public:
    OfficeServer()
        : m_folder("/tmp/korvel-office-" + QUuid::createUuid().toString(QUuid::Id128)),
          m_address(QString("127.0.%1.%2")
                        .arg(QRandomGenerator::global()->bounded(1, 255))
                        .arg(QRandomGenerator::global()->bounded(2, 255)))
    {
        RunServerScript(R"(start_office_server "$1" "$2")", {m_folder, m_address});
    }
    ~OfficeServer()
    {
        try {
            RunServerScript(R"(stop_server "$1" immediate; rm -rf "$1")", {m_folder});
        } catch (const std::exception&) {
            // Left behind in /tmp; the test has said what it found.
        }
    }
    Q_DISABLE_COPY_MOVE(OfficeServer)

    const QString& Folder() const { return m_folder; }
    const QString& Address() const { return m_address; }
    QString DeskFile(const QString& name) const { return m_folder + "/desk/" + name; }

    /// What `scripts/db audit` says of the office, and whether it passed.
    std::pair<QString, bool> Audit() const
    {
        const QString said = m_folder + "/audit.txt";
        RunServerScript(R"(use_server "$1"; if PGDATABASE=korvel scripts/db audit >"$2"; then echo passed >>"$2"; fi)",
                        {m_folder, said});
        QFile file(said);
        const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        return {text, text.endsWith("passed\n")};
    }

    /// The server's log from that offset on.
    QString Log(qint64 from = 0) const
    {
        QFile log(m_folder + "/server.log");
        if (!log.open(QIODevice::ReadOnly))
            return {};
        log.seek(from);
        return QString::fromUtf8(log.readAll());
    }
    qint64 LogSize() const { return QFile(m_folder + "/server.log").size(); }

private:
    QString m_folder;
    QString m_address;
};

/// The name of the log that the database driver would write for this program.
QString DriverLogOfThisProgram()
{
    return QString("psqlodbc_%1_*%2.log")
        .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
        .arg(QCoreApplication::applicationPid());
}

struct Answer
{
    int userNo = 0;
    QString token;
};

} // namespace

// The program's role is shared by every desk, and may change its own defaults and password. Whatever it does to
// itself, a desk of an office set up as docs/office.md says signs in, works, and keeps statements' values out of the
// log; and it takes no lock that the functions use and stores nothing.
class DeployedOffice : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<OfficeServer>(); }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override
    {
        odbc::SetDeskSession({});
        Profile::Write("Database", "Host", s_server->Address());
        Profile::Write("Database", "Name", "korvel");
        Profile::Write("Database", "SslMode", "verify-full");
        Profile::Write("Database", "SslRootCert", s_server->DeskFile("office-ca.crt"));
        Profile::Write("Database", "SslCert", s_server->DeskFile("desk.crt"));
        Profile::Write("Database", "SslKey", s_server->DeskFile("desk.key"));
    }
    void TearDown() override
    {
        // As the deploy leaves the role, for the next test.
        if (auto role = Desk(); role.IsOpen()) {
            role.Run("ALTER ROLE korvel RESET ALL");
            role.Run("ALTER ROLE korvel IN DATABASE korvel RESET ALL");
        }
        for (const char* key : {"Host", "Name", "SslMode", "SslRootCert", "SslCert", "SslKey"})
            Profile::Write("Database", key, QString());
    }

    /// A connection of the desk's, as its profile says, that no session binds yet.
    static odbc::Connection Desk()
    {
        odbc::Connection connection;
        EXPECT_TRUE(connection.OpenUnbound(DatabaseSettings())) << connection.OpenError().toStdString();
        return connection;
    }

    /// Signs the administrator in on that connection as the sign-in window does, and has it save the company's
    /// cancel reasons, which writes the company and the change log. Whether all of it went through.
    static bool SignInAndWork(odbc::Connection& desk)
    {
        const auto answer =
            desk.Run("{ call bp_LoginAuthLevel2(?,?,?,?) }", "admin", qEnvironmentVariable("KORVEL_ADMIN_PASSWORD"),
                     PcIdentity::DiskSerial(), PcIdentity::ComputerName())
                .Row(&Answer::userNo, &Answer::token);
        EXPECT_TRUE(answer && answer->userNo > 0) << "the sign-in was refused";
        if (!answer || answer->userNo <= 0 || !desk.Bind(answer->token))
            return false;
        const int company = desk.Run("SELECT CoID FROM bp_WhoCalls()").Value<int>().value_or(0);
        const odbc::Result saved = desk.Run("{ call bp_SetCancelReasons(?,?,?,?,?,?,?,?,?,?) }", company, "손님 취소",
                                            "", "", "", "", "", "", "", "");
        EXPECT_TRUE(saved) << (saved.Diagnostics().empty() ? "" : saved.Diagnostics().front().message.toStdString());
        const odbc::Result read = desk.Run("SELECT * FROM bp_NextLogID3(10002, 0, 0)");
        EXPECT_TRUE(read) << (read.Diagnostics().empty() ? "" : read.Diagnostics().front().message.toStdString());
        return saved && read;
    }

    static std::unique_ptr<OfficeServer> s_server;
};

std::unique_ptr<OfficeServer> DeployedOffice::s_server;

TEST_F(DeployedOffice, NoDefaultThatTheRoleGivesItselfStallsADesk)
{
    const QString zone = QString::fromLatin1(Clock::BusinessTimeZone());
    const struct
    {
        const char* name;
        const char* hostile;
        QString held;
    } settings[] = {
        {"default_transaction_read_only", "on", "off"},
        {"default_transaction_isolation", "serializable", "read committed"},
        {"statement_timeout", "'1ms'", "0"},
        {"lock_timeout", "'1ms'", "0"},
        {"idle_in_transaction_session_timeout", "'1ms'", "0"},
        {"idle_session_timeout", "'1ms'", "0"},
        {"exit_on_error", "on", "off"},
        {"synchronous_commit", "off", "on"},
        {"local_preload_libraries", "'korvel_missing'", ""},
        {"search_path", "pg_catalog", "dbo"},
        {"timezone", "'UTC'", zone},
        {"DateStyle", "'SQL, DMY'", "ISO, MDY"},
        {"IntervalStyle", "sql_standard", "postgres"},
        {"bytea_output", "escape", "hex"},
        {"standard_conforming_strings", "off", "on"},
        {"transform_null_equals", "on", "off"},
        {"row_security", "off", "on"},
        {"default_tablespace", "nowhere", ""},
        {"default_table_access_method", "nowhere", "heap"},
        {"debug_print_plan", "on", "off"},
        {"client_min_messages", "debug5", "notice"},
        {"enable_indexscan", "off", "on"},
        {"jit", "on", "off"},
        {"plpgsql.extra_errors", "'all'", "none"},
        {"plpgsql.print_strict_params", "on", "off"},
        {"log_parameter_max_length_on_error", "-1", "0"},
    };
    {
        odbc::Connection role = Desk();
        // The language's own settings are the role's to set once it has been loaded.
        role.Run("SELECT bp_WhoCalls()");
        for (const auto& s : settings) {
            for (const QString& where : {"", " IN DATABASE korvel"}) {
                const odbc::Result set =
                    role.Run(QString("ALTER ROLE korvel%1 SET %2 = %3").arg(where, s.name, s.hostile));
                EXPECT_TRUE(set) << s.name << where.toStdString() << ": "
                                 << (set.Diagnostics().empty() ? "" : set.Diagnostics().front().message.toStdString());
            }
        }
    }
    const auto [audit, passed] = s_server->Audit();
    EXPECT_FALSE(passed) << "the audit passed with the role's own defaults";
    EXPECT_THAT(audit.toStdString(), HasSubstr("role korvel sets statement_timeout=1ms"));
    EXPECT_THAT(audit.toStdString(), HasSubstr("role korvel in database korvel sets default_transaction_read_only=on"));

    odbc::Connection desk = Desk();
    ASSERT_TRUE(desk.IsOpen());
    for (const auto& s : settings)
        EXPECT_EQ(desk.Run("SELECT current_setting(?)", s.name).Value<QString>().value_or("<none>"), s.held) << s.name;
    EXPECT_TRUE(SignInAndWork(desk));
}

// The role can take away its own defaults but not the database's: a desk's statements' values stay out of the log.
TEST_F(DeployedOffice, ARoleThatResetsItselfLeavesNoValueInTheLog)
{
    {
        odbc::Connection role = Desk();
        EXPECT_TRUE(role.Run("ALTER ROLE korvel RESET ALL"));
        EXPECT_TRUE(role.Run("ALTER ROLE korvel IN DATABASE korvel RESET ALL"));
        for (const char* change :
             {"ALTER DATABASE korvel RESET ALL", "ALTER DATABASE korvel RESET log_parameter_max_length",
              "ALTER ROLE korvel SET log_parameter_max_length = -1",
              "ALTER ROLE korvel IN DATABASE korvel SET log_parameter_max_length = -1"})
            EXPECT_FALSE(role.Run(change)) << change;
        EXPECT_TRUE(s_server->Audit().second) << s_server->Audit().first.toStdString();
        // This one it may set, for its own statements' errors.
        EXPECT_TRUE(role.Run("ALTER ROLE korvel SET log_parameter_max_length_on_error = -1"));
    }

    const qint64 start = s_server->LogSize();
    odbc::Connection desk = Desk();
    ASSERT_TRUE(SignInAndWork(desk));
    const QString secret = "카드 4111-1111-1111-1111";
    EXPECT_TRUE(desk.Run("SELECT ?::text || ' logged'", secret));
    EXPECT_FALSE(desk.Run("SELECT 1 / 0 WHERE ?::text <> ''", secret));
    desk.Close();
    const QString logged = s_server->Log(start);
    EXPECT_THAT(logged.toStdString(), HasSubstr("division by zero")) << "the server logged nothing of the desk";
    EXPECT_THAT(logged.toStdString(), Not(HasSubstr("4111-1111"))) << "a statement's value is in the log";
    EXPECT_THAT(logged.toStdString(), Not(HasSubstr(qEnvironmentVariable("KORVEL_ADMIN_PASSWORD").toStdString())));
}

// Desks are let in by their certificate: the role's password, whatever the role made it, opens nothing and locks
// nobody out.
TEST_F(DeployedOffice, ADeskSignsInWhateverPasswordTheRoleGaveItself)
{
    // One that an earlier program of the same name and number left is not this one's.
    for (const QString& stale : QDir("/tmp").entryList({DriverLogOfThisProgram()}))
        QFile::remove("/tmp/" + stale);
    const QString password = "its own " + QUuid::createUuid().toString(QUuid::Id128);
    EXPECT_TRUE(Desk().Run("ALTER ROLE korvel PASSWORD '" + password + "'"));

    odbc::Connection desk = Desk();
    EXPECT_TRUE(SignInAndWork(desk));
    EXPECT_EQ(desk.Run("SELECT ssl::integer FROM pg_stat_ssl WHERE pid = pg_backend_pid()").Value<int>(), 1);

    // Without the desk's certificate no password lets it in.
    odbc::ConnectionSettings stranger = DatabaseSettings();
    stranger.sslCert = stranger.sslKey = "/nonexistent/desk";
    stranger.password = password;
    odbc::Connection refused;
    EXPECT_FALSE(refused.OpenUnbound(stranger));
    EXPECT_THAT(refused.OpenError().toStdString(), HasSubstr("certificate"));
    desk.Close();

    // Nor does the driver leave a log of its own behind once the program's connections have closed.
    EXPECT_THAT(QDir("/tmp").entryList({DriverLogOfThisProgram()}), IsEmpty());
}

// The functions lock rows that the role can neither read nor lock, and no function takes an advisory lock, which any
// connection could take and keep; nor can the role store large objects.
TEST_F(DeployedOffice, TheRoleTakesNoLockOfTheFunctionsAndStoresNoLargeObject)
{
    odbc::Connection desk = Desk();
    ASSERT_TRUE(SignInAndWork(desk));
    for (const char* statement :
         {"SELECT lo_create(0)", "SELECT lo_creat(-1)", "SELECT lo_from_bytea(0, 'data')",
          "SELECT lo_import('/etc/hostname')", "SELECT * FROM tbCallGroup FOR NO KEY UPDATE",
          "SELECT * FROM tbLogPosition FOR NO KEY UPDATE", "SELECT CoID FROM tbCompany FOR UPDATE"}) {
        const odbc::Result result = desk.Run(statement);
        EXPECT_TRUE(!result && !result.Diagnostics().empty() && result.Diagnostics().front().state == "42501")
            << statement << (result ? ": ran" : ": " + result.Diagnostics().front().message.toStdString());
    }
    odbc::Connection owner;
    odbc::ConnectionSettings settings = DatabaseSettings();
    settings.host = s_server->Folder();
    settings.user = "korvel_owner";
    ASSERT_TRUE(owner.OpenUnbound(settings)) << owner.OpenError().toStdString();
    EXPECT_THAT(owner
                    .Run("SELECT proname::text FROM pg_proc WHERE pronamespace = 'dbo'::regnamespace "
                         "AND prosrc ~* 'pg_(try_)?advisory'")
                    .Values<QString>(),
                IsEmpty());
}
