#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class BuyableContainer;

/// One rise in the price of a buyable.
struct IncrementalBuyableStep {
    static void Describe(Type<IncrementalBuyableStep>& type);

    /// Added to the base amount while this step is the current one.
    int CostIncrease = 0;
    /// Counted from the step before.
    int PurchasesToReachStep = 0;
};

/// Something the player can buy with a resource. Its price may rise with each purchase, and fall back after some hours.
class Buyable : public BaseData<Buyable> {
public:
    static void Describe(Type<Buyable>& type);

    bool HasBuyLimitation() const { return false; }
    bool IsIncremental() const { return !nonConsumable && !IncrementalBuyableSteps.empty(); }
    /// The container must hold a purchase state for this buyable.
    bool IncrementalTimerWillReset(DateTime time, const BuyableContainer& container) const;
    /// The price of the next purchase.
    virtual ResourceAmount Cost(const BuyableContainer& container) const;

    ResourceAmount baseCost;
    /// It can be bought only once.
    bool nonConsumable = false;
    std::vector<IncrementalBuyableStep> IncrementalBuyableSteps;
    /// Counted from the first stepped purchase. With 0 the steps never start over.
    float IncrementResetTimeHours = 0;
};

} // namespace Velmor
