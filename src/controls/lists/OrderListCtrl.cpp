/*
 * Colours order rows by a stored index and decides how their columns sort. Columns set as decimal
 * get a numeric key; the rest get none and so compare as text.
 */
#include "controls/lists/OrderListCtrl.h"

#include "controls/lists/SortClass.h"
#include "kit/Theme.h"

ItemMetrics ColoursOfOrderItem(int colourIndex)
{
    // The low byte is red: 0xFCE5D1 is red D1, green E5, blue FC, a light blue.
    constexpr unsigned backgrounds[] = {0xFCE5D1, 0xFFC9E0, 0xFFFFFF, 0xFFFFFF, 0xAEF2FF,
                                        0xD6D4FF, 0xC7E2D9, 0xDBE8BB, 0xDBE8BB};
    const bool known = colourIndex >= 0 && colourIndex < std::ssize(backgrounds);
    return {known ? Bgr(backgrounds[colourIndex]) : QColor(Qt::white), Qt::black};
}

void OrderItemRecord::GetItemMetrics(const DrawnCell&, ItemMetrics& metrics) const
{
    metrics = ColoursOfOrderItem(m_colourIndex);
}

void COrderListCtrl::InsertOrderItem(int colourIndex, int value, std::vector<ReportCell> cells)
{
    Put(std::make_shared<OrderItemRecord>(value, colourIndex, std::move(cells)));
}

std::optional<double> COrderListCtrl::SortKeyOf(const ReportCell& cell, int column) const
{
    return CSortClass(m_decimalColumns.contains(column) ? SortType::Decimal : SortType::Text).KeyOf(cell.text);
}

Qt::SortOrder COrderListCtrl::NextSortOrder(int) const
{
    // The clicked column is ignored: after an ascending sort by column 2, a click on column 5
    // sorts descending.
    return SortColumn() >= 0 && SortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}
