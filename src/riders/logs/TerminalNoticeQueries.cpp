/*
 * Hands a notice and its recipients to the server in a single call, and loads a company's recent
 * texts.
 */
#include "riders/logs/TerminalNoticeQueries.h"

#include "core/App.h"

#include <QStringList>

std::optional<SentTerminalNotice> SendTerminalNotice(const TerminalNotice& notice)
{
    QStringList riders;
    for (const int riderId : notice.riderIds)
        riders << QString::number(riderId);
    // The ids travel as one text argument: riders 12 and 7 become "{12,7}", and no riders "{}".
    odbc::Result result = theApp.Query("{ call bp_SendPdaMsg(?,?,?,?,?,?,?,?) }", int(notice.kind),
                                       int(notice.importance), notice.validFor, int(notice.unit), theApp.m_nCompanyID,
                                       notice.title, notice.content, "{" + riders.join(',') + "}");
    // The result's first column is the notice id, its second the recipient count.
    return result.Row(&SentTerminalNotice::noticeId, &SentTerminalNotice::recipients);
}

std::vector<QString> LoadRecentNoticeTexts(int companyId)
{
    return theApp.Query("{ call bp_SelectPdaMsgTexts(?) }", companyId).Values<QString>();
}
