/*
 * Describes the fields of running trust orders and story chains, and answers for both which
 * sub-order has an index and whether all have been served. Both kinds keep a list of sub-orders
 * with a flag each, and being served is worked out from those flags whenever it is asked, so there
 * is no second total to keep in step.
 */
#include "engine/state/trust/TrustOrders.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustOrderData.h"

namespace Velmor {
namespace {

template <class SubOrder>
Ref<SubOrder> SubOrderAt(const std::vector<Ref<SubOrder>>& subOrders, int index) {
    // Of three sub-orders, 0 to 2 are valid and 3 throws. The result shares the stored object, so
    // setting its `orderComplete` counts in `AllServed`.
    if (!HasIndex(subOrders, index)) {
        throw ArgumentOutOfRangeException(Format("There is no sub-order {0} among {1}", index, subOrders.size()));
    }
    return subOrders[index];
}

} // namespace

void ActiveSubTrustOrder::Describe(Type<ActiveSubTrustOrder>& type) {
    // The described namespace is this string and not the C++ one, so moving the class in code does
    // not change it.
    type.Base<BaseOrder>()
        .Namespace("Velmor.KettlewickEngine.State.Shop.Order")
        .Field("orderComplete", &ActiveSubTrustOrder::orderComplete);
}

void ActiveTrustOrder::Describe(Type<ActiveTrustOrder>& type) {
    type.Base<EntityState>()
        .Field("trustOrderData", &ActiveTrustOrder::trustOrderData)
        .Field("orderFinish", &ActiveTrustOrder::orderFinish)
        .Field("subOrders", &ActiveTrustOrder::subOrders)
        .Field("hasEntered", &ActiveTrustOrder::hasEntered);
}

Ref<ActiveSubTrustOrder> ActiveTrustOrder::SubOrder(int index) const {
    return SubOrderAt(subOrders, index);
}

bool ActiveTrustOrder::AllServed() const {
    return All(subOrders, &ActiveSubTrustOrder::orderComplete);
}

void ActiveSubStoryOrder::Describe(Type<ActiveSubStoryOrder>& type) {
    type.Base<BaseOrder>()
        .Namespace("Velmor.KettlewickEngine.State.Shop.Order")
        .Field("orderComplete", &ActiveSubStoryOrder::orderComplete);
}

void ActiveStoryChain::Describe(Type<ActiveStoryChain>& type) {
    // Unlike a trust order, a chain has no finishing time among its fields.
    type.Base<EntityState>()
        .Field("storyChain", &ActiveStoryChain::storyChain)
        .Field("subOrders", &ActiveStoryChain::subOrders)
        .Field("hasEntered", &ActiveStoryChain::hasEntered);
}

Ref<ActiveSubStoryOrder> ActiveStoryChain::SubOrder(int index) const {
    return SubOrderAt(subOrders, index);
}

bool ActiveStoryChain::AllServed() const {
    return All(subOrders, &ActiveSubStoryOrder::orderComplete);
}

} // namespace Velmor
