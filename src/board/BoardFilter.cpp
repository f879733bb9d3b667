/*
 * Decides whether an order is shown on the board. PassesFilters applies the user's choices one
 * after another and drops the order at the first that fails, then leaves the last word to
 * IsInReach, which goes by the viewer's place among the companies. Nothing here changes the order
 * or the filter, so the sequence of tests affects speed but not the result.
 */
#include "board/BoardFilter.h"

#include "core/Formatters.h"

BoardFlag FlagOfState(OrderState state)
{
    // Without a default, compilers can warn when a new state has no case. A value not listed ends
    // up under Reordered, together with Charged.
    switch (state) {
    case OrderState::Reserved: return BoardFlag::Reserved;
    case OrderState::Received: return BoardFlag::Received;
    case OrderState::Dispatched: return BoardFlag::Dispatched;
    case OrderState::Driving: return BoardFlag::Driving;
    case OrderState::Finished: return BoardFlag::Finished;
    case OrderState::Cancelled: return BoardFlag::Cancelled;
    case OrderState::Waiting: return BoardFlag::Waiting;
    case OrderState::Inquiry: return BoardFlag::Inquiry;
    case OrderState::Reordered:
    case OrderState::Charged: break;
    }
    return BoardFlag::Reordered;
}

namespace {

bool PassesState(const CObjOrder& order, const BoardFilter& filter)
{
    const BoardFlag flag = FlagOfState(order.m_nState);
    // Finished orders need the toggle and the permission together. A default BoardFilter has the
    // toggle on and mayViewFinished false, so it hides them.
    if (flag == BoardFlag::Finished)
        return filter.Flag(flag) && filter.mayViewFinished;
    return filter.Flag(flag);
}

bool PassesRider(const CObjOrder& order, const QString& text)
{
    if (text.isEmpty())
        return true;
    // A positive number must equal the whole rider number, so 12 does not find rider 120. Other
    // text is looked for inside the name.
    if (const int number = ParseMoney(text); number > 0)
        return order.m_nRiderNumber == number;
    // One letter would match nearly every rider.
    return text.size() < 2 || order.m_strRiderName.contains(text);
}

// Points into the order instead of copying the text, so the result is valid only while the order
// lives unchanged. For a field outside the enum it is null, and the caller then skips the text
// search.
const QString* SearchedText(const CObjOrder& order, int field)
{
    switch (static_cast<SearchField>(field)) {
    case SearchField::Phone: return &order.m_strPhone;
    case SearchField::CustomerName: return &order.CustomerName();
    case SearchField::Start: return &order.Start();
    case SearchField::Destination: return &order.Destination();
    case SearchField::Remarks: return &order.Remarks();
    }
    return nullptr;
}

} // namespace

bool IsInReach(const CObjOrder& order, bool taken, const BoardViewer& viewer)
{
    const int u = viewer.companyId;
    const int c = order.m_nCompanyID;
    const int r = order.m_nRiderCompanyID;
    // Gives null both for an unknown id and when the viewer has no company map.
    const auto company = [&](int id) -> const CObjCompany* {
        if (!viewer.companies)
            return nullptr;
        const auto found = viewer.companies->find(id);
        return found == viewer.companies->end() ? nullptr : found->second.get();
    };
    // A company the desk does not know matches none of the tests on it.
    const auto inGroupIs = [&](int id) {
        const auto* x = company(id);
        return x && x->InGroupId() == u;
    };
    const auto parentIs = [&](int id) {
        const auto* x = company(id);
        return x && x->ParentCompanyId() == u;
    };
    const auto centreIs = [&](int id) {
        const auto* x = company(id);
        return x && x->CentreId() == u;
    };
    // A rider company of 0 means there is none, and the tests behind this flag are then skipped.
    const bool hasRider = r != 0;

    // Levels outside 3 to 6 see all orders, including the default level 1. As an example, company
    // 9 at level 6 sees its own orders; one of company 5 driven by a rider of company 9 appears
    // only with taken set.
    switch (viewer.orgLevel) {
    case 3:
        if (taken)
            return c == u || centreIs(c) || (hasRider && (r == u || parentIs(r) || inGroupIs(r) || centreIs(r)));
        return c == u || parentIs(r) || centreIs(c) || inGroupIs(c);
    case 4:
        if (taken)
            return c == u || parentIs(c) || inGroupIs(c) || (hasRider && (r == u || parentIs(r) || inGroupIs(r)));
        return c == u || parentIs(c) || inGroupIs(c);
    case 5:
        if (taken)
            return c == u || parentIs(c) || (hasRider && (r == u || parentIs(r)));
        return c == u || parentIs(c);
    case 6: return c == u || (taken && r == u);
    default: return true;
    }
}

bool PassesFilters(const CObjOrder& order, const BoardFilter& filter, const BoardViewer& viewer, const QDateTime& now)
{
    // Choice 0 lets all kinds pass and the rest are shifted by one: choice 1 means kind 0, choice
    // 3 means kind 2. The pay choice below works the same way.
    if (filter.customerKindChoice > 0 && static_cast<int>(order.CustomerKind()) != filter.customerKindChoice - 1)
        return false;
    if (!PassesRider(order, filter.riderText))
        return false;
    if (!PassesState(order, filter))
        return false;
    // The two switches work in opposite ways: Pickup off hides pickup orders, while Consign on
    // hides whatever is not a consign order. With both off, consign orders stay listed among the
    // others.
    if (!filter.Flag(BoardFlag::Pickup) && order.m_nPickup)
        return false;
    if (filter.Flag(BoardFlag::Consign) && !order.m_nConsign)
        return false;
    if (filter.companyId > 0 && order.m_nCompanyID != filter.companyId)
        return false;
    if (filter.payChoice > 0 && static_cast<int>(order.m_nPayKind) != filter.payChoice - 1)
        return false;
    if (!filter.ownCallsOf.isEmpty() && order.Receptionist() != filter.ownCallsOf)
        return false;
    if (!filter.searchText.isEmpty())
        if (const QString* searched = SearchedText(order, filter.searchField))
            if (!searched->contains(filter.searchText))
                return false;
    // With 24 hours, an order received yesterday at 09:00:00 is still listed at 09:00:00 today and
    // gone a second later. There is no upper bound, so a reception time in the future passes.
    if (order.m_dtReceive.addSecs(filter.windowSeconds) < now)
        return false;
    return IsInReach(order, filter.Flag(BoardFlag::Taken), viewer);
}
