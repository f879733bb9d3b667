#pragma once

#include "core/model/ObjOrder.h"

#include <array>
#include <functional>
#include <unordered_map>

using StateCounts = std::array<int, kOrderStateCount>;
using OrderMap = std::unordered_map<int, OrderPtr>;

/// Orders by id, with the number of those in each state that `counts` accepts.
class OrderCache
{
public:
    explicit OrderCache(std::function<bool(const CObjOrder&)> counts) : m_counts(std::move(counts)) {}

    const OrderMap& Orders() const { return m_orders; }
    const StateCounts& Counts() const { return m_stateCounts; }
    OrderPtr Find(int orderId) const;

    /// True when the order is new.
    bool Put(OrderPtr order);
    /// True when it was there.
    bool Remove(int orderId);
    void Clear();
    void Reserve(size_t orders) { m_orders.reserve(orders); }
    /// For when the rule's answers have changed.
    void Recount();

private:
    void Count(const CObjOrder& order, int change);

    std::function<bool(const CObjOrder&)> m_counts;
    OrderMap m_orders;
    StateCounts m_stateCounts{};
};
