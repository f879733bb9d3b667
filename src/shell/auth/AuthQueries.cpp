#include "shell/auth/AuthQueries.h"

#include "core/App.h"

std::vector<AuthEntry> LoadAuthEntries(int companyId, int centreId, AuthView view)
{
    using E = AuthEntry;
    return theApp.Query("{ call bp_SelectAuth (?,?,?)}", companyId, centreId, view)
        .Rows(&E::id, &E::companyId, &E::userId, &E::isAdmin, &E::pcName, &E::pcSerial, &E::state, &E::requestedAt,
              &E::memo);
}

bool SetAuthorised(int entryId, bool authorised)
{
    return theApp.ExecReturn("{? = call bp_SetAuthState(?,?)}", entryId, authorised ? 1 : 0).value_or(0) > 0;
}

bool SaveAuthMemo(int entryId, const QString& memo)
{
    return theApp.ExecReturn("{? = call bp_SetAuthMemo(?,?)}", entryId, memo).value_or(0) > 0;
}

bool SaveInGroupMasterPhone(int inGroupId, const QString& phone)
{
    return theApp.ExecReturn("{? = call bp_SetMasterHp(?,?)}", inGroupId, phone).value_or(0) > 0;
}

std::optional<int> RequestAuthNumber(const QString& userId, const QString& password, const QString& phone)
{
    return theApp.ExecReturn("{? = call dbo.bp_LoginAuthReq2(?,?,?,?,?)}", userId, password, theApp.m_strHddSerial,
                             theApp.m_strPcName, phone);
}

std::optional<int> ConfirmAuthNumber(const QString& userId, const QString& password, const QString& number)
{
    return theApp.ExecReturn("{? = call dbo.bp_LoginAuthNumIn2(?,?,?,?,?)}", userId, password, theApp.m_strHddSerial,
                             theApp.m_strPcName, number);
}
