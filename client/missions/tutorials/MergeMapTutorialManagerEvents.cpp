// The board's events that end a step of its tutorial, each counted once and only for the step that waits for it.
#include "client/merge/items/GridItemMB.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/MergeMapTutorialItems.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "core/Format.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/board/items/IBuildable.h"
#include "engine/state/board/items/ProductionFarm.h"

namespace Velmor {
namespace {

using namespace MergeMapTutorialItems;

// How long input stays blocked after a step's event, by the kind of step.
constexpr float ShortWait = 0.1f;
// This kind of step holds the input for three seconds, where a merge holds it for a tenth of one.
constexpr float InstantWorkerWait = 3;
constexpr float WorkerWait = 2;
// Used for a claimed farm as well as for a finished harvest.
constexpr float HarvestWait = 0.5f;

} // namespace

// Ends a FinishBuilding step by watching the item itself, since none of the event handlers below
// waits for that goal.
Routine MergeMapTutorialManager::WaitForBuilding(Handle<GridItemMB> building) {
    // The wait is over when the item is built, stops building, is no longer buildable or is gone,
    // because a lost handle yields a null buildable.
    co_await While([building] {
        const IBuildable* buildable = building ? BuildableOf(*building) : nullptr;
        return buildable && buildable->IsBuilding() && !buildable->Built();
    });
    // The step may have ended or changed during the wait, so the goal is tested again; otherwise a
    // late routine could end a step with another goal.
    if (IsWaitingFor(MergeTutorialType::FinishBuilding)) {
        LogStep("Completed FinishBuilding step");
        m_lastMergeTile = nullptr;
        m_stepEnded = true;
        EndStep(ShortWait);
    }
}

// False without a current step, and false once m_stepEnded is set, so a second event for the same
// step is ignored.
bool MergeMapTutorialManager::IsWaitingFor(MergeTutorialType goal) const {
    const MergeMapTutorialStep* step = CurrentStep();
    return step && step->m_goalType == goal && !m_stepEnded;
}

// Does not test the goal itself, so the handlers call IsWaitingFor first. Clearing m_lastMergeTile
// keeps TakeLastMergeItem from handing the next step a view left from an earlier merge.
void MergeMapTutorialManager::CompleteStep(MergeTutorialType goal, float extraWait) {
    LogStep(Format("Completed {0} step", goal));
    m_lastMergeTile = nullptr;
    // Set before EndStep, so that an event raised while the step is being closed is already
    // refused.
    m_stepEnded = true;
    EndStep(extraWait);
}

// Lets an item that appears during a step take input, if its main tile is an objective tile or the
// one where the objective stood when SetupStep ran. GatherStepItems has whitelisted only the views
// that existed at that time.
void MergeMapTutorialManager::GridItemAdded(Handle<GridItemMB> view) {
    const MergeMapTutorialStep* step = CurrentStep();
    const Ptr<const GridTile> mainTile = view->m_gridItem->MainGridTile();
    if (!step || !mainTile || !(step->IsObjectiveTile(mainTile->position) || mainTile == m_currentDragTile)) {
        return;
    }
    view->m_controller->m_whiteListedWhenStatesAreInvalid = true;
    if (ItemAs<Harvestable>(*view)) {
        view->m_controller->m_canDoFastClick = false;
    }
}

void MergeMapTutorialManager::ItemsMerged(const GridItemList& /*spawnedItems*/, Ptr<const GridTile> centreTile) {
    const MergeMapTutorialStep* step = CurrentStep();
    if (!step || !IsMergeGoal(step->m_goalType) || m_stepEnded) {
        return;
    }
    LogStep("Completed MergeItem step");
    m_stepEnded = true;
    EndStep(ShortWait);
    // Kept for TakeLastMergeItem, so that the next step can take the merged item as its objective.
    m_lastMergeTile = centreTile;
}

void MergeMapTutorialManager::MaterialCollected(Ptr<const GridCollectableData> /*data*/) {
    if (IsWaitingFor(MergeTutorialType::CollectMaterial)) {
        CompleteStep(MergeTutorialType::CollectMaterial, ShortWait);
    }
}

void MergeMapTutorialManager::TrustCharacterUnlocked(Ptr<const FinalTrustCharacterComponentData> /*data*/) {
    if (IsWaitingFor(MergeTutorialType::CollectTrustCharacter)) {
        CompleteStep(MergeTutorialType::CollectTrustCharacter, ShortWait);
    }
}

void MergeMapTutorialManager::ChestOpened(Ptr<const ChestData> /*data*/) {
    if (IsWaitingFor(MergeTutorialType::OpenChest)) {
        CompleteStep(MergeTutorialType::OpenChest, ShortWait);
    }
}

void MergeMapTutorialManager::InstantWorkerUsed(Ref<InstantWorker> /*worker*/, Ref<GridItem> /*target*/) {
    if (IsWaitingFor(MergeTutorialType::AssignInstantWorker)) {
        CompleteStep(MergeTutorialType::AssignInstantWorker, InstantWorkerWait);
    }
}

// The casts tell the kind of item. One item may be both, and then the goal picks the branch; a
// null item passes neither cast.
void MergeMapTutorialManager::WorkerStarted(Ref<GridItem> item) {
    const bool buildable = dynamic_cast<IBuildable*>(item.Get()) != nullptr;
    const bool harvestable = dynamic_cast<Harvestable*>(item.Get()) != nullptr;
    if (IsWaitingFor(MergeTutorialType::AssignWorkerToBuildable) && buildable) {
        CompleteStep(MergeTutorialType::AssignWorkerToBuildable, WorkerWait);
    } else if (IsWaitingFor(MergeTutorialType::AssignWorkerToHarvestable) && harvestable) {
        CompleteStep(MergeTutorialType::AssignWorkerToHarvestable, WorkerWait);
    }
}

void MergeMapTutorialManager::ItemAddedToFoundation(Ref<Foundation> /*foundation*/) {
    if (IsWaitingFor(MergeTutorialType::AddHouseToFoundation)) {
        CompleteStep(MergeTutorialType::AddHouseToFoundation, ShortWait);
    }
}

void MergeMapTutorialManager::HarvestCompleted(Ref<Harvestable> /*harvestable*/) {
    if (IsWaitingFor(MergeTutorialType::ClaimHarvestable)) {
        CompleteStep(MergeTutorialType::ClaimHarvestable, HarvestWait);
    }
}

void MergeMapTutorialManager::ProductionFarmClaimed(Ref<ProductionFarm> /*farm*/) {
    if (IsWaitingFor(MergeTutorialType::ClaimProductionFarm)) {
        CompleteStep(MergeTutorialType::ClaimProductionFarm, HarvestWait);
    }
}

} // namespace Velmor
