/*
 * Declares the asset behind the daily missions and the record for one reward of their streak.
 */
#pragma once

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "engine/data/missions/DailyMissionStreakData.h"

namespace Velmor {

// Declared only, since this header uses it by reference; the .cpp includes its definition.
class MissionContainer;
class MissionDescriptionScriptable;

struct DailyMissionStreakRewardScriptable {
    static void Describe(Type<DailyMissionStreakRewardScriptable>& type);

    DailyMissionStreakReward ToBaseData() const;

    std::vector<ResourceAmountScriptable> m_resources;
    std::vector<Dispensable<IGridItemScriptable>> m_gridItems;
};

/// The settings of the daily missions, and when they open.
class DailyMissionStreakDataScriptable final
    : public ScriptableOf<DailyMissionStreakData, DailyMissionStreakDataScriptable> {
public:
    static void Describe(Type<DailyMissionStreakDataScriptable>& type);

    bool DailyMissionsUnlocked(const MissionContainer& missionContainer) const;

    void MapScriptableReferencesToBaseData() override;

    // May be null, which means that no mission has to be completed first.
    Ptr<const MissionDescriptionScriptable> m_dailyMissionBlockingMission;
    // Their order becomes the order of the streak chain.
    std::vector<DailyMissionStreakRewardScriptable> m_dailyMissionStreakRewards;
    SpriteReference m_streakMissionImageRef;
};

} // namespace Velmor
