#include "support/ServerScript.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUuid>

// The first administrator's password reaches the server without ever standing in a statement, so a server that logs
// every statement logs only its hash; and it is the password he then signs in with.
TEST(FirstPassword, NeverStandsInTheServersLog)
{
    const QString folder = "/tmp/korvel-firstpassword-" + QUuid::createUuid().toString(QUuid::Id128);
    const QString password = "Pa$$ 'w\\ord\t" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    RunServerScript(R"(
        start_server "$1" log_statement=all log_min_error_statement=error fsync=off
        use_server "$1"
        export KORVEL_ADMIN_PASSWORD=$2
        PGDATABASE=office scripts/db init >/dev/null
        PGDATABASE=sample scripts/db sample riders=1 customers=1 orders=1 past_orders=1 >/dev/null
    )",
                    {folder, password});

    QFile log(folder + "/server.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_TRUE(logged.contains("FirstPassword")) << "the server logged no statements at all";
    EXPECT_FALSE(logged.contains(password.toUtf8())) << "the password stands in the server's log";

    // Now that the log has been read, the check may carry the password.
    EXPECT_NO_THROW(RunServerScript(R"(
        use_server "$1"
        for database in office sample; do
            matches=$(echo "SELECT fn_PasswordMatches(:'password', PasswordHash) FROM dbo.tbUser WHERE UserID = 'admin'" |
                PGDATABASE=$database scripts/db psql -XAtq -v "password=$2")
            [[ $matches == t ]]
        done
    )",
                                    {folder, password}));
    RunServerScript(R"(stop_server "$1" immediate; rm -rf "$1")", {folder});
}
