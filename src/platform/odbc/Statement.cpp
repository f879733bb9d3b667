#include "platform/odbc/Statement.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

namespace odbc {

namespace {

/// What the driver reads for one argument; it must stay where it is until the statement has run.
struct BoundArgument
{
    SQLINTEGER number = 0;
    SQL_TIMESTAMP_STRUCT time{};
    SQLLEN length = 0;
};

SQLRETURN Bind(SQLHSTMT statement, SQLUSMALLINT position, const Argument& argument, BoundArgument& bound)
{
    const auto bind = [&](SQLSMALLINT cType, SQLSMALLINT sqlType, const void* data) {
        return SQLBindParameter(statement, position, SQL_PARAM_INPUT, cType, sqlType, std::max<SQLLEN>(bound.length, 1),
                                0, const_cast<void*>(data), 0, &bound.length);
    };
    if (const auto* number = std::get_if<int>(&argument.value)) {
        bound.number = *number;
        return bind(SQL_C_SLONG, SQL_INTEGER, &bound.number);
    }
    if (const auto* text = std::get_if<QByteArray>(&argument.value)) {
        bound.length = text->size();
        return bind(SQL_C_CHAR, SQL_VARCHAR, text->constData());
    }

    const auto* moment = std::get_if<QDateTime>(&argument.value);
    const QDate date = moment ? moment->date() : std::get<QDate>(argument.value);
    const QTime time = moment ? moment->time() : QTime(0, 0);
    bound.time = {SQLSMALLINT(date.year()),
                  SQLUSMALLINT(date.month()),
                  SQLUSMALLINT(date.day()),
                  SQLUSMALLINT(time.hour()),
                  SQLUSMALLINT(time.minute()),
                  SQLUSMALLINT(time.second()),
                  0};
    bound.length = date.isValid() ? 0 : SQL_NULL_DATA;
    return bind(SQL_C_TYPE_TIMESTAMP, moment ? SQL_TYPE_TIMESTAMP : SQL_TYPE_DATE, &bound.time);
}

/// The state the server itself gives a text that its encoding cannot hold.
constexpr char kUnstorableText[] = "22021";

bool HasReturnValue(const QString& sql)
{
    static const QRegularExpression escape(R"(^\s*\{\s*\?\s*=)");
    return escape.match(sql).hasMatch();
}

} // namespace

Argument::Argument(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar letter = text[at];
        if (letter.isNull()) {
            value = Unstorable{QString("holds U+0000 at %1, which the database cannot store").arg(at)};
            return;
        }
        if (letter.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            ++at;
        } else if (letter.isSurrogate()) {
            value = Unstorable{QString("holds half of a surrogate pair at %1, which is no character").arg(at)};
            return;
        }
    }
    value = text.toUtf8();
}

namespace {

/// The driver reads the switches of its own logs from the system's registration of drivers as well, and the one that
/// its package installs turns its communication log on: whatever a connection asks, the driver then writes a
/// psqlodbc_<program>_<user><pid>.log into /tmp each time a program's last connection closes. So the program reads
/// the drivers from a copy of that registration of its own, with every log switched off. The driver manager takes the
/// copy's folder once, at its first look, so the copy stays where it was first made, and is made there again when it
/// has gone (a cache folder may be cleared while the program runs): without it no driver would load.
void SilenceDriverLogs()
{
    static const QString system = qEnvironmentVariable("ODBCSYSINI", "/etc") + "/odbcinst.ini";
    static const QString folder = Paths::CacheFolder() + "/odbc";
    static bool redirected = false;
    static QMutex guard;
    const QMutexLocker lock(&guard);
    if (redirected && QFile::exists(folder + "/odbcinst.ini"))
        return;
    QFile registration(system);
    if (!registration.open(QIODevice::ReadOnly))
        return;
    QByteArray copy;
    for (QByteArray line : registration.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals).trimmed().toLower();
        if (equals > 0 && (key == "debug" || key == "commlog"))
            line = line.left(equals) + "=0";
        copy += line + '\n';
    }
    QDir().mkpath(folder);
    QSaveFile file(folder + "/odbcinst.ini");
    if (file.open(QIODevice::WriteOnly) && file.write(copy) == copy.size() && file.commit() && !redirected) {
        qputenv("ODBCSYSINI", QFile::encodeName(folder));
        redirected = true;
    }
}

} // namespace

QMutex& DriverLoaderTurn()
{
    // Never destroyed: a connection held until the program ends still takes its turn.
    static auto* const turn = new QMutex;
    return *turn;
}

Link::Link()
{
    SilenceDriverLogs();
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
}

Link::~Link()
{
    const QMutexLocker turn(&DriverLoaderTurn());
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
}

