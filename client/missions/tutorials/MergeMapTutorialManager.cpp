/*
 * Runs a board tutorial from its start through its steps to the clean-up. StartTutorial either
 * refuses or calls BeginTutorial, which subscribes to the item events and starts the first step.
 * RunStep sets up a step or passes over it; EndStep saves it and, after a pause with input
 * blocked, WaitThenGoOn runs the next step or ends the tutorial. The current tutorial and the step
 * index are shared by all of these, and the saved progress lets an interrupted tutorial go on
 * where it stopped. OnDestroy undoes the state and the blocked tiles if the scene goes away
 * midway.
 */
#include "client/missions/tutorials/MergeMapTutorialManager.h"

#include <algorithm>

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/state/StateManager.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/guide/MergeHint.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/MergeMapTutorialItems.h"
#include "client/server/wrappers/ProgressValidation.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "engine/base/TimeWrapper.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

using namespace MergeMapTutorialItems;

/// After a timer can be finished for free, the item takes input again this much later.
constexpr float TimerReadySeconds = 0.5f;

} // namespace

void MergeMapTutorialManager::Describe(Type<MergeMapTutorialManager>& type) {
    type.Base<StateBehaviour>()
        .OptionalField("m_gridTileManager", &MergeMapTutorialManager::m_gridTileManager)
        .OptionalField("m_gridItemManager", &MergeMapTutorialManager::m_gridItemManager)
        .Field("m_elements", &MergeMapTutorialManager::m_elements)
        .Field("m_fadeSpriteRenderer", &MergeMapTutorialManager::m_fadeSpriteRenderer)
        .Field("m_gridItemSortingGroup", &MergeMapTutorialManager::m_gridItemSortingGroup)
        .Field("m_helpText", &MergeMapTutorialManager::m_helpText)
        .Field("m_tileSpriteMaskTemplate", &MergeMapTutorialManager::m_tileSpriteMaskTemplate)
        .Field("m_mergeHint", &MergeMapTutorialManager::m_mergeHint)
        .Field("m_cameraOrtho", &MergeMapTutorialManager::m_cameraOrtho)
        .Field("m_cameraSpeed", &MergeMapTutorialManager::m_cameraSpeed);
}

// Can be asked when no manager exists. A tutorial alone is not enough; the index must also name
// one of its steps.
bool MergeMapTutorialManager::HasActiveTutorial() {
    const Handle<MergeMapTutorialManager>& manager = Instance();
    return manager && manager->m_tutorial && manager->CurrentStep();
}

// Returns null without a tutorial or when the index lies outside its steps, so callers that cannot
// be sure of either must test the result.
const MergeMapTutorialStep* MergeMapTutorialManager::CurrentStep() const {
    if (!m_tutorial || m_stepIndex < 0 || m_stepIndex >= std::ssize(m_tutorial->m_steps)) {
        return nullptr;
    }
    return &m_tutorial->m_steps[m_stepIndex];
}

void MergeMapTutorialManager::OnWake() {
    *s_instance = this;
}

void MergeMapTutorialManager::OnDestroy() {
    // The item events belong to the class and outlive this manager, so its handlers have to go
    // even when no tutorial is running.
    Unsubscribe();
    // A tutorial that is cut short by a change of scene must not leave the board closed for the next visit.
    if (m_tutorial) {
        ClearBlockedTiles();
        // The tutorial is not marked as completed here, so it can be started again later, and its
        // saved steps are then passed over.
        StateManager::RemoveState(GetStateString(), false);
        m_tutorial = nullptr;
    }
    // Another manager may have woken and taken the slot already; clearing it then would lose the
    // new one.
    if (*s_instance == this) {
        *s_instance = nullptr;
    }
}

