/*
 * Runs the stored procedures for customers, their extra phones, pay balance, postal codes and
 * refused calls, and turns the answers into model objects or small outcome types. The customer
 * reads match result columns to members by position, with odbc::Skip passing over a column that is
 * not wanted. The writes get a number back from the procedure, and the functions here give that
 * number its meaning.
 */
#include "reception/customer/CustomerQueries.h"

#include "core/App.h"
#include "reception/customer/CallActions.h"

using C = CObjCustomer;

// The reception reads none of the lookups' date-times.
std::vector<CObjCustomer> SearchCustomers(int mode, int companyId, const QString& key)
{
    // The procedure takes the mode last, unlike this function. The member list must follow the
    // order of the result columns: leaving one out without a Skip would shift each later value
    // into the wrong member.
    return theApp.Query("{ call bp_get_customer_info2_by_id(?,?,?) }", companyId, key, mode)
        .Rows(&C::m_nCustomerID, &C::m_strName, &C::m_strHp, &C::m_strDong, &C::m_strPost, &C::m_strAddrDetail,
              &C::m_nKind, &C::m_nUseCount, &C::m_nPay, &C::m_nCash, &C::m_bSmsRefused, odbc::Skip{3}, &C::m_strMemo,
              &C::m_strCarName, &C::m_nCancelCount, &C::m_nCompanyID, &C::m_nRegionCode, odbc::Skip{}, &C::m_strTel,
              &C::m_nCallOption, &C::m_strAddress, &C::m_strPrivateMemo, &C::m_strGroupName, &C::m_nLatitude,
              &C::m_nLongitude);
}

std::vector<CObjCustomer> SearchCustomersByPhone(int companyId, const QString& number)
{
    // Not the column order of SearchCustomers: here the company comes last, after two date-times,
    // so the two cannot share one member list.
    return theApp.Query("{ call bp_get_customer_info(?,?) }", companyId, number)
        .Rows(&C::m_nCustomerID, &C::m_strName, &C::m_strHp, &C::m_strDong, &C::m_strPost, &C::m_strAddrDetail,
              &C::m_nKind, &C::m_nUseCount, &C::m_nPay, &C::m_nCash, &C::m_bSmsRefused, odbc::Skip{2}, &C::m_strMemo,
              &C::m_strCarName, &C::m_nCancelCount, odbc::Skip{}, &C::m_nRegionCode, odbc::Skip{}, &C::m_nCallOption,
              &C::m_strAddress, &C::m_strPrivateMemo, &C::m_strGroupName, &C::m_nLatitude, &C::m_nLongitude,
              &C::m_dtLastSms, &C::m_dtBusiness, &C::m_nCompanyID);
}

std::optional<CObjCustomer> LoadCustomerRecord(int customerId)
{
    return theApp.Query("{ call bp_get_customer_info1_by_id(?) }", customerId)
        .Row(&C::m_nCustomerID, &C::m_strName, &C::m_strHp, &C::m_strDong, &C::m_strPost, &C::m_strAddrDetail,
             &C::m_nKind, &C::m_nUseCount, &C::m_nPay, &C::m_nCash, &C::m_bSmsRefused, &C::m_dtFirstUse,
             &C::m_dtLastUse, &C::m_strMemo, &C::m_strCarName, &C::m_nCancelCount, &C::m_nCompanyID, odbc::Skip{2},
             &C::m_nCallOption, &C::m_strAddress, &C::m_strPrivateMemo, &C::m_strGroupName, &C::m_nLatitude,
             &C::m_nLongitude);
}

namespace {

// Both saves send the same values and differ only in the procedure's name, which is joined into
// the SQL text and so must stay a constant of this code. The "?" before "=" receives the return
// value; those in brackets take the arguments in the order given.
std::optional<int> SaveWith(const QString& procedure, const CObjCustomer& c)
{
    return theApp.ExecReturn("{? = call " + procedure + "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", c.m_nCompanyID,
                             c.m_nCustomerID, c.m_strName, c.m_strHp, c.m_strDong, c.m_strPost, c.m_strAddrDetail,
                             c.m_nKind, c.m_nUseCount, c.m_nPay, c.m_nCash, c.m_bSmsRefused, c.m_strMemo,
                             c.m_strCarName, c.m_nRegionCode, c.m_nCallOption, c.m_strAddress, c.m_strPrivateMemo,
                             c.m_strGroupName, c.m_nLatitude, c.m_nLongitude);
}

} // namespace

std::optional<int> SaveCustomerRecord(const CObjCustomer& customer)
{
    return SaveWith("bp_CustomerSave2", customer);
}

std::optional<int> SaveOrderCustomerRecord(const CObjCustomer& customer)
{
    return SaveWith("bp_CustomerSave1", customer);
}

std::vector<CustomerPhone> LoadCustomerPhones(int companyId, int customerId)
{
    return theApp.ExecProc("bp_GetCuTel (?,?)", companyId, customerId).Rows(&CustomerPhone::id, &CustomerPhone::number);
}

PhoneRegistration AddCustomerPhone(int companyId, int customerId, const QString& number)
{
    // No answer leaves the default outcome, Failed. An answer of -2 becomes AlreadyRegistered with
    // id 0, and an answer of 57 becomes Added with id 57.
    const auto answer = theApp.ExecReturn("{? = call bp_CustomerAddCuTel(?,?,?)}", companyId, customerId, number);
    if (!answer)
        return {};
    if (*answer == -2)
        return {PhoneRegistration::AlreadyRegistered};
    return {PhoneRegistration::Added, *answer};
}

bool DeleteCustomerPhone(int companyId, int customerId, int phoneId)
{
    // Only an answer of 1 counts as removed.
    return theApp.ExecReturnProc("{? = call bp_CustomerDelCuTel(?,?,?)}", companyId, customerId, phoneId) == 1;
}

std::optional<qint64> LoadCustomerPay(int customerId)
{
    return theApp.Lookup("{ call bp_GetCash(?) }", customerId).Value<qint64>();
}

std::vector<PostCodeRow> SearchPostCodes(const QString& dong)
{
    return theApp.Query("{ call tp_PostCode(?) }", dong)
        .Rows(&PostCodeRow::postCode, &PostCodeRow::address, &PostCodeRow::lotNumber);
}

RefusalOutcome RefuseCalls(int companyId, const QString& number, const QString& userId, const QString& customerName,
                           int customerId, const QString& memo)
{
    const auto answer = theApp.ExecReturn("{? = call bp_CallEjectReg2(?,?,?,?,?,?)}", companyId,
                                          QString(number).remove('-'), userId, customerName, customerId, memo);
    if (!answer || *answer == 0)
        return RefusalOutcome::Failed;
    // Tested before the sign, or -100 would end as Failed like other negative answers: 12 gives
    // Registered, -1 gives Failed.
    if (*answer == -100)
        return RefusalOutcome::AlreadyRegistered;
    return *answer > 0 ? RefusalOutcome::Registered : RefusalOutcome::Failed;
}
