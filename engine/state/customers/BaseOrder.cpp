/*
 * Prices haggling over an order in energy, and keeps a plain list of orders. Discount, surcharge
 * and proposal differ only in the modifier that they take from HaggleData; all three pass through
 * the static calculation with the good in cost, so that good must be set first.
 */
#include "engine/state/customers/BaseOrder.h"

#include "core/Lists.h"
#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/data/customers/HaggleData.h"

namespace Velmor {

void BaseOrder::Describe(Type<BaseOrder>& type) {
    type.Base<EntityState>().Field("cost", &BaseOrder::cost).Field("rewards", &BaseOrder::rewards);
}

int BaseOrder::HaggleCalculation(Ptr<const Resource> resource, float modifier) {
    // The cast keeps the division from dropping the fraction: a value of 10 with a modifier of 1
    // gives 3.33 and so 4, where whole numbers would give 3.
    return CeilToInt(static_cast<float>(resource->value) / 3 * modifier);
}

int BaseOrder::HaggleCalculation(float modifier) const {
    return HaggleCalculation(cost.resource, modifier);
}

int BaseOrder::HaggleReceivedOnDiscount() const {
    return HaggleCalculation(HaggleData::instance->DiscountHaggleEnergyModifier);
}

int BaseOrder::HaggleRemovedOnSurcharge() const {
    return HaggleCalculation(HaggleData::instance->SurchargeHaggleEnergyModifier);
}

int BaseOrder::HaggleRemovedOnPropose() const {
    return HaggleCalculation(HaggleData::instance->ProposeHaggleEnergyModifier);
}

void QuickOrder::Describe(Type<QuickOrder>& type) {
    type.Base<BaseOrder>().Namespace("Velmor.KettlewickEngine.State.Shop.Order");
}

// The fields belong to the base class, so they are assigned in the body and cannot be initialised
// before it.
QuickOrder::QuickOrder(CraftedItemAmount orderCost, std::vector<ResourceAmount> orderRewards) {
    cost = orderCost;
    rewards = std::move(orderRewards);
}

void OrderSingeltonState::RemoveOrder(const Ref<BaseOrder>& order) {
    RemoveFirst(m_orders, order);
}

} // namespace Velmor