// The tutorial must not be null. Setting runNoMatterWhat overrides the configuration and the saved
// completion, but not a tutorial that is already running.
void MergeMapTutorialManager::StartTutorial(Ptr<const MergeMapTutorial> tutorial, bool runNoMatterWhat) {
    bool refused = true;
    if (Configuration().m_disableTutorial && !runNoMatterWhat) {
        Log::Warning("KettlewickConfigurationScriptable.m_disableTutorial is active, don't start tutorial");
    } else if (TutorialSaveData::Instance().HasCompletedTutorial(tutorial->m_id) && !runNoMatterWhat) {
        Log::Warning("Has already completed tutorial: " + tutorial->m_id);
    } else if (m_tutorial) {
        Log::Warning(
            Format("Already running a tutorial: {0} (tried to play tutorial: {1})", m_tutorial->m_id, tutorial->m_id));
    } else {
        refused = false;
        BeginTutorial(tutorial);
    }
    // A refusal is announced like a normal end, so that whoever waits for the tutorial to finish
    // can carry on.
    if (refused) {
        OnTutorialFinished->Raise();
        WindowManager::OnTutorialFinished();
    }
    // Reached on both paths, so a refused start also gives the mouse behaviours back.
    OnMouseBehaviour::SetBlockAllMouseBehaviours(false);
}

void MergeMapTutorialManager::BeginTutorial(Ptr<const MergeMapTutorial> tutorial) {
    // EndTutorial and OnDestroy remove this state by the same string, so the string must not
    // change in between.
    StateManager::AddState(GetStateString(), true);
    // Must be set before the first step starts, because RunStep and LogStep read it.
    m_tutorial = tutorial;
    // Each handler added from here on needs its counterpart in Unsubscribe, or it would stay and
    // be called twice after the next start.
    m_gridItemManager->OnGridItemAdded.Add(this, &MergeMapTutorialManager::GridItemAdded);
    GridItem::OnGridItemsMerged.Add(this, &MergeMapTutorialManager::ItemsMerged);
    GridItem::OnGridMaterialCollected.Add(this, &MergeMapTutorialManager::MaterialCollected);
    GridItem::OnGridTrustCharacterUnlock.Add(this, &MergeMapTutorialManager::TrustCharacterUnlocked);
    GridItem::OnGridChestOpened.Add(this, &MergeMapTutorialManager::ChestOpened);
    GridItem::OnInstantWorkerUsed.Add(this, &MergeMapTutorialManager::InstantWorkerUsed);
    GridItem::OnWorkerStarted.Add(this, &MergeMapTutorialManager::WorkerStarted);
    GridItem::OnItemAddedToFoundation.Add(this, &MergeMapTutorialManager::ItemAddedToFoundation);
    GridItem::OnHarvestCompleted.Add(this, &MergeMapTutorialManager::HarvestCompleted);
    GridItem::OnProductionFarmClaimed.Add(this, &MergeMapTutorialManager::ProductionFarmClaimed);
    m_fadeSpriteRenderer->Owner()->SetActive(true);
    GridItemPopupUIHolder::GetHolder().SetInTutorial(true);
    // Starts at 0 even when earlier steps are saved, since RunStep passes over those one by one.
    StartRoutine(RunStep(0));
    LogStep("Started tutorial");
}

void MergeMapTutorialManager::Unsubscribe() {
    // The item manager is an optional field and can be missing when this is called from OnDestroy.
    // The other events are static and need no such test.
    if (m_gridItemManager) {
        m_gridItemManager->OnGridItemAdded.RemoveAll(this);
    }
    GridItem::OnGridItemsMerged.RemoveAll(this);
    GridItem::OnGridMaterialCollected.RemoveAll(this);
    GridItem::OnGridTrustCharacterUnlock.RemoveAll(this);
    GridItem::OnGridChestOpened.RemoveAll(this);
    GridItem::OnInstantWorkerUsed.RemoveAll(this);
    GridItem::OnWorkerStarted.RemoveAll(this);
    GridItem::OnItemAddedToFoundation.RemoveAll(this);
    GridItem::OnHarvestCompleted.RemoveAll(this);
    GridItem::OnProductionFarmClaimed.RemoveAll(this);
}

void MergeMapTutorialManager::ClearBlockedTiles() const {
    GridSaveData::Instance().tutorialBlockedTiles.clear();
}

