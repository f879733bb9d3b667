#pragma once

#include "platform/odbc/Argument.h"
#include "platform/odbc/Result.h"

#include <QStringList>

#include <span>

namespace odbc {

struct ConnectionSettings
{
    QString driver;
    QString host;
    int port = 0;
    QString database;
    QString user;
    QString password;
    QString sslMode;
    /// The file of the authority that signed the server's certificate, which `verify-full` checks it against; empty
    /// for libpq's own (~/.postgresql/root.crt).
    QString sslRootCert;
    /// The desk's own certificate and its key, which a server that lets the desks in by certificate asks for; empty
    /// for libpq's own (~/.postgresql/postgresql.crt and .key).
    QString sslCert;
    QString sslKey;
};

struct Link;

/// The token of the desk's signed-in session, kept in memory only. Once it is set, every connection that opens binds
/// itself to the session; an empty token ends that. Safe on any thread.
void SetDeskSession(const QString& token);
QString DeskSession();

/// The states of a call that the database refused for its caller.
inline constexpr const char* kNotSignedIn = "KV401"; ///< no open session binds the connection
inline constexpr const char* kNotAllowed = "KV403";  ///< outside the caller's reach or rights

enum class Isolation { ReadCommitted, RepeatableRead };

/// A connection to the database, for one thread. It shows nothing to the operator; `Database` in core does.
/// Every statement is its own transaction, except while a `Transaction` groups them.
class Connection
{
public:
    /// Closes first. Gives up on a server that does not answer within two seconds. Binds the connection to the desk's
    /// session, when there is one; a session that has ended fails the opening, and `SessionEnded` tells so.
    bool Open(const ConnectionSettings& settings);
    /// The same without binding the connection to any session.
    bool OpenUnbound(const ConnectionSettings& settings);
    /// Binds the open connection to that session. False, with the reason in `OpenError`, when the session has ended
    /// or the call failed.
    bool Bind(const QString& token);
    /// Whether the last `Open` or `Bind` failed because the session has ended (closed, expired or unknown).
    bool SessionEnded() const { return m_sessionEnded; }
    void Close();
    /// False, too, once a statement has found the link lost.
    bool IsOpen() const;
    /// Why the last `Open` failed. Never holds the password.
    const QString& OpenError() const { return m_openError; }

    /// Binds the arguments to the "?" markers, after that of a return value, and runs the statement.
    template <class... Args>
    Result Run(const QString& sql, const Args&... args)
    {
        const std::array<Argument, sizeof...(Args)> arguments{Argument(args)...};
        return RunWith(sql, arguments);
    }
    Result RunWith(const QString& sql, std::span<const Argument> arguments);

private:
    friend class Transaction;
    /// Turns autocommit off and runs the statement that sets the isolation, which begins the transaction.
    Result BeginTransaction(Isolation isolation);
    /// Ends it, and goes back to a transaction for each statement.
    bool EndTransaction(bool commit);

    std::shared_ptr<Link> m_link;
    QString m_openError;
    bool m_sessionEnded = false;
};

/// Groups the statements of one connection into one transaction while it lives, and ends it when it goes: rolled back,
/// unless `Commit` kept what it wrote. Its first statement sets the isolation, so the transaction begins with the
/// object.
class Transaction
{
public:
    Transaction(Connection& connection, Isolation isolation);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// Whether the transaction began.
    explicit operator bool() const { return m_open; }
    /// Why it did not begin: the failed statement, to be taken once.
    Result TakeFailure() { return std::move(m_began); }
    /// False when the commit failed, and then nothing was kept.
    bool Commit();

private:
    Connection& m_connection;
    Result m_began;
    bool m_open = false;
};

} // namespace odbc
