/*
 * Binds the streak rewards and the daily mission settings to the names they have in the data.
 */
#include "engine/data/missions/DailyMissionStreakData.h"

#include "core/Type.h"
#include "engine/data/board/items/GridItemData.h"

namespace Velmor {

// Each entry of MissionStreakChain has this form, so a name changed here changes the whole chain's
// data.
void DailyMissionStreakReward::Describe(Type<DailyMissionStreakReward>& type) {
    type.Field("resourceRewards", &DailyMissionStreakReward::resourceRewards)
        .Field("gridItemRewards", &DailyMissionStreakReward::gridItemRewards);
}

// The three counts are separate fields that TotalDailyMissions adds up, so a further category
// needs both a field here and a term there.
void DailyMissionStreakData::Describe(Type<DailyMissionStreakData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Mission")
        .Field("MissionStreakChain", &DailyMissionStreakData::MissionStreakChain)
        .Field("DailyMissionDurationMinutes", &DailyMissionStreakData::DailyMissionDurationMinutes)
        .Field("DailyMergeMapMissionCount", &DailyMissionStreakData::DailyMergeMapMissionCount)
        .Field("DailyWorkshopMissionCount", &DailyMissionStreakData::DailyWorkshopMissionCount)
        .Field("DailyCurrencyMissionCount", &DailyMissionStreakData::DailyCurrencyMissionCount);
}

} // namespace Velmor
