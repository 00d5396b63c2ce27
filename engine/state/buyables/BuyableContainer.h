#pragma once

#include <vector>

#include "core/OrderedMap.h"
#include "engine/base/TimeWrapper.h"
#include "engine/state/base/EntityState.h"

namespace Velmor {

class Buyable;

/// How far the price of one buyable has risen.
class IncrementalPurchaseState final : public EntityState<> {
public:
    static void Describe(Type<IncrementalPurchaseState>& type);

    DateTime FirstIncrementPurchaseTime = TimeWrapper::MinValue;
    /// The current step; -1 until one is reached.
    int IncrementalIndex = -1;
    int CurrentIndexTimesPurchased = 0;
    int BuyableId = 0;
};

/// What the player has bought of the things that are sold once or at a rising price.
class BuyableContainer final : public SingletonState {
public:
    static void Describe(Type<BuyableContainer>& type);

    void Init() {}

    // Both throw for a consumable.
    bool NonConsumableHasBeenPurchased(Ptr<const Buyable> buyable) const;
    void AddNonConsumablePurchased(Ptr<const Buyable> buyable);
    /// Whether it has been bought since its steps last started over.
    bool IncrementalHasBeenPurchased(Ptr<const Buyable> buyable) const;

    /// By the buyable's Id.
    OrderedMap<int, Ref<IncrementalPurchaseState>> IncrementalPurchaseStates;
    std::vector<int> PurchasedNonConsumables;
};

} // namespace Velmor
