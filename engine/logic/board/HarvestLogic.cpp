/*
 * Runs a harvest from start to finish, in server forms that make the yield and client forms that
 * predict or take over the server's values. A start sets the completion time first, then books a
 * worker until that time and spends the energy. Completion puts the stored items on the board, and
 * only when none is left does it end the timer, advance the step, report to the missions and
 * remove a used-up harvestable. The free and gem speedups set the completion time to now and
 * return the worker, but release nothing.
 */
#include "engine/logic/board/HarvestLogic.h"

#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor::HarvestLogic {
namespace {

/// The end of a harvest whose yield is all out. `deplete` takes a used-up harvestable off the board.
template <class Deplete>
void Conclude(const Ref<Harvestable>& harvestable, GridTileItems& gridTileItems, WorkManager& workManager,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters, Deplete deplete) {
    CompleteHarvest(harvestable, gridTileItems, workManager);
    harvestable->NextHarvestStep();

    MissionReport report(missions);
    report.Add(1, MissionType::MergeHarvest, harvestable->ComponentDataId());
    // Asked after NextHarvestStep(), so the answer takes in the harvest that has just ended.
    if (harvestable->ChargesDepleted()) {
        deplete();
        report.Add(1, MissionType::MergeHarvestableRemove, harvestable->ComponentDataId());
    }
    report.Claim(claimParameters);
}

/// Takes from the server's items the one that stands in the harvestable's place, if there is one.
Ref<GridItem> TakeSuccessor(const Harvestable& harvestable, GridItemList& spawned) {
    // The harvestable still stands on its tile here, so an item of the server's with the same main
    // tile is taken as the one made after it left.
    const Ref<GridItem> successor =
        FirstOrDefault(spawned, [&](const auto& item) { return item->MainGridTile() == harvestable.MainGridTile(); });
    RemoveFirst(spawned, successor);
    return successor;
}

} // namespace

GridItemDataList StartHarvestServer(Ref<Harvestable> harvestable, WorkManager& workManager,
                                    MissionContainer& missionContainer,
                                    const ClaimMissionRewardParameters& claimParameters) {
    // StartHarvest books the worker until harvestCompleteTime, so the time has to be set before
    // that call.
    harvestable->harvestCompleteTime = harvestable->GetNewHarvestCompletionTime(workManager);
    GridItemDataList yield =
        SpawnLogic::SetSpawnRandomItems(harvestable->ActiveSpawnGroups(missionContainer), harvestable);
    StartHarvest(harvestable, workManager, missionContainer, claimParameters);
    return yield;
}

// Does what the server's start does, but rolls no yield. StartHarvestClientSync later puts in the
// server's time and items.
void StartHarvestClientPredict(Ref<Harvestable> harvestable, WorkManager& workManager,
                               MissionContainer& missionContainer,
                               const ClaimMissionRewardParameters& claimParameters) {
    harvestable->harvestCompleteTime = harvestable->GetNewHarvestCompletionTime(workManager);
    StartHarvest(harvestable, workManager, missionContainer, claimParameters);
}

// Replaces the predicted time and stores the server's yield. The prediction has already booked the
// worker and spent the energy, so only the worker's entry is updated here and nothing is paid
// twice.
void StartHarvestClientSync(Ref<Harvestable> harvestable, WorkManager& workManager, DateTime serverHarvestCompleteTime,
                            std::optional<GridItemDataList> randomItemsToSpawn) {
    harvestable->harvestCompleteTime = serverHarvestCompleteTime;
    harvestable->unspawnedItems = std::move(randomItemsToSpawn);
    workManager.UpdateWorkerGridItem(harvestable, serverHarvestCompleteTime);
}

void StartHarvest(Ref<Harvestable> harvestable, WorkManager& workManager, MissionContainer& missionContainer,
                  const ClaimMissionRewardParameters& claimParameters) {
    workManager.UseWorker(harvestable, harvestable->harvestCompleteTime, missionContainer, claimParameters);
    workManager.UseEnergy(static_cast<float>(harvestable->HarvestData().energyCost));
}

GridItemList CompleteHarvestServer(Ref<Harvestable> harvestable, GridTileItems& gridTileItems,
                                   const GridTileSet& lockedGridTiles, WorkManager& workManager,
                                   MissionContainer& missionContainer,
                                   const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook) {
    GridItemList spawned = SpawnLogic::ReleaseUnspawnedItemsServer(harvestable, gridTileItems, lockedGridTiles,
                                                                   missionContainer, claimParameters, discoveryBook);
    // While items still wait for room the harvest is not concluded. A later call releases more of
    // them, and the one that empties the store concludes.
    if (!harvestable->HasUnspawnedItems()) {
        Conclude(harvestable, gridTileItems, workManager, missionContainer, claimParameters, [&] {
            // The successor is handed back together with the yield, and the client picks it out
            // again by its tile.
            if (const Ref<GridItem> successor = SpawnLogic::DepleteItemServer(
                    harvestable, gridTileItems, missionContainer, claimParameters, discoveryBook)) {
                spawned.push_back(successor);
            }
        });
    }
    return spawned;
}

void CompleteHarvestClient(Ref<Harvestable> harvestable, GridTileItems& gridTileItems, WorkManager& workManager,
                           MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                           DiscoveryBook& discoveryBook, GridItemList spawnedGridItems) {
    // It is counted at the step at which the server made it, so that both unlock the same missions in the same order.
    const Ref<GridItem> successor = TakeSuccessor(*harvestable, spawnedGridItems);
    // The successor is no longer in this list, because its tile is held by the harvestable until
    // the depletion below.
    SpawnLogic::ReleaseUnspawnedItemsClient(harvestable, spawnedGridItems, gridTileItems, missionContainer,
                                            claimParameters, discoveryBook);
    if (!harvestable->HasUnspawnedItems()) {
        Conclude(harvestable, gridTileItems, workManager, missionContainer, claimParameters, [&] {
            // The harvestable has to leave before the successor is set up on the same main tile.
            SpawnLogic::DepleteItemClient(harvestable, gridTileItems);
            if (successor) {
                GridItem::InitializeExisting(successor, gridTileItems, harvestable->MainGridTile(), missionContainer,
                                             claimParameters, &discoveryBook);
            }
        });
    }
    GridItem::InvokeOnHarvestCompleted(harvestable);
}

// The time is reset first, so that the workers are expired and the energy is worked out with the
// harvest already ended. The board is not used.
void CompleteHarvest(Ref<Harvestable> harvestable, GridTileItems&, WorkManager& workManager) {
    harvestable->harvestCompleteTime = TimeWrapper::MinValue;
    workManager.ExpireWorkerInfos();
    workManager.CalculateEnergy();
}

// Ends only the wait. The yield stays stored until one of the completing calls releases it.
void FreeSpeedupHarvest(Ref<Harvestable> harvestable, WorkManager& workManager) {
    harvestable->harvestCompleteTime = TimeWrapper::UtcNow();
    workManager.ReturnWorkerGridItem(harvestable);
}

// Has the same effect as the free speedup; no gems are taken here.
void GemSpeedupHarvest(Ref<Harvestable> harvestable, WorkManager& workManager) {
    FreeSpeedupHarvest(harvestable, workManager);
}

void AdSpeedupHarvest(Ref<Harvestable> harvestable, Ptr<const AdReward> adReward, WorkManager& workManager) {
    TimerLogic::ShortenWorkByAd(harvestable, harvestable->harvestCompleteTime, adReward, workManager);
}

} // namespace Velmor::HarvestLogic
