/*
 * Tests whether a player may deliver an order and records the delivery. CanComplete builds on
 * CanAfford and changes nothing. MarkComplete checks nothing and takes no goods, so the caller has
 * to ask CanComplete first and remove the cost itself.
 */
#include "engine/state/city/AllianceBigOrder.h"

#include "core/Type.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor {

void AllianceBigOrder::Describe(Type<AllianceBigOrder>& type) {
    type.Base<EntityState<>>()
        .Field("IsDirty", &AllianceBigOrder::IsDirty)
        .Field("InGameId", &AllianceBigOrder::InGameId)
        .Field("completed", &AllianceBigOrder::completed)
        .Field("claimedByPlayer", &AllianceBigOrder::claimedByPlayer)
        .Field("cost", &AllianceBigOrder::cost)
        .Field("buildingTokensReward", &AllianceBigOrder::buildingTokensReward)
        .Field("persistentOrder", &AllianceBigOrder::persistentOrder)
        .Field("server_investmentBuildingType", &AllianceBigOrder::server_investmentBuildingType);
}

bool AllianceBigOrder::CanAfford(const Inventory& inventory) const {
    return cost.IsCraftedItemAmount() ? inventory.CanRemoveCraftedItem(cost, true) : inventory.CanRemoveResource(cost);
}

bool AllianceBigOrder::CanComplete(const Inventory& inventory, int playerId) const {
    // A claim by someone else blocks the delivery, one's own does not: with claimedByPlayer at 7,
    // player 7 may go on and player 8 may not.
    return !IsDeleted() && !completed && (claimedByPlayer == 0 || claimedByPlayer == playerId) && CanAfford(inventory);
}

void AllianceBigOrder::MarkComplete(int playerId) {
    claimedByPlayer = playerId;
    completed = true;
    // Replaces whatever mark the order had, so it must not be called on a deleted order.
    IsDirty = TrackingStatus::MODIFIED;
}

Ref<AllianceBigOrder> AllianceBigOrder::DeepClone() const {
    return MakeRef<AllianceBigOrder>(*this);
}

} // namespace Velmor
