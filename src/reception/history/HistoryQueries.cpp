/*
 * Reads a customer's older orders through a stored procedure and turns its rows into order
 * objects.
 */
#include "reception/history/HistoryQueries.h"

#include "core/App.h"

namespace {

using O = CObjOrder;

// Members are matched to the result's columns by position, so their order must follow the
// procedure's; odbc::Skip{} holds the eighth place.
template <class Result>
std::vector<CObjOrder> OrderRows(Result result)
{
    return result.Rows(&O::m_nOrderID, &O::m_nState, &O::m_nRiderID, &O::m_strRiderName, &O::m_nRiderNumber,
                       &O::m_strRiderPhone, &O::m_strRiderPda, odbc::Skip{}, &O::m_nColumn32, &O::m_nPayKind,
                       &O::m_nColumn8, &O::m_nColumn9, &O::m_nColumn10, &O::m_dtOrder, &O::m_strColumn13,
                       &O::m_strColumn14, &O::m_strColumn15, &O::m_strColumn16, &O::m_dtReceive, &O::m_nColumn20,
                       &O::m_strColumn21, &O::m_nColumn39, &O::m_nColumn40, &O::m_nColumn5, &O::m_dtProgress);
}

} // namespace

std::vector<CObjOrder> LoadOldOrders(int customerId)
{
    return OrderRows(theApp.ExecProc("bp_GetCuOldOrderList2(?)", customerId));
}
