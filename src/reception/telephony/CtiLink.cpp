#include "reception/telephony/CtiLink.h"

#include "core/Formatters.h"
#include "platform/CodePage.h"

CtiLink::CtiLink(QObject* parent) : QObject(parent)
{
    m_retry.setInterval(std::chrono::seconds(10));
    m_retry.setSingleShot(true);
    m_flush.setInterval(std::chrono::milliseconds(200));
    m_flush.setSingleShot(true);
    connect(&m_first, &CClientSocket::Received, this, &CtiLink::OnReceived);
    connect(&m_first, &CClientSocket::Closed, this, &CtiLink::OnLost);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (!Connect())
            m_retry.start();
        else if (m_options.secondConnection)
            ConnectSecond();
    });
    connect(&m_flush, &QTimer::timeout, this, [this] {
        if (const std::optional<CtiCall> call = m_reader.FlushBinary())
            emit CallReceived({}, call->line, call->line, call->number);
    });
}

bool CtiLink::Connect()
{
    m_retry.stop();
    m_reader.Clear();
    if (!m_first.Connect(m_options.server, m_options.port))
        return false;
    // The server learns whose calls to send from the bare extension.
    m_first.Send(WideToAnsi(m_options.extension));
    emit Connected();
    return true;
}

bool CtiLink::ConnectSecond()
{
    if (!m_second.Connect(m_options.server, m_options.port))
        return false;
    if (const std::optional<QByteArray> login = FormatCtiRecord("LOGIN", {m_options.extension}))
        m_second.Send(*login);
    return true;
}

void CtiLink::Close()
{
    m_retry.stop();
    m_flush.stop();
    m_first.Close();
    m_second.Close();
    m_reader.Clear();
}

bool CtiLink::Send(const QString& command, const QStringList& fields)
{
    const std::optional<QByteArray> record = FormatCtiRecord(command, fields);
    return record && m_first.Send(*record);
}

void CtiLink::OnReceived()
{
    const QByteArray bytes = m_first.TakeReceived();
    if (m_options.keyphoneType != 0) {
        for (const CtiRecord& record : m_reader.FeedText(bytes))
            OnRecord(record);
        return;
    }
    for (const CtiCall& call : m_reader.FeedBinary(bytes))
        emit CallReceived({}, call.line, call.line, call.number);
    if (m_reader.HasPending())
        m_flush.start();
}

void CtiLink::OnRecord(const CtiRecord& record)
{
    if (record.command == "START") {
        emit Ringing(record.Field(2), record.Field(3));
    } else if (record.command == "CID") {
        // The server announces every extension's calls; a desk takes those of its own.
        if (m_options.extension.contains(record.Field(2)))
            emit CallReceived(record.Field(2), CtiLineOf(record.Field(1)), ParseMoney(record.Field(1)),
                              record.Field(3));
    } else if (record.command == "END") {
        emit CallEnded(record.Field(2));
    } else if (record.command == "ERROR") {
        emit ServerError(record.Field(1));
    }
}

void CtiLink::OnLost()
{
    m_first.Close();
    m_second.Close();
    m_reader.Clear();
    emit Lost();
    m_retry.start();
}
