/*
 * Each function runs one stored procedure or select for the frame and hands its outcome back as a
 * small struct or an id. Row pairs the result columns with the listed members by position, so
 * reordering either side can put figures in the wrong fields without a compile error.
 */
#include "shell/frame/FrameQueries.h"

#include "core/App.h"

std::optional<CompanyMoney> LoadCompanyMoney(int companyId)
{
    odbc::Result result = theApp.ExecProc("dbo.bp_GetCoMoneyInfo1(?)", companyId);
    if (!result)
        return std::nullopt;
    return result.Row<CompanyMoney>(&CompanyMoney::smsCount, &CompanyMoney::callMoney, &CompanyMoney::memberCount);
}

std::optional<WorkingRiders> LoadWorkingRiders(int callGroupId, int inGroupId, int companyId)
{
    return theApp.Query("{ call dbo.bp_GetWorkRider(?,?,?) }", callGroupId, inGroupId, companyId)
        .Row<WorkingRiders>(&WorkingRiders::groupAtWork, &WorkingRiders::inGroupAtWork, &WorkingRiders::companyAtWork,
                            &WorkingRiders::groupRiders, &WorkingRiders::inGroupRiders, &WorkingRiders::companyRiders);
}

std::optional<NoticeRow> LoadNotice(int noticeId)
{
    return theApp.Query("{ call bp_GetNotice(?) }", noticeId)
        .Row<NoticeRow>(&NoticeRow::kind, &NoticeRow::writerCompanyId, &NoticeRow::inGroupId, &NoticeRow::userId,
                        &NoticeRow::message, &NoticeRow::written, &NoticeRow::area);
}

std::optional<VersionRow> LoadVersionRow()
{
    odbc::Result result =
        theApp.Query("SELECT Version, localtimestamp, InstallerSha256 FROM tbVersion WHERE Program = ?", "PELMARK");
    // Keeps a failure apart from a missing row: without it value_or below would report version 0
    // for both.
    if (!result)
        return std::nullopt;
    return result.Row<VersionRow>(&VersionRow::version, &VersionRow::serverTime, &VersionRow::installerSha256)
        .value_or(VersionRow{});
}

int FindAppOrder(const QString& phone)
{
    // A failed call and a returned 0 look alike here, so callers test for an id above 0.
    return theApp.ExecReturn("{? = call bp_GetAppCall(?)}", phone).value_or(0);
}
