/*
 * Declares the steps of a construction: start, time correction, speedup and completion report. The
 * server and predict variants take the same arguments and do the same work, while the sync variant
 * expects a build that has already been started.
 */
#pragma once

#include "engine/state/board/SpeedUp.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/board/items/IBuildable.h"

/// Building houses and mansions.
namespace Velmor::MergeGridLogic {

void StartBuildGridItemServer(IBuildable& buildable, WorkManager& workManager, MissionContainer& missionContainer,
                              const ClaimMissionRewardParameters& claimParameters);
void StartBuildGridItemClientPredict(IBuildable& buildable, WorkManager& workManager,
                                     MissionContainer& missionContainer,
                                     const ClaimMissionRewardParameters& claimParameters);
// Changes only the completion time, on the buildable and its worker. It neither takes a worker nor
// sets `hasStartedBuild`.
void StartBuildGridItemClientSync(IBuildable& buildable, WorkManager& workManager, DateTime serverCompletionTime);
/// Counts a finished build for missions and the discovery book.
void BuildCompleteMessage(IBuildable& buildable, DiscoveryBook& discoveryBook, MissionContainer& missionContainer,
                          const ClaimMissionRewardParameters& claimParameters);
void SpeedupBuildGridItem(IBuildable& buildable, WorkManager& workManager);
void AdSpeedupBuildGridItem(IBuildable& buildable, Ptr<const AdReward> adReward, WorkManager& workManager);

} // namespace Velmor::MergeGridLogic
