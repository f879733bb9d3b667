/*
 * Runs a query's rows through per-column display rules and gathers them as texts. Columns must be
 * added before Execute and in the order of the result, since they are matched by position.
 */
#include "core/database/ColumnQuery.h"

#include "core/Formatters.h"
#include "kit/Boxes.h"

#include <ranges>

QString CSimpleColumn::GetText(const QString& fetched) const
{
    switch (display) {
    // Goes through a number, so 1234567 becomes 1,234,567, text without a number shows as 0, and
    // amounts beyond int show as its largest value.
    case Display::Money: return FormatMoney(ParseMoney(fetched));
    case Display::Phone: return FormatPhone(fetched);
    case Display::Plain: break;
    }
    return fetched;
}

void CColumnQuery::ShowFailure(const odbc::Result& failed)
{
    for (const odbc::Diagnostic& record : failed.Diagnostics() | std::views::take(11))
        ShowBox({DiagnosticText(record)});
}

CColumnQuery& CColumnQuery::AddColumn(CSimpleColumn::Display display)
{
    m_columns.push_back({display});
    return *this;
}

std::optional<std::vector<QStringList>> CColumnQuery::Texts(odbc::Result result) const
{
    std::vector<QStringList> rows;
    std::vector<QString> fetched(m_columns.size());
    while (result.RowInto(fetched, std::identity())) {
        QStringList& texts = rows.emplace_back();
        for (size_t i = 0; i < m_columns.size(); ++i)
            texts << m_columns[i].GetText(fetched[i]);
    }
    // Tested after the loop, so on a failure the rows gathered so far are dropped rather than
    // passed off as a full list.
    return result ? std::optional(std::move(rows)) : std::nullopt;
}
