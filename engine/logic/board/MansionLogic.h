/*
 * Declares a mansion's operations for the server and the client. The server's start gives the
 * yield, which the client's start takes in together with the server's times. Each of the three
 * waits, for harvest, build and refresh, has an instant speedup and one by ad. Points are given on
 * the client in two calls, first the prediction and then the cleanup with the server's items.
 */
#pragma once

#include "engine/state/board/items/Mansion.h"

/// What a mansion does beyond other harvestables. Its harvests are completed by HarvestLogic.
namespace Velmor::MansionLogic {

/// Gives the rolled yield.
GridItemDataList StartHarvestServer(Ref<Mansion> mansion, WorkManager& workManager, MissionContainer& missionContainer,
                                    const ClaimMissionRewardParameters& claimParameters);
// serverHarvestCompleteTime ends the harvest, while serverStepResetTime belongs to the refresh
// window.
void StartHarvestClient(Ref<Mansion> mansion, WorkManager& workManager, DateTime serverHarvestCompleteTime,
                        MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                        std::optional<GridItemDataList> randomItemsToSpawn, DateTime serverStepResetTime);
// Expects harvestCompleteTime to be set already, since the worker is booked until then.
void StartHarvest(Ref<Mansion> mansion, WorkManager& workManager, MissionContainer& missionContainer,
                  const ClaimMissionRewardParameters& claimParameters);

void SpeedupHarvestMansion(Ref<Mansion> mansion, WorkManager& workManager);
void SpeedupBuildMansion(Ref<Mansion> mansion, WorkManager& workManager);
// The refresh forms take no WorkManager, because they touch no worker.
void SpeedupRefreshMansion(Ref<Mansion> mansion);
void AdSpeedupHarvestMansion(Ref<Mansion> mansion, Ptr<const AdReward> adReward, WorkManager& workManager);
void AdSpeedupBuildMansion(Ref<Mansion> mansion, Ptr<const AdReward> adReward, WorkManager& workManager);
void AdSpeedupRefreshMansion(Ref<Mansion> mansion, Ptr<const AdReward> adReward);

MansionChanges GivePointsToMansionServer(Ref<GridItem> draggedItem, Ref<Mansion> mansion, GridTileItems& gridTileItems,
                                         MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters);
/// The prediction. Gives the items that left the board.
GridItemList GivePointsToMansionClient(Ref<GridItem> draggedItem, Ref<Mansion> mansion, GridTileItems& gridTileItems);
// Takes the items the server spawned, and the missions and claim parameters that the prediction
// goes without.
MansionChanges CleanupGivePointsToMansionClient(Ref<Mansion> mansion, GridTileItems& gridTileItems,
                                                MissionContainer& missionContainer,
                                                const ClaimMissionRewardParameters& claimParameters,
                                                const GridItemList& spawnedGridItems);

} // namespace Velmor::MansionLogic
