/*
 * Turns stored numbers, dates and phone numbers into display text and reads operators' text back.
 * Both parsers share one clean-up that also drops the minus sign, so each takes the sign from the
 * original text afterwards. The phone formatters strip old punctuation first, so text that is
 * already formatted can go through again. Text that doesn't fit a pattern comes back without
 * dashes or slashes rather than as an error.
 */
#include "core/Formatters.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

QByteArray WithoutSeparators(QString text)
{
    text = text.remove(',').remove('-').remove(')').trimmed();
    // std::from_chars accepts no leading plus sign, so it is cut off here.
    return (text.startsWith('+') ? text.mid(1) : text).toLatin1();
}

QString WithDashes(QString number, int areaLength)
{
    const auto length = number.size();
    if (length < 5 || length > 11)
        return number;
    // The rear dash goes in first, so areaLength still counts from an unchanged front: 01012345678
    // becomes 0101234-5678, then 010-1234-5678. With 5 to 8 characters there is no area code to
    // split off.
    number.insert(length - 4, '-');
    return length >= 9 ? number.insert(areaLength, '-') : number;
}

} // namespace

QString FormatMoney(qint64 value)
{
    QString text = QString::number(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Stopping at firstDigit keeps a comma from following the sign: -123456 gets one at position
    // 4, and the next position, 1, ends the loop with -123,456.
    for (auto position = text.size() - 3; position > firstDigit; position -= 3)
        text.insert(position, ',');
    return text;
}

QString FormatInt(int value)
{
    return QString::number(value);
}

QString FormatDouble4(double value)
{
    return QString::number(value, 'f', 4);
}

int ParseMoney(const QString& text)
{
    const QByteArray digits = WithoutSeparators(text);
    int value = 0;
    // from_chars leaves value untouched on overflow, so without this a huge amount would read as
    // 0. The digits carry no sign, so the negation below cannot overflow.
    if (std::from_chars(digits.begin(), digits.end(), value).ec == std::errc::result_out_of_range)
        value = std::numeric_limits<int>::max();
    return text.startsWith('-') ? -value : value;
}

double ParseDouble(const QString& text)
{
    const QByteArray digits = WithoutSeparators(text);
    double value = 0;
    std::from_chars(digits.begin(), digits.end(), value);
    // from_chars also reads words such as "inf" and "nan", which must not get into calculations.
    if (!qIsFinite(value))
        return 0;
    return text.startsWith('-') ? -value : value;
}

QString FormatPhone(const QString& text)
{
    const QString number = StripPhone(text);
    return number.startsWith("02") ? WithDashes(number, 2) : FormatPhoneNo02(number);
}

QString FormatPhoneNo02(const QString& text)
{
    const QString number = StripPhone(text);
    return WithDashes(number, number.startsWith("0505") ? 4 : 3);
}

QString StripPhone(QString text)
{
    return text.removeIf([](QChar c) { return c == '(' || c == ')' || c == '-' || c == ','; });
}

QString DigitsOnly(const QString& text)
{
    return QString(text).removeIf([](QChar c) { return c < '0' || c > '9'; });
}

int DateNumber(QDate date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

QString FormatDateNumber(int number)
{
    QString text = QString::number(number);
    // Inserting from the back keeps index 4 valid: 20240105, 202401/05, 2024/01/05.
    return text.size() == 8 ? text.insert(6, '/').insert(4, '/') : text;
}

QString UrlEncodeUtf8(const QString& text)
{
    // toHex puts the separator only between bytes, so the first % is added by hand, and empty text
    // must be caught or it would become a lone %.
    return text.isEmpty() ? QString() : '%' + QString::fromLatin1(text.toUtf8().toHex('%').toUpper());
}

void CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString PasteFromClipboard()
{
    return QGuiApplication::clipboard()->text();
}
