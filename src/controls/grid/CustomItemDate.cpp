/*
 * Makes a date line from a stored text, replacing missing or out-of-range parts so that a date
 * always comes out.
 */
#include "controls/grid/CustomItemDate.h"

#include "platform/Clock.h"

#include <cstdlib>

namespace {

int LeadingNumber(const QString& text, long long least, long long most)
{
    return int(std::clamp(std::atoll(text.toLatin1().constData()), least, most));
}

} // namespace

QDate ParseDateText(const QString& text)
{
    if (text.size() != 10)
        return Clock::Today();
    const QStringList parts = text.split('-');
    const QString year = parts[0].size() == 2 ? "20" + parts[0] : parts[0];
    // A missing part reads as 0 and is raised to 1, so "2024.03.05", which has no hyphens, gives 1
    // January 2024.
    const QDate first(LeadingNumber(year, 1901, 2050), LeadingNumber(parts.value(1), 1, 12), 1);
    // Adding days lets "2023-02-31" become 3 March, where building the date directly would be
    // invalid.
    return first.addDays(LeadingNumber(parts.value(2), 1, 31) - 1);
}

PropertyItem CCustomItemDate(int id, const QString& caption, const QString& value)
{
    return PropertyItem::Date(id, caption, ParseDateText(value));
}
