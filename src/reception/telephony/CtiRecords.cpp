#include "reception/telephony/CtiRecords.h"

#include "platform/CodePage.h"

#include <QtEndian>

namespace {

constexpr qsizetype kCallHeader = 8;

CtiCall CallOf(QByteArrayView record)
{
    return {qFromLittleEndian<qint32>(record.data() + 4), AnsiToWide(record.sliced(kCallHeader))};
}

} // namespace

std::optional<QByteArray> FormatCtiRecord(const QString& command, const QStringList& fields)
{
    QString text = "#" + command;
    for (const QString& field : fields) {
        if (field.contains('|') || field.contains('$'))
            return std::nullopt;
        text += "|" + field;
    }
    return WideToAnsi(text + "$");
}

int CtiLineOf(const QString& field)
{
    return field.left(4).trimmed().toInt();
}

std::vector<CtiRecord> CtiReader::FeedText(QByteArrayView bytes)
{
    // A text record holds no zero byte; one that arrives is dropped, so that no field carries it into the database.
    for (const char c : bytes)
        if (c != '\0')
            m_pending += c;
    std::vector<CtiRecord> records;
    for (;;) {
        const qsizetype start = m_pending.indexOf('#');
        if (start < 0) {
            m_pending.clear();
            break;
        }
        const qsizetype end = m_pending.indexOf('$', start);
        if (end < 0) {
            m_pending.remove(0, start);
            break;
        }
        // A record cut off by a newer one, "#STA#CID|…$", is the newer one.
        const qsizetype from = m_pending.lastIndexOf('#', end);
        QStringList pieces = AnsiToWide(QByteArrayView(m_pending).sliced(from + 1, end - from - 1)).split('|');
        const QString command = pieces.takeFirst();
        records.push_back({command, pieces});
        m_pending.remove(0, end + 1);
    }
    if (m_pending.size() > kMaxPending)
        m_pending.clear();
    return records;
}

std::vector<CtiCall> CtiReader::FeedBinary(QByteArrayView bytes)
{
    m_pending += bytes;
    std::vector<CtiCall> calls;
    while (m_pending.size() > kCallHeader) {
        const qsizetype end = m_pending.indexOf('\0', kCallHeader);
        if (end < 0)
            break;
        calls.push_back(CallOf(QByteArrayView(m_pending).first(end)));
        m_pending.remove(0, end + 1);
    }
    if (m_pending.size() > kMaxPending)
        m_pending.clear();
    return calls;
}

std::optional<CtiCall> CtiReader::FlushBinary()
{
    const QByteArray record = std::exchange(m_pending, {});
    if (record.size() < kCallHeader)
        return std::nullopt;
    return CallOf(record);
}
