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
};

struct Link;

/// A connection to the database, for one thread. It shows nothing to the operator; `Database` in core does.
/// Every statement is its own transaction.
class Connection
{
public:
    /// Closes first. Gives up on a server that does not answer within two seconds.
    bool Open(const ConnectionSettings& settings);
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
    std::shared_ptr<Link> m_link;
    QString m_openError;
};

} // namespace odbc
