/*
 * Decides when a mission unlocks, when it can be skipped and whether its earlier progress can be
 * recovered, and binds missions and their rewards to the data. Unlocking and skipping both compare
 * a list of ids in the mission with the completed missions, but they treat an empty list in
 * opposite ways. The check for earlier progress goes by the mission's type and target value and
 * does not look at the Retroactive flag.
 */
#include "engine/data/missions/MissionDescription.h"

#include "core/Type.h"
#include "engine/base/Sequences.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {

void MissionReward::Describe(Type<MissionReward>& type) {
    type.Field("MissionId", &MissionReward::MissionId)
        .LeftToCode()
        .Field("ResourceRewards", &MissionReward::ResourceRewards)
        .Field("GridItemRewards", &MissionReward::GridItemRewards)
        .Field("UnlockedRecipes", &MissionReward::UnlockedRecipes)
        .Field("ExtraEnergy", &MissionReward::ExtraEnergy);
}

// Both id lists are bound with the type that their ids refer to, while the members themselves hold
// plain ints.
void MissionDescription::Describe(Type<MissionDescription>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Mission")
        .IdsOf<MissionDescription>("MissionUnlockRequirementIds", &MissionDescription::MissionUnlockRequirementIds)
        .AuthoredAs("after")
        .IdsOf<MissionDescription>("MissionAutoSkipIds", &MissionDescription::MissionAutoSkipIds)
        .AuthoredAs("skipAfter")
        .Field("MissionType", &MissionDescription::MissionType)
        .Field("TargetSpecifier", &MissionDescription::TargetSpecifier)
        .Field("TargetValue", &MissionDescription::TargetValue)
        .Field("MissionReward", &MissionDescription::MissionReward)
        .Field("Hidden", &MissionDescription::Hidden)
        .Field("DailyMission", &MissionDescription::DailyMission)
        .Field("Retroactive", &MissionDescription::Retroactive);
}

bool MissionDescription::UnlockRequirementsFulfilled(const std::vector<int>& completedMissions) const {
    // No requirements means fulfilled. With requirements 3 and 5, having completed 3 and 4 is not
    // enough.
    return All(MissionUnlockRequirementIds, [&](int id) { return Contains(completedMissions, id); });
}

bool MissionDescription::AutoSkipMissionFullfilled(const MissionContainer& missionContainer) const {
    // The empty list is ruled out first, since a mission without skip ids would otherwise have
    // nothing left to fail on and could be skipped at once.
    return !MissionAutoSkipIds.empty() && !missionContainer.IsMissionCompleted(this) &&
           ContainsKeys(missionContainer.completedMissions, MissionAutoSkipIds);
}

bool MissionDescription::CanSetRetroactiveProgress() const {
    using enum Velmor::MissionType;
    switch (MissionType) {
        case MergeCreateItem:
            // The discovery book knows that an item has been made, but not how often.
            return TargetValue == 1;
        case MergeLiftClouds:
        case MergeUnlockArea:
        case MergeMansionMaxLevel:
        case PurchaseCraftSlot:
        case UnlockAnyRecipeThatContainsMaterial:
        case TrustOrderComplete:
        case TrustLevelReached:
        case TrustCharacterUnlock:
        case PlayerLevelReached:
        case TrustStartStoryOrder:
        case ShopPurchaseFurniture:
        case ShopUpgradeContainer:
        case ShopUpgradeWorkbench:
        case CityReachInvestmentLevel:
        case EarnInvestTokens:
        case FoundationAddedHouses: return true;
        // A new mission type lands here until it is added above.
        default: return false;
    }
}

} // namespace Velmor
