#pragma once

#include "customers/envelopes/EnvelopeLayout.h"
#include "kit/lists/ReportList.h"

#include <functional>
#include <set>

/// The ticks of the customer list and the rows the operator hid: ticking all rows, a range of them by their place
/// on display, or the selected ones, each recounted once. A hidden row is off the list until the next search, and
/// never counts as ticked.
class CustomerListTicks
{
public:
    /// `showCount` is told the number of ticked rows after every change.
    CustomerListTicks(ReportList& list, std::function<void(int ticked)> showCount);

    /// After the list was filled anew: nothing hidden, nothing ticked.
    void Reset();
    void TickAll(bool ticked);
    /// Ticks the rows from `first` to `last`, both included and counted from 1, and clears every other one. A range
    /// that runs backwards changes nothing.
    void TickRange(int first, int last);
    void TickSelected(bool ticked);
    /// False when no row is selected.
    bool HideSelected();
    /// Counts the ticks again, unless a bulk change is under way, which counts once at its end.
    void Recount();
    int Ticked() const { return m_nTicked; }
    /// Whom the envelopes go to: the ticked customers, in the list's order.
    std::vector<EnvelopeRecipient> TickedRecipients() const;

private:
    template <class Rows, class Tick>
    void TickEach(const Rows& rows, Tick tick);

    ReportList& m_list;
    std::function<void(int)> m_showCount;
    std::set<qint64> m_hidden;
    bool m_bBulk = false;
    int m_nTicked = 0;
};
