#pragma once

#include "platform/net/ClientSocket.h"
#include "reception/telephony/CtiRecords.h"

#include <QObject>
#include <QTimer>

#include <chrono>

/// The two connections to the keyphone's CTI server. The first carries the calls and what the desk sends; the
/// second, for dialling through the server, only logs in. A lost first connection is tried again until it is back,
/// and then the second logs in again.
class CtiLink : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString server = "127.0.0.1";
        int port = 8600;
        QString extension;
        /// 0: binary call records.
        int keyphoneType = 0;
        bool secondConnection = false;
    };

    explicit CtiLink(QObject* parent = nullptr);

    void SetOptions(const Options& options) { m_options = options; }
    const Options& GetOptions() const { return m_options; }
    void SetRetryInterval(std::chrono::milliseconds interval) { m_retry.setInterval(interval); }

    /// Connects the first connection, and the second when it is asked for. Waits, within the socket's time limit.
    bool Connect();
    bool ConnectSecond();
    void Close();
    bool IsConnected() const { return m_first.IsConnected(); }
    bool IsSecondConnected() const { return m_second.IsConnected(); }

    /// Sends a record on the first connection. False when it is down or a field would end the record early.
    bool Send(const QString& command, const QStringList& fields);

signals:
    void Connected();
    /// The server closed the first connection; retries have started.
    void Lost();
    /// "#START": a call rings at some extension.
    void Ringing(const QString& extension, const QString& caller);
    /// A call for this desk: "#CID" for the own extension, or a binary call record. `line` is the value of the
    /// record's first four characters, which picks the company; the received-call list shows `listedLine`, the value
    /// of the whole field, as the server's own screens do.
    void CallReceived(const QString& extension, int line, int listedLine, const QString& number);
    void CallEnded(const QString& extension);
    void ServerError(const QString& text);

private:
    void OnReceived();
    void OnRecord(const CtiRecord& record);
    void OnLost();

    Options m_options;
    CClientSocket m_first;
    CClientSocket m_second;
    CtiReader m_reader;
    QTimer m_retry;
    /// A binary record without its zero byte ends when the server falls silent.
    QTimer m_flush;
};
