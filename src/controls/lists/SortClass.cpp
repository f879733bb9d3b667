/*
 * Turns cell texts into numeric sort keys by the column's type, with dates as seconds. An empty
 * result tells the list to compare texts instead.
 */
#include "controls/lists/SortClass.h"

#include "core/Formatters.h"

#include <QRegularExpression>

#include <cmath>

namespace {

/// Year, month and day with any separators, then perhaps a time.
std::optional<double> SecondsOf(const QString& text)
{
    static const QRegularExpression pattern(R"(^(\d{4})\D+(\d\d?)\D+(\d\d?)(?:\D+(\d\d?):(\d\d)(?::(\d\d))?)?\D*$)");
    const QRegularExpressionMatch match = pattern.match(text);
    // A group that did not take part reads as 0, so a date without a time counts as midnight.
    const auto part = [&](int number) { return match.captured(number).toInt(); };
    // With the afternoon marker 12 stays 12 and 3 becomes 15; with the morning one 12 becomes 0.
    const int hour = text.contains("오후") ? part(4) % 12 + 12 : text.contains("오전") ? part(4) % 12 : part(4);
    const QDateTime time(QDate(part(1), part(2), part(3)), QTime(hour, part(5), part(6)), Qt::UTC);
    // Text that does not match gives year, month and day 0, an invalid date, hence no key.
    return time.isValid() ? std::optional<double>(time.toSecsSinceEpoch()) : std::nullopt;
}

} // namespace

std::optional<double> CSortClass::KeyOf(const QString& text) const
{
    switch (m_type) {
    case SortType::Integer: return std::trunc(ParseDouble(text.trimmed()));
    case SortType::Decimal: return ParseDouble(text.trimmed());
    case SortType::Date: return SecondsOf(text.trimmed());
    case SortType::Text: break;
    }
    return std::nullopt;
}

ReportCell CSortClass::Cell(const QString& text) const
{
    ReportCell cell(text);
    cell.sortKey = KeyOf(text);
    return cell;
}
