#pragma once

#include "core/database/Database.h"

/// A runner whose boxes also name the statement that failed. Its arguments are bound, so they never show there.
class CSmartSQL
{
public:
    explicit CSmartSQL(Database& database) : m_database(database) {}

    template <class... Args>
    odbc::Result Execute(const QString& sql, const Args&... args)
    {
        odbc::Result result = m_database.Connection().Run(sql, args...);
        result.OnFailure([sql](const odbc::Result& failed) { Check(failed, sql); });
        return result;
    }

    template <class... Args>
    std::optional<int> ExecuteReturn(const QString& sql, const Args&... args)
    {
        const odbc::Result result = Execute(sql, args...);
        return result ? std::optional(result.ReturnValue()) : std::nullopt;
    }

    /// Whether the statement ran; if not, shows up to ten boxes that end with `context`.
    static bool Check(const odbc::Result& result, const QString& context = {});

private:
    Database& m_database;
};
