/*
 * Wraps a socket whose calls block by waiting on it, while its own signals are passed on as this
 * object's. The reading methods draw on one buffer, so bytes taken by one call are gone for the
 * others. A failed connection is closed again, ready for another try.
 */
#include "platform/net/ClientSocket.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>

CClientSocket::CClientSocket(std::chrono::milliseconds timeLimit) : m_timeLimit(timeLimit)
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::readyRead, this, &CClientSocket::Received);
    connect(&m_socket, &QTcpSocket::disconnected, this, &CClientSocket::Closed);
}

CClientSocket::~CClientSocket()
{
    Close();
}

bool CClientSocket::Connect(const QString& host, int port)
{
    Close();
    m_socket.connectToHost(host, static_cast<quint16>(port));
    if (!m_socket.waitForConnected(static_cast<int>(m_timeLimit.count()))) {
        Close();
        return false;
    }
    m_socket.setSocketOption(QTcpSocket::KeepAliveOption, 1);
    return true;
}

void CClientSocket::Close()
{
    // Blocks this object's signals, not the socket's: the socket still reports its disconnection,
    // but the relayed signal is not emitted.
    const QSignalBlocker silent(this);
    // A peer hears a proper end when nothing is left to send; whatever is left is dropped.
    m_socket.disconnectFromHost();
    m_socket.abort();
}

bool CClientSocket::IsConnected() const
{
    return m_socket.state() == QTcpSocket::ConnectedState;
}

bool CClientSocket::Send(const QByteArray& bytes)
{
    if (!IsConnected() || m_socket.write(bytes) != bytes.size())
        return false;
    // The limit applies to each wait, so a long send may exceed it in total while bytes keep
    // moving.
    while (m_socket.bytesToWrite() > 0)
        if (!m_socket.waitForBytesWritten(static_cast<int>(m_timeLimit.count())))
            return false;
    return true;
}

QByteArray CClientSocket::TakeReceived()
{
    return m_socket.isOpen() ? m_socket.readAll() : QByteArray();
}

QByteArray CClientSocket::Receive(qsizetype size)
{
    // One deadline covers the whole loop: with a limit of 5 s and bytes after 3 s, the next wait
    // gets 2 s.
    const QDeadlineTimer deadline(m_timeLimit);
    while (m_socket.bytesAvailable() < size && m_socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    }
    return m_socket.isOpen() ? m_socket.read(size) : QByteArray();
}

QByteArray CClientSocket::ReceiveUpTo(qsizetype most, std::chrono::milliseconds firstWait,
                                      std::chrono::milliseconds pause)
{
    QByteArray received;
    const auto take = [&] {
        if (m_socket.isOpen())
            received += m_socket.read(most - received.size());
    };
    take();
    // Bytes already buffered skip this wait; if there are still none after it, the loop below is
    // not entered.
    if (received.isEmpty() && m_socket.waitForReadyRead(static_cast<int>(firstWait.count())))
        take();
    while (!received.isEmpty() && received.size() < most && m_socket.waitForReadyRead(static_cast<int>(pause.count())))
        take();
    return received;
}
