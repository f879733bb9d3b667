#pragma once

#include "customers/stats/StatisticsQueries.h"
#include "kit/lists/ReportRecord.h"

#include <QDateTime>

/// An order of the company's period as the recent-orders tab lists it. The number comes masked from the server to a
/// user not entitled to it.
struct RecentOrder
{
    int orderId = 0;
    int state = 0;
    int share = 0;
    int callSide = 0;
    int customerId = 0;
    int riderId = 0;
    int companyId = 0;
    int fare = 0;
    int fee = 0;
    int useCount = 0;
    QString phone;
    QString customerName;
    QString start;
    QString destination;
    QString remarks;
    QString userId;
    int groupId = 0;
    int customerKind = 0;
    QString carName;
    int chargeKind = 0;
    QString cancelReason;
    QDateTime orderTime, reserveTime, receiveTime, dispatchTime, progressTime, endTime;
    QString riderName;
    int riderNumber = 0;
    QString riderPhone;
    int riderCompanyId = 0;
    int regionCode = 0;
    int childId = 0;
    int payKind = 0;
    QString customerMemo;
    int riderPaidWeekly = 0;
    int payAmount = 0;
    int takenByCompanyId = 0;
    int cardFee = 0;
    QString riderSecondPhone;

    /// The mask that stands for a number the user may not see.
    bool PhoneMasked() const { return phone.startsWith('*'); }
};

std::optional<std::vector<RecentOrder>> LoadRecentOrders(const StatisticsFilters& f);

/// The state cell: "4:종료(23:10)", with the time of that state; 대기, 재접 and 부과 with the reception's.
QString RecentOrderStateText(const RecentOrder& order);

/// A row of the recent-orders tab; the row's commands act on its order, rider and customer.
class CRecordLastOrderSearch : public ReportRecord
{
public:
    /// `viewCompanyId` is the company that the screen lists.
    CRecordLastOrderSearch(RecentOrder order, int viewCompanyId);

    const RecentOrder& Order() const { return m_order; }
    qint64 Key() const override { return m_order.orderId; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;

private:
    RecentOrder m_order;
};