std::vector<Diagnostic> ReadDiagnostics(short handleType, void* handle)
{
    std::vector<Diagnostic> records;
    for (SQLSMALLINT number = 1;; ++number) {
        std::array<SQLWCHAR, 6> state{};
        std::array<SQLWCHAR, 1024> message{};
        SQLINTEGER nativeError = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, number, state.data(), &nativeError, message.data(),
                                          message.size() - 1, nullptr)))
            break;
        records.push_back({QString::fromUtf16(reinterpret_cast<const char16_t*>(state.data())), nativeError,
                           QString::fromUtf16(reinterpret_cast<const char16_t*>(message.data()))});
    }
    if (records.empty())
        records.push_back({"HY000", 0, "The driver gave no reason"});
    return records;
}

Statement::Statement(std::shared_ptr<Link> link) : m_link(std::move(link))
{
    if (!m_link || m_link->lost)
        AddDiagnostic({kLostLink, 0, "There is no connection to the server"});
    else if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_link->connection, &m_handle)))
        m_diagnostics = ReadDiagnostics(SQL_HANDLE_DBC, m_link->connection);
}

Statement::~Statement()
{
    if (m_handle)
        SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
}

bool Statement::Check(short code)
{
    if (SQL_SUCCEEDED(code) || code == SQL_NO_DATA)
        return true;
    m_diagnostics = ReadDiagnostics(SQL_HANDLE_STMT, m_handle);

    // A server that shuts down says so in states of its own (57P01, 57P02); callers know a lost link by one.
    SQLUINTEGER dead = SQL_CD_FALSE;
    SQLGetConnectAttrW(m_link->connection, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    QString& state = m_diagnostics.front().state;
    if (dead == SQL_CD_TRUE || state.startsWith("08S") || state.startsWith("57P")) {
        m_link->lost = true;
        state = kLostLink;
    }
    return false;
}

void Statement::Run(const QString& sql)
{
    auto* text = reinterpret_cast<SQLWCHAR*>(const_cast<ushort*>(sql.utf16()));
    Check(SQLExecDirectW(m_handle, text, SQL_NTS));
}

void Statement::Execute(const QString& sql, std::span<const Argument> arguments)
{
    if (!m_handle)
        return;

    SQLUSMALLINT position = 1;
    const bool returns = HasReturnValue(sql);
    if (returns && !Check(SQLBindParameter(m_handle, position++, SQL_PARAM_OUTPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                           &m_returnValue, 0, &m_returnLength)))
        return;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (const auto* unstorable = std::get_if<Argument::Unstorable>(&arguments[i].value)) {
            AddDiagnostic({kUnstorableText, 0, QString("Argument %1 %2").arg(i + 1).arg(unstorable->reason)});
            return;
        }
    }
    std::vector<BoundArgument> bound(arguments.size());
    for (size_t i = 0; i < arguments.size(); ++i)
        if (!Check(Bind(m_handle, position++, arguments[i], bound[i])))
            return;

    Run(sql);
    if (m_diagnostics.empty() && !returns)
        BindColumns();
}

int Statement::RowsAffected() const
{
    SQLLEN count = 0;
    if (m_handle)
        SQLRowCount(m_handle, &count);
    return static_cast<int>(std::max<SQLLEN>(count, 0));
}

// Every column comes as UTF-8 text: that is what the server sends, so the driver has the least to convert.
void Statement::BindColumns()
{
    SQLSMALLINT count = 0;
    SQLNumResultCols(m_handle, &count);
    m_columns.resize(count);
    SQLUSMALLINT position = 1;
    for (BoundColumn& column : m_columns)
        Check(SQLBindCol(m_handle, position++, SQL_C_CHAR, column.text.data(), column.text.size(), &column.length));
}

bool Statement::Fetch()
{
    if (m_columns.empty())
        return false;
    const SQLRETURN code = SQLFetch(m_handle);
    return Check(code) && code != SQL_NO_DATA;
}

std::string_view Statement::Text(int column)
{
    const BoundColumn& bound = m_columns[column];
    if (bound.length == SQL_NULL_DATA)
        return {};
    if (bound.length < std::ssize(bound.text))
        return {bound.text.data(), static_cast<size_t>(bound.length)};

    m_longText.assign(bound.length + 1, '\0');
    SQLLEN length = 0;
    if (!Check(SQLGetData(m_handle, column + 1, SQL_C_CHAR, m_longText.data(), std::ssize(m_longText), &length)))
        return {};
    return {m_longText.data(), static_cast<size_t>(std::clamp<SQLLEN>(length, 0, bound.length))};
}

} // namespace odbc
