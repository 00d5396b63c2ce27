/*
 * Carries out a purchase: checks that it is allowed, takes the cost, notes and reports it, then
 * runs the caller's grant. PurchaseBuyable asks the buyable for its price and adds the incremental
 * count, while PurchaseBuyableWithResourceCost does the common work for a price that the caller
 * has set. Both checks stand before the first change, so a result of false means that nothing was
 * taken, recorded or granted.
 */
#include "engine/logic/buyables/BuyableLogic.h"

#include "core/Lists.h"
#include "engine/logic/buyables/IAnalyticsHandler.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor::BuyableLogic {

bool CanRemoveResource(Ptr<const Buyable> buyable, const BuyableContainer& container, const Inventory& inventory) {
    return inventory.CanRemoveResource(buyable->Cost(container));
}

bool CanRemoveResource(Ptr<const Buyable>, const ResourceAmount& cost, const Inventory& inventory) {
    return inventory.CanRemoveResource(cost);
}

bool ConsumableContainerStateValid(Ptr<const Buyable> buyable, const BuyableContainer& container) {
    return !buyable->nonConsumable || !container.NonConsumableHasBeenPurchased(buyable);
}

bool PurchaseBuyable(Ptr<const Buyable> buyable, Inventory& inventory, BuyableContainer& container,
                     MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
                     Ptr<IAnalyticsHandler> analytics, const RedeemAction& redeem) {
    // The cost below is fixed before this runs, so a purchase pays the price of the step it
    // started on, and a refused one is not counted.
    const auto countAndRedeem = [&] {
        if (buyable->IsIncremental()) {
            IncrementBuyable(buyable, container);
        }
        redeem();
    };
    return PurchaseBuyableWithResourceCost(buyable, inventory, buyable->Cost(container), container, missions,
                                           claimParameters, analytics, countAndRedeem);
}

bool PurchaseBuyableWithResourceCost(Ptr<const Buyable> buyable, Inventory& inventory, const ResourceAmount& cost,
                                     BuyableContainer& container, MissionContainer& missions,
                                     const ClaimMissionRewardParameters& claimParameters,
                                     Ptr<IAnalyticsHandler> analytics, const RedeemAction& redeem) {
    if (!ConsumableContainerStateValid(buyable, container) || !CanRemoveResource(buyable, cost, inventory)) {
        return false;
    }
    inventory.RemoveResource(cost);
    if (buyable->nonConsumable) {
        container.AddNonConsumablePurchased(buyable);
    }
    MissionReport(missions).Spent(cost).Claim(claimParameters);
    if (analytics) {
        analytics->ResourceAnalyticsRepository().AddResourceAmountSpend(cost, "", -1, "");
    }
    // The grant comes last and returns nothing, so it has no way to refuse: whatever could forbid
    // it must be tested before the purchase, as the cost is already gone.
    redeem();
    return true;
}

void IncrementBuyable(Ptr<const Buyable> buyable, BuyableContainer& container) {
    Ref<IncrementalPurchaseState>& state = container.IncrementalPurchaseStates[buyable->Id];
    if (!state) {
        state = MakeRef<IncrementalPurchaseState>();
        state->BuyableId = buyable->Id;
    }
    const DateTime now = TimeWrapper::UtcNow();
    // The reset goes before the count, so this purchase becomes the first of the new period. Index
    // -1 stands before the first step, which makes step 0 the next to reach.
    if (buyable->IncrementalTimerWillReset(now, container)) {
        state->IncrementalIndex = -1;
        state->CurrentIndexTimesPurchased = 0;
        state->FirstIncrementPurchaseTime = now;
    }
    state->CurrentIndexTimesPurchased = SaturatingAdd(state->CurrentIndexTimesPurchased, 1);

    const std::vector<IncrementalBuyableStep>& steps = buyable->IncrementalBuyableSteps;
    const int next = SaturatingAdd(state->IncrementalIndex, 1);
    // Moves on by at most one step per purchase. With steps that need 2 and 3 purchases, the
    // second purchase reaches index 0 and clears the count, and three more reach index 1. After
    // the last step there is no next, so the index stays and the count runs on.
    if (HasIndex(steps, next) && state->CurrentIndexTimesPurchased >= steps[next].PurchasesToReachStep) {
        state->IncrementalIndex = next;
        state->CurrentIndexTimesPurchased = 0;
    }
}

} // namespace Velmor::BuyableLogic
