/*
 * Colours cells by a row's numeric code and picks numeric sort columns by the owner's id. The
 * constructor looks the owner up once; later sorts use the type and columns it stored, while
 * colours are worked out from code and column at each request.
 */
#include "controls/lists/QWListCtrl.h"

#include "kit/Theme.h"

namespace {

struct OwnerSorting
{
    int ownerId;
    SortType type;
    QList<int> columns;
};

const OwnerSorting kSortings[] = {
    {CQWListCtrl::kDefaultOwner, SortType::Integer, {0}},
    {116, SortType::Integer, {0, 3, 7}},
    {118, SortType::Integer, {0, 4, 5, 6, 7}},
    {133, SortType::Integer, {0}},
    {CQWListCtrl::kRidersPane, SortType::Decimal, {0, 3}},
    {251, SortType::Integer, {0, 4, 5, 6, 7}},
    {CQWListCtrl::kInsuranceForm, SortType::Integer, {0, 4}},
    {779, SortType::Integer, {0, 4, 6, 7, 8}},
};

constexpr QColor kBlack = Bgr(0x000000);
constexpr QColor kRed = Bgr(0x0000FF);
constexpr QColor kBlue = Bgr(0xFF0000);
constexpr int kBandColumn = 7;
constexpr int kFlagColumn = 17;

/// White for an index that the palette lacks.
QColor RowColour(int index)
{
    constexpr unsigned palette[] = {0xFFFFFF, 0xFCE5D1, 0xAEF2FF, 0xC7E2D9, 0xD6D4FF,
                                    0xFFC9E0, 0xDBE8BB, 0xB4DFF5, 0xE8D3F5};
    return Bgr(palette[index >= 0 && index < std::ssize(palette) ? index : 0]);
}

} // namespace

ItemMetrics ColoursOfCode(int code, int column)
{
    // This test comes first, so code 105 still marks columns 4 and 5, although the next test
    // catches its other columns.
    if (code >= 100 && (column == 4 || column == 5))
        return code >= 200 ? ItemMetrics{Bgr(0x66C800), Bgr(0x7F0000)} : ItemMetrics{Bgr(0xD16B39), Bgr(0xFFFFFF)};
    // Negative codes must leave here, as their remainders would index `bands` below zero; they
    // come out white. Code 110 also keeps black text in column 7, where its tens digit would give
    // red.
    if (code < 0 || (code >= 100 && code <= 110) || (code >= 200 && code <= 210))
        return {RowColour(code % 100), kBlack};
    if (code % 100 >= 50 && column == kFlagColumn)
        return {Bgr(0xAAFFFB), kRed};
    // Five entries suffice, since `code % 50 / 10` runs from 0 to 4. Code 63 takes palette entry 3
    // and, in column 7, band 1, which is red; its column 17 was flagged above.
    constexpr QColor bands[] = {kBlack, kRed, kBlack, kBlue, kRed};
    return {RowColour(code % 10), column == kBandColumn ? bands[code % 50 / 10] : kBlack};
}

void ColourCodedRecord::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    metrics = ColoursOfCode(m_colourCode, drawn.column);
}

CQWListCtrl::CQWListCtrl(int ownerId)
{
    const auto sorting = std::ranges::find(kSortings, ownerId, &OwnerSorting::ownerId);
    if (sorting == std::end(kSortings)) {
        SetSortable(false);
        return;
    }
    m_numberType = sorting->type;
    m_numberColumns = sorting->columns;
}

std::optional<double> CQWListCtrl::SortKeyOf(const ReportCell& cell, int column) const
{
    // A key the cell already carries wins over reading its text.
    if (cell.sortKey || !m_numberColumns.contains(column))
        return ReportList::SortKeyOf(cell, column);
    return CSortClass(m_numberType).KeyOf(cell.text);
}
