/*
 * Plays the far end of the program's connections inside the test process: TCP and HTTP servers on
 * the loopback, peers that misbehave in a chosen way, and a serial device on a pseudo-terminal. A
 * `StandInServer` has a listening socket and one thread, which serves clients one after another
 * through a `PeerConnection`; the web and upload servers supply the function it calls. Reads wait
 * in short polls that watch the stop token, so destroying a server also ends a handler waiting for
 * input. Requests and uploads recorded by the thread are shared with the test under a mutex.
 */
#include "support/Peers.h"

#include "platform/Profile.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

// False only after a stop request, noticed within about 20 ms. A closed connection counts as
// input, and the `recv` that follows then returns 0.
bool AwaitInput(int socket, const std::stop_token& stop)
{
    pollfd entry{socket, POLLIN, 0};
    while (!stop.stop_requested())
        if (poll(&entry, 1, 20) > 0)
            return true;
    return false;
}

} // namespace

// One byte at a time, so `ReadThrough` takes nothing past its end mark and the rest stays in the
// socket for the next `Read`.
bool PeerConnection::ReadByte(QByteArray& into)
{
    char byte = 0;
    if (!AwaitInput(m_socket, m_stop) || recv(m_socket, &byte, 1, 0) != 1)
        return false;
    into += byte;
    return true;
}

// Shorter than `size` if the client closes or the server stops; a size of 0 returns at once.
QByteArray PeerConnection::Read(qsizetype size)
{
    QByteArray bytes;
    while (bytes.size() < size && ReadByte(bytes)) {
    }
    return bytes;
}

QByteArray PeerConnection::ReadThrough(const QByteArray& end)
{
    QByteArray bytes;
    while (!bytes.endsWith(end) && ReadByte(bytes)) {
    }
    return bytes;
}

void PeerConnection::Write(const QByteArray& bytes)
{
    // Without `MSG_NOSIGNAL`, writing to a client that has gone would raise SIGPIPE and end the
    // test process.
    send(m_socket, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
}

// Keeps the connection open until the client closes it or the server stops; returning from the
// handler would close it.
void PeerConnection::Hang()
{
    Read(std::numeric_limits<qsizetype>::max());
}

StandInServer::StandInServer(std::function<void(PeerConnection&)> serve, int port)
    : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const int on = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(m_listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // With port 0 the kernel picks a free port, and `getsockname` reads it back. Clients can
    // connect from here on, as the kernel queues them until the thread accepts.
    if (bind(m_listener, generic, size) || listen(m_listener, 16) || getsockname(m_listener, generic, &size))
        throw std::runtime_error("Cannot listen on the loopback");
    m_port = ntohs(address.sin_port);

    m_thread = std::jthread([this, serve = std::move(serve)](const std::stop_token& stop) {
        while (AwaitInput(m_listener, stop)) {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            PeerConnection connection(client, stop);
            serve(connection);
            close(client);
        }
    });
}

StandInServer::~StandInServer()
{
    // Assigning an empty thread requests a stop and joins. It must come before the close, as the
    // thread still polls the listener.
    m_thread = {};
    close(m_listener);
}

// The thread runs as soon as `m_server` is built, so whatever `Serve` uses must be declared before
// it in the class.
StandInWebServer::StandInWebServer(std::function<WebAnswer(const WebRequest&)> answer)
    : m_answer(std::move(answer)), m_server([this](PeerConnection& client) { Serve(client); })
{
}

QString StandInWebServer::Address() const
{
    return "http://127.0.0.1:" + QString::number(m_server.Port());
}

std::vector<WebRequest> StandInWebServer::TakeRequests()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_requests, {});
}

void StandInWebServer::Serve(PeerConnection& client)
{
    const QByteArray head = client.ReadThrough("\r\n\r\n");
    // A client that connected and left, or a stop: no request to record.
    if (head.isEmpty())
        return;
    const QRegularExpression length(R"(Content-Length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    const QByteArrayList words = head.split(' ');
    // "POST /orders HTTP/1.1" gives "POST" and "/orders". Without a Content-Length the capture is
    // empty, `toInt` gives 0 and the body is empty.
    const WebRequest request{words.value(0), words.value(1), head, client.Read(length.match(head).captured(1).toInt())};
    {
        const std::scoped_lock lock(m_mutex);
        // Recorded before the answer goes out, so a test that has its answer finds the request in
        // `TakeRequests`.
        m_requests.push_back(request);
    }
    const WebAnswer answer = m_answer(request);
    client.Write("HTTP/1.1 " + QByteArray::number(answer.status) +
                 " \r\nConnection: close\r\nContent-Type: " + answer.contentType +
                 "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
}

int ClosedPort()
{
    // The temporary server is destroyed before the function returns, so nothing of ours listens on
    // the port any more.
    return StandInServer([](PeerConnection&) {}).Port();
}

const QByteArray FaultyPeer::kRubbish("\x7f\xfe garbage \x01\x02\x03 ??? no sense at all ??? \xff\xff\xff\xff\r\n\r\n");

FaultyPeer::FaultyPeer(PeerFault fault)
{
    switch (fault) {
    case PeerFault::Refuses: m_port = ClosedPort(); break;
    case PeerFault::NeverAccepts: {
        // A queue of one, filled by a connection of our own: the kernel drops every further connect request.
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_listener, generic, size) || listen(m_listener, 0) || getsockname(m_listener, generic, &size))
            throw std::runtime_error("Cannot listen on the loopback");
        m_port = ntohs(address.sin_port);
        m_filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The kernel completes this connect without an accept. The socket stays open as long as
        // the peer, to keep its place in the queue.
        if (connect(m_filler, generic, size))
            throw std::runtime_error("Cannot fill the queue");
        break;
    }
    case PeerFault::Silent:
        m_server = std::make_unique<StandInServer>([](PeerConnection& client) { client.Hang(); });
        break;
    case PeerFault::Rubbish:
        m_server = std::make_unique<StandInServer>([](PeerConnection& client) {
            // Waits for the client to speak first, so that the rubbish arrives as an answer.
            client.Read(1);
            client.Write(kRubbish);
            client.Hang();
        });
        break;
    case PeerFault::RubbishPage:
        // The HTTP around it is well formed, with status 200 and a JSON type; only the body is
        // wrong.
        m_pages = std::make_unique<StandInWebServer>([](const WebRequest&) {
            return WebAnswer{kRubbish, 200, "application/json; charset=utf-8"};
        });
        m_port = QUrl(m_pages->Address()).port();
        break;
    }
    if (m_server)
        m_port = m_server->Port();
}

