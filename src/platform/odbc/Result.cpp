/*
 * Turns the text columns of a `Statement` into typed values, one row at a time. `Next` fetches a
 * row and rewinds the column counter, then the `Read` overloads each draw text through `Take`,
 * which moves the counter on. Success is nothing but an empty list of diagnostics, so a value that
 * cannot be read adds one and thereby ends the reading.
 */
#include "platform/odbc/Result.h"

#include "platform/odbc/Statement.h"
#include "platform/odbc/Timestamp.h"

#include <algorithm>
#include <charconv>

namespace odbc {

Result::Result(std::unique_ptr<Statement> statement) : m_statement(std::move(statement)) {}
// Defaulted here, where `Statement` is a complete type, as the `unique_ptr` needs. A moved-from
// result holds no statement and may only be assigned to or destroyed.
Result::Result(Result&&) noexcept = default;
Result& Result::operator=(Result&&) noexcept = default;
Result::~Result() = default;

Result::operator bool() const
{
    return Diagnostics().empty();
}

const std::vector<Diagnostic>& Result::Diagnostics() const
{
    return m_statement->Diagnostics();
}

bool Result::LostLink() const
{
    return std::ranges::any_of(Diagnostics(), [](const Diagnostic& record) { return record.state == kLostLink; });
}

int Result::ReturnValue() const
{
    return m_statement->ReturnValue();
}

int Result::RowsAffected() const
{
    return m_statement->RowsAffected();
}

void Result::OnFailure(std::function<void(const Result&)> report)
{
    if (*this)
        m_report = std::move(report);
    else
        report(*this);
}

bool Result::Next()
{
    m_column = 0;
    if (*this && m_statement->Fetch())
        return true;
    // The end of the rows leaves no diagnostic and is not reported. The exchange empties the
    // handler first, so it runs once at most.
    if (!*this && m_report)
        std::exchange(m_report, {})(*this);
    return false;
}

void Result::Fail(const QString& message)
{
    // The first failure stands; later ones are dropped.
    if (!*this)
        return;
    m_statement->AddDiagnostic({"07006", 0, message});
    if (m_report)
        std::exchange(m_report, {})(*this);
}

std::string_view Result::Take()
{
    if (m_column < m_statement->ColumnCount())
        return m_statement->Text(m_column++);
    Fail(QString("The result has no column %1").arg(m_column + 1));
    return {};
}

qint64 Result::TakeInteger()
{
    const std::string_view text = Take();
    qint64 value = 0;
    // NULL comes as empty text and stays 0. `Take` has already moved on, so `m_column` is the
    // column's number counted from 1.
    if (!text.empty() && std::from_chars(text.begin(), text.end(), value).ec != std::errc())
        Fail(QString("Column %1 is not a number").arg(m_column));
    return value;
}

void Result::Read(QString& value)
{
    const std::string_view text = Take();
    value = text.empty() ? QString() : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Result::Read(double& value)
{
    const std::string_view text = Take();
    value = 0;
    if (!text.empty() && std::from_chars(text.begin(), text.end(), value).ec != std::errc())
        Fail(QString("Column %1 is not a number").arg(m_column));
}

void Result::Read(QDate& value)
{
    QDateTime time;
    Read(time);
    value = time.date();
}

void Result::Read(QDateTime& value)
{
    const std::string_view text = Take();
    Timestamp stamp;
    const char* next = text.begin();
    // Each pass reads digits and steps over one separator, whichever it is: "2024-03-05
    // 14:07:09.25" gives 2024, 3, 5, 14, 7, 9, and the fraction is left unread. After a bare date
    // the time fields keep their initial values.
    for (int* field : {&stamp.year, &stamp.month, &stamp.day, &stamp.hour, &stamp.minute, &stamp.second}) {
        next = std::from_chars(next, text.end(), *field).ptr;
        if (next != text.end())
            ++next;
    }
    value = text.empty() ? QDateTime() : TimestampToTime(stamp);
}

} // namespace odbc
