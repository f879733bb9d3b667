#pragma once

#include "core/database/Database.h"

/// How one result column is shown.
struct CSimpleColumn
{
    enum class Display { Plain, Money, Phone };
    Display display = Display::Plain;

    QString GetText(const QString& fetched) const;
};

/// A query whose rows are only shown, never acted on: it gives each row as display texts.
class CColumnQuery
{
public:
    explicit CColumnQuery(Database& database) : m_database(database) {}

    CColumnQuery& AddColumn(CSimpleColumn::Display display = CSimpleColumn::Display::Plain);

    /// Nothing when the query failed.
    template <class... Args>
    std::optional<std::vector<QStringList>> Execute(const QString& sql, const Args&... args)
    {
        odbc::Result result = m_database.Connection().Run(sql, args...);
        result.OnFailure(ShowFailure);
        return Texts(std::move(result));
    }

private:
    /// Its boxes bear the application's title.
    static void ShowFailure(const odbc::Result& failed);
    std::optional<std::vector<QStringList>> Texts(odbc::Result result) const;

    Database& m_database;
    std::vector<CSimpleColumn> m_columns;
};
