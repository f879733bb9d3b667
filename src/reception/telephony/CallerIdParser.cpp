#include "reception/telephony/CallerIdParser.h"

#include "platform/CodePage.h"

namespace {

constexpr QByteArrayView kCrLf = "\r\n";

QString DigitsOf(QByteArrayView bytes)
{
    QString digits;
    for (const char c : bytes)
        if (c >= '0' && c <= '9')
            digits += QLatin1Char(c);
    return digits;
}

/// A "#" would start a customer id for whoever opens the call, so the number ends there.
QString NumberOf(QByteArrayView bytes)
{
    const qsizetype hash = bytes.indexOf('#');
    return AnsiToWide(hash < 0 ? bytes : bytes.first(hash)).trimmed();
}

bool IsLineDigit(char c)
{
    return c >= '1' && c <= '4';
}

/// Where the next record of a four-line box begins after `from`: a line digit, then "C" or "h". -1 when none has come.
qsizetype NextRecordAt(const QByteArray& text, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(from, 2); i < text.size(); ++i)
        if ((text[i] == 'C' || text[i] == 'h') && IsLineDigit(text[i - 1]))
            return i;
    return -1;
}

} // namespace

int BaudRateOf(int kind)
{
    return kind == int(CallerIdKind::NumberLine) || kind == int(CallerIdKind::MarkerA) ? 9600 : 4800;
}

std::vector<CallerIdNumber> CallerIdParser::Feed(QByteArrayView chunk, int kind, const QDateTime& now)
{
    // No record holds a zero byte: it is line noise, and a number with one could not even be logged.
    for (const char c : chunk)
        if (c != '\0')
            m_pending += c;
    std::vector<CallerIdNumber> numbers;
    switch (CallerIdKind(kind)) {
    case CallerIdKind::NumberLine: numbers = TakeLineRecords("Number:", 7); break;
    case CallerIdKind::MarkerA: numbers = TakeLineRecords("A", 3); break;
    case CallerIdKind::FourLines: numbers = TakeFourLineRecords(now); break;
    case CallerIdKind::ShiftedDigits: numbers = TakeShiftedRecords(); break;
    }
    if (m_pending.size() > kMaxPending)
        m_pending.remove(0, m_pending.size() - kMaxPending);
    return numbers;
}

/// The number runs from `skip` bytes after the marker to the CR LF; a CR LF inside the skipped bytes gives an empty
/// number, as the box means it.
std::vector<CallerIdNumber> CallerIdParser::TakeLineRecords(QByteArrayView marker, qsizetype skip)
{
    std::vector<CallerIdNumber> numbers;
    for (;;) {
        const qsizetype start = m_pending.indexOf(marker);
        if (start < 0)
            break;
        const qsizetype end = m_pending.indexOf(kCrLf, start + marker.size());
        if (end < 0) {
            m_pending.remove(0, start);
            break;
        }
        const qsizetype from = start + skip;
        const QByteArrayView text = from < end ? QByteArrayView(m_pending).sliced(from, end - from) : QByteArrayView();
        numbers.push_back({NumberOf(text), 0});
        m_pending.remove(0, end + kCrLf.size());
    }
    return numbers;
}

std::vector<CallerIdNumber> CallerIdParser::TakeFourLineRecords(const QDateTime& now)
{
    std::vector<CallerIdNumber> numbers;
    for (;;) {
        qsizetype at = 0;
        while (at < m_pending.size() && m_pending[at] != 'C' && m_pending[at] != 'h')
            ++at;
        if (at == m_pending.size())
            break;
        const bool hasLine = at >= 2 && IsLineDigit(m_pending[at - 1]);
        const int line = hasLine ? m_pending[at - 1] - '0' : 0;
        if (m_pending[at] == 'C') {
            if (at < 2) {
                m_pending.remove(0, at + 1);
                continue;
            }
            const qsizetype end = m_pending.indexOf(']', at);
            // A ring record that lost its "]" ends where the box starts the next record in place of the number;
            // that record must not wait behind it nor be read into its number.
            if (const qsizetype next = NextRecordAt(m_pending, at + 13); next >= 0 && (end < 0 || next < end)) {
                m_pending.remove(0, std::max(next - 2, at + 1));
                continue;
            }
            if (end < 0) {
                m_pending.remove(0, at - 2);
                break;
            }
            if (hasLine) {
                const qsizetype from = at + 13;
                m_rings[line - 1] = {from < end ? DigitsOf(QByteArrayView(m_pending).sliced(from, end - from)) : "",
                                     now};
            }
            m_pending.remove(0, end + 1);
            continue;
        }
        if (hasLine) {
            Ring& ring = m_rings[line - 1];
            if (ring.at.isValid() && ring.at.msecsTo(now) < std::chrono::milliseconds(kRingWindow).count())
                numbers.push_back({std::exchange(ring.number, {}), line});
        }
        m_pending.remove(0, at + 1);
    }
    return numbers;
}

std::vector<CallerIdNumber> CallerIdParser::TakeShiftedRecords()
{
    constexpr qsizetype kMaxBody = 49;
    std::vector<CallerIdNumber> numbers;
    // A box of this kind sends records longer than ten bytes; a shorter text waits for the rest.
    while (m_pending.size() > 10) {
        qsizetype start = 0;
        while (start < m_pending.size() && (quint8(m_pending[start]) & 0x3F) != 0x10)
            ++start;
        if (start == m_pending.size()) {
            m_pending.clear();
            break;
        }
        const quint8 high = quint8(m_pending[start]) & 0xC0;
        const char endByte = char(high + 0x1F);
        const qsizetype end = m_pending.indexOf(endByte, start + 1);
        if (end < 0) {
            m_pending.remove(0, start);
            break;
        }
        QByteArray body;
        for (qsizetype i = start + 1; i < end && body.size() < kMaxBody; ++i)
            body += char(quint8(m_pending[i]) - high);
        numbers.push_back({DigitsOf(body), 0});
        // The end byte stays: it starts no record, and the next search passes it.
        m_pending.remove(0, end);
    }
    return numbers;
}
