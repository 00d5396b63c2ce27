#pragma once

#include <vector>

#include "core/Object.h"
#include "core/time/DateTime.h"

namespace Velmor {

/// How far the player is with today's daily missions, and for how many days running all were done.
struct DailyMissionStreak {
    static void Describe(Type<DailyMissionStreak>& type);

    bool TimeReachedForNextMissions(DateTime now) const { return nextDailyMissions < now; }
    /// The entry of the streak chain that the next streak reward comes from.
    int GetStreakChainIndex() const;

    DateTime nextDailyMissions;
    /// Daily missions claimed since the set was drawn.
    int dailyMissionCounter = 0;
    int currentStreak = 0;
    bool streakRewardClaimed = false;
    /// The description ids of the set, claimed ones included.
    std::vector<int> currentStreakMissions;
};

} // namespace Velmor