FaultyPeer::~FaultyPeer()
{
    m_server.reset();
    m_pages.reset();
    if (m_filler >= 0)
        close(m_filler);
    if (m_listener >= 0)
        close(m_listener);
}

QString FaultyPeer::Address() const
{
    return "http://127.0.0.1:" + QString::number(m_port);
}

const char* Describe(PeerFault fault)
{
    switch (fault) {
    case PeerFault::Refuses: return "a peer that refuses";
    case PeerFault::NeverAccepts: return "a peer that never takes the connection";
    case PeerFault::Silent: return "a peer that never answers";
    case PeerFault::Rubbish: return "a peer that answers rubbish";
    case PeerFault::RubbishPage: return "a page of rubbish";
    }
    return "";
}

// The test keeps one end, and the program finds the other by the name written as COM1. The device
// end is held open here too, so that the box end does not report a hang-up before the program
// opens the port.
StandInBox::StandInBox()
{
    char name[256] = {};
    if (openpty(&m_box, &m_device, name, nullptr, nullptr) != 0)
        throw std::runtime_error("No pseudo-terminal");
    Profile::Write("SerialDevices", "COM1", QString::fromLocal8Bit(name));
}

StandInBox::~StandInBox()
{
    close(m_device);
    close(m_box);
}

void StandInBox::Send(const std::vector<QByteArray>& pieces)
{
    for (const QByteArray& piece : pieces) {
        EXPECT_EQ(write(m_box, piece.constData(), piece.size()), piece.size());
        // Handles events between pieces, so the program can read each one before the next arrives.
        QTest::qWait(30);
    }
}

QByteArray StandInBox::Heard()
{
    // What the program wrote reaches the box once its event loop has flushed the port: wait a little for the first
    // bytes, then take what has come.
    QByteArray bytes(256, '\0');
    const int flags = fcntl(m_box, F_GETFL);
    // Nothing to read must give -1 at once: a blocking read would stop the event loop that has to
    // flush the port.
    fcntl(m_box, F_SETFL, flags | O_NONBLOCK);
    ssize_t size = -1;
    static_cast<void>(QTest::qWaitFor([&] { return (size = read(m_box, bytes.data(), bytes.size())) > 0; }, 2000));
    fcntl(m_box, F_SETFL, flags);
    // Empty if nothing came within two seconds, and at most 256 bytes for each call.
    return bytes.first(std::max<ssize_t>(size, 0));
}

UploadServer::UploadServer()
    : m_server([this](PeerConnection& client) {
          constexpr qint32 kMarker = 0xFAFE;
          // Six little-endian 32-bit words, of which word 3 is the length of the name and word 4
          // that of the data.
          const QByteArray head = client.Read(24);
          const auto word = [&](int index) { return qFromLittleEndian<qint32>(head.constData() + 4 * index); };
          const QByteArray name = client.Read(word(3));
          const QByteArray data = client.Read(word(4));
          {
              const std::scoped_lock lock(m_mutex);
              // The name's length includes one closing byte, dropped here: length 6 leaves the
              // five letters of "a.csv". Stored before the reply, so that a client with its reply
              // can count on the entry.
              m_received.emplace_back(QString::fromLatin1(name.chopped(1)), data);
          }
          QByteArray reply(12, '\0');
          qToLittleEndian<qint32>(kMarker, reply.data());
          qToLittleEndian<qint32>(1, reply.data() + 4);
          qToLittleEndian<qint32>(kMarker, reply.data() + 8);
          client.Write(reply);
      })
{
    Profile::Write("Upload", "Host", "127.0.0.1");
    Profile::Write("Upload", "Port", m_server.Port());
}

// A copy: unlike `TakeRequests`, this leaves the list in place, so later calls return earlier
// uploads again.
std::vector<std::pair<QString, QByteArray>> UploadServer::Received()
{
    const std::scoped_lock lock(m_mutex);
    return m_received;
}
