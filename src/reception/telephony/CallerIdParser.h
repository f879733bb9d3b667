#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <chrono>
#include <vector>

/// The record formats of the caller-ID boxes, by the stored device kind (CIDKIND).
enum class CallerIdKind {
    /// "Number:", the number, CR LF.
    NumberLine = 0,
    /// Four lines: "[1C", twelve characters, the number, "]" when it rings, and "[1h" when the operator picks up.
    FourLines = 1,
    /// "A", two characters, the number, CR LF.
    MarkerA = 2,
    /// A start byte, the digits shifted by the same high bits, an end byte.
    ShiftedDigits = 3,
};

/// The line speed of a device kind. An unknown kind runs at the slower speed and reports nothing.
int BaudRateOf(int kind);

struct CallerIdNumber
{
    QString number;
    /// 1 to 4 on a four-line box, else 0.
    int line = 0;

    bool operator==(const CallerIdNumber&) const = default;
};

/// What one box has sent that is not yet a whole record, and the calls that it completes. Each port has its own, so
/// records of two boxes never mix; a chunk may hold half a record or several, and the rest waits for the next.
class CallerIdParser
{
public:
    /// Longer than any record; text that never becomes one is dropped from the front beyond it.
    static constexpr qsizetype kMaxPending = 512;
    /// How long after a four-line box announces a number the pick-up still reports it.
    static constexpr std::chrono::seconds kRingWindow{60};

    /// A kind outside the four reports nothing.
    std::vector<CallerIdNumber> Feed(QByteArrayView chunk, int kind, const QDateTime& now);

    const QByteArray& Pending() const { return m_pending; }

private:
    std::vector<CallerIdNumber> TakeLineRecords(QByteArrayView marker, qsizetype skip);
    std::vector<CallerIdNumber> TakeFourLineRecords(const QDateTime& now);
    std::vector<CallerIdNumber> TakeShiftedRecords();

    struct Ring
    {
        QString number;
        QDateTime at;
    };

    QByteArray m_pending;
    std::array<Ring, 4> m_rings;
};
