/*
 * Adds a mansion's refresh window and build time to the common harvest. Both starts open the
 * window first and then go through HarvestLogic, which books the worker and the energy. The
 * speedups work on three separate times, for the harvest, the build and the refresh, and the
 * refresh also sets the harvest step back to 1. Giving points is passed on to the mansion itself,
 * as one server call or as a client prediction followed by a cleanup.
 */
#include "engine/logic/board/MansionLogic.h"

#include "engine/logic/board/BuildLogic.h"
#include "engine/logic/board/HarvestLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::MansionLogic {

GridItemDataList StartHarvestServer(Ref<Mansion> mansion, WorkManager& workManager, MissionContainer& missionContainer,
                                    const ClaimMissionRewardParameters& claimParameters) {
    // Opened before the yield is rolled, so the active spawn groups are asked for with the window
    // already open.
    mansion->OpenRefreshWindow();
    return HarvestLogic::StartHarvestServer(mansion, workManager, missionContainer, claimParameters);
}

// Unlike the common client start, this has no separate prediction: the server's times and yield
// are known on entry. They are stored before StartHarvest, which reads harvestCompleteTime to book
// the worker.
void StartHarvestClient(Ref<Mansion> mansion, WorkManager& workManager, DateTime serverHarvestCompleteTime,
                        MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                        std::optional<GridItemDataList> randomItemsToSpawn, DateTime serverStepResetTime) {
    mansion->OpenRefreshWindow(serverStepResetTime);
    mansion->harvestCompleteTime = serverHarvestCompleteTime;
    mansion->unspawnedItems = std::move(randomItemsToSpawn);
    StartHarvest(mansion, workManager, missionContainer, claimParameters);
}

void StartHarvest(Ref<Mansion> mansion, WorkManager& workManager, MissionContainer& missionContainer,
                  const ClaimMissionRewardParameters& claimParameters) {
    HarvestLogic::StartHarvest(mansion, workManager, missionContainer, claimParameters);
}

void SpeedupHarvestMansion(Ref<Mansion> mansion, WorkManager& workManager) {
    HarvestLogic::GemSpeedupHarvest(mansion, workManager);
}

// The build has a time of its own, so harvestCompleteTime is left as it is.
void SpeedupBuildMansion(Ref<Mansion> mansion, WorkManager& workManager) {
    workManager.ReturnWorkerGridItem(mansion);
    mansion->buildCompletionTime = TimeWrapper::UtcNow();
}

// Ends the refresh at once, so the step goes back to 1 without a test, unlike in the ad form.
void SpeedupRefreshMansion(Ref<Mansion> mansion) {
    mansion->harvestStep = 1;
    mansion->currentRefreshStepTime = TimeWrapper::UtcNow();
}

void AdSpeedupHarvestMansion(Ref<Mansion> mansion, Ptr<const AdReward> adReward, WorkManager& workManager) {
    HarvestLogic::AdSpeedupHarvest(mansion, adReward, workManager);
}

void AdSpeedupBuildMansion(Ref<Mansion> mansion, Ptr<const AdReward> adReward, WorkManager& workManager) {
    MergeGridLogic::AdSpeedupBuildGridItem(*mansion, adReward, workManager);
}

void AdSpeedupRefreshMansion(Ref<Mansion> mansion, Ptr<const AdReward> adReward) {
    mansion->currentRefreshStepTime = TimerLogic::ShortenedByAd(mansion->currentRefreshStepTime, adReward);
    // An ad may cover only part of the wait. If time is left after the shortening, the mansion is
    // still refreshing and keeps its step; the step becomes 1 only when the ad has ended the
    // refresh.
    if (!mansion->IsRefreshing()) {
        mansion->harvestStep = 1;
    }
}

MansionChanges GivePointsToMansionServer(Ref<GridItem> draggedItem, Ref<Mansion> mansion, GridTileItems& gridTileItems,
                                         MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters) {
    return mansion->GivePointsToMansionServer(draggedItem, gridTileItems, missionContainer, claimParameters);
}

// Gets no missions, so a prediction counts nothing for them; they are handed over in the cleanup
// call.
GridItemList GivePointsToMansionClient(Ref<GridItem> draggedItem, Ref<Mansion> mansion, GridTileItems& gridTileItems) {
    return mansion->GivePointsToMansion_ClientPredict(draggedItem, gridTileItems);
}

MansionChanges CleanupGivePointsToMansionClient(Ref<Mansion> mansion, GridTileItems& gridTileItems,
                                                MissionContainer& missionContainer,
                                                const ClaimMissionRewardParameters& claimParameters,
                                                const GridItemList& spawnedGridItems) {
    return mansion->CleanupGivePointsToMansion_ClientSync(gridTileItems, spawnedGridItems, missionContainer,
                                                          claimParameters);
}

} // namespace Velmor::MansionLogic
