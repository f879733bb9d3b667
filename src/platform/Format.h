#pragma once

#include <QString>
#include <fmt/printf.h>

#include <type_traits>

namespace detail {

template <class T>
auto Printable(const T& value)
{
    if constexpr (std::is_same_v<T, QString>)
        return value.toStdString();
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return value;
}

} // namespace detail

/// printf for `QString`, safe in its types: `Format("%d건 전송완료", count)`. Never used to build SQL.
template <class... Args>
QString Format(const char* pattern, const Args&... args)
{
    return QString::fromStdString(fmt::sprintf(pattern, detail::Printable(args)...));
}
