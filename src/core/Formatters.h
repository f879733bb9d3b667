#pragma once

#include <QDateTime>
#include <QString>

// Stored values as operators read them, and back. Safe on any thread.

/// "-1,234,567"
QString FormatMoney(qint64 value);
inline QString FormatLong(qint64 value)
{
    return FormatMoney(value);
}
QString FormatInt(int value);
QString FormatDouble4(double value);

/// The leading number of a text, separators ignored; 0 when there is none. Too large a number gives the largest.
int ParseMoney(const QString& text);
double ParseDouble(const QString& text);

/// "02-1234-5678", "010-1234-5678", "0505-123-4567", "1234-5678"
QString FormatPhone(const QString& text);
/// The same without the rule for Seoul's two-digit code.
QString FormatPhoneNo02(const QString& text);
// What lists usually show of these values, so that their columns can be made wide enough for them.
inline constexpr auto kUsualPhone = "000-0000-0000";
inline constexpr auto kUsualFare = "100,000";
inline constexpr auto kUsualDeposit = "10,000";
inline constexpr auto kUsualUserId = "manager00";
inline constexpr auto kUsualClock = "00:00";

/// Without "(", ")", "-" and ",".
QString StripPhone(QString text);
QString DigitsOnly(const QString& text);

/// 20240105, the form in which orders keep their day.
int DateNumber(QDate date);
/// "2024/01/05" for 20240105; a number of another length as it is.
QString FormatDateNumber(int number);

/// Every byte of the UTF-8 form as %XX, letters and digits too.
QString UrlEncodeUtf8(const QString& text);

void CopyToClipboard(const QString& text);
QString PasteFromClipboard();
