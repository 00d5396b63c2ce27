#include "engine/state/trust/TrustOrders.h"

#include "core/Type.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustOrderData.h"

namespace Velmor {

void ActiveSubTrustOrder::Describe(Type<ActiveSubTrustOrder>& type) {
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

void ActiveSubStoryOrder::Describe(Type<ActiveSubStoryOrder>& type) {
    type.Base<BaseOrder>()
        .Namespace("Velmor.KettlewickEngine.State.Shop.Order")
        .Field("orderComplete", &ActiveSubStoryOrder::orderComplete);
}

void ActiveStoryChain::Describe(Type<ActiveStoryChain>& type) {
    type.Base<EntityState>()
        .Field("storyChain", &ActiveStoryChain::storyChain)
        .Field("subOrders", &ActiveStoryChain::subOrders)
        .Field("hasEntered", &ActiveStoryChain::hasEntered);
}

} // namespace Velmor
