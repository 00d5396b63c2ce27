#pragma once

#include "engine/data/base/BaseData.h"
#include "engine/data/missions/MissionType.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class CraftRecipe;
class GridItemData;
class MissionContainer;

/// What completing a mission pays.
struct MissionReward {
    static void Describe(Type<MissionReward>& type);

    int MissionId = 0;
    std::vector<ResourceAmount> ResourceRewards;
    /// One item for each entry. They arrive together in a bubble.
    std::vector<Ptr<const GridItemData>> GridItemRewards;
    std::vector<Ptr<const CraftRecipe>> UnlockedRecipes;
    int ExtraEnergy = 0;
};

/// One of the game's goals, such as merging five items or reaching level 7.
class MissionDescription final : public BaseData<MissionDescription> {
public:
    static void Describe(Type<MissionDescription>& type);

    Velmor::DailyMissionType DailyMissionType() const { return AsDailyMissionType(MissionType); }
    bool UnlockRequirementsFulfilled(const std::vector<int>& completedMissions) const;
    /// Whether the missions that make this one pointless are all completed, and it is not.
    bool AutoSkipMissionFullfilled(const MissionContainer& missionContainer) const;
    /// Whether a save shows how far the player has come with a mission of this kind.
    bool CanSetRetroactiveProgress() const;

    std::vector<int> MissionUnlockRequirementIds;
    std::vector<int> MissionAutoSkipIds;
    Velmor::MissionType MissionType = Velmor::MissionType::NONE;
    /// What the progress must concern; 0 for anything.
    int TargetSpecifier = 0;
    int TargetValue = 1;
    Velmor::MissionReward MissionReward;
    /// Runs without the player being told.
    bool Hidden = false;
    bool DailyMission = false;
    /// Counts what the player did before the mission was unlocked.
    bool Retroactive = false;
};

} // namespace Velmor
