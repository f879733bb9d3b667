/*
 * Changes ticks in bulk and hides rows through the list's filter, reporting the number of ticked
 * rows through one callback. The bulk changes hold back Recount with a flag and call it once when
 * they are done.
 */
#include "customers/view/CustomerListTicks.h"

#include "customers/list/RecordAddToList.h"

CustomerListTicks::CustomerListTicks(ReportList& list, std::function<void(int ticked)> showCount)
    : m_list(list), m_showCount(std::move(showCount))
{
}

template <class Rows, class Tick>
void CustomerListTicks::TickEach(const Rows& rows, Tick tick)
{
    m_bBulk = true;
    for (int position = 0; position < std::ssize(rows); ++position) {
        rows[position]->SetTick(CustomerColumn::Tick, tick(position));
        m_list.Refresh(rows[position]);
    }
    // Lowered before the count, because Recount returns at once while the flag is up.
    m_bBulk = false;
    Recount();
}

void CustomerListTicks::Reset()
{
    m_hidden.clear();
    m_list.SetFilter({});
    // The rows' own ticks are not cleared here; the zero holds because the list has just been
    // filled anew.
    m_nTicked = 0;
    m_showCount(0);
}

void CustomerListTicks::TickAll(bool ticked)
{
    TickEach(m_list.Records(), [ticked](int) { return ticked; });
}

void CustomerListTicks::TickRange(int first, int last)
{
    if (first > last)
        return;
    // Positions start at 0 and the range at 1: 2 to 4 ticks positions 1, 2 and 3.
    TickEach(m_list.Records(), [first, last](int position) { return position + 1 >= first && position + 1 <= last; });
}

void CustomerListTicks::TickSelected(bool ticked)
{
    TickEach(m_list.Selection(), [ticked](int) { return ticked; });
}

bool CustomerListTicks::HideSelected()
{
    const auto selection = m_list.Selection();
    if (selection.empty())
        return false;
    for (const RecordPtr& row : selection)
        m_hidden.insert(row->Key());
    m_bBulk = true;
    // The filter reads m_hidden through this object whenever it runs, so keys hidden earlier stay
    // hidden.
    m_list.SetFilter([this](const ReportRecord& row) { return !m_hidden.contains(row.Key()); });
    // Cleared as well, so that a row shown again by a later filter comes back unticked.
    for (const RecordPtr& row : selection)
        row->SetTick(CustomerColumn::Tick, false);
    m_bBulk = false;
    Recount();
    return true;
}

void CustomerListTicks::Recount()
{
    if (m_bBulk)
        return;
    m_nTicked = static_cast<int>(m_list.Ticked().size());
    m_showCount(m_nTicked);
}

std::vector<EnvelopeRecipient> CustomerListTicks::TickedRecipients() const
{
    std::vector<EnvelopeRecipient> recipients;
    for (const auto& row : m_list.Ticked<CRecordAddToList>())
        recipients.push_back({row->Customer().name, row->Customer().postCode, row->Customer().address});
    return recipients;
}
