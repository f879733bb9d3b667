#include "platform/odbc/Connection.h"
#include "support/ServerScript.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

namespace {

/// A server of the test's own that speaks TLS on a loopback address of its own, with a certificate for that address
/// signed by an authority that the test made; and a second authority that signed nothing of it.
class TlsServer
{
public:
    TlsServer()
        : m_folder("/tmp/korvel-tls-" + QUuid::createUuid().toString(QUuid::Id128)),
          m_address(QString("127.0.%1.%2")
                        .arg(QRandomGenerator::global()->bounded(1, 255))
                        .arg(QRandomGenerator::global()->bounded(2, 255)))
    {
        RunServerScript(R"(
            mkdir -p "$1/tls" && chmod 700 "$1"
            cd "$1/tls"
            for authority in ours theirs; do
                openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$authority" \
                    -keyout $authority.key -out $authority.crt 2>/dev/null
            done
            openssl req -newkey rsa:2048 -nodes -subj "/CN=$2" -keyout server.key -out server.csr 2>/dev/null
            printf 'subjectAltName=IP:%s\n' "$2" >server.ext
            openssl x509 -req -in server.csr -CA ours.crt -CAkey ours.key -CAcreateserial -days 2 \
                -extfile server.ext -out server.crt 2>/dev/null
            chmod 600 server.key
            ((EUID != 0)) || chown -R postgres: "$1"
            start_server "$1" "listen_addresses='$2'" ssl=on "ssl_cert_file='$1/tls/server.crt'" \
                "ssl_key_file='$1/tls/server.key'"
            as_server_user sed -i "1i hostssl all all $2/32 trust" "$1/data/pg_hba.conf"
            as_server_user "$postgres_bin/pg_ctl" -D "$1/data" reload --silent
        )",
                        {m_folder, m_address});
    }
    ~TlsServer()
    {
        try {
            RunServerScript(R"(stop_server "$1" immediate; rm -rf "$1")", {m_folder});
        } catch (const std::exception&) {
            // Left behind in /tmp; the test has said what it found.
        }
    }

    QString Authority(const QString& name) const { return m_folder + "/tls/" + name + ".crt"; }
    const QString& Address() const { return m_address; }

private:
    QString m_folder;
    QString m_address;
};

} // namespace

// With verify-full the desk talks only to the server whose certificate the configured authority signed for the name
// it dialled; require would have talked to anyone.
TEST(TlsConnection, VerifiesTheServersCertificateAgainstTheConfiguredAuthority)
{
    const TlsServer server;
    const struct
    {
        const char* what;
        QString host, sslMode, authority;
        bool connects;
    } cases[] = {
        {"its own authority and address", server.Address(), "verify-full", server.Authority("ours"), true},
        {"another authority", server.Address(), "verify-full", server.Authority("theirs"), false},
        {"a name the certificate does not hold", "localhost", "verify-full", server.Authority("ours"), false},
        {"no authority file at all", server.Address(), "verify-full", "/nonexistent/root.crt", false},
        {"a file name that would break the settings", server.Address(), "verify-full", "/tmp/a}b.crt", false},
    };
    for (const auto& c : cases) {
        odbc::Connection connection;
        const bool opened = connection.Open({.driver = "PostgreSQL Unicode",
                                             .host = c.host,
                                             .port = 5432,
                                             .database = "postgres",
                                             .user = "korvel_owner",
                                             .sslMode = c.sslMode,
                                             .sslRootCert = c.authority});
        EXPECT_EQ(opened, c.connects) << c.what << ": " << connection.OpenError().toStdString();
        if (opened)
            EXPECT_EQ(connection.Run("SELECT ssl::integer FROM pg_stat_ssl WHERE pid = pg_backend_pid()").Value<int>(),
                      1)
                << c.what;
    }
}
