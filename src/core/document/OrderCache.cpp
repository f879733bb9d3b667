/*
 * Keeps the orders by id and a running count for each state in step with them: putting, removing
 * and recounting all go through `Count`.
 */
#include "core/document/OrderCache.h"

OrderPtr OrderCache::Find(int orderId) const
{
    const auto entry = m_orders.find(orderId);
    return entry == m_orders.end() ? nullptr : entry->second;
}

bool OrderCache::Put(OrderPtr order)
{
    OrderPtr& slot = m_orders[order->m_nOrderID];
    const bool isNew = !slot;
    if (slot)
        Count(*slot, -1);
    Count(*order, +1);
    slot = std::move(order);
    return isNew;
}

bool OrderCache::Remove(int orderId)
{
    const auto node = m_orders.extract(orderId);
    if (node)
        Count(*node.mapped(), -1);
    return !node.empty();
}

void OrderCache::Clear()
{
    m_orders.clear();
    m_stateCounts = {};
}

void OrderCache::Recount()
{
    m_stateCounts = {};
    for (const auto& [id, order] : m_orders)
        Count(*order, +1);
}

void OrderCache::Count(const CObjOrder& order, int change)
{
    const auto state = static_cast<size_t>(order.m_nState);
    // An order whose state lies outside the array is kept but not counted; a negative state
    // becomes a huge `size_t` and fails the same test.
    if (state < m_stateCounts.size() && m_counts(order))
        m_stateCounts[state] += change;
}
