#pragma once

#include "kit/lists/ReportList.h"

/// The colours of a row with that colour index, 0 to 8; white for any other.
ItemMetrics ColoursOfOrderItem(int colourIndex);

/// A row of a `COrderListCtrl`.
class OrderItemRecord : public ReportRecord
{
public:
    OrderItemRecord(int value, int colourIndex, std::vector<ReportCell> cells)
        : ReportRecord(std::move(cells)), m_value(value), m_colourIndex(colourIndex)
    {
    }

    /// The owner's own, such as an order id.
    int Value() const { return m_value; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;

private:
    int m_value;
    int m_colourIndex;
};

/// A list of orders coloured by state. Every header click turns the direction round, whatever the column.
class COrderListCtrl : public ReportList
{
public:
    /// The other columns sort as text.
    void SetDecimalColumns(QList<int> columns) { m_decimalColumns = std::move(columns); }
    void InsertOrderItem(int colourIndex, int value, std::vector<ReportCell> cells);
    void FreeItems() { Clear(); }

protected:
    std::optional<double> SortKeyOf(const ReportCell& cell, int column) const override;
    Qt::SortOrder NextSortOrder(int column) const override;

private:
    QList<int> m_decimalColumns;
};
