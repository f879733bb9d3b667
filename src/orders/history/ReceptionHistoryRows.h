#pragma once

#include "kit/lists/ReportRecord.h"
#include "orders/history/ReceptionHistoryQueries.h"

// The rows of the reception's history list: the customer's orders, the texts sent to him and his Z페이.

/// The label of the history list's 지불방법, which writes 카드 where other lists write 신용카드.
QString PastOrderPayLabel(PayKind kind);

/// One of the customer's orders, built at `now`; it keeps the order.
class CReportRecordCuPastOrder : public ReportRecord
{
public:
    CReportRecordCuPastOrder(const CObjOrder& order, const QDateTime& now);

    const CObjOrder& Order() const { return m_order; }
    qint64 Key() const override { return m_order.m_nOrderID; }
    /// Orders older than twelve hours grey, the others in their state's colour; 법인후불 and a negative fee red and
    /// bold.
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;

private:
    CObjOrder m_order;
};

class CRecordFindCUSmsMsg : public ReportRecord
{
public:
    explicit CRecordFindCUSmsMsg(const CustomerSms& sms);
};

/// A positive amount is paid in (지급액), a negative one taken (차감액).
class CRecordFindCUMisu : public ReportRecord
{
public:
    explicit CRecordFindCUMisu(const CustomerPayMovement& movement);
};