// The index must name an existing step, so a tutorial needs at least one. WaitThenGoOn tests the
// index before it calls this again.
Routine MergeMapTutorialManager::RunStep(int index) {
    m_stepIndex = index;
    m_stepEnded = false;
    m_mergeHint->Hide();
    // EndStep switched the hint's object off, so each step has to switch it on again.
    m_mergeHint->Owner()->SetActive(true);
    // An open window would cover the board, so nothing is set up until it has closed.
    co_await While([] { return WindowManager::IsShowing(); });
    const MergeMapTutorialStep& step = *CurrentStep();
    // This is how a tutorial resumes: with steps 0 and 1 saved, both end at once without a wait
    // and step 2 is the first to be set up.
    if (TutorialSaveData::Instance().HasCompletedStep(m_tutorial->m_id, index)) {
        LogStep(Format("Has already completed step index: {0}", index));
        EndStep(0);
        co_return;
    }
    // The step is optional in this respect: without a blocking mission the container is not asked.
    if (step.m_blockingMission && MissionSaveData::Instance().MissionContainer->IsMissionCompleted(
                                      Cast<MissionDescription>(step.m_blockingMission->GetBaseData()))) {
        LogStep(Format("Blocking mission for this tutorial step has already been completed (step index: {0})", index),
                true);
        EndStep(0);
        co_return;
    }
    LogStep(Format("New step index: {0}", index));
    // The set-up comes before the check because the check needs the item views that it returns.
    const std::vector<Handle<GridItemMB>> items = SetupStep(step);
    const Handle<SceneObject> helpPanel = m_helpText->GetTransform()->Parent()->Owner();
    helpPanel->SetActive(step.m_helptText.HasValue());
    if (step.m_helptText.HasValue()) {
        m_helpText->SetText(step.m_helptText.GetLocalizedString());
    }
    // A step that cannot be played is ended, and so saved as completed, instead of leaving the
    // player stuck on it. The camera does not move for it.
    if (!CheckStep(step, items)) {
        EndStep(0);
        co_return;
    }
    std::vector<Point> points;
    // The camera target is worked out from all tiles of the step, including those that are merely
    // unlocked.
    for (const TutorialTile& tile : step.m_tiles) {
        points.push_back(tile.m_point);
    }
    if (const Handle<TargetCamera>& camera = TargetCamera::Instance()) {
        camera->MoveToTarget(GridTileManager::PointsToVec3(points), {.targetDistance = m_cameraOrtho,
                                                                     .speed = m_cameraSpeed,
                                                                     .saveCurrentValues = true,
                                                                     .waitUntilCanMove = false,
                                                                     .enableControllerAfterMove = false});
    }
    // Steps that are passed over return before this point, so they do not bring up the elements
    // here.
    if (!m_elements->IsActiveSelf()) {
        m_elements->SetActive(true);
    }
}

// Keeps the objective from taking input until its harvest can be finished for free. The objective
// must exist at the call but may vanish during the waits, so it is tested again after each of
// them.
Routine MergeMapTutorialManager::WaitForHarvest(Handle<GridItemMB> objective) {
    objective->m_controller->SetInteractable(false);
    // The wait also ends when the view is gone or no longer shows a harvestable; otherwise the
    // routine would hang on an item that is not there.
    co_await While([objective] {
        const Ptr<Harvestable> harvestable = objective ? ItemAs<Harvestable>(*objective) : nullptr;
        return harvestable && !harvestable->CanFinishHarvestFreeTime();
    });
    co_await Seconds(TimerReadySeconds);
    if (objective) {
        objective->m_controller->SetInteractable(true);
    }
    // Done even if the objective has vanished, so that the hint's object is not left switched off.
    m_mergeHint->Owner()->SetActive(true);
}

// Works like WaitForHarvest, with the farm's own timer as the condition. A view that is gone or
// shows something else ends the wait too.
Routine MergeMapTutorialManager::WaitForFarm(Handle<GridItemMB> objective) {
    objective->m_controller->SetInteractable(false);
    co_await While([objective] {
        const Ptr<ProductionFarm> farm = objective ? ItemAs<ProductionFarm>(*objective) : nullptr;
        return farm && !farm->CanFinishFreeTime();
    });
    co_await Seconds(TimerReadySeconds);
    if (objective) {
        objective->m_controller->SetInteractable(true);
    }
    m_mergeHint->Owner()->SetActive(true);
}

// Ends the current step, whether it was played or passed over. RunStep gives an extraWait of 0 for
// the steps it passes over.
void MergeMapTutorialManager::EndStep(float extraWait) {
    m_mergeHint->Hide();
    m_mergeHint->Owner()->SetActive(false);
    GridItemPopupUIHolder& popups = GridItemPopupUIHolder::GetHolder();
    // A popup left open would still belong to an item of the step that has just ended.
    if (const Handle<GridItemMB> shown = popups.CurrentGridItem()) {
        popups.Hide(*shown);
    }
    TutorialSaveData& progress = TutorialSaveData::Instance();
    // The step is saved before the routine starts, because the routine leads to RunStep, which
    // overwrites m_stepIndex.
    progress.AddCompletedStep(m_tutorial->m_id, m_stepIndex);
    StartRoutine(WaitThenGoOn(extraWait));
    TutorialValidationWrapper::SetTutorialProgress(progress);
}

