/*
 * Reads and writes company records through stored procedures and hands the company dialog plain
 * structs. Each function answers an empty optional when its call failed, which keeps a failure
 * apart from an empty list, a missing company or a refusal code. Columns and parameters go by
 * position, so the member lists here must change together with the procedures.
 */
#include "companies/company/CompanyQueries.h"

#include "core/App.h"

std::optional<std::vector<CompanyListRow>> SearchCompanies(int companyId, const QString& name)
{
    odbc::Result result = theApp.Query("{ call bp_SearchCompany3(?, ?) }", companyId, name);
    if (!result)
        return std::nullopt;
    using R = CompanyListRow;
    // A member put in or taken out in the middle shifts all those after it to the wrong column.
    return result.Rows(&R::companyId, &R::name, &R::representative, &R::phone, &R::fax, &R::mobile, &R::cancelPhone,
                       &R::account, &R::holder, &R::bankCode, &R::ctiNumber, &R::coin, &R::donation, &R::payBalance,
                       &R::parentId, &R::orgKind, &R::districtParent, &R::branchParent, &R::virtualAccount, &R::memo,
                       &R::roomParent, &R::headParent, &R::centreParent, &R::mainNumber, &R::remittanceName,
                       &R::withdrawalLimit);
}

std::optional<CompanyRecord> LoadCompanyRecord(int companyId)
{
    odbc::Result result = theApp.Query("{ call bp_GetCompanyInfo (?, ?) }", companyId, theApp.m_nCompanyID);
    if (!result)
        return std::nullopt;
    using R = CompanyRecord;
    CompanyRecord record;
    // RowInto answers false for a failed read and for no row alike. The result tells them apart:
    // if it still holds, the company does not exist and an empty record goes back, otherwise
    // nothing.
    if (!result.RowInto(record, &R::name, &R::representative, &R::adminId, &R::password, &R::phone, &R::fax, &R::mobile,
                        &R::cancelPhone, &R::callGroup, &R::startPrefix, &R::unused14, &R::defaultPoints,
                        &R::sendsRiderSms, &R::sendsCustomerSms, &R::usesCarInfo, &R::orderOption, &R::reserveMinutes,
                        &R::defaultFare, &R::defaultFee, &R::defaultState, &R::defaultShare, &R::defaultCallOption,
                        &R::account, &R::holder, &R::bankCode, &R::accountEditable, &R::ctiNumber, &R::cardFeePercent,
                        &R::introduction, &R::dialPrefix, &R::businessNumber, &R::businessName, &R::businessOwner,
                        &R::businessType, &R::businessItem, &R::businessAddress, &R::businessPhone, &R::businessEmail,
                        &R::residentNo, &R::dividendId, &R::virtualAccount, &R::orgKind, &R::parentId, &R::mainNumber,
                        &R::remittanceCode, &R::payBalance, &R::withdrawalLimit, &R::remittanceEditable))
        return result ? std::optional(CompanyRecord{}) : std::nullopt;
    // The id is not among the columns read, so it comes from the argument. LoadCompany takes an id
    // of 0 as no such company.
    record.companyId = companyId;
    return record;
}

// The arguments do not follow the order of LoadCompanyRecord: residentNo goes before businessType
// here but is read after businessEmail, and parentId is sent twice, fourth and again after
// dividendId. The virtual account, the pay balance, the withdrawal limit and the two editable
// flags are not sent, so changing them in the record saves nothing.
std::optional<int> SaveCompanyRecord(const CompanyRecord& r)
{
    return theApp.ExecReturn(
        "{? = call "
        "dbo.bp_SaveCompanyEx(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
        "?,?,?,?)}",
        r.companyId, theApp.m_nCenterID, r.callGroup, r.parentId, r.name, r.representative, r.adminId, r.password,
        r.phone, r.fax, r.mobile, r.cancelPhone, r.startPrefix, r.unused14, r.defaultPoints, r.sendsRiderSms,
        r.sendsCustomerSms, r.usesCarInfo, r.orderOption, r.reserveMinutes, r.defaultFare, r.defaultFee, r.defaultState,
        r.defaultShare, r.defaultCallOption, r.account, r.holder, r.bankCode, r.ctiNumber, r.cardFeePercent,
        r.introduction, r.dialPrefix, r.businessNumber, r.businessName, r.businessOwner, r.residentNo, r.businessType,
        r.businessItem, r.businessAddress, r.businessPhone, r.businessEmail, r.dividendId, r.parentId, r.orgKind,
        r.mainNumber, r.remittanceCode);
}

std::optional<CompanyCode> CheckCompanyCode(int code)
{
    const std::optional<int> answer = theApp.ExecReturn("{? = call bp_CheckCoID(?)}", code);
    // The cast lets a number outside the enum through, so a caller should test for Free rather
    // than list the refusals.
    return answer ? std::optional(static_cast<CompanyCode>(*answer)) : std::nullopt;
}

std::optional<std::vector<CompanyChoice>> LoadParentChoices(int kind)
{
    odbc::Result result = theApp.Query("{ call bp_GetInCoGroup (?, ?)}", theApp.m_nCompanyID, kind);
    if (!result)
        return std::nullopt;
    return result.Rows(&CompanyChoice::companyId, &CompanyChoice::name);
}

std::optional<std::vector<CompanyChoice>> LoadDividendChoices()
{
    odbc::Result result = theApp.ExecProc("bp_SearchDividendData(?)", theApp.m_nCompanyID);
    if (!result)
        return std::nullopt;
    return result.Rows(&CompanyChoice::companyId, &CompanyChoice::name);
}

std::optional<QString> IssueVirtualAccount(int companyId)
{
    // The first column is read only to reach the account in the second.
    struct Issued
    {
        int result = 0;
        QString account;
    };
    odbc::Result result = theApp.ExecProc("bp_AccountSet(?, ?, 1)", companyId, companyId);
    if (!result)
        return std::nullopt;
    QString account;
    // The last row counts. Without rows the account stays empty, which is an answer of its own and
    // not a failure.
    for (const Issued& issued : result.Rows(&Issued::result, &Issued::account))
        account = issued.account;
    return account;
}

// Answers the plain number rather than a PasswordChange, so the caller must also handle one that
// the enum does not name.
std::optional<int> UpdateAdminPassword(int companyId, const QString& current, const QString& next)
{
    return theApp.ExecReturn("{? = call bp_UpdateAdminPassword(?, ?, ?)}", companyId, current, next);
}
