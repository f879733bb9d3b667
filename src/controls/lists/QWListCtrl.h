#pragma once

#include "controls/lists/SortClass.h"
#include "kit/lists/ReportList.h"

/// The colours of a cell in a row of that code. The units digit chooses the row's colour and the tens digit the text
/// of column 7; 50 more marks column 17; codes from 100 and from 200 mark columns 4 and 5.
ItemMetrics ColoursOfCode(int code, int column);

/// A row of a `CQWListCtrl`.
class ColourCodedRecord : public ReportRecord
{
public:
    explicit ColourCodedRecord(std::vector<ReportCell> cells, qint64 key = 0, int colourCode = 0)
        : ReportRecord(std::move(cells)), m_key(key), m_colourCode(colourCode)
    {
    }

    qint64 Key() const override { return m_key; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;

private:
    qint64 m_key;
    int m_colourCode;
};

/// A list of plain texts; the form that owns it decides which columns sort as numbers.
class CQWListCtrl : public ReportList
{
public:
    static constexpr int kDefaultOwner = 103;
    static constexpr int kRidersPane = 232;
    static constexpr int kInsuranceForm = 701;

    /// The list of an unknown owner does not sort.
    explicit CQWListCtrl(int ownerId = kDefaultOwner);

    void SortList() { SortAgain(); }
    void SetFirstColumnFormat(Qt::Alignment alignment) { SetColumnAlignment(0, alignment); }

protected:
    std::optional<double> SortKeyOf(const ReportCell& cell, int column) const override;

private:
    SortType m_numberType = SortType::Integer;
    QList<int> m_numberColumns;
};
