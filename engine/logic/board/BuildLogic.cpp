/*
 * Takes a building from the start of its construction to the report that it is done. The
 * completion time is held by the buildable and also handed to the work manager for the worker on
 * that item, so a change to one has to reach the other. The client predicts a start with the
 * server's code and later adopts the server's time.
 */
#include "engine/logic/board/BuildLogic.h"

#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::MergeGridLogic {

void StartBuildGridItemServer(IBuildable& buildable, WorkManager& workManager, MissionContainer& missionContainer,
                              const ClaimMissionRewardParameters& claimParameters) {
    buildable.hasStartedBuild = true;
    // This must come before `UseWorker`, which is given the stored time.
    buildable.buildCompletionTime = buildable.GetBuildCompletionTime(workManager);
    workManager.UseWorker(Keep(&buildable.Item()), buildable.buildCompletionTime, missionContainer, claimParameters);
}

void StartBuildGridItemClientPredict(IBuildable& buildable, WorkManager& workManager,
                                     MissionContainer& missionContainer,
                                     const ClaimMissionRewardParameters& claimParameters) {
    StartBuildGridItemServer(buildable, workManager, missionContainer, claimParameters);
}

void StartBuildGridItemClientSync(IBuildable& buildable, WorkManager& workManager, DateTime serverCompletionTime) {
    buildable.buildCompletionTime = serverCompletionTime;
    // Without this the worker would keep the predicted time.
    workManager.UpdateWorkerGridItem(&buildable.Item(), serverCompletionTime);
}

void BuildCompleteMessage(IBuildable& buildable, DiscoveryBook& discoveryBook, MissionContainer& missionContainer,
                          const ClaimMissionRewardParameters& claimParameters) {
    const Ptr<const GridItemData> design = buildable.Item().componentData;
    buildable.hasSentBuildComplete = true;
    MissionReport(missionContainer).Add(1, MissionType::MergeCompleteBuild, design->Id).Claim(claimParameters);
    // `true` lets the book accept a buildable, which it refuses otherwise.
    DiscoveryBookLogic::TryDiscoverItem(design, discoveryBook, true);
}

void SpeedupBuildGridItem(IBuildable& buildable, WorkManager& workManager) {
    // The earliest possible time has passed by any clock, so no wait is left and the worker can be
    // returned at once.
    buildable.buildCompletionTime = TimeWrapper::MinValue;
    workManager.ReturnWorkerGridItem(&buildable.Item());
}

void AdSpeedupBuildGridItem(IBuildable& buildable, Ptr<const AdReward> adReward, WorkManager& workManager) {
    TimerLogic::ShortenWorkByAd(&buildable.Item(), buildable.buildCompletionTime, adReward, workManager);
}

} // namespace Velmor::MergeGridLogic
