/*
 * Runs a small HTTPS server on the loopback for tests. The constructor has the openssl program
 * make an authority and a server certificate, loads the latter into a TLS context and then starts
 * a StandInServer that passes its connections to Serve. A connection carries one request, which is
 * read, recorded, answered by the caller's function and closed. The mutex guards the recorded
 * requests alone; the answer function runs outside it and may therefore call TakeRequests without
 * a deadlock.
 */
#include "support/HttpsStandIn.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <csignal>
#include <sys/socket.h>

#include <stdexcept>

namespace {

// Relative file names in the arguments resolve inside the folder. A program that does not start,
// takes over 30 seconds, crashes or returns a non-zero code ends in an exception that carries its
// error output.
void RunOpenssl(const QString& folder, const QStringList& arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start("openssl", arguments);
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        throw std::runtime_error("openssl " + arguments.join(' ').toStdString() + ": " +
                                 openssl.readAllStandardError().toStdString());
}

/// Everything the client sends of one request: its head, then as many bytes as its Content-Length names.
std::optional<WebRequest> ReadRequest(SSL* tls)
{
    QByteArray received;
    // headEnd is the offset of the blank line and wanted the size of the whole request; both stay
    // -1 until the head is complete, which keeps the loop reading.
    qsizetype headEnd = -1;
    qsizetype wanted = -1;
    char buffer[4096];
    while (wanted < 0 || received.size() < wanted) {
        const int size = SSL_read(tls, buffer, sizeof buffer);
        // A closed connection, an error or the receive timeout all land here, and a request
        // received in part is dropped.
        if (size <= 0)
            return std::nullopt;
        received.append(buffer, size);
        if (headEnd < 0 && (headEnd = received.indexOf("\r\n\r\n")) >= 0) {
            const QRegularExpression length(R"(Content-Length: (\d+))", QRegularExpression::CaseInsensitiveOption);
            // With 100 bytes before the blank line and a Content-Length of 20, wanted is 124.
            // Without that header the capture is empty, toInt gives 0 and the request ends with
            // its head.
            wanted = headEnd + 4 + length.match(received.first(headEnd)).captured(1).toInt();
        }
    }
    const QByteArray head = received.first(headEnd + 4);
    // The request line starts with the method and the path, separated by spaces; value() gives an
    // empty string where a word is absent.
    const QByteArrayList words = head.split(' ');
    return WebRequest{words.value(0), words.value(1), head, received.sliced(headEnd + 4)};
}

} // namespace

StandInHttpsServer::StandInHttpsServer(std::function<WebAnswer(const WebRequest&)> answer) : m_answer(std::move(answer))
{
    // A client that turns the server's certificate down hangs up mid-handshake; the server's next write to that
    // socket must fail as an error, not end the test process with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    if (!m_folder.isValid())
        throw std::runtime_error("No folder for the stand-in's keys");
    const QString folder = m_folder.path();
    // The keys are left unencrypted by -nodes, so that neither the tool nor the TLS context asks
    // for a passphrase.
    const QStringList newKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    RunOpenssl(folder, QStringList{"req", "-x509"} + newKey +
                           QStringList{"-days", "2", "-subj", "/CN=Korvel stand-in authority", "-keyout",
                                       "authority.key", "-out", "authority.crt"});
    RunOpenssl(folder, QStringList{"req"} + newKey +
                           QStringList{"-subj", "/CN=127.0.0.1", "-keyout", "server.key", "-out", "server.csr"});
    // A client that connects by IP address matches it against subjectAltName, not the common name,
    // so the address has to be added as the certificate is signed.
    QFile extensions(folder + "/server.ext");
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n") < 0)
        throw std::runtime_error("Cannot write the certificate's extensions");
    // Closing flushes the text to disk before openssl reads the file.
    extensions.close();
    RunOpenssl(folder, {"x509", "-req", "-in", "server.csr", "-CA", "authority.crt", "-CAkey", "authority.key",
                        "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.crt"});
    QFile::remove(folder + "/authority.key");

    m_context = SSL_CTX_new(TLS_server_method());
    if (!m_context ||
        SSL_CTX_use_certificate_file(m_context, QFile::encodeName(folder + "/server.crt"), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(m_context, QFile::encodeName(folder + "/server.key"), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("The stand-in's certificate does not load");
    // The server starts last, because Serve needs the context with its certificate and key loaded.
    m_server = std::make_unique<StandInServer>([this](PeerConnection& client) { Serve(client); });
}

StandInHttpsServer::~StandInHttpsServer()
{
    // The server goes before the context, from which Serve makes its SSL objects.
    m_server.reset();
    SSL_CTX_free(m_context);
}

QString StandInHttpsServer::Address() const
{
    return "https://127.0.0.1:" + QString::number(m_server->Port());
}

QString StandInHttpsServer::Authority() const
{
    return m_folder.filePath("authority.crt");
}

std::vector<WebRequest> StandInHttpsServer::TakeRequests()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_requests, {});
}

// A failed handshake or an incomplete request ends the connection with nothing recorded and no
// reply.
void StandInHttpsServer::Serve(PeerConnection& client)
{
    // A client that gives up halfway must not keep the stand-in waiting for ever.
    const timeval limit{5, 0};
    setsockopt(client.Socket(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(client.Socket(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(m_context), SSL_free);
    SSL_set_fd(tls.get(), client.Socket());
    if (SSL_accept(tls.get()) != 1) {
        // OpenSSL keeps errors in a queue per thread; one left behind could be taken for the
        // failure of a later call on this thread.
        ERR_clear_error();
        return;
    }
    const std::optional<WebRequest> request = ReadRequest(tls.get());
    if (!request)
        return;
    {
        // Recorded before the reply goes out, so a client that has its answer can be sure to find
        // the request in TakeRequests.
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back(*request);
    }
    const WebAnswer answer = m_answer(*request);
    // The reason phrase is empty, but the space before it belongs to the status line.
    const QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) +
                             " \r\nConnection: close\r\nContent-Type: " + answer.contentType +
                             "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
    SSL_write(tls.get(), reply.constData(), static_cast<int>(reply.size()));
    // Sends the TLS closing alert, by which the client can tell a finished reply from a cut one.
    SSL_shutdown(tls.get());
}
