/*
 * Converts the streak rewards of the daily missions into engine data, and answers whether the
 * daily missions are open. The rewards are read into records of the asset, and the mapping turns
 * them into the chain of the design object.
 */
#include "client/designdata/missions/DailyMissionStreakDataScriptable.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {

void DailyMissionStreakRewardScriptable::Describe(Type<DailyMissionStreakRewardScriptable>& type) {
    type.Field("rewards", &DailyMissionStreakRewardScriptable::m_resources)
        .Field("items", &DailyMissionStreakRewardScriptable::m_gridItems);
}

DailyMissionStreakReward DailyMissionStreakRewardScriptable::ToBaseData() const {
    DailyMissionStreakReward reward;
    reward.resourceRewards = CreateCosts(m_resources);
    // Resources are converted by value, but grid items are linked, as they are assets of their
    // own.
    Link(reward.gridItemRewards, m_gridItems);
    return reward;
}

void DailyMissionStreakDataScriptable::Describe(Type<DailyMissionStreakDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("after", &DailyMissionStreakDataScriptable::m_dailyMissionBlockingMission)
        .Field("streak", &DailyMissionStreakDataScriptable::m_dailyMissionStreakRewards)
        .OptionalField("sprite", &DailyMissionStreakDataScriptable::m_streakMissionImageRef);
}

bool DailyMissionStreakDataScriptable::DailyMissionsUnlocked(const MissionContainer& missionContainer) const {
    // Without an "after" mission the daily missions are open from the start. Testing for that
    // first also keeps the null pointer from being followed.
    return !m_dailyMissionBlockingMission ||
           missionContainer.IsMissionCompleted(m_dailyMissionBlockingMission->m_baseData);
}

void DailyMissionStreakDataScriptable::MapScriptableReferencesToBaseData() {
    // Keeps the order of the file's list and replaces any earlier chain, so a second mapping adds
    // nothing.
    m_baseData->MissionStreakChain =
        Select(m_dailyMissionStreakRewards, &DailyMissionStreakRewardScriptable::ToBaseData);
}

} // namespace Velmor
