#pragma once

#include <vector>

#include "engine/base/TimeWrapper.h"
#include "engine/state/customers/BaseOrder.h"

namespace Velmor {

class StoryChainData;
class TrustOrderData;

/// One of the three goods of a trust order. Its rewards are paid when the whole order ends.
class ActiveSubTrustOrder final : public BaseOrder {
public:
    static void Describe(Type<ActiveSubTrustOrder>& type);

    bool orderComplete = false;
};

/// The order of the trust character who is in the shop.
class ActiveTrustOrder final : public EntityState<> {
public:
    static void Describe(Type<ActiveTrustOrder>& type);

    /// Throws for an index that is no sub-order's.
    Ref<ActiveSubTrustOrder> SubOrder(int index) const;
    bool AllServed() const;

    Ptr<const TrustOrderData> trustOrderData;
    /// When the character leaves; `TimeWrapper::MinValue` for never.
    DateTime orderFinish = TimeWrapper::MinValue;
    std::vector<Ref<ActiveSubTrustOrder>> subOrders;
    bool hasEntered = false;
};

/// One of the goods of a story chain. It has no rewards.
class ActiveSubStoryOrder final : public BaseOrder {
public:
    static void Describe(Type<ActiveSubStoryOrder>& type);

    bool orderComplete = false;
};

/// The story chain that is being told. Serving all of it raises the character's trust level.
class ActiveStoryChain final : public EntityState<> {
public:
    static void Describe(Type<ActiveStoryChain>& type);

    /// Throws for an index that is no sub-order's.
    Ref<ActiveSubStoryOrder> SubOrder(int index) const;
    bool AllServed() const;

    Ptr<const StoryChainData> storyChain;
    std::vector<Ref<ActiveSubStoryOrder>> subOrders;
    bool hasEntered = false;
};

} // namespace Velmor
