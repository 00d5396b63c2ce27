/*
 * Keeps the record of one-time purchases and of buyables whose price climbs in steps. One-time
 * purchases are a plain list of Ids, which AddNonConsumablePurchased keeps free of duplicates,
 * while the climbing ones have a state looked up by Id. Whether such a state still counts depends
 * on the clock, as the buyable itself tells when its steps start over.
 */
#include "engine/state/buyables/BuyableContainer.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/buyables/Buyable.h"

namespace Velmor {

void IncrementalPurchaseState::Describe(Type<IncrementalPurchaseState>& type) {
    type.Base<EntityState>()
        .Field("FirstIncrementPurchaseTime", &IncrementalPurchaseState::FirstIncrementPurchaseTime)
        .Field("IncrementalIndex", &IncrementalPurchaseState::IncrementalIndex)
        .Field("CurrentIndexTimesPurchased", &IncrementalPurchaseState::CurrentIndexTimesPurchased)
        .Field("BuyableId", &IncrementalPurchaseState::BuyableId);
}

void BuyableContainer::Describe(Type<BuyableContainer>& type) {
    type.Field("IncrementalPurchaseStates", &BuyableContainer::IncrementalPurchaseStates)
        .Field("PurchasedNonConsumables", &BuyableContainer::PurchasedNonConsumables);
}

bool BuyableContainer::NonConsumableHasBeenPurchased(Ptr<const Buyable> buyable) const {
    if (!buyable->nonConsumable) {
        throw ArgumentException(Format("Buyable {0} (Id: {1}) is not a non-consumable", buyable->Name, buyable->Id));
    }
    return Contains(PurchasedNonConsumables, buyable->Id);
}

// Both checks come before the change, so a refused purchase leaves the list as it was.
void BuyableContainer::AddNonConsumablePurchased(Ptr<const Buyable> buyable) {
    if (Contains(PurchasedNonConsumables, buyable->Id)) {
        throw ArgumentException(Format("Buyable {0} (Id: {1}) has already been purchased", buyable->Name, buyable->Id));
    }
    if (!buyable->nonConsumable) {
        throw ArgumentException(Format("Buyable is not a non-consumable {0} (Id: {1})", buyable->Name, buyable->Id));
    }
    PurchasedNonConsumables.push_back(buyable->Id);
}

bool BuyableContainer::IncrementalHasBeenPurchased(Ptr<const Buyable> buyable) const {
    // A fresh state has index -1 and no purchases, and so does not count; one purchase at index -1
    // or a move to index 0 makes it count until the timer resets.
    const Ref<IncrementalPurchaseState> state = IncrementalPurchaseStates.GetOr(buyable->Id);
    return state && (state->IncrementalIndex >= 0 || state->CurrentIndexTimesPurchased > 0) &&
           !buyable->IncrementalTimerWillReset(TimeWrapper::UtcNow(), *this);
}

} // namespace Velmor
