/*
 * Runs the daily missions and the streak built on them. The server draws a set and installs it
 * through the same function that the client uses for a set it is given. Each claimed mission
 * raises a counter in the streak; once that reaches the daily total, the streak reward can be
 * claimed, and whether it was decides if the streak survives the next reset.
 */
#include "engine/logic/missions/DailyMissions.h"

#include "core/Format.h"
#include "engine/base/EngineMath.h"
#include "engine/data/missions/DailyMissionStreakData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor::MissionLogic {
namespace {

using Descriptions = MissionContainer::Descriptions;

// Draws without repeats, as each pick leaves the pool. The size is checked first, so the pool
// cannot run dry in the loop.
Descriptions Draw(DailyMissionType category, int count) {
    Descriptions pool = Where(MissionDescription::instances, [&](Ptr<const MissionDescription> mission) {
        return mission->DailyMission && mission->DailyMissionType() == category;
    });
    if (CountOf(pool) < count) {
        throw ArgumentOutOfRangeException(
            Format("There are fewer than {0} daily missions of category {1}", count, category));
    }
    Descriptions drawn;
    while (CountOf(drawn) < count) {
        drawn.push_back(pool.at(EngineMath::Random(0, CountOf(pool) - 1)));
        RemoveFirst(pool, drawn.back());
    }
    return drawn;
}

} // namespace

bool CanGenerateDailyMissions(const MissionContainer& container, int clientHourOffset) {
    return container.dailyMissionStreak->TimeReachedForNextMissions(TimeWrapper::UtcNow().AddHours(clientHourOffset));
}

// All three draws finish before the container is touched, so a category with too few missions
// throws and leaves the old set in place.
Descriptions GenerateDailyMissionsServer(MissionContainer& container, int /*clientHourOffset*/) {
    const DailyMissionStreakData& settings = *DailyMissionStreakData::instance;
    Descriptions chosen = Draw(DailyMissionType::MergeMap, settings.DailyMergeMapMissionCount);
    Append(chosen, Draw(DailyMissionType::Workshop, settings.DailyWorkshopMissionCount));
    Append(chosen, Draw(DailyMissionType::Resource, settings.DailyCurrencyMissionCount));
    GenerateDailyMissionsClient(container, chosen, TimeWrapper::Today().AddDays(1));
    return chosen;
}

void GenerateDailyMissionsClient(MissionContainer& container, const Descriptions& dailyMissions, DateTime nextReset) {
    container.ResetDailyMissions(dailyMissions, nextReset, false);

    DailyMissionStreak& streak = *container.dailyMissionStreak;
    // Has to be read before the flag is cleared below. A streak of 4 stays 4 if its last reward
    // was claimed, and otherwise falls to 0.
    if (!streak.streakRewardClaimed) {
        streak.currentStreak = 0;
    }
    streak.streakRewardClaimed = false;
    streak.dailyMissionCounter = 0;
    streak.nextDailyMissions = nextReset;
    streak.currentStreakMissions = Select(dailyMissions, &MissionDescription::Id);
}

// The mission is consumed before its reward is placed. Missions that the reward itself completes
// are claimed last, after the counter has been raised.
void ClaimDailyMissionRewards(MissionContainer& container, int dailyMissionId,
                              const ClaimMissionRewardParameters& parameters) {
    const Ptr<const MissionReward> reward = ConsumeMission(container, dailyMissionId, TimeWrapper::UtcNow(), false);
    const MissionIds completed = InternalPlaceMissionReward(*reward, container, parameters);
    container.NoteReward(reward);
    ++container.dailyMissionStreak->dailyMissionCounter;
    ClaimMissionRewards(container, completed, parameters);
}

bool CanClaimStreakRewards(const MissionContainer& container) {
    const DailyMissionStreak& streak = *container.dailyMissionStreak;
    return !streak.streakRewardClaimed &&
           streak.dailyMissionCounter >= DailyMissionStreakData::instance->TotalDailyMissions();
}

// The missions completed by the reward are returned unclaimed, for the caller to claim.
MissionIds ClaimStreakRewards(MissionContainer& container, const ClaimMissionRewardParameters& parameters) {
    if (!CanClaimStreakRewards(container)) {
        throw InvalidOperationException("Can't claim streak rewards if there are daily missions remaining");
    }
    DailyMissionStreak& streak = *container.dailyMissionStreak;
    const DailyMissionStreakReward& reward =
        DailyMissionStreakData::instance->MissionStreakChain.at(streak.GetStreakChainIndex());

    GridItemBubble::AddTo(*parameters.gridItemBubbles, reward.gridItemRewards);
    MissionReport report(container);
    report.Earn(*parameters.inventory, reward.resourceRewards);
    ++streak.currentStreak;
    // Blocks a second claim today, and keeps the streak alive when the next set is installed.
    streak.streakRewardClaimed = true;
    return report.Completed();
}

} // namespace Velmor::MissionLogic
