/*
 * Turns riders, sent notices and receipts into list rows, and supplies the labels for notice kinds
 * and importance. Each row fixes its display text when it is built and keeps the few raw values
 * that the screen reads back later.
 */
#include "messaging/notices/NoticeRows.h"

#include "controls/lists/ReportItems.h"
#include "core/Formatters.h"

namespace {

const QString kTimeFormat = "yy-MM-dd HH:mm";

} // namespace

const QStringList& NoticeKindLabels()
{
    // A label's position is its kind number, and the screen offers the first six to every company,
    // so a new label must not be put among them.
    static const QStringList labels{"전체그룹",   "내부그룹", "회사공지", "개별공지", "출근자공지",
                                    "온라인공지", "전주기사", "익산기사", "군산기사"};
    return labels;
}

QString NoticeKindLabel(int kind)
{
    return NoticeKindLabels().value(kind, "N/A");
}

const QStringList& ImportanceLabels()
{
    static const QStringList labels{"상", "중", "하"};
    return labels;
}

QString ImportanceLabel(int importance)
{
    // A number outside 0 to 2 gives an empty string.
    return ImportanceLabels().value(importance);
}

CRecordGongjiRiderList::CRecordGongjiRiderList(int position, const NoticeRider& rider, bool ticked)
    : ReportRecord{CMessageRecordItemCheck(ticked), ReportCell(FormatInt(rider.riderNumber), rider.riderNumber),
                   rider.name, QString()},
      m_nPosition(position),
      m_nRiderID(rider.riderId),
      m_strNumber(FormatInt(rider.riderNumber)),
      m_strName(rider.name)
{
}

// The cells follow the column order set by the screen that shows them; a cell moved here would
// appear under the wrong heading.
CRecordPdaMsgStill::CRecordPdaMsgStill(int position, const SentNoticeRow& notice)
    : ReportRecord{notice.noticeId,
                   NoticeKindLabel(notice.kind),
                   ImportanceLabel(notice.importance),
                   notice.recipients,
                   notice.sentAt.toString(kTimeFormat),
                   notice.expiresAt.toString(kTimeFormat),
                   notice.sender,
                   notice.title,
                   notice.content},
      m_nPosition(position),
      m_nMessageID(notice.noticeId),
      m_nCount(notice.recipients),
      m_strTitle(notice.title)
{
}

namespace {

QString ReadTime(const NoticeReceipt& receipt)
{
    if (!receipt.read)
        return "-";
    // The time arrives as text. A time of 14:07:09 is shown as 14:07, and text that does not parse
    // becomes "-", even though the row still says that the notice was read.
    const QDateTime at = QDateTime::fromString(receipt.readAt, "yyyy-MM-dd HH:mm:ss");
    return at.isValid() ? at.toString(kTimeFormat) : "-";
}

} // namespace

CRecordPdaResult::CRecordPdaResult(int position, const NoticeReceipt& receipt)
    : ReportRecord{QString("%1(%2)").arg(receipt.riderNumber).arg(receipt.riderName), receipt.read ? "읽음" : "-",
                   ReadTime(receipt)},
      m_nPosition(position),
      m_strRider(QString("%1(%2)").arg(receipt.riderNumber).arg(receipt.riderName))
{
}
