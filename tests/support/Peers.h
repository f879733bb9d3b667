#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

// Stand-ins for the servers that the program talks to, on real loopback sockets. They run on threads of their own,
// since the program waits for their answers.

/// The server's end of one connection.
class PeerConnection
{
public:
    PeerConnection(int socket, std::stop_token stop) : m_socket(socket), m_stop(std::move(stop)) {}

    /// Waits for that many bytes, or for the end mark (which is included); gives fewer when the client leaves.
    QByteArray Read(qsizetype size);
    QByteArray ReadThrough(const QByteArray& end);
    void Write(const QByteArray& bytes);
    /// Answers nothing until the client leaves.
    void Hang();
    /// For a stand-in that speaks TLS on the connection itself.
    int Socket() const { return m_socket; }

private:
    bool ReadByte(QByteArray& into);

    int m_socket;
    std::stop_token m_stop;
};

/// Serves one connection after another, closing each when `serve` returns.
class StandInServer
{
public:
    /// Port 0 takes any free one.
    explicit StandInServer(std::function<void(PeerConnection&)> serve, int port = 0);
    ~StandInServer();

    int Port() const { return m_port; }

private:
    int m_listener;
    int m_port = 0;
    std::jthread m_thread;
};

struct WebRequest
{
    QByteArray method;
    QByteArray target; ///< path and query
    QByteArray head;   ///< everything before the body
    QByteArray body;
};

struct WebAnswer
{
    QByteArray body;
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
};

class StandInWebServer
{
public:
    explicit StandInWebServer(std::function<WebAnswer(const WebRequest&)> answer);

    /// "http://127.0.0.1:<port>"
    QString Address() const;
    /// The requests since the last call.
    std::vector<WebRequest> TakeRequests();

private:
    void Serve(PeerConnection& client);

    std::function<WebAnswer(const WebRequest&)> m_answer;
    std::mutex m_mutex;
    std::vector<WebRequest> m_requests;
    StandInServer m_server;
};

/// A loopback port on which nothing listens.
int ClosedPort();

/// How a peer lets the program down.
enum class PeerFault {
    Refuses,      ///< nothing listens on its port
    NeverAccepts, ///< its queue is full, so connecting waits for an answer that never comes
    Silent,       ///< takes the connection and the request, and never answers
    Rubbish,      ///< answers bytes that mean nothing as soon as the program has begun to speak
    RubbishPage,  ///< a web server that answers every request with a page of such bytes
};

/// A peer that fails in one of those ways, for as long as it lives.
class FaultyPeer
{
public:
    explicit FaultyPeer(PeerFault fault);
    ~FaultyPeer();
    FaultyPeer(const FaultyPeer&) = delete;
    FaultyPeer& operator=(const FaultyPeer&) = delete;

    int Port() const { return m_port; }
    /// "http://127.0.0.1:<port>"
    QString Address() const;

    /// What `Rubbish` answers: no record, frame or reply of any peer begins so.
    static const QByteArray kRubbish;

private:
    int m_port = 0;
    std::unique_ptr<StandInServer> m_server;
    std::unique_ptr<StandInWebServer> m_pages;
    int m_listener = -1;
    int m_filler = -1;
};

/// The fault's name, for failure messages.
const char* Describe(PeerFault fault);
inline constexpr PeerFault kPeerFaults[] = {PeerFault::Refuses, PeerFault::NeverAccepts, PeerFault::Silent,
                                            PeerFault::Rubbish};
inline constexpr PeerFault kWebPeerFaults[] = {PeerFault::Refuses, PeerFault::NeverAccepts, PeerFault::Silent,
                                               PeerFault::Rubbish, PeerFault::RubbishPage};

/// A caller-ID box: the far end of a pseudo-terminal that the desk takes for serial port 1.
class StandInBox
{
public:
    StandInBox();
    ~StandInBox();

    /// Each piece a moment after the last, as a slow line delivers them.
    void Send(const std::vector<QByteArray>& pieces);
    QByteArray Heard();

private:
    int m_box = -1;
    int m_device = -1;
};

/// The image upload server: keeps the name and bytes of every image it is sent and answers 1. The profile points
/// the desk at it while it lives.
class UploadServer
{
public:
    UploadServer();

    std::vector<std::pair<QString, QByteArray>> Received();

private:
    std::mutex m_mutex;
    std::vector<std::pair<QString, QByteArray>> m_received;
    StandInServer m_server;
};
