/*
 * Reads sign-ins through two stored procedures into LoginRecord rows.
 */
#include "shell/history/LoginHistoryQueries.h"

#include "core/App.h"

std::optional<std::vector<LoginRecord>> LoadOpenSignIns(int companyId, const QString& userId)
{
    using R = LoginRecord;
    odbc::Result result = theApp.Query("{ call dbo.bp_CenterLoginCheck(?,?) }", companyId, userId);
    // No usage time is read here, so usageTime keeps its empty default.
    auto records =
        result.Rows(&R::loginNo, &R::userId, &R::adminFlag, &R::pcName, &R::loginTime, &R::logoutTime, &R::note);
    // An empty list means that nothing is open; nullopt means that the call failed.
    return result ? std::optional(std::move(records)) : std::nullopt;
}

std::vector<LoginRecord> LoadSignInHistory(int companyId, const QString& userId)
{
    using R = LoginRecord;
    return theApp.Query("{ call dbo.bp_CenterLoginInfo(?,?) }", companyId, userId)
        .Rows(&R::loginNo, &R::userId, &R::adminFlag, &R::pcName, &R::loginTime, &R::logoutTime, &R::usageTime,
              &R::note);
}
