#pragma once

#include <vector>

#include "engine/data/resources/CraftData.h"

namespace Velmor {

class CraftSlot;
class Inventory;
class MissionContainer;
class PlayerData;
struct ClaimMissionRewardParameters;

/// Buying craft slots, one after another: at the normal cost once the player's level allows it, or at the premium cost
/// at any level.
namespace UnlockCraftSlotLogic {

struct UnlockedCraftSlot {
    Ref<CraftSlot> newSlot;
    ResourceAmount cost;
};

/// None when the player owns them all.
Ptr<const CraftSlotDefinition> GetNextCraftSlotToUnlock(const std::vector<Ref<CraftSlot>>& craftSlots);
bool PlayerLevelHighEnough(const PlayerData& playerData, const CraftSlotDefinition& definition);
bool CanRemoveResource(bool isPremiumCost, const Inventory& inventory, const CraftSlotDefinition& definition);
bool CanUnlockNextCraftSlot(bool isPremiumCost, const std::vector<Ref<CraftSlot>>& craftSlots,
                            const PlayerData& playerData, const Inventory& inventory);

// The caller has asked CanUnlockNextCraftSlot. The first two return the cost that was paid.
ResourceAmount UnlockNextCraftSlot(bool isPremiumCost, std::vector<Ref<CraftSlot>>& craftSlots, Ref<CraftSlot> newSlot,
                                   const PlayerData& playerData, Inventory& inventory, MissionContainer& missions,
                                   const ClaimMissionRewardParameters& claimParameters);
ResourceAmount UnlockNextCraftSlotClient(bool isPremiumCost, std::vector<Ref<CraftSlot>>& craftSlots,
                                         const PlayerData& playerData, Inventory& inventory, MissionContainer& missions,
                                         const ClaimMissionRewardParameters& claimParameters,
                                         Ref<CraftSlot> serverSlot);
UnlockedCraftSlot UnlockNextCraftSlotServer(bool isPremiumCost, std::vector<Ref<CraftSlot>>& craftSlots,
                                            const PlayerData& playerData, Inventory& inventory,
                                            MissionContainer& missions,
                                            const ClaimMissionRewardParameters& claimParameters);

} // namespace UnlockCraftSlotLogic

} // namespace Velmor
