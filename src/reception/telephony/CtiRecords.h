#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// One text record of the CTI server, "#WORD|f1|f2|f3$", without its "#" and "$".
struct CtiRecord
{
    QString command; ///< "START", "CID", "END", "LOGIN", "ERROR" or one that nobody reads
    QStringList fields;

    /// The n-th field from 1, empty when the record has fewer.
    QString Field(int n) const { return n >= 1 && n <= fields.size() ? fields[n - 1] : QString(); }
    bool operator==(const CtiRecord&) const = default;
};

/// A call record of a server that speaks binary: four bytes nobody reads, the line (32 bits, little-endian), then
/// the caller's number up to a zero byte.
struct CtiCall
{
    int line = 0;
    QString number;

    bool operator==(const CtiCall&) const = default;
};

/// Formats a record to send, "#WORD|f1|f2$" in the code page. Nothing when a field holds "|" or "$", which would end
/// it early.
std::optional<QByteArray> FormatCtiRecord(const QString& command, const QStringList& fields);

/// The line of a "#CID" record: the value of its first four characters, 0 when they are no number.
int CtiLineOf(const QString& field);

/// Reassembles what the server sends, however TCP splits or joins it.
class CtiReader
{
public:
    /// Longer than any record; a text that never ends is dropped beyond it.
    static constexpr qsizetype kMaxPending = 4096;

    std::vector<CtiRecord> FeedText(QByteArrayView bytes);
    /// A record is whole at its zero byte.
    std::vector<CtiCall> FeedBinary(QByteArrayView bytes);
    /// A binary record that the server sent without its zero byte is whole once nothing more comes.
    std::optional<CtiCall> FlushBinary();

    bool HasPending() const { return !m_pending.isEmpty(); }
    qsizetype PendingSize() const { return m_pending.size(); }
    void Clear() { m_pending.clear(); }

private:
    QByteArray m_pending;
};
