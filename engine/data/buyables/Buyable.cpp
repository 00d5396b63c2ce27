/*
 * Works out what a buyable costs now, from its base cost and the purchase state that the container
 * keeps under its Id. The state says which price step is current, and its first purchase time says
 * when the steps lapse. Nothing here changes the state: a lapsed one is only ignored when the
 * price is read.
 */
#include "engine/data/buyables/Buyable.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/state/buyables/BuyableContainer.h"

namespace Velmor {

void IncrementalBuyableStep::Describe(Type<IncrementalBuyableStep>& type) {
    type.Field("CostIncrease", &IncrementalBuyableStep::CostIncrease)
        .Field("PurchasesToReachStep", &IncrementalBuyableStep::PurchasesToReachStep);
}

void Buyable::Describe(Type<Buyable>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .OptionalField("baseCost", &Buyable::baseCost)
        .Field("nonConsumable", &Buyable::nonConsumable)
        .Field("IncrementalBuyableSteps", &Buyable::IncrementalBuyableSteps)
        .Field("IncrementResetTimeHours", &Buyable::IncrementResetTimeHours);
}

bool Buyable::IncrementalTimerWillReset(DateTime time, const BuyableContainer& container) const {
    // The hours are tested first, so a buyable whose steps never start over does not look up its
    // state. The comparison is strict: with 24 hours, the steps still hold at exactly 24 hours
    // after the first purchase.
    return IncrementResetTimeHours > 0 &&
           time >
               container.IncrementalPurchaseStates.At(Id)->FirstIncrementPurchaseTime.AddHours(IncrementResetTimeHours);
}

ResourceAmount Buyable::Cost(const BuyableContainer& container) const {
    const Ref<IncrementalPurchaseState> state = container.IncrementalPurchaseStates.GetOr(Id);
    // The order matters: the missing state must be ruled out before the timer check, which needs
    // one. A negative index means that no step has been reached, so the base price holds.
    if (!IsIncremental() || !state || state->IncrementalIndex < 0 ||
        IncrementalTimerWillReset(TimeWrapper::UtcNow(), container)) {
        return {baseCost.resource, baseCost.amount};
    }
    // An index past the list is an error, not a return to the base price.
    if (!HasIndex(IncrementalBuyableSteps, state->IncrementalIndex)) {
        throw ArgumentOutOfRangeException(Format("{0} has no price step {1}", *this, state->IncrementalIndex));
    }
    // An increase is not summed with those of earlier steps. With a base of 10 and increases of 5
    // and 8, index 1 costs 18, not 23. The sum stops at the integer limit instead of wrapping
    // round.
    const int increase = IncrementalBuyableSteps[state->IncrementalIndex].CostIncrease;
    return {baseCost.resource, SaturatingAdd(baseCost.amount, increase)};
}

} // namespace Velmor
