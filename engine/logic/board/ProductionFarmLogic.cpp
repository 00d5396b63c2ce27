/*
 * Collects the harvest of a production farm and shortens its wait. Both sides first release the
 * queued items through SpawnLogic, and only when the queue is empty do they advance the harvest
 * step, set the next completion time and either take up a new batch or remove the farm. The server
 * rolls the batch and reads the clock, and the client takes both as arguments.
 */
#include "engine/logic/board/ProductionFarmLogic.h"

#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/board/TimerLogic.h"

namespace Velmor::ProductionFarmLogic {

Collection CollectHarvestProductionFarmServer(Ref<ProductionFarm> productionFarm, GridTileItems& gridTileItems,
                                              const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              DiscoveryBook& discoveryBook) {
    Collection collection;
    collection.spawnedGridItems = SpawnLogic::ReleaseUnspawnedItemsServer(
        productionFarm, gridTileItems, lockedGridTiles, missionContainer, claimParameters, discoveryBook);
    // Items that found no room stay queued. The step and the timer are left as they are, so a
    // later collection goes on with the same batch.
    if (productionFarm->HasUnspawnedItems()) {
        return collection;
    }

    ++productionFarm->harvestStep;
    productionFarm->harvestCompleteTime = TimeWrapper::UtcNow().AddMinutes(productionFarm->HarvestMinutes());
    // Tested after the step has gone up, so the harvest just finished is counted.
    // SetSpawnRandomItems also stores the batch on the farm, and the returned copy is for the
    // caller.
    if (!productionFarm->ChargesDepleted()) {
        collection.nextRandomItemsToSpawn =
            SpawnLogic::SetSpawnRandomItems(productionFarm->ActiveSpawnGroups(missionContainer), productionFarm);
    } else if (const Ref<GridItem> successor = SpawnLogic::DepleteItemServer(
                   productionFarm, gridTileItems, missionContainer, claimParameters, discoveryBook)) {
        collection.spawnedGridItems.push_back(successor);
    }
    return collection;
}

void CollectHarvestProductionFarmClient(Ref<ProductionFarm> productionFarm, GridTileItems& gridTileItems,
                                        const GridItemList& spawnedGridItems,
                                        std::optional<GridItemDataList> nextRandomItemsToSpawn,
                                        DateTime serverHarvestCompleteTime, MissionContainer& missionContainer,
                                        const ClaimMissionRewardParameters& claimParameters,
                                        DiscoveryBook& discoveryBook) {
    SpawnLogic::ReleaseUnspawnedItemsClient(productionFarm, spawnedGridItems, gridTileItems, missionContainer,
                                            claimParameters, discoveryBook);
    if (!productionFarm->HasUnspawnedItems()) {
        ++productionFarm->harvestStep;
        productionFarm->harvestCompleteTime = serverHarvestCompleteTime;
        // Absent when the farm is used up, which clears the queue.
        productionFarm->unspawnedItems = std::move(nextRandomItemsToSpawn);
        if (productionFarm->ChargesDepleted()) {
            // This only removes the farm. A successor is not made here: the server lists it among
            // the spawned items.
            SpawnLogic::DepleteItemClient(productionFarm, gridTileItems);
        }
    }
    // Raised after a partial collection too.
    GridItem::InvokeProductionFarmClaimed(productionFarm);
}

void GemSpeedupHarvestProductionFarm(Ref<ProductionFarm> productionFarm) {
    // Has the same effect as the free speedup, and takes no payment itself.
    FreeSpeedupHarvestProductionFarm(productionFarm);
}

void FreeSpeedupHarvestProductionFarm(Ref<ProductionFarm> productionFarm) {
    productionFarm->harvestCompleteTime = TimeWrapper::UtcNow();
}

void AdSpeedupHarvestProductionFarm(Ref<ProductionFarm> productionFarm, Ptr<const AdReward> adReward) {
    productionFarm->harvestCompleteTime = TimerLogic::ShortenedByAd(productionFarm->harvestCompleteTime, adReward);
}

} // namespace Velmor::ProductionFarmLogic
