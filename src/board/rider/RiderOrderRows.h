#pragma once

#include "board/rider/RiderOrdersQueries.h"
#include "kit/lists/ReportColumn.h"
#include "kit/lists/ReportRecord.h"

// The rows of the rider's order window. Each order row keeps the order it shows, so that a command acts on that order
// however the list is sorted.

std::vector<ReportColumn> RiderWindowOrderColumns();
std::vector<ReportColumn> CustomerOrderColumns();
std::vector<ReportColumn> CashStatementColumns();

/// The state strip's image of 문의 in these lists.
inline constexpr int kRiderWindowInquiryImage = 39;

/// One of the rider's orders.
class CReportRecordSelectROrder : public ReportRecord
{
public:
    CReportRecordSelectROrder(OrderPtr order, const QDateTime& now);

    const OrderPtr& Order() const { return m_order; }
    qint64 Key() const override { return m_order->m_nOrderID; }

private:
    OrderPtr m_order;
};

/// One order of the customer.
class CReportRecordSelectRCList : public ReportRecord
{
public:
    CReportRecordSelectRCList(OrderPtr order, const QDateTime& now);

    const OrderPtr& Order() const { return m_order; }
    qint64 Key() const override { return m_order->m_nOrderID; }

private:
    OrderPtr m_order;
};

/// One movement of the rider's balance.
class CReportRiderTongjangSimple : public ReportRecord
{
public:
    explicit CReportRiderTongjangSimple(const CashMovement& movement);
};
