/*
 * Tracks how far a customer has come through a list of orders. currentOrderIndex is the only
 * position kept, and both the open order and the number remaining are derived from it.
 */
#include "engine/state/customers/BaseCustomer.h"

#include "core/Lists.h"
#include "core/Numbers.h"
#include "core/Type.h"

namespace Velmor {

void BaseCustomer::Describe(Type<BaseCustomer>& type) {
    type.Base<EntityState>()
        .Field("customerId", &BaseCustomer::customerId)
        .Field("currentOrderIndex", &BaseCustomer::currentOrderIndex)
        .Field("orders", &BaseCustomer::orders)
        .Field("rewardState", &BaseCustomer::rewardState)
        .Field("hasChatted", &BaseCustomer::hasChatted)
        .Field("retainedHaggleEnergy", &BaseCustomer::retainedHaggleEnergy)
        .Field("hasEntered", &BaseCustomer::hasEntered)
        .Field("orderState", &BaseCustomer::orderState);
}

Ref<BaseOrder> BaseCustomer::CurrentOrder() const {
    // After the last order the index equals the size of the list, which gives null instead of a
    // read past the end.
    return HasIndex(orders, currentOrderIndex) ? orders[currentOrderIndex] : nullptr;
}

int BaseCustomer::MissionsRemaining() const {
    // Three orders and an index of 1 leave 2. The signed size lets an index past the end give a
    // negative number, which CustomerManager checks for.
    return ToInt(std::ssize(orders) - currentOrderIndex);
}

} // namespace Velmor
