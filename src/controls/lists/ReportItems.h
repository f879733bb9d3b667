#pragma once

#include "core/Formatters.h"
#include "kit/lists/ReportRecord.h"

// Kinds of cell. They add nothing but a constructor, so they stand wherever a `ReportCell` does:
//
//     ReportRecord{CMessageRecordItemCheck(), CMessageRecordItemIndex(), rider.name, CMessageRecordItemCNumber(won)}

/// A check box; unticked rows sort first.
struct CMessageRecordItemCheck : ReportCell
{
    explicit CMessageRecordItemCheck(bool checked = false) { tick = checked; }
};

/// Reads 1, 2, 3 from the top, however the rows are sorted.
struct CMessageRecordItemIndex : ReportCell
{
    CMessageRecordItemIndex() { showsRowNumber = true; }
};

/// An amount with thousands separators, sorted by value.
struct CMessageRecordItemCNumber : ReportCell
{
    explicit CMessageRecordItemCNumber(qint64 value) : ReportCell(FormatMoney(value), double(value)) {}
};
