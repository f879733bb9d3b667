/*
 * Ties the checking controls to CustomerListTicks: the controls call it to change ticks, and it
 * calls back with the new number, which is kept and written to the count fields.
 */
#include "customers/view/CustomerCheckingRow.h"

#include "kit/forms/Layout.h"

CustomerCheckingRow::CustomerCheckingRow(ReportList& list)
    : m_ticks(list, [this](int ticked) {
          m_nCheckedCount = ticked;
          WriteCounts();
      })
{
    auto* apply = new Button("적용", [this] { OnApplyCheckRange(); });
    m_checkAll.OnChange([this] { OnCheckAll(); });
    for (IntField* count : {&m_totalCount, &m_checkedCount}) {
        count->setReadOnly(true);
        count->setAlignment(Qt::AlignRight);
        count->setFixedWidth(60);
    }
    m_rangeFirst.setFixedWidth(50);
    m_rangeLast.setFixedWidth(50);
    Tight(Row{m_checkAll, Space(10), "전체건수:", m_totalCount, Space(10), "선택건수:", m_checkedCount, Space(6), "*",
              Space(6), "범위체크", m_rangeFirst, "~", m_rangeLast, apply, Stretch})
        .Fill(*this);
}

void CustomerCheckingRow::Refill(int total)
{
    // Set before the reset, whose callback already writes both counts.
    m_nTotalCount = total;
    m_ticks.Reset();
    m_checkAll.SetValue(false);
    m_rangeFirst.SetValue(1);
    m_rangeLast.SetValue(0);
    WriteCounts();
}

void CustomerCheckingRow::Clear()
{
    m_nTotalCount = 0;
    m_nCheckedCount = 0;
    // Resetting calls back with 0, which also writes the new total to its field, so no WriteCounts
    // is needed here.
    m_ticks.Reset();
}

void CustomerCheckingRow::ShowCheckedCount(int count)
{
    m_nCheckedCount = count;
    WriteCounts();
}

void CustomerCheckingRow::WriteCounts()
{
    m_totalCount.SetValue(m_nTotalCount);
    m_checkedCount.SetValue(m_nCheckedCount);
}

void CustomerCheckingRow::OnCheckAll()
{
    m_ticks.TickAll(m_checkAll.Value());
    m_rangeFirst.SetValue(1);
    m_rangeLast.SetValue(0);
}

void CustomerCheckingRow::OnApplyCheckRange()
{
    // The resting range 1 ~ 0 ends here, so "적용" then leaves the ticks and "전체체크" as they are.
    if (m_rangeFirst.Value() > m_rangeLast.Value())
        return;
    m_ticks.TickRange(m_rangeFirst.Value(), m_rangeLast.Value());
    m_checkAll.SetValue(false);
}
