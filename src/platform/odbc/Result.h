#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

namespace odbc {

struct Diagnostic
{
    QString state;
    int nativeError = 0;
    QString message;
};

/// Stands for result columns that nothing reads: `Rows(&Card::id, odbc::Skip{2}, &Card::issuer)`.
struct Skip
{
    int columns = 1;
};

class Statement;

/// What a statement answered: whether it ran, and its rows. The statement is freed with it.
///
/// `Rows` and `Row` fill one struct per row; each argument takes the next column, and is a pointer to a member or a
/// lambda that gives a reference into the struct. A member may be an integer, an enum, a bool, a double, a `QString`, a
/// `QDate`, a `QDateTime`, or an array of these, which takes that many columns. NULL reads as 0 or empty.
class Result
{
public:
    explicit Result(std::unique_ptr<Statement> statement);
    Result(Result&&) noexcept;
    Result& operator=(Result&&) noexcept;
    ~Result();

    /// False when the statement failed, or reading its rows has.
    explicit operator bool() const;
    const std::vector<Diagnostic>& Diagnostics() const;
    bool LostLink() const;
    /// The value of `{? = call …}`.
    int ReturnValue() const;
    int RowsAffected() const;
    /// Called now when the statement has failed, or later if reading its rows does.
    void OnFailure(std::function<void(const Result&)> report);

    /// No rows after a failure; keep the result in a variable and test it to tell that from an empty answer.
    template <class T, class Member, class... Fields>
    std::vector<T> Rows(Member T::*first, const Fields&... rest)
    {
        return RowsOf<T>(first, rest...);
    }
    template <class T, class... Fields>
    std::vector<T> RowsOf(const Fields&... fields)
    {
        std::vector<T> rows;
        while (Next())
            Fill(rows.emplace_back(), fields...);
        return *this ? std::move(rows) : std::vector<T>();
    }

    template <class T, class Member, class... Fields>
    std::optional<T> Row(Member T::*first, const Fields&... rest)
    {
        T row{};
        return RowInto(row, first, rest...) ? std::optional(std::move(row)) : std::nullopt;
    }
    /// Reads the next row into a struct that exists; false when there is none.
    template <class T, class... Fields>
    bool RowInto(T& row, const Fields&... fields)
    {
        if (!Next())
            return false;
        Fill(row, fields...);
        return static_cast<bool>(*this);
    }

    /// The first column of the first row.
    template <class T>
    std::optional<T> Value()
    {
        T value{};
        return RowInto(value, std::identity()) ? std::optional(std::move(value)) : std::nullopt;
    }
    /// The first column of every row.
    template <class T>
    std::vector<T> Values()
    {
        return RowsOf<T>(std::identity());
    }

    /// Marks a result that ran as failed, for what its reader found wrong in it.
    void Fail(const QString& message);

private:
    bool Next();
    /// The text of the next column of the row.
    std::string_view Take();
    qint64 TakeInteger();

    template <class T, class... Fields>
    void Fill(T& row, const Fields&... fields)
    {
        const auto fill = [&]<class Field>(const Field& field) {
            if constexpr (std::is_same_v<Field, Skip>)
                m_column += field.columns;
            else
                Read(std::invoke(field, row));
        };
        (fill(fields), ...);
    }

    void Read(QString& value);
    void Read(double& value);
    void Read(QDate& value);
    void Read(QDateTime& value);
    template <class T>
    void Read(T& value) requires std::is_integral_v<T> || std::is_enum_v<T>
    {
        value = static_cast<T>(TakeInteger());
    }
    template <std::ranges::range Range>
    void Read(Range& values)
    {
        for (auto& value : values)
            Read(value);
    }

    std::unique_ptr<Statement> m_statement;
    std::function<void(const Result&)> m_report;
    int m_column = 0;
};

} // namespace odbc
