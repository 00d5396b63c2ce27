/*
 * Brings a player's state up to date with what is already owned and due. It starts missions whose
 * requirements are met, enters items of unlocked characters and owned mansions in the discovery
 * book with their reward, and clears craft slots that never got an answer. The two book updates
 * differ only in how they collect designs; RedeemMissing does the rest for both.
 */
#include "engine/logic/player/LoginLogic.h"

#include "core/Lists.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor::LoginLogic {
namespace {

/// An item that the book leaves out is not discovered, and so earns nothing.
std::optional<ResourceAmount> RedeemMissing(const GridItemDataList& designs, DiscoveryBook& discoveryBook,
                                            Inventory& inventory, MissionContainer& missions,
                                            const ClaimMissionRewardParameters& claimParameters) {
    // Stays empty when nothing new was discovered, which the caller can tell apart from an amount
    // of 0. Rewards of 5 and 3 give 8. The sum carries the resource of the last reward, so the
    // designs have to pay in the same one.
    std::optional<ResourceAmount> total;
    for (const Ptr<const GridItemData> design : designs) {
        // Only a design that is discovered just now is redeemed, so running the update again does
        // not pay for it a second time.
        if (DiscoveryBookLogic::TryDiscoverItem(design, discoveryBook, false)) {
            const ResourceAmount added =
                DiscoveryBookLogic::RedeemDiscoveredItem(design, discoveryBook, inventory, missions, claimParameters);
            total = added.WithAmount(added.amount + (total ? total->amount : 0));
        }
    }
    return total;
}

} // namespace

void UnlockMissions(MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    // The empty list consumes nothing by itself, but the claim still unlocks followers, and it
    // pays for retroactive missions that the save shows as done.
    MissionLogic::ClaimMissionRewards(missions, {}, claimParameters);
}

std::optional<ResourceAmount> UpdateTrustCharacterChains(DiscoveryBook& discoveryBook,
                                                         const std::vector<Ref<UnlockedTrustCharacter>>& unlocked,
                                                         Inventory& inventory, MissionContainer& missions,
                                                         const ClaimMissionRewardParameters& claimParameters) {
    GridItemDataList keepsakes;
    for (const auto& [rank, components] : TrustCharacterComponentData::TrustCharacterComponentInstances) {
        Append(keepsakes, Where(components, [&](Ptr<const TrustCharacterComponentData> component) {
                   // Some components have no character, so the pointer is tested before its Id is
                   // read.
                   return component->trustCharacter &&
                          UnlockedTrustCharacter::Find(unlocked, component->trustCharacter->Id);
               }));
    }
    return RedeemMissing(keepsakes, discoveryBook, inventory, missions, claimParameters);
}

std::optional<ResourceAmount> UpdateHouseComponentData(const GridItemList& gridItems, DiscoveryBook& discoveryBook,
                                                       Inventory& inventory, MissionContainer& missions,
                                                       const ClaimMissionRewardParameters& claimParameters) {
    GridItemDataList components;
    // Two mansions of one merge type add the same components twice; the repeats are left for
    // TryDiscoverItem to turn away.
    for (const Ref<Mansion>& mansion : OfType<Mansion>(gridItems)) {
        Append(components, OfType<HouseComponentData>(GridItemData::GetGridItemsOfMergeType(mansion->MergeType())));
    }
    return RedeemMissing(components, discoveryBook, inventory, missions, claimParameters);
}

int FreeUnansweredCraftSlots(const std::vector<Ref<CraftSlot>>& craftSlots) {
    int freed = 0;
    for (const Ref<CraftSlot>& slot : craftSlots) {
        // MaxValue marks a slot whose real completion time was never filled in. Slots with an
        // actual time, running or finished, are not touched.
        if (slot->completionTime == TimeWrapper::MaxValue) {
            slot->ClearCraftSlot();
            ++freed;
        }
    }
    return freed;
}

} // namespace Velmor::LoginLogic
