#pragma once

#include "kit/lists/ReportColumn.h"

#include <vector>

/// All that an operator can arrange about the columns of a list.
struct ReportLayout
{
    std::vector<ReportColumn> columns;
    std::vector<int> order; ///< every column, left to right
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

    QString Saved() const;
    /// This layout arranged as `saved` says; nothing when that is damaged or is about other columns.
    std::optional<ReportLayout> Restored(const QString& saved) const;
};
