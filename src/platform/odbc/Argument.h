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
    /// The database cannot store U+0000, and the driver would cut the text there.
    Argument(const QString& text) : value(text.toUtf8().replace('\0', "")) {}
    Argument(const char* text) : value(QByteArray(text)) {}
    Argument(QDate date) : value(date) {}
    Argument(const QDateTime& time) : value(time) {}

    std::variant<int, QByteArray, QDate, QDateTime> value;
};

} // namespace odbc
