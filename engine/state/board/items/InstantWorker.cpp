/*
 * Spends an instant worker's time on an unbuilt building or a harvest, once on the server and once
 * on the client. The server path starts the work if needed, steps the worker towards the target,
 * takes the time off and records the result in an ItemUseOutcome. The client path copies times and
 * yield from that outcome, then makes the same move and removal. Both paths must see the target in
 * the same state beforehand, since each decides for itself whether a harvest has yet to be paid
 * for.
 */
#include "engine/state/board/items/InstantWorker.h"

#include "core/Type.h"
#include "engine/logic/board/FreeTileSearch.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/resources/WorkManager.h"

namespace Velmor {
namespace {

Ptr<IBuildable> AsUnbuilt(Ptr<GridItem> item) {
    const Ptr<IBuildable> buildable = As<IBuildable>(item);
    // A mansion is both a building and a harvestable; once built it gives null here and is treated
    // as a harvest.
    return buildable && !buildable->Built() ? buildable : nullptr;
}

/// No worker is taken from the work manager: the instant worker stands in for one.
void PayForHarvest(Harvestable& harvestable, WorkManager& workManager) {
    // The cost is read first, since opening the window can put a mansion's harvestStep back to 1.
    workManager.UseEnergy(static_cast<float>(harvestable.HarvestData().energyCost));
    if (const Ptr<Mansion> mansion = As<Mansion>(&harvestable)) {
        mansion->OpenRefreshWindow();
    }
}

} // namespace

/// The target of one use, and the parts of the save that it touches.
struct InstantWorker::Use {
    Ref<GridItem> target;
    GridTileItems& gridTileItems;
    WorkManager& workManager;
    const GridTileSet& lockedGridTiles;
    MissionContainer& missions;
    const ClaimMissionRewardParameters& claimParameters;
    DiscoveryBook& discoveryBook;
};

void InstantWorker::Describe(Type<InstantWorker>& type) {
    type.Base<GridItem>()
        .Namespace(StateNamespace)
        .Field("workTimeLeftSeconds", &InstantWorker::workTimeLeftSeconds)
        .AfterRead(&InstantWorker::CheckDesignIs<Velmor::InstantWorkerData>);
}

bool InstantWorker::CanUseTarget(Ptr<const GridItem> other, const WorkManager&) const {
    if (const Ptr<const IBuildable> buildable = As<IBuildable>(other); buildable && !buildable->Built()) {
        return true;
    }
    const Ptr<const Harvestable> harvestable = As<Harvestable>(other);
    // A running harvest can be shortened and an idle one started; a mansion with no steps left
    // offers neither.
    return harvestable && (harvestable->IsHarvesting() || harvestable->CanStartHarvest());
}

GridItemList InstantWorker::UseOtherItemClient(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                               WorkManager& workManager, const GridTileSet& lockedGridTiles,
                                               MissionContainer& missionContainer,
                                               const ClaimMissionRewardParameters& claimParameters,
                                               DiscoveryBook& discoveryBook, const ItemUseOutcome& outcome) {
    // Keeps this item alive to the end of the call, as depletion may take it off the board before
    // the event is raised.
    const Ref<InstantWorker> self = Keep(this);
    const Use use{otherItem,        gridTileItems,   workManager,  lockedGridTiles,
                  missionContainer, claimParameters, discoveryBook};
    GridItemList removed;
    if (const Ptr<IBuildable> buildable = AsUnbuilt(otherItem)) {
        removed = UseBuildableClient(use, *buildable, outcome);
    } else if (const Ref<Harvestable> harvestable = As<Harvestable>(otherItem)) {
        removed = UseHarvestableClient(use, *harvestable, outcome);
    } else {
        // Without a usable target nothing is spent and no event is raised.
        return {};
    }
    InvokeInstantWorkerUsed(self, otherItem);
    return removed;
}

ItemUseOutcome InstantWorker::UseOtherItemServer(Ref<GridItem> otherItem, GridTileItems& gridTileItems,
                                                 WorkManager& workManager, const GridTileSet& lockedGridTiles,
                                                 MissionContainer& missionContainer,
                                                 const ClaimMissionRewardParameters& claimParameters,
                                                 DiscoveryBook& discoveryBook) {
    const Use use{otherItem,        gridTileItems,   workManager,  lockedGridTiles,
                  missionContainer, claimParameters, discoveryBook};
    if (const Ptr<IBuildable> buildable = AsUnbuilt(otherItem)) {
        return UseBuildableServer(use, *buildable);
    }
    if (const Ref<Harvestable> harvestable = As<Harvestable>(otherItem)) {
        return UseHarvestableServer(use, *harvestable);
    }
    return {};
}

ItemUseOutcome InstantWorker::UseBuildableServer(const Use& use, IBuildable& buildable) {
    buildable.hasStartedBuild = true;
    // Gives a running build its existing end and a new one a fresh end, so time already worked is
    // not lost.
    buildable.buildCompletionTime = buildable.GetBuildCompletionTime(use.workManager);
    return SpendTime(use, buildable.buildCompletionTime);
}

ItemUseOutcome InstantWorker::UseHarvestableServer(const Use& use, Harvestable& harvestable) {
    GridItemDataList yield;
    if (!harvestable.IsHarvesting()) {
        // Rolled before payment, because PayForHarvest may reset the step whose spawn groups are
        // used here. A harvest already running keeps its earlier roll and leaves the yield empty.
        yield = SpawnLogic::SetSpawnRandomItems(harvestable.ActiveSpawnGroups(use.missions), &harvestable);
        PayForHarvest(harvestable, use.workManager);
        harvestable.harvestCompleteTime = harvestable.GetNewHarvestCompletionTime(use.workManager);
    }
    ItemUseOutcome outcome = SpendTime(use, harvestable.harvestCompleteTime);
    outcome.targetUnspawnedItems = std::move(yield);
    return outcome;
}

GridItemList InstantWorker::UseBuildableClient(const Use& use, IBuildable& buildable, const ItemUseOutcome& outcome) {
    buildable.hasStartedBuild = true;
    buildable.buildCompletionTime = outcome.completionTime;
    return ApplySpentTime(use, outcome);
}

GridItemList InstantWorker::UseHarvestableClient(const Use& use, Harvestable& harvestable,
                                                 const ItemUseOutcome& outcome) {
    // Must be tested before harvestCompleteTime is overwritten below, or the harvest would look
    // started and go unpaid and without its yield.
    if (!harvestable.IsHarvesting()) {
        harvestable.unspawnedItems = outcome.targetUnspawnedItems;
        PayForHarvest(harvestable, use.workManager);
    }
    harvestable.harvestCompleteTime = outcome.completionTime;
    return ApplySpentTime(use, outcome);
}

void InstantWorker::StepToTarget(const Use& use) {
    const Ref<GridItem> self = Keep(this);
    // Taken off first, so its own tile counts as empty and it can stay put when already closest.
    TakeOff(use.gridTileItems);
    const Ptr<const GridTile> tile = MergeGridLogic::GetClosestEmptySingleTile(
        use.target->MainGridTile(), use.lockedGridTiles, use.gridTileItems, false);
    MergeGridLogic::MoveGridItemToTile(self, tile ? tile : MainGridTile(), use.gridTileItems, use.lockedGridTiles);
}

ItemUseOutcome InstantWorker::SpendTime(const Use& use, DateTime& completionTime) {
    StepToTarget(use);

    ItemUseOutcome outcome;
    const Ref<InstantWorker> self = Keep(this);
    // An end already past counts as 0 seconds, so the worker never gains time from it.
    const float remaining = std::max(static_cast<float>(TimerLogic::TimeLeft(completionTime)), 0.f);
    // With 100 seconds in store and 40 remaining, the work ends now and 60 stay. Equal amounts go
    // to the other branch, so a worker that survives has more than 0 left, which ApplySpentTime
    // relies on.
    if (remaining < workTimeLeftSeconds) {
        workTimeLeftSeconds -= remaining;
        completionTime = TimeWrapper::UtcNow();
        use.workManager.ReturnWorkerGridItem(use.target);
    } else {
        // Whole seconds only: 40.7 in store against 100 remaining brings the end 40 seconds
        // forward, and the worker is used up.
        completionTime = completionTime.AddSeconds(-std::trunc(workTimeLeftSeconds));
        workTimeLeftSeconds = 0;
        outcome.removedGridItems = {self};
        outcome.spawnedGridItem = SpawnLogic::DepleteItemServer(self, use.gridTileItems, use.missions,
                                                                use.claimParameters, use.discoveryBook);
        use.workManager.UpdateWorkerGridItem(use.target, completionTime);
    }
    outcome.completionTime = completionTime;
    outcome.amountLeft = workTimeLeftSeconds;
    return outcome;
}

GridItemList InstantWorker::ApplySpentTime(const Use& use, const ItemUseOutcome& outcome) {
    workTimeLeftSeconds = outcome.amountLeft;
    StepToTarget(use);
    // A spawned item or an empty store both mean that the server used the worker up.
    if (!outcome.spawnedGridItem && !ChargesDepleted()) {
        use.workManager.ReturnWorkerGridItem(use.target);
        return {};
    }

    const Ref<InstantWorker> self = Keep(this);
    workTimeLeftSeconds = 0;
    SpawnLogic::DepleteItemClient(self, use.gridTileItems);
    if (outcome.spawnedGridItem) {
        InitializeExisting(outcome.spawnedGridItem, use.gridTileItems, use.target->MainGridTile(), use.missions,
                           use.claimParameters, &use.discoveryBook);
    }
    use.workManager.UpdateWorkerGridItem(use.target, outcome.completionTime);
    return {self};
}

} // namespace Velmor