Routine MergeMapTutorialManager::WaitThenGoOn(float seconds) {
    // Between two steps the board is set for neither, so input stays blocked for the pause. The
    // block is set and lifted with the same owner, so the two calls must stay paired.
    EventSystemController::SetHardBlock(true, this);
    co_await Seconds(seconds);
    EventSystemController::SetHardBlock(false, this);
    // With 3 steps, index 1 gives 2 < 3 and step 2 runs; index 2 gives 3 < 3, which fails, and the
    // tutorial ends.
    if (m_stepIndex + 1 < std::ssize(m_tutorial->m_steps)) {
        StartRoutine(RunStep(m_stepIndex + 1));
    } else {
        EndTutorial();
    }
}

// Undoes what the steps did to the board. The order matters: m_tutorial is needed at the top for
// its id and near the end for the log, and the finish is announced last, when the board is free
// again.
void MergeMapTutorialManager::EndTutorial() {
    TutorialSaveData::Instance().AddCompletedTutorial(m_tutorial->m_id);
    ClearBlockedTiles();
    const Handle<Transform> group = m_gridItemSortingGroup->GetTransform();
    const GridItemMBList views = m_gridItemManager->GridItemMBs();
    for (const Handle<GridItemMB>& view : views) {
        // Comes after the blocked tiles are cleared, so that the lock state is worked out without
        // them.
        view->UpdateLockState();
        view->m_controller->m_whiteListedWhenStatesAreInvalid = false;
        view->m_controller->m_canDoFastClick = true;
        // Only views that a step moved into the sorting group go back to the normal parent. Views
        // still on the board must leave the group before the clean-up below.
        if (view->GetTransform()->Parent() == group) {
            view->GetTransform()->SetParent(m_gridItemManager->m_gridItemParent);
        }
    }
    // What is left under the group shows items that are no longer on the board.
    const GridTileItems& onBoard = GridSaveData::Instance().gridTileItems;
    // The list is held in a local vector, so destroying a child does not disturb the loop.
    const std::vector<Handle<Transform>> children = group->Children();
    for (const Handle<Transform>& child : children) {
        const Handle<GridItemMB> view = child->Owner()->Find<GridItemMB>();
        // A child without an item view counts as gone as well, and the test for it keeps the
        // search from dereferencing null.
        const bool gone =
            !view || std::ranges::none_of(onBoard, [&](const auto& entry) { return entry.second == view->m_gridItem; });
        if (gone) {
            child->Owner()->Destroy();
        }
    }
    m_elements->SetActive(false);
    StateManager::RemoveState(GetStateString(), true);
    Unsubscribe();
    m_fadeSpriteRenderer->Owner()->SetActive(true);
    for (const auto& [tile, mask] : m_tileSpriteMaskInstances) {
        // A mask may have been destroyed while its entry stayed in the map.
        if (mask) {
            mask->SetEnabled(false);
        }
    }
    m_lastMergeTile = nullptr;
    LogStep("Ended tutorial");
    // Cleared after the last log line, which prints its id, and before the finish is raised, so
    // that a listener can start another tutorial without being refused.
    m_tutorial = nullptr;
    GridItemPopupUIHolder::GetHolder().SetInTutorial(false);
    OnTutorialFinished->Raise();
    WindowManager::OnTutorialFinished();
    if (const Handle<TargetCamera>& camera = TargetCamera::Instance()) {
        camera->BackToCameraController(true, 0, -1);
    }
}

void MergeMapTutorialManager::LogStep(const std::string& message, bool error) const {
    // The id is replaced by a fixed text when no tutorial is set, so this can be called at any
    // time.
    const std::string line =
        Format("MergeMapTutorialManager {0} {1}", m_tutorial ? m_tutorial->m_id : "NULL TUTORIAL", message);
    if (error) {
        Log::Error(line);
    } else {
        Log::Info(line);
    }
}

} // namespace Velmor
