#pragma once

#include "kit/lists/ReportRecord.h"
#include "messaging/notices/TerminalNoticeQueries.h"

#include <QStringList>

/// "전체그룹" … "군산기사", as the kind combo offers them and the notice list labels them.
const QStringList& NoticeKindLabels();
/// "N/A" for a kind that the program does not know.
QString NoticeKindLabel(int kind);
/// "상", "중", "하".
const QStringList& ImportanceLabels();
QString ImportanceLabel(int importance);

/// A rider to tick. It is known by his id, so sorting the list never changes whom a notice names.
class CRecordGongjiRiderList : public ReportRecord
{
public:
    CRecordGongjiRiderList(int position, const NoticeRider& rider, bool ticked = false);
    qint64 Key() const override { return m_nRiderID; }

    int m_nPosition;
    int m_nRiderID;
    QString m_strNumber;
    QString m_strName;
};

/// A notice that was sent.
class CRecordPdaMsgStill : public ReportRecord
{
public:
    CRecordPdaMsgStill(int position, const SentNoticeRow& notice);
    qint64 Key() const override { return m_nMessageID; }

    int m_nPosition;
    int m_nMessageID;
    int m_nCount;
    QString m_strTitle;
};

/// One recipient of a notice, and whether his terminal read it.
class CRecordPdaResult : public ReportRecord
{
public:
    CRecordPdaResult(int position, const NoticeReceipt& receipt);

    int m_nPosition;
    QString m_strRider;
};
