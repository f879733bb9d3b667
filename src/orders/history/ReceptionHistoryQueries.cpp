/*
 * Runs one stored procedure for each part of a customer's history and turns its rows into structs.
 * In each method the rows are read first and the result is tested afterwards; when it reports a
 * failure, the rows read so far are dropped. A caller can therefore tell a failed call from a
 * customer without entries, who gives an empty vector.
 */
#include "orders/history/ReceptionHistoryQueries.h"

#include "core/App.h"

std::optional<std::vector<CObjOrder>> LoadCustomerPastOrders(int companyId, int customerId)
{
    using O = CObjOrder;
    odbc::Result result = theApp.Query("{ call bp_get_past_order_list1_ex(?,?) }", companyId, customerId);
    // The member pointers must stand in the order of the procedure's columns, so a column added or
    // moved there has to be matched here.
    std::vector<CObjOrder> orders = result.Rows(
        &O::m_nOrderID, &O::m_nState, &O::m_nRiderID, &O::m_strRiderName, &O::m_nRiderNumber, &O::m_strRiderPhone,
        &O::m_strRiderPda, &O::m_nRiderCompanyID, &O::m_nColumn32, &O::m_nPayKind, &O::m_nColumn8, &O::m_nColumn9,
        &O::m_nColumn10, &O::m_dtOrder, &O::m_strColumn13, &O::m_strColumn14, &O::m_strColumn15, &O::m_strColumn16,
        &O::m_dtReceive, &O::m_nColumn20, &O::m_strColumn21, &O::m_nColumn39, &O::m_nColumn40, &O::m_nColumn5,
        &O::m_dtProgress, &O::m_nCompanyID);
    if (!result)
        return std::nullopt;
    return orders;
}

std::optional<std::vector<CustomerSms>> LoadCustomerSms(int companyId, int customerId)
{
    using S = CustomerSms;
    odbc::Result result = theApp.Query("{ call bp_FindCuSmsMsg (?, ?)}", companyId, customerId);
    std::vector<CustomerSms> rows = result.Rows(&S::sentAt, &S::customerName, &S::outcome, &S::message);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

std::optional<std::vector<CustomerPayMovement>> LoadCustomerPayMovements(int companyId, int customerId)
{
    using M = CustomerPayMovement;
    odbc::Result result = theApp.Query("{ call bp_FindCuMisu (?, ?)}", companyId, customerId);
    // The amounts stay text, so the list can show them as received; CRecordFindCUMisu reads the
    // sign from that text.
    std::vector<CustomerPayMovement> rows =
        result.Rows(&M::movedAt, &M::customerName, &M::amount, &M::balanceBefore, &M::balanceAfter, &M::memo);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}
