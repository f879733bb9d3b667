/*
 * Wraps the two procedure calls around a push notice: the id that the first returns is what the
 * second needs to store the outcome.
 */
#include "customers/app/CuAppNoticeQueries.h"

#include "core/App.h"

std::optional<int> RecordCuAppNotice(int companyId, const QString& topicKey, const QString& title, const QString& body,
                                     int userNo)
{
    return theApp.ExecReturn("{? = call bp_SendCuAppMsg(?,?,?,?,?) }", companyId, topicKey, title, body, userNo);
}

void RecordCuAppNoticeOutcome(int noticeId, int status, const QString& error)
{
    theApp.ExecReturn("{? = call bp_SetCuAppMsgOutcome(?,?,?) }", noticeId, status, error);
}
