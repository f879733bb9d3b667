#pragma once

#include "kit/lists/ReportColumn.h"
#include "kit/lists/ReportRecord.h"
#include "platform/odbc/Result.h"

/// One recorded change of an order, as the order-history queries return it.
struct OrderLogEntry
{
    QString changedAt;
    int oldState = 0; ///< -1 for a look-up
    int newState = 0;
    int oldRiderId = 0; ///< 0 for none
    int oldRiderNumber = 0;
    QString oldRiderName;
    int oldRiderCompanyId = 0;
    int newRiderId = 0;
    int newRiderNumber = 0;
    QString newRiderName;
    int newRiderCompanyId = 0;
    QString worker;
    QString memo;
    QString oldRiderTip;
    QString newRiderTip;
};

/// The fifteen columns of an order-history query.
std::vector<OrderLogEntry> ReadOrderLog(odbc::Result result);

/// A line of an order's history: when, the state and the rider before and after, who, and why.
class CRecordOrderLog : public ReportRecord
{
public:
    explicit CRecordOrderLog(const OrderLogEntry& entry);
};

/// The columns that go with it.
std::vector<ReportColumn> OrderLogColumns();
