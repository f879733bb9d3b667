#pragma once

#include <QTcpSocket>

#include <chrono>

/// A TCP client. Its calls wait, within the time limit; arriving data and the peer's leaving are signals.
class CClientSocket : public QObject
{
    Q_OBJECT
public:
    explicit CClientSocket(std::chrono::milliseconds timeLimit = std::chrono::seconds(5));
    ~CClientSocket() override;

    /// Closes first.
    bool Connect(const QString& host, int port);
    /// `Closed` is not signalled.
    void Close();
    bool IsConnected() const;

    /// False unless every byte went out.
    bool Send(const QByteArray& bytes);
    /// What has arrived, without waiting.
    QByteArray TakeReceived();
    /// Waits for `size` bytes; fewer when the peer leaves or the time is up.
    QByteArray Receive(qsizetype size);
    /// For a reply of no fixed size: waits up to `firstWait` for its first bytes, then takes what follows until there
    /// are `most`, the peer leaves, or `pause` passes with nothing more.
    QByteArray ReceiveUpTo(qsizetype most, std::chrono::milliseconds firstWait, std::chrono::milliseconds pause);

signals:
    void Received();
    void Closed();

private:
    QTcpSocket m_socket;
    std::chrono::milliseconds m_timeLimit;
};
