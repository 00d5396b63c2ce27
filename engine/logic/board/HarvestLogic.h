#pragma once

#include "engine/state/board/items/Harvestable.h"

/// Starting, hastening and completing harvests. The callers test that the harvestable is ready and the player can pay.
namespace Velmor::HarvestLogic {

/// Gives the rolled yield.
GridItemDataList StartHarvestServer(Ref<Harvestable> harvestable, WorkManager& workManager,
                                    MissionContainer& missionContainer,
                                    const ClaimMissionRewardParameters& claimParameters);
void StartHarvestClientPredict(Ref<Harvestable> harvestable, WorkManager& workManager,
                               MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters);
void StartHarvestClientSync(Ref<Harvestable> harvestable, WorkManager& workManager, DateTime serverHarvestCompleteTime,
                            std::optional<GridItemDataList> randomItemsToSpawn);
/// Takes a worker until the completion time, and the energy.
void StartHarvest(Ref<Harvestable> harvestable, WorkManager& workManager, MissionContainer& missionContainer,
                  const ClaimMissionRewardParameters& claimParameters);

/// Releases what finds room, and completes once all is out. What replaces a used-up harvestable is the last item.
GridItemList CompleteHarvestServer(Ref<Harvestable> harvestable, GridTileItems& gridTileItems,
                                   const GridTileSet& lockedGridTiles, WorkManager& workManager,
                                   MissionContainer& missionContainer,
                                   const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook);
void CompleteHarvestClient(Ref<Harvestable> harvestable, GridTileItems& gridTileItems, WorkManager& workManager,
                           MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                           DiscoveryBook& discoveryBook, GridItemList spawnedGridItems);
/// Ends the timer.
void CompleteHarvest(Ref<Harvestable> harvestable, GridTileItems& gridTileItems, WorkManager& workManager);

void FreeSpeedupHarvest(Ref<Harvestable> harvestable, WorkManager& workManager);
void GemSpeedupHarvest(Ref<Harvestable> harvestable, WorkManager& workManager);
void AdSpeedupHarvest(Ref<Harvestable> harvestable, Ptr<const AdReward> adReward, WorkManager& workManager);

} // namespace Velmor::HarvestLogic
