#include "shell/staff/UserQueries.h"

#include "core/App.h"

namespace {

using U = StaffUser;

/// The stored password stays when the editor still holds the placeholder.
QString PasswordToSave(const QString& typed)
{
    return typed == StaffUser::kUnchangedPassword ? QString() : typed;
}

} // namespace

std::optional<std::vector<StaffUser>> LoadStaffUsers(int companyId, bool showRetired)
{
    odbc::Result result = theApp.Query("{ call dbo.bp_UserSelect2(?, ?)}", companyId, showRetired);
    std::vector<StaffUser> users = result.Rows(
        &U::m_nSerialNo, &U::m_strName, &U::m_strLoginID, &U::m_strPhone, &U::m_strMobile, &U::m_strResidentNo,
        &U::m_strBirthday, &U::m_strAddress, &U::m_strLocation, &U::m_strJoinDate, &U::m_strLeaveDate, &U::m_strBank,
        &U::m_strAccount, &U::m_strMemo, &U::m_bSolar, &U::m_bRetired, &U::m_bRightRider, &U::m_bRightCustomer,
        &U::m_bRightCompanySettle, &U::m_bRightRiderSettle, &U::m_bRightStats, &U::m_bRightCallTake, &U::m_bRightSms,
        &U::m_bRightStatusBar, &U::m_bRightRiderInfo, &U::m_bRightExcel, &U::m_nBranchID, &U::m_nKeptValue1,
        &U::m_nReportTabs, odbc::Skip{3}, &U::m_nKeptValue2, &U::m_nPhoneRights, &U::m_bRightCallEdit,
        &U::m_bRightBasePoint, &U::m_bRightRiderCharge, &U::m_nOrderScope, &U::m_bRightRiderGrade,
        &U::m_bRightFinishedView, &U::m_bRightDirectDispatch, &U::m_bRightPointEdit, &U::m_bRightReception,
        &U::m_bSalesStaff, &U::m_bRightFareDelete, &U::m_bRightCallList);
    return result ? std::optional(std::move(users)) : std::nullopt;
}

std::optional<StaffUser> LoadStaffUser(int serialNo)
{
    odbc::Result result = theApp.Query("{ call dbo.bp_UserByID3(?)}", serialNo);
    StaffUser user;
    bool hasPassword = false;
    bool hasAppPassword = false;
    const bool found = result.RowInto(
        user, &U::m_nSerialNo, &U::m_strName, &U::m_strLoginID, [&](U&) -> bool& { return hasPassword; },
        &U::m_strPhone, &U::m_strMobile, &U::m_strResidentNo, &U::m_strBirthday, &U::m_strDong, &U::m_strPostCode,
        &U::m_strAddress, &U::m_strLocation, &U::m_strJoinDate, &U::m_strLeaveDate, &U::m_strBank, &U::m_strAccount,
        &U::m_strMemo, [&](U&) -> bool& { return hasAppPassword; }, &U::m_bSolar, &U::m_bRetired, &U::m_bRightRider,
        &U::m_bRightCustomer, &U::m_bRightCompanySettle, &U::m_bRightRiderSettle, &U::m_bRightStats,
        &U::m_bRightCallTake, &U::m_bRightSms, &U::m_bRightStatusBar, &U::m_bRightRiderInfo, &U::m_bRightExcel,
        &U::m_nBranchID, &U::m_nKeptValue1, &U::m_nReportTabs, odbc::Skip{3}, &U::m_nKeptValue2, &U::m_nPhoneRights,
        &U::m_bRightCallEdit, &U::m_bRightCallList, &U::m_bRightBasePoint, &U::m_bRightRiderCharge, &U::m_nOrderScope,
        &U::m_bRightRiderGrade, &U::m_bRightFinishedView, &U::m_bRightDirectDispatch, &U::m_bRightReception,
        &U::m_bSalesStaff, &U::m_bRightFareDelete, &U::m_bRightPointEdit);
    if (!result)
        return std::nullopt;
    if (!found)
        return StaffUser{};
    if (hasPassword)
        user.m_strPassword = StaffUser::kUnchangedPassword;
    if (hasAppPassword)
        user.m_strAppPassword = StaffUser::kUnchangedPassword;
    return user;
}

std::optional<int> SaveStaffUser(int companyId, const StaffUser& user)
{
    const StaffUser& u = user;
    return theApp.ExecReturn(
        "{? = call "
        "dbo.bp_UpdateEmployee5(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
        "?,?,?,?,?,?,?,?)}",
        companyId, u.m_nSerialNo, u.m_strName, u.m_strLoginID, PasswordToSave(u.m_strPassword), u.m_strPhone,
        u.m_strMobile, u.m_strResidentNo, u.m_strBirthday, u.m_strDong, u.m_strPostCode, u.m_strAddress,
        u.m_strLocation, u.m_strJoinDate, u.m_strLeaveDate, u.m_strBank, u.m_strAccount, u.m_strMemo, u.m_bSolar,
        u.m_bRetired, u.m_bRightRider, u.m_bRightCustomer, u.m_bRightCompanySettle, u.m_bRightRiderSettle,
        u.m_bRightStats, u.m_bRightCallTake, u.m_bRightSms, u.m_bRightStatusBar, u.m_bRightRiderInfo, u.m_bRightExcel,
        u.m_nBranchID, u.m_nKeptValue1, u.m_nKeptValue2, u.m_nPhoneRights, u.m_nReportTabs, u.m_bRightCallEdit,
        u.m_bRightCallList, u.m_bRightBasePoint, u.m_bRightRiderCharge, u.m_nOrderScope, u.m_bRightRiderGrade,
        u.m_bRightFinishedView, u.m_bRightDirectDispatch, u.m_bRightPointEdit, u.m_bRightReception, u.m_bSalesStaff,
        PasswordToSave(u.m_strAppPassword), u.m_bRightFareDelete);
}

std::optional<int> DeleteStaffUser(int serialNo)
{
    return theApp.ExecReturn("{? = call bp_UserDel(?)}", serialNo);
}
