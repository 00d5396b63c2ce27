// A step of the board's tutorial set up: its tiles shown through the mask, its items lifted over it, the hand on them.
#include <algorithm>

#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/guide/MergeHint.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/MergeMapTutorialItems.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "engine/base/TimeWrapper.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/Harvestable.h"
#include "engine/state/board/items/IBuildable.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "platform/assets/Instantiate.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

using namespace MergeMapTutorialItems;

/// Whether a short tap on an active item of the step counts as a click.
bool CanDoFastClick(const GridItemMB& view, MergeTutorialType goal) {
    // Harvestable is tested first because an item may be buildable as well, and then only
    // AssignWorkerToBuildable allows the short tap. In a ClaimHarvestable step such an item gives
    // false, a plain harvestable true.
    if (ItemAs<Harvestable>(view)) {
        if (BuildableOf(view)) {
            return goal == MergeTutorialType::AssignWorkerToBuildable;
        }
        return goal == MergeTutorialType::AssignWorkerToHarvestable || goal == MergeTutorialType::ClaimHarvestable;
    }
    if (ItemAs<ProductionFarm>(view)) {
        return goal == MergeTutorialType::ClaimProductionFarm;
    }
    if (ItemAs<Chest>(view)) {
        return goal == MergeTutorialType::OpenChest;
    }
    return true;
}

// Falls back to INT_MIN in both coordinates when the item has no main tile.
Point MainPointOf(const GridItemMB& view) {
    const Ptr<const GridTile> tile = view.m_gridItem->MainGridTile();
    return tile ? tile->position : Point(INT_MIN, INT_MIN);
}

} // namespace

// The order matters: the last merge item must be known before the items are gone through, the
// blocked set is filled from the tiles and then thinned by the items, and the hand comes last
// because it needs the final objective and target.
std::vector<Handle<GridItemMB>> MergeMapTutorialManager::SetupStep(const MergeMapTutorialStep& step) {
    const Handle<GridItemMB> lastMergeItem = TakeLastMergeItem();
    TileSet blocked = MaskStepTiles(step);
    StepItems found = GatherStepItems(step, lastMergeItem, blocked);
    // Stored only now, after GatherStepItems has taken out the tiles of the active items. The set
    // is moved, so the local one is not to be read below.
    GridSaveData::Instance().tutorialBlockedTiles = std::move(blocked);
    if (!IsMergeGoal(step.m_goalType)) {
        FindGoalItems(step, found);
    }
    // GridItemAdded compares new views with this tile, so it is read after FindGoalItems has had
    // its chance to set the objective.
    m_currentDragTile = found.objective ? found.objective->m_gridItem->MainGridTile() : nullptr;
    PointAtGoal(step, found);
    return found.items;
}

Handle<GridItemMB> MergeMapTutorialManager::TakeLastMergeItem() {
    if (!m_lastMergeTile) {
        return nullptr;
    }
    // The tile is cleared before the search, so even a search that finds no view uses it up.
    const Ptr<const GridTile> tile = std::exchange(m_lastMergeTile, nullptr);
    for (const Handle<GridItemMB>& view : m_gridItemManager->GridItemMBs()) {
        if (view->m_gridItem->MainGridTile() == tile) {
            return view;
        }
    }
    return nullptr;
}

// Each tile falls into one of three cases: outside the step, it is blocked and its mask is off; in
// the step but neither unlocked, objective nor target, it is lit yet blocked; otherwise it is lit
// and open.
MergeMapTutorialManager::TileSet MergeMapTutorialManager::MaskStepTiles(const MergeMapTutorialStep& step) {
    TileSet blocked;
    for (const Ptr<const GridTile> tile : GridTile::instances.Values()) {
        const TutorialTile* stepTile = step.FindTile(tile->position);
        const Ptr<const Handle<SpriteMask>> mask = m_tileSpriteMaskInstances.Find(tile);
        if (!stepTile) {
            blocked.insert(tile);
            if (mask && *mask) {
                (*mask)->SetEnabled(false);
            }
            continue;
        }
        if (!stepTile->m_unlocked && !stepTile->m_isObjectiveTile && !stepTile->m_isTargetTile) {
            blocked.insert(tile);
        }
        // Either no mask was made for this tile yet or its handle is empty; both cases get a new
        // clone under the tile's view.
        if (!mask || !*mask) {
            const Handle<GridTileMB> tileView = m_gridTileManager->GetGridTileMB(tile);
            const Handle<SpriteMask> created = Clone(m_tileSpriteMaskTemplate, tileView->GetTransform());
            // Like the tile's ground, it lies flat on the screen whatever the board's tilt.
            created->GetTransform()->SetRotation(Quaternion(1, 0, 0, 0));
            created->Owner()->SetActive(true);
            m_tileSpriteMaskInstances[tile] = created;
        }
        // A mask kept from an earlier step may have been switched off above, so it is enabled even
        // when it is not new.
        m_tileSpriteMaskInstances.At(tile)->SetEnabled(true);
    }
    return blocked;
}

