#include "platform/odbc/Connection.h"

#include "platform/Clock.h"

#include "platform/odbc/Statement.h"

#include <QMutex>
#include <QUrl>

#include <sql.h>
#include <sqlext.h>

namespace odbc {

namespace {

// Otherwise the driver converts texts to the encoding of the PC's locale, and fails where that has no Hangul.
// Set before main(), while there is only one thread.
[[maybe_unused]] const bool g_speaksUtf8 = qputenv("PGCLIENTENCODING", "UTF8");

QString Braced(QString value)
{
    return '{' + value.replace('}', "}}") + '}';
}

/// A value of libpq's own settings, quoted as libpq reads it.
QString LibpqQuoted(QString value)
{
    return '\'' + value.replace('\\', "\\\\").replace('\'', "\\'") + '\'';
}

// What every session of the desk stands on, given as it connects. A connection's own options come before any default
// that the role or the database holds, and the role may give itself defaults (ALTER ROLE ... SET): a read-only
// default, a timeout, another search path, a library to load or a switch that writes values to the log would
// otherwise stall, break or expose every desk at once. The desk's statements and the functions they call expect these.
// (plpgsql.variable_conflict is the superuser's alone, and a connection that names it is warned.)
const char* const kSessionSettings[] = {
    "search_path=dbo",
    "jit=off",
    "default_transaction_read_only=off",
    "default_transaction_isolation=read committed",
    "default_transaction_deferrable=off",
    "statement_timeout=0",
    "lock_timeout=0",
    "idle_in_transaction_session_timeout=0",
    "idle_session_timeout=0",
    "exit_on_error=off",
    "synchronous_commit=on",
    "local_preload_libraries=",
    "client_min_messages=notice",
    "DateStyle=ISO,MDY",
    "IntervalStyle=postgres",
    "bytea_output=hex",
    "standard_conforming_strings=on",
    "array_nulls=on",
    "transform_null_equals=off",
    "row_security=on",
    "default_tablespace=",
    "temp_tablespaces=",
    "default_table_access_method=heap",
    "debug_print_parse=off",
    "debug_print_rewritten=off",
    "debug_print_plan=off",
    // The server's log keeps no value of a failed statement's. The role may set this one for itself, unlike
    // log_parameter_max_length, which the database holds.
    "log_parameter_max_length_on_error=0",
    "plpgsql.extra_errors=none",
    "plpgsql.extra_warnings=none",
    "plpgsql.print_strict_params=off",
    "plpgsql.check_asserts=on",
    "enable_async_append=on",
    "enable_bitmapscan=on",
    "enable_gathermerge=on",
    "enable_hashagg=on",
    "enable_hashjoin=on",
    "enable_incremental_sort=on",
    "enable_indexonlyscan=on",
    "enable_indexscan=on",
    "enable_material=on",
    "enable_memoize=on",
    "enable_mergejoin=on",
    "enable_nestloop=on",
    "enable_parallel_append=on",
    "enable_parallel_hash=on",
    "enable_partition_pruning=on",
    "enable_seqscan=on",
    "enable_sort=on",
    "enable_tidscan=on",
};

/// The server options of a connection, as libpq's `options` reads them: blanks inside a value escaped.
QString SessionOptions()
{
    QStringList options;
    const auto add = [&](QString setting) { options << "-c " + setting.replace('\\', "\\\\").replace(' ', "\\ "); };
    for (const char* setting : kSessionSettings)
        add(setting);
    add("timezone=" + QString::fromLatin1(Clock::BusinessTimeZone()));
    return options.join(' ');
}

QString ConnectionString(const ConnectionSettings& settings)
{
    QString files;
    for (const auto& [key, file] : {std::pair{"sslrootcert", &settings.sslRootCert},
                                    {"sslcert", &settings.sslCert},
                                    {"sslkey", &settings.sslKey}})
        if (!file->isEmpty())
            files += QString(" %1=%2").arg(key, LibpqQuoted(*file));
    const QStringList pairs{
        "DRIVER=" + Braced(settings.driver),
        "SERVER=" + settings.host,
        "PORT=" + QString::number(settings.port),
        "DATABASE=" + settings.database,
        "UID=" + settings.user,
        // The driver decodes a password that is not in braces.
        "PWD=" + QString::fromLatin1(QUrl::toPercentEncoding(settings.password)),
        "SSLmode=" + settings.sslMode,
        // The driver's own logs would hold passwords.
        "Debug=0;CommLog=0",
        "LFConversion=0;BoolsAsChar=0;UpdatableCursors=0",
        // An error inside a transaction ends it whole. Otherwise the driver wraps every statement of a transaction in a
        // savepoint, and a transaction that exports or imports a snapshot may hold none.
        "Protocol=7.4-1",
        // A cable pulled out ends a call in seconds, not in the system's quarter of an hour.
        "pqopt={keepalives_idle=10 keepalives_interval=3 tcp_user_timeout=15000 options=" +
            LibpqQuoted(SessionOptions()) + files + "}",
    };
    return pairs.join(';');
}

QMutex g_sessionMutex;
QString g_deskSession;

} // namespace

void SetDeskSession(const QString& token)
{
    const QMutexLocker lock(&g_sessionMutex);
    g_deskSession = token;
}

QString DeskSession()
{
    const QMutexLocker lock(&g_sessionMutex);
    return g_deskSession;
}

bool Connection::Open(const ConnectionSettings& settings)
{
    if (!OpenUnbound(settings))
        return false;
    const QString token = DeskSession();
    if (token.isEmpty() || Bind(token))
        return true;
    Close();
    return false;
}

bool Connection::Bind(const QString& token)
{
    const Result result = Run("{ call bp_BindSession(?) }", token);
    if (result) {
        m_sessionEnded = false;
        return true;
    }
    const auto& diagnostics = result.Diagnostics();
    m_sessionEnded = !diagnostics.empty() && diagnostics.front().state == kNotSignedIn;
    m_openError = diagnostics.empty() ? QString("bp_BindSession failed") : diagnostics.front().message;
    return false;
}

bool Connection::OpenUnbound(const ConnectionSettings& settings)
{
    Close();
    m_sessionEnded = false;
    auto link = std::make_shared<Link>();
    SQLSetConnectAttrW(link->connection, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(2), 0);

    // The driver's own settings end at the first closing brace.
    for (const QString& file : {settings.sslRootCert, settings.sslCert, settings.sslKey}) {
        if (file.contains('}')) {
            m_openError = "A certificate's or key's file name may not hold '}': " + file;
            return false;
        }
    }
    const QString text = ConnectionString(settings);
    auto* wide = reinterpret_cast<SQLWCHAR*>(const_cast<ushort*>(text.utf16()));
    const QMutexLocker turn(&DriverLoaderTurn());
    if (!SQL_SUCCEEDED(
            SQLDriverConnectW(link->connection, nullptr, wide, SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT))) {
        m_openError = ReadDiagnostics(SQL_HANDLE_DBC, link->connection).front().message;
        return false;
    }
    m_openError.clear();
    m_link = std::move(link);
    return true;
}

void Connection::Close()
{
    m_link.reset();
}

bool Connection::IsOpen() const
{
    return m_link && !m_link->lost;
}

Result Connection::BeginTransaction(Isolation isolation)
{
    if (IsOpen() && !SQL_SUCCEEDED(SQLSetConnectAttrW(m_link->connection, SQL_ATTR_AUTOCOMMIT,
                                                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0))) {
        auto statement = std::make_unique<Statement>(m_link);
        for (Diagnostic& record : ReadDiagnostics(SQL_HANDLE_DBC, m_link->connection))
            statement->AddDiagnostic(std::move(record));
        return Result(std::move(statement));
    }
    // On a connection that is not open this fails as a lost link.
    Result began = Run(isolation == Isolation::RepeatableRead ? "SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"
                                                              : "SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
    if (!began)
        EndTransaction(false);
    return began;
}

bool Connection::EndTransaction(bool commit)
{
    if (!IsOpen())
        return false;
    const bool ended =
        SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, m_link->connection, commit ? SQL_COMMIT : SQL_ROLLBACK));
    // A connection that stayed out of autocommit would leave every later statement uncommitted: better lost.
    if (!SQL_SUCCEEDED(SQLSetConnectAttrW(m_link->connection, SQL_ATTR_AUTOCOMMIT,
                                          reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0)))
        m_link->lost = true;
    return ended;
}

Transaction::Transaction(Connection& connection, Isolation isolation)
    : m_connection(connection), m_began(connection.BeginTransaction(isolation)), m_open(static_cast<bool>(m_began))
{
}

Transaction::~Transaction()
{
    if (m_open)
        m_connection.EndTransaction(false);
}

bool Transaction::Commit()
{
    return std::exchange(m_open, false) && m_connection.EndTransaction(true);
}

Result Connection::RunWith(const QString& sql, std::span<const Argument> arguments)
{
    auto statement = std::make_unique<Statement>(m_link);
    statement->Execute(sql, arguments);
    return Result(std::move(statement));
}

} // namespace odbc
