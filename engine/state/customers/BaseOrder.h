#pragma once

#include <vector>

#include "engine/state/base/EntityState.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

/// A crafted good that somebody asks for, and what serving it pays.
class BaseOrder : public EntityState<> {
public:
    static void Describe(Type<BaseOrder>& type);

    /// The haggle energy of a good: a third of its value times the modifier, rounded up.
    static int HaggleCalculation(Ptr<const Resource> resource, float modifier);
    int HaggleCalculation(float modifier) const;

    int HaggleReceivedOnDiscount() const;
    int HaggleRemovedOnSurcharge() const;
    int HaggleRemovedOnPropose() const;

    CraftedItemAmount cost;
    std::vector<ResourceAmount> rewards;

    // These are not saved.
    int OrderInList = 0;
    int CustomerId = 0;
    int64_t BaseCustomerId = 0;

protected:
    BaseOrder() = default;
};

/// The order of an ordinary customer.
class QuickOrder final : public BaseOrder {
public:
    static void Describe(Type<QuickOrder>& type);

    QuickOrder() = default;
    QuickOrder(CraftedItemAmount orderCost, std::vector<ResourceAmount> orderRewards);
};

/// A list of orders that is kept in memory only.
class OrderSingeltonState final : public SingletonState {
public:
    void SetOrders(std::vector<Ref<BaseOrder>> orders) { m_orders = std::move(orders); }
    void AddOrder(Ref<BaseOrder> order) { m_orders.push_back(std::move(order)); }
    void RemoveOrder(const Ref<BaseOrder>& order);
    std::vector<Ref<BaseOrder>>& GetAllOrders() { return m_orders; }

private:
    std::vector<Ref<BaseOrder>> m_orders;
};

} // namespace Velmor
