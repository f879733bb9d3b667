#include "reception/telephony/CallListQueries.h"

#include "core/App.h"

int LogReceivedCall(int line, const QString& phone, const QDateTime& at)
{
    return theApp
        .ExecReturn("{? = call bp_AddCallList(?,?,?,?,?)}", line, phone, at.toString("yy-MM-dd HH:mm:ss"),
                    theApp.m_nUserNo, theApp.m_nCompanyID)
        .value_or(0);
}

std::vector<ReceivedCall> LoadReceivedCalls(bool allOperators, const QDateTime& until, CallRange range)
{
    return theApp
        .Query("{ call bp_SearchCallList3 (?,?,?,?,?)}", theApp.m_nCompanyID, int(allOperators), theApp.m_nUserNo,
               until.toString("yyyy-MM-dd HH:mm:ss"), int(range))
        .Rows(&ReceivedCall::callId, &ReceivedCall::line, &ReceivedCall::phone, &ReceivedCall::customerName,
              &ReceivedCall::time, &ReceivedCall::operatorName, &ReceivedCall::customerId);
}

void SetCallListName(int callId, int customerId, const QString& name)
{
    theApp.ExecReturn("{? = call bp_SetCallList(?,?,?,?)}", callId, theApp.m_nCompanyID, customerId, name);
}

bool IsCtiLineActive(int line)
{
    return theApp.ExecReturn("{? = call bp_ActiveCtiCheck(?)}", line).value_or(0) != 0;
}
