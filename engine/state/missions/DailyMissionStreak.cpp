/*
 * Saves the daily mission streak and maps its length to an entry of the reward chain.
 */
#include "engine/state/missions/DailyMissionStreak.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/missions/DailyMissionStreakData.h"

namespace Velmor {

void DailyMissionStreak::Describe(Type<DailyMissionStreak>& type) {
    type.Field("nextDailyMissions", &DailyMissionStreak::nextDailyMissions)
        .Field("dailyMissionCounter", &DailyMissionStreak::dailyMissionCounter)
        .Field("currentStreak", &DailyMissionStreak::currentStreak)
        .Field("streakRewardClaimed", &DailyMissionStreak::streakRewardClaimed)
        .Field("currentStreakMissions", &DailyMissionStreak::currentStreakMissions);
}

int DailyMissionStreak::GetStreakChainIndex() const {
    // Streaks beyond the chain stay on its last entry: with 7 entries, streak 3 gives 3 and streak
    // 9 gives 6. The chain must not be empty.
    return std::min(currentStreak, CountOf(DailyMissionStreakData::instance->MissionStreakChain) - 1);
}

} // namespace Velmor
