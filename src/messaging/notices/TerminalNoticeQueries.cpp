/*
 * Sends terminal notices and reads back riders, recent texts, sent notices and receipts through
 * stored procedures. SendTerminalNotice picks one of two procedures by the notice's kind, and
 * AreaOfKind decides which. Results are bound to struct members by column position, so the member
 * lists here must match the order in which the procedures return their columns.
 */
#include "messaging/notices/TerminalNoticeQueries.h"

#include "core/App.h"

#include <QStringList>

int AreaOfKind(TerminalNoticeKind kind)
{
    switch (kind) {
    case TerminalNoticeKind::AreaJeonju: return 100;
    case TerminalNoticeKind::AreaIksan: return 300;
    case TerminalNoticeKind::AreaGunsan: return 400;
    // 0 stands for "no area", and IsAreaKind relies on it. A new area kind needs its own non-zero
    // case, or its notices would go out through the general procedure.
    default: return 0;
    }
}

bool IsAreaKind(TerminalNoticeKind kind)
{
    return AreaOfKind(kind) != 0;
}

std::optional<SentTerminalNotice> SendTerminalNotice(const TerminalNotice& notice)
{
    // The two procedures take their arguments in different orders: content before title for an
    // area, title before content otherwise. Both are strings, so a swap would compile unnoticed.
    // The area call passes neither the validity nor any riders.
    odbc::Result result =
        IsAreaKind(notice.kind)
            ? theApp.Query("{ call bp_SendPdaMsgArea(?,?,?,?,?,?,?,?) }", int(notice.kind), int(notice.importance),
                           theApp.m_nCompanyID, AreaOfKind(notice.kind), theApp.m_nGroupID, notice.content,
                           theApp.m_strUserID, notice.title)
            : [&] {
                  QStringList riders;
                  for (const int riderId : notice.riderIds)
                      riders << QString::number(riderId);
                  // Riders 3 and 7 are passed as "{3,7}"; a notice that names none passes "{}".
                  return theApp.Query("{ call bp_SendPdaMsg(?,?,?,?,?,?,?,?) }", int(notice.kind),
                                      int(notice.importance), notice.validFor, int(notice.unit), theApp.m_nCompanyID,
                                      notice.title, notice.content, "{" + riders.join(',') + "}");
              }();
    return result.Row(&SentTerminalNotice::noticeId, &SentTerminalNotice::recipients);
}

std::vector<QString> LoadRecentNoticeTexts(int companyId)
{
    return theApp.Query("{ call bp_SelectPdaMsgTexts(?) }", companyId).Values<QString>();
}

std::vector<NoticeRider> LoadNoticeRiders(int companyId)
{
    return theApp.Query("{ call bp_InitGongjiRiderList(?) }", companyId)
        .Rows(&NoticeRider::riderId, &NoticeRider::name, &NoticeRider::riderNumber, &NoticeRider::restricted);
}

namespace {

// Shared by the valid and the period search, so both procedures must return these nine columns
// alike. Content comes before title here, the reverse of the order in the list.
std::vector<SentNoticeRow> NoticeRows(odbc::Result result)
{
    return result.Rows(&SentNoticeRow::noticeId, &SentNoticeRow::kind, &SentNoticeRow::importance,
                       &SentNoticeRow::recipients, &SentNoticeRow::sentAt, &SentNoticeRow::expiresAt,
                       &SentNoticeRow::sender, &SentNoticeRow::content, &SentNoticeRow::title);
}

} // namespace

std::vector<SentNoticeRow> LoadValidNotices(int companyId)
{
    return NoticeRows(theApp.Query("{ call bp_SelectPdaMsgStill(?) }", companyId));
}

std::vector<SentNoticeRow> LoadNoticesSent(int companyId, const QDateTime& from, const QDateTime& to)
{
    return NoticeRows(theApp.Query("{ call bp_SelectPdaMsgGigan(?,?,?) }", companyId, from, to));
}

std::vector<NoticeReceipt> LoadNoticeReceipts(int noticeId)
{
    // The read time is kept as text; CRecordPdaResult parses it when it builds the row.
    return theApp.Query("{ call bp_PdaResult(?) }", noticeId)
        .Rows(&NoticeReceipt::riderNumber, &NoticeReceipt::riderName, &NoticeReceipt::read, &NoticeReceipt::readAt);
}
