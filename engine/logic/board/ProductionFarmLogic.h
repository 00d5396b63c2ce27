#pragma once

#include "engine/state/board/items/ProductionFarm.h"

/// Collecting a production farm. It moves on to its next batch, or is used up, once the current one is all out.
namespace Velmor::ProductionFarmLogic {

struct Collection {
    /// Absent unless a new batch was started.
    std::optional<GridItemDataList> nextRandomItemsToSpawn;
    GridItemList spawnedGridItems;
};

Collection CollectHarvestProductionFarmServer(Ref<ProductionFarm> productionFarm, GridTileItems& gridTileItems,
                                              const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              DiscoveryBook& discoveryBook);
void CollectHarvestProductionFarmClient(Ref<ProductionFarm> productionFarm, GridTileItems& gridTileItems,
                                        const GridItemList& spawnedGridItems,
                                        std::optional<GridItemDataList> nextRandomItemsToSpawn,
                                        DateTime serverHarvestCompleteTime, MissionContainer& missionContainer,
                                        const ClaimMissionRewardParameters& claimParameters,
                                        DiscoveryBook& discoveryBook);

void GemSpeedupHarvestProductionFarm(Ref<ProductionFarm> productionFarm);
void FreeSpeedupHarvestProductionFarm(Ref<ProductionFarm> productionFarm);
void AdSpeedupHarvestProductionFarm(Ref<ProductionFarm> productionFarm, Ptr<const AdReward> adReward);

} // namespace Velmor::ProductionFarmLogic
