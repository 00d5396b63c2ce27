#pragma once

#include "engine/data/base/BaseData.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class GridItemData;

/// The reward for claiming all the daily missions of a day.
struct DailyMissionStreakReward {
    static void Describe(Type<DailyMissionStreakReward>& type);

    std::vector<ResourceAmount> resourceRewards;
    std::vector<Ptr<const GridItemData>> gridItemRewards;
};

/// How many daily missions a day brings, and what a run of complete days pays.
class DailyMissionStreakData final : public SingletonBaseData<DailyMissionStreakData> {
public:
    static void Describe(Type<DailyMissionStreakData>& type);

    int TotalDailyMissions() const {
        return DailyMergeMapMissionCount + DailyWorkshopMissionCount + DailyCurrencyMissionCount;
    }

    /// By the length of the streak. The last entry serves every longer one.
    std::vector<DailyMissionStreakReward> MissionStreakChain;
    float DailyMissionDurationMinutes = 0;
    int DailyMergeMapMissionCount = 0;
    int DailyWorkshopMissionCount = 0;
    int DailyCurrencyMissionCount = 0;
};

} // namespace Velmor