MergeMapTutorialManager::StepItems MergeMapTutorialManager::GatherStepItems(const MergeMapTutorialStep& step,
                                                                            Handle<GridItemMB> lastMergeItem,
                                                                            TileSet& blocked) {
    // With no last merge item and no objective tile, nothing singles out an item, so all items on
    // the step's tiles become active. Three such tiles with an item on each give three items that
    // take input; mark one tile as the objective and only its item does.
    const bool openStep = !lastMergeItem && std::ranges::none_of(step.m_tiles, &TutorialTile::m_isObjectiveTile);
    StepItems found{.objective = lastMergeItem};
    const Handle<Transform> group = m_gridItemSortingGroup->GetTransform();
    // The list may change while views are moved between parents.
    const GridItemMBList views = m_gridItemManager->GridItemMBs();
    for (const Handle<GridItemMB>& view : views) {
        const TutorialTile* stepTile = view->m_gridItem->MainGridTile() ? step.FindTile(MainPointOf(*view)) : nullptr;
        // An item off the step's tiles loses its whitelisting and is locked. If an earlier step
        // lifted it, it goes back to its usual parent, or it would stay above the mask.
        if (!stepTile) {
            view->m_controller->m_whiteListedWhenStatesAreInvalid = false;
            view->SetLockState({.onBlockedTile = true});
            if (view->GetTransform()->Parent() == group) {
                view->GetTransform()->SetParent(m_gridItemManager->m_gridItemParent);
            }
            continue;
        }
        view->SetLockState({});
        const bool active = stepTile->m_isObjectiveTile || view == lastMergeItem || openStep;
        if (active) {
            view->m_controller->m_whiteListedWhenStatesAreInvalid = true;
            view->m_controller->m_canDoFastClick = CanDoFastClick(*view, step.m_goalType);
            // MaskStepTiles may have blocked this tile, for example when the last merge ended on a
            // tile that is only shown.
            blocked.erase(view->m_gridItem->MainGridTile());
        }
        // The first view on an objective tile wins, and only if no last merge item holds the place
        // already. For the target the last view wins, as a later one replaces an earlier one.
        if (stepTile->m_isObjectiveTile && !found.objective) {
            found.objective = view;
        } else if (stepTile->m_isTargetTile && view != found.objective) {
            found.target = view;
        }
        view->GetTransform()->SetParent(group);
        found.items.push_back(view);
    }
    return found;
}

// Only empty places are filled, so a choice made by the tiles stands. The search takes the first
// match among the step's own items, in list order.
void MergeMapTutorialManager::FindGoalItems(const MergeMapTutorialStep& step, StepItems& found) {
    const auto find = [&](auto rule) -> Handle<GridItemMB> {
        const auto match = std::ranges::find_if(
            found.items, [&](const Handle<GridItemMB>& view) { return rule(step.m_goalType, *view->m_gridItem); });
        return match == found.items.end() ? nullptr : *match;
    };
    if (!found.objective) {
        found.objective = find(&MergeMapTutorial::MeetsObjectiveRule);
    }
    if (!found.target && MergeMapTutorial::HasTargetRule(step.m_goalType)) {
        found.target = find(&MergeMapTutorial::MeetsTargetRule);
    }
}

// With both ends known the hand moves from the objective to the target; with the objective alone
// it scales in place. Without an objective the hint is left as it was.
void MergeMapTutorialManager::PointAtGoal(const MergeMapTutorialStep& step, const StepItems& found) {
    const Handle<GridItemMB>& objective = found.objective;
    if (objective && found.target) {
        m_mergeHint->SetToMoveMode(*objective->GetTransform(), *found.target->GetTransform());
        m_mergeHint->Show();
    } else if (objective) {
        m_mergeHint->SetToScaleMode(*objective->GetTransform());
        m_mergeHint->Show();
    }
    if (objective && !found.target) {
        WaitForObjectiveToBeReady(step.m_goalType, objective);
    }
    // This goal is ended by a routine that polls the building, so it is started here. The first
    // item still under construction is the one followed.
    if (step.m_goalType == MergeTutorialType::FinishBuilding) {
        const auto building = std::ranges::find_if(found.items, [](const Handle<GridItemMB>& view) {
            const IBuildable* buildable = BuildableOf(*view);
            return buildable && buildable->IsBuilding();
        });
        if (building != found.items.end()) {
            StartRoutine(WaitForBuilding(*building));
        }
    }
}

// Called after Show, because it may hide the hand again. An objective that is ready leaves the
// hand in view and starts no routine.
void MergeMapTutorialManager::WaitForObjectiveToBeReady(MergeTutorialType goal, const Handle<GridItemMB>& objective) {
    if (goal == MergeTutorialType::ClaimHarvestable) {
        if (const Ptr<Harvestable> harvestable = ItemAs<Harvestable>(*objective);
            harvestable && !harvestable->CanCompleteHarvest(TimeWrapper::UtcNow())) {
            m_mergeHint->Owner()->SetActive(false);
            StartRoutine(WaitForHarvest(objective));
        }
    } else if (goal == MergeTutorialType::ClaimProductionFarm) {
        if (const Ptr<ProductionFarm> farm = ItemAs<ProductionFarm>(*objective); farm && !farm->CanCollectHarvest()) {
            m_mergeHint->Owner()->SetActive(false);
            StartRoutine(WaitForFarm(objective));
        }
    }
}

// Reads the whitelisting that GatherStepItems has set, so it has a meaning only for the items
// SetupStep returned. An empty text from the check means no problem; any other text is logged as
// an error and gives false.
bool MergeMapTutorialManager::CheckStep(const MergeMapTutorialStep& step,
                                        const std::vector<Handle<GridItemMB>>& items) const {
    std::vector<MergeMapTutorial::StepItem> entries;
    for (const Handle<GridItemMB>& view : items) {
        entries.push_back({view->m_gridItem.Get(), view->m_controller->m_whiteListedWhenStatesAreInvalid});
    }
    const std::string problem = MergeMapTutorial::CheckStep(step.m_goalType, entries, m_stepIndex);
    if (!problem.empty()) {
        LogStep(problem, true);
    }
    return problem.empty();
}

} // namespace Velmor
