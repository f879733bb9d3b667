#pragma once

#include "customers/history/CuOldOrderQueries.h"
#include "kit/lists/ReportList.h"

/// The icon of a past order: how long a received one has waited (0-30 minutes), else its state's.
int PastOrderIconIndex(const CuOldOrder& order, const QDateTime& now);

/// One row of a customer's past orders, in the pop-up and in the reception's own list.
class CRecordCuOldOrderList : public RecordOf<CuOldOrder>
{
public:
    explicit CRecordCuOldOrderList(const CuOldOrder& order);

    /// "일시" .. "지역", the widths in pixels.
    static std::vector<ReportColumn> Columns();

    qint64 Key() const override { return Value().orderId; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
};
