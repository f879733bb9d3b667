#pragma once

#include "customers/view/CustomerListTicks.h"
#include "kit/forms/Fields.h"

#include <QWidget>

/// The row of checking controls above the customer list, which only the customer list shows: "전체체크", the counts
/// "전체건수" and "선택건수", and the range check with its "적용". The ticks themselves are `CustomerListTicks`'.
class CustomerCheckingRow : public QWidget
{
public:
    explicit CustomerCheckingRow(ReportList& list);

    /// The list filled anew with `total` customers: none ticked or hidden, "전체체크" clear, the range 1 ~ 0.
    void Refill(int total);
    /// A mode put in place: no rows counted, none ticked or hidden.
    void Clear();
    CustomerListTicks& Ticks() { return m_ticks; }

    /// "전체건수"; the rows that a search of another mode showed are counted here too, though not shown.
    int TotalCount() const { return m_nTotalCount; }
    void SetTotal(int total) { m_nTotalCount = total; }
    /// "선택건수"; a command that counted the ticked rows its own way shows its count here.
    int CheckedCount() const { return m_nCheckedCount; }
    void ShowCheckedCount(int count);

    /// "전체체크" ticks or clears every row; the range's "적용" ticks the rows from the first to the last.
    CheckField& CheckAllField() { return m_checkAll; }
    void OnCheckAll();
    IntField& RangeFirst() { return m_rangeFirst; }
    IntField& RangeLast() { return m_rangeLast; }
    void OnApplyCheckRange();

private:
    void WriteCounts();

    IntField m_totalCount{0};
    IntField m_checkedCount{0};
    CheckField m_checkAll{"전체체크"};
    IntField m_rangeFirst{1};
    IntField m_rangeLast{0};
    CustomerListTicks m_ticks;
    int m_nTotalCount = 0;
    int m_nCheckedCount = 0;
};
