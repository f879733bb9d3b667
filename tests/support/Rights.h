#pragma once

#include "support/Office.h"

/// A staff user of company 1 who holds every right of the sample office's manager but the one named: a column of
/// tbUser ("MayChargeRiders"), or "ReportTabs" for the first report tab (접수 내역 조회). "UserClass" names the
/// administrator's own standing, which the manager lacks and nobody else does. Gives the user's login id.
inline QString StaffLacking(DatabaseTest& test, const QString& right)
{
    if (right == "UserClass")
        return Sample::kManager;
    const QString userId = "lacks_" + right.toLower();
    test.Sql("INSERT INTO tbUser SELECT (jsonb_populate_record(NULL::tbUser, to_jsonb(u) || jsonb_build_object("
             "'userno', nextval(pg_get_serial_sequence('tbUser', 'userno')), 'userid', ?::text, 'username', ?::text)"
             ")).* FROM tbUser u WHERE UserID = ?",
             userId, userId, Sample::kManager);
    test.Sql(right == "ReportTabs" ? "UPDATE tbUser SET ReportTabs = ReportTabs & ~1 WHERE UserID = ?"
                                   : QString("UPDATE tbUser SET %1 = 0 WHERE UserID = ?").arg(right),
             userId);
    return userId;
}

/// Who holds the right that `StaffLacking` leaves out, and every other.
inline QString HolderOf(const QString& right)
{
    return right == "UserClass" ? Sample::kAdmin : Sample::kManager;
}
