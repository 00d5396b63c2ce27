#pragma once

#include "engine/logic/missions/MissionLogic.h"

// A fresh set of missions at each midnight UTC. They are claimed one by one, and claiming all earns the streak reward.
namespace Velmor::MissionLogic {

bool CanGenerateDailyMissions(const MissionContainer& container, int clientHourOffset);
/// Draws the day's missions and installs them. The offset does not shift the next reset.
std::vector<Ptr<const MissionDescription>> GenerateDailyMissionsServer(MissionContainer& container,
                                                                       int clientHourOffset);
/// Installs the server's choice. The streak ends unless the last set's streak reward was claimed.
void GenerateDailyMissionsClient(MissionContainer& container,
                                 const std::vector<Ptr<const MissionDescription>>& dailyMissions, DateTime nextReset);

void ClaimDailyMissionRewards(MissionContainer& container, int dailyMissionId,
                              const ClaimMissionRewardParameters& parameters);

bool CanClaimStreakRewards(const MissionContainer& container);
/// Gives the missions that the reward completed, which the caller claims next.
[[nodiscard]] MissionIds ClaimStreakRewards(MissionContainer& container,
                                            const ClaimMissionRewardParameters& parameters);

} // namespace Velmor::MissionLogic
