/*
 * Finds the next craft slot a player can buy, tests whether it is affordable, and carries out the
 * purchase. The number of slots owned doubles as the index of the next definition, so slots are
 * bought strictly in the order of the definitions. CanUnlockNextCraftSlot tests and changes
 * nothing; UnlockNextCraftSlot then spends, adds the slot and reports to the missions without
 * repeating that test. The server and client variants both end in UnlockNextCraftSlot and differ
 * in where the slot object comes from.
 */
#include "engine/logic/craft/UnlockCraftSlotLogic.h"

#include "core/Format.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor::UnlockCraftSlotLogic {
namespace {

// Returns a reference into the definition, not a copy. value() throws if the definition lacks the
// chosen kind of cost.
const ResourceAmount& CostOf(const CraftSlotDefinition& definition, bool isPremiumCost) {
    return (isPremiumCost ? definition.premiumCost : definition.normalCost).value();
}

} // namespace

Ptr<const CraftSlotDefinition> GetNextCraftSlotToUnlock(const std::vector<Ref<CraftSlot>>& craftSlots) {
    const std::vector<CraftSlotDefinition>& definitions = CraftData::instance->craftSlotDefinitions;
    if (craftSlots.size() > definitions.size()) {
        throw ArgumentOutOfRangeException(
            Format("The player has {0} craft slots, but only {1} are defined", craftSlots.size(), definitions.size()));
    }
    // With 3 slots owned and 5 defined this is definitions[3], the fourth; with 5 of 5 it is null.
    // Owning more than are defined has already thrown above.
    return craftSlots.size() < definitions.size() ? &definitions[craftSlots.size()] : nullptr;
}

bool PlayerLevelHighEnough(const PlayerData& playerData, const CraftSlotDefinition& definition) {
    return playerData.playerLevel >= definition.playerLevelNeeded;
}

bool CanRemoveResource(bool isPremiumCost, const Inventory& inventory, const CraftSlotDefinition& definition) {
    return inventory.CanRemoveResource(CostOf(definition, isPremiumCost));
}

bool CanUnlockNextCraftSlot(bool isPremiumCost, const std::vector<Ref<CraftSlot>>& craftSlots,
                            const PlayerData& playerData, const Inventory& inventory) {
    const Ptr<const CraftSlotDefinition> next = GetNextCraftSlotToUnlock(craftSlots);
    // The null test must come first, since the other two dereference next. Paying the premium cost
    // skips the level test but not the test of the inventory.
    return next && (isPremiumCost || PlayerLevelHighEnough(playerData, *next)) &&
           CanRemoveResource(isPremiumCost, inventory, *next);
}

ResourceAmount UnlockNextCraftSlot(bool isPremiumCost, std::vector<Ref<CraftSlot>>& craftSlots, Ref<CraftSlot> newSlot,
                                   const PlayerData&, Inventory& inventory, MissionContainer& missions,
                                   const ClaimMissionRewardParameters& claimParameters) {
    if (!newSlot) {
        throw ArgumentNullException("There is no new craft slot to add");
    }
    // Look the cost up before push_back: afterwards the list is one longer and the lookup would
    // give the following slot. The dereference relies on a slot being left to buy.
    const ResourceAmount& cost = CostOf(*GetNextCraftSlotToUnlock(craftSlots), isPremiumCost);
    MissionReport report(missions);
    // Spending comes before adding, so if it throws, the player's slot list is still unchanged.
    report.Spend(inventory, cost);
    craftSlots.push_back(std::move(newSlot));
    report.Complete(MissionType::PurchaseCraftSlot).Claim(claimParameters);
    return cost;
}

ResourceAmount UnlockNextCraftSlotClient(bool isPremiumCost, std::vector<Ref<CraftSlot>>& craftSlots,
                                         const PlayerData& playerData, Inventory& inventory, MissionContainer& missions,
                                         const ClaimMissionRewardParameters& claimParameters,
                                         Ref<CraftSlot> serverSlot) {
    return UnlockNextCraftSlot(isPremiumCost, craftSlots, std::move(serverSlot), playerData, inventory, missions,
                               claimParameters);
}

UnlockedCraftSlot UnlockNextCraftSlotServer(bool isPremiumCost, std::vector<Ref<CraftSlot>>& craftSlots,
                                            const PlayerData& playerData, Inventory& inventory,
                                            MissionContainer& missions,
                                            const ClaimMissionRewardParameters& claimParameters) {
    const auto newSlot = MakeRef<CraftSlot>();
    // The list and the result refer to the same slot object, so the caller can pass on exactly
    // what was added.
    return {newSlot,
            UnlockNextCraftSlot(isPremiumCost, craftSlots, newSlot, playerData, inventory, missions, claimParameters)};
}

} // namespace Velmor::UnlockCraftSlotLogic
