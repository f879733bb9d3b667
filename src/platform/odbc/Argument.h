#pragma once

#include <QDateTime>
#include <QString>

#include <variant>

namespace odbc {

/// A value for one "?" of a statement. Bools and enums go as integers; a text fits whatever type the server expects.
struct Argument
{
    template <class T>
    Argument(T number) requires std::is_integral_v<T> || std::is_enum_v<T>
    {
        if constexpr (sizeof(T) <= sizeof(int))
            value = static_cast<int>(number);
        else
            value = QByteArray::number(static_cast<qint64>(number));
    }
    Argument(double number) : value(QByteArray::number(number, 'g', 15)) {}
    /// A text that the database could not store as it stands (U+0000, half of a surrogate pair) is never sent
    /// altered: the statement fails instead.
    Argument(const QString& text);
    Argument(const char* text) : value(QByteArray(text)) {}
    Argument(QDate date) : value(date) {}
    Argument(const QDateTime& time) : value(time) {}

    /// Why the text cannot be stored.
    struct Unstorable
    {
        QString reason;
    };

    std::variant<int, QByteArray, QDate, QDateTime, Unstorable> value;
};

} // namespace odbc
