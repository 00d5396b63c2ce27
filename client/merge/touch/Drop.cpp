/*
 * Turns the release of a dragged item into a move, a merge or a use, and applies the server's
 * answers. Resolve finds the target tile, asks MergeGridLogic which action applies and hands over
 * to one handler. Moves, mansion points and foundation houses change the board at once and are
 * then sent. A merge only hides its views and is noted in OutstandingMerges, and other uses block
 * input, until the answer is applied. Answer callbacks hold their items by value and look views up
 * anew, since this object and those views may be gone by then.
 */
#include "client/merge/touch/Drop.h"

#include "client/frame/input/EventSystemController.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/touch/OutstandingMerges.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "engine/data/liveops/ChallengePassChallenge.h"
#include "engine/logic/board/MansionLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

// The chain length from which the big effect plays: 5 items get it, 4 still get the ordinary one
// and the tip.
constexpr int BigMergeSize = 5;

// An answer finds whichever views there are by then: the board may have been left, or left and entered again.
Handle<GridItemMB> ViewOf(const Ref<GridItem>& item) {
    const Handle<GridItemManager>& registry = GridItemManager::Instance();
    return registry ? registry->FindGridItemMBOrDefault(item) : nullptr;
}

// Both views must exist; if either is missing, neither reacts.
void LetViewsReact(const Handle<GridItemMB>& dragged, const Handle<GridItemMB>& target) {
    if (dragged && target) {
        dragged->AffectedByOtherItem(target);
        target->AffectedByOtherItem(dragged);
    }
}

// Applies an answer that CheckMergeAnswer has passed. Merge already sent the chain's views off,
// but the board may have been entered again since, so whatever views the chain has now are
// destroyed first.
void ApplyMerge(const GridItemList& chain, Ptr<const GridTile> target, const GridItemList& spawned) {
    GridItemManager::DestroyViewsOf(chain);
    MergeGridLogic::MergeGridItemsClient(chain, Board::Items(), target, Board::Missions(), Board::RewardParameters(),
                                         Board::Book(), spawned);
    Board::CheckCompletedChallenges({.position = {target->X(), target->Y()}, .gridItemMergeChain = chain});
    const auto lines = Select(spawned, [](const Ref<GridItem>& item) { return "\n" + item->ToString(); });
    Log::Info(Format("{0} result: {1} count: {2} - {3}", "GridItemManager", GridAction::Merge, chain.size(),
                     Join(lines, ",")));
}

/// An outcome that the board cannot take is refused whole, as an answer that cannot be read is: the chain stays where
/// it was and is shown again. The server has merged meanwhile, so the unhandled error fetches its save.
void RefuseMerge(const GridItemList& chain, const std::string& fault) {
    // While the chain stays on the board, Outstanding keeps its entry. Left in, it would go on
    // blocking moves and merges of these items.
    OutstandingMerges::Forget(chain);
    for (const Ref<GridItem>& item : chain) {
        // An item that still has a view needs no second one, and an item that is no longer on its
        // tile must not be shown again.
        if (!ViewOf(item) && Board::Items().GetOr(item->MainGridTile()) == item) {
            GridItem::CallEventInitializeExisting(item);
        }
    }
    const std::string message = "The merge answer is refused: " + fault;
    Log::Error(message);
    TooltipManager::GlobalMessage("error parsing json from server");
    ValidationRequestCallbackHandler::OnUnhandledError->Raise(BaseResponse(ResponseStatus::JSONERROR, message));
}

// Applies the answer to a use that was not predicted. The flag was fixed at the drop and picks
// which of the two rules runs; the rule returns the items whose views have to go.
void ApplyUse(const Ref<GridItem>& dragged, const Ref<GridItem>& target, bool draggedIsUser,
              const UseOtherItemResponse& answer) {
    // Both views are looked up before the rule changes the board, so that they can still react to
    // each other if an item is used up.
    const Handle<GridItemMB> draggedView = ViewOf(dragged);
    const Handle<GridItemMB> targetView = ViewOf(target);
    const auto rule =
        draggedIsUser ? MergeGridLogic::DraggedItemUseTargetItemClient : MergeGridLogic::TargetItemUseDraggedItemClient;
    GridItemList removed =
        rule(dragged, target, Board::Items(), Board::LockedTiles(), Board::Missions(), Board::RewardParameters(),
             Board::Work(), Board::Book(),
             {answer.amountLeft, answer.completionTime, answer.spawnedGridItem, answer.targetUnspawnedItems});
    LetViewsReact(draggedView, targetView);
    if (draggedIsUser && Is<InstantWorker>(dragged)) {
        // Its view first shows the work being done.
        std::erase(removed, dragged);
    }
    GridItemManager::DestroyViewsOf(removed);
    // Ends the wait that Use began with BlockInputUntilAnswered.
    EventSystemController::ClearDisableInputTimer();
}

/// Tells the player if it is energy that is lacking.
bool TakesInstantWorker(const Ref<GridItem>& target) {
    if (target->CanBeUsedByInstantWorker(Board::Work(), TimeWrapper::UtcNow())) {
        return true;
    }
    // The message appears only for a harvest that could start but for the energy; other refusals
    // show nothing.
    const Ref<Harvestable> harvestable = As<Harvestable>(target);
    if (harvestable && harvestable->CanStartHarvest() && !harvestable->HasEnoughEnergy(Board::Work())) {
        TooltipManager::GlobalMessage(TooltipLocalizations::NotEnoughEnergy());
    }
    return false;
}

} // namespace

DropTarget DropTarget::At(const GridTileManager& tiles, Vector3 position) {
    const Handle<GridTileMB> under = tiles.GetTileAtPoint(position);
    if (under && !Board::IsCovered(under->m_gridTile)) {
        return {under};
    }
    // Reached when the point is on no tile or on a covered one. The flag is set even if the search
    // finds nothing, so the result can be a null tile with inFallback true, and TryResolve can
    // still tell the player that the board is full.
    const GridTileSet locked = Board::LockedTiles();
    const auto near = GridTile::TryFindCloseTile(GridTileManager::Vec3ToPoint(position), SearchRings, &locked);
    return {near ? tiles.GetGridTileMB(near) : nullptr, true};
}

// The item is held by its own reference, so requests and callbacks can use it after its view is
// gone.
Drop::Drop(GridItemManager& registry, GridItemMB& draggedView)
    : m_registry(registry), m_view(draggedView), m_item(draggedView.m_gridItem) {}

void Drop::Resolve(Vector3 position) {
    if (!TryResolve(position)) {
        m_view.ResetPos();
    }
}

bool Drop::TryResolve(Vector3 position) {
    const DropTarget target = DropTarget::At(*m_registry.m_gridTileManager, position);
    // The tooltip does not end the drop: if a fallback tile was found, the action is still worked
    // out below.
    if (target.inFallback && Board::IsFull()) {
        Board::ShowGridFullTooltip();
    }
    if (!target.tile || GridSaveData::Instance().InputBlockedTiles().contains(target.tile->m_gridTile)) {
        return false;
    }

    const Ptr<const GridTile> tile = target.tile->m_gridTile;
    const GridTileSet locked = Board::LockedTiles();
    const auto [action, targetItem, chain] =
        MergeGridLogic::GetDraggedGridAction(m_item, tile, Board::Items(), locked, Board::Work());
    Log::Info(Format("TouchUpSlow itemId: {0} tileId: {1} tilePos: {2}", m_item->Id, tile->Id, tile->position));
    Log::Info(Format("{0} action: {1}", m_registry.Owner()->Name(), action));

    // A fallback tile accepts only a move. If the item is let go over a cloud and the nearest open
    // tile would give Merge, the test of inFallback returns false before the handler is called,
    // nothing is sent and the view goes back.
    switch (action) {
        case GridAction::Move: return Move(tile, locked);
        case GridAction::Merge: return !target.inFallback && Merge(tile, chain);
        case GridAction::ItemUseOtherItem: return !target.inFallback && Use(targetItem);
        default: return false;
    }
}

// Checks the rules, the tutorial, the views and the outstanding merges before it changes anything,
// so a refusal leaves the board as it was.
bool Drop::Move(Ptr<const GridTile> target, const GridTileSet& lockedTiles) {
    const auto plan = MergeGridLogic::CanMoveGridItemToTile(m_item, target, Board::Items(), lockedTiles);
    if (!plan) {
        Log::Info(Format("can not move to target position - reason: {0} draggedItem {1} targetTile {2}",
                         plan.moveBlockedReason, m_item, target));
        return false;
    }
    if (MergeMapTutorialManager::HasActiveTutorial() && !plan.displacedItems.empty()) {
        Log::Info("can not move to target position because you can't displace other items during a tutorial");
        return false;
    }
    // Displaced items need views because FindGridItemMB is asked for them below. AllowMove refuses
    // a move whose displaced items could end up elsewhere once the outstanding merges are
    // answered.
    const GridItemList inTheWay = Select(plan.displacedItems, &MergeGridLogic::DisplacedItem::item);
    if (!HaveViews(inTheWay) || !OutstandingMerges::AllowMove(m_item, target, inTheWay)) {
        Log::Info("can not move to target position because items not spawned yet");
        return false;
    }

    // Read before the move, which changes the item's main tile; the request names both the old
    // tile and the new one.
    const Ptr<const GridTile> start = m_item->MainGridTile();
    const auto done = MergeGridLogic::MoveGridItemToTile(m_item, target, Board::Items(), lockedTiles);
    GridItemMBList moved{&m_view};
    for (const MergeGridLogic::DisplacedItem& displaced : done.displacedItems) {
        moved.push_back(m_registry.FindGridItemMB(displaced.item));
    }
    // The board is already up to date here, so each view is sent to the present main tile of its
    // item, the dragged one first.
    for (const Handle<GridItemMB>& view : moved) {
        view->Move(view->m_gridItem->MainGridTile());
    }
    m_registry.OnGridItemsMoved.Raise(moved);
    MergeGridValidation::MoveGridItem(*start, *target);
    return true;
}

// Shows the merge at once but leaves the items on the board until the answer, which says what is
// spawned.
bool Drop::Merge(Ptr<const GridTile> target, const GridItemList& chain) {
    if (!HaveViews(chain) || !OutstandingMerges::AllowMerge(chain)) {
        return false;
    }
    // Noted before the request goes out, so that a refused answer finds an entry to forget and
    // later drops are checked against the planned outcome.
    OutstandingMerges::Add(chain, target);
    m_registry.MoveThenDestroyGridItemMBs(chain, target);
    const bool isBig = CountOf(chain) >= BigMergeSize;
    ParticleManager::PlayParticle(isBig ? m_registry.m_merge5Effect : m_registry.m_mergeEffect,
                                  m_registry.GetGridItemPos(target));
    if (!isBig) {
        GeneralGuideSettings::TipAboutThreeMerges(m_item->componentData);
    }
    SoundManager::Play(m_registry.m_gridItemMergedSound);
    // The callback checks the answer against the board as it is then, not as it was at the drop.
    // The check comes before any change, so a fault leaves the chain's items where they are.
    MergeGridValidation::MergeGridItems(*m_item, *target, [chain, target](const SpawnedItemsResponse& answer) {
        const auto fault =
            RecordChecks::FaultOf([&] { MergeGridLogic::CheckMergeAnswer(chain, Board::Items(), answer.spawned); });
        if (fault) {
            RefuseMerge(chain, *fault);
        } else {
            ApplyMerge(chain, target, answer.spawned);
        }
    });
    return true;
}

// Mansions and foundations come first because they have predicted paths of their own. Any other
// use waits with input blocked, as the amount left, the completion time and the spawned items come
// with the answer.
bool Drop::Use(const Ref<GridItem>& target) {
    if (!HaveViews({target}) || OutstandingMerges::Involve({m_item, target})) {
        return false;
    }
    if (const Ref<Mansion> mansion = As<Mansion>(target); mansion && mansion->CanUseDragged(m_item)) {
        FeedMansion(mansion);
        return true;
    }
    if (const Ref<Foundation> foundation = As<Foundation>(target); foundation && foundation->CanUseDragged(m_item)) {
        AddToFoundation(foundation);
        return true;
    }

    // If the dragged item cannot use the target, the target is taken to be the user. The choice is
    // copied into the callback, so the answer is applied under the rule that held at the drop.
    const bool draggedIsUser = m_item->CanUseTarget(target, Board::Work());
    // Has to come before input is blocked: a refusal here sends no request, so no answer would
    // lift the block.
    if (draggedIsUser && Is<InstantWorker>(m_item) && !TakesInstantWorker(target)) {
        return false;
    }
    Board::BlockInputUntilAnswered();
    MergeGridValidation::UseItemOnOtherItem(
        *m_item, *target, [dragged = m_item, target, draggedIsUser](const UseOtherItemResponse& answer) {
            ApplyUse(dragged, target, draggedIsUser, answer);
        });
    return true;
}

/// An item of a merge whose answer is outstanding is still on the board, but has no view.
bool Drop::HaveViews(const GridItemList& items) const {
    return All(items, [this](const auto& item) { return static_cast<bool>(m_registry.FindGridItemMBOrDefault(item)); });
}

void Drop::FeedMansion(const Ref<Mansion>& mansion) {
    // Decided by the prediction: by the time of the answer, a later drop may have topped the mansion.
    bool topsMansion = false;
    const auto predict = [&] {
        m_registry.DestroyGridItemMBs(MansionLogic::GivePointsToMansionClient(m_item, mansion, Board::Items()));
        m_registry.FindGridItemMB(mansion)->AffectedByOtherItem(&m_view);
        // Read after the points are given: with 3 levels at most, a mansion that has gone from 2
        // to 3 is topped. Input has to wait only in that case, because the answer then brings the
        // cleanup.
        topsMansion = mansion->currentLevel >= mansion->MaxLevels();
        if (topsMansion) {
            Board::BlockInputUntilAnswered();
        }
    };
    MansionValidation::PredictThenSend(predict, [&] {
        // The request is built after the prediction has run, so the callback copies the settled
        // flag. A reference to it would dangle once this method has returned.
        MansionValidation::GivePointsToMansion(
            *m_item, *mansion, [mansion, topsMansion](const SpawnedItemsResponse& answer) {
                // Points that do not top the mansion were fully applied by the prediction, so
                // their answer changes nothing here.
                if (topsMansion) {
                    const MansionChanges changes = MansionLogic::CleanupGivePointsToMansionClient(
                        mansion, Board::Items(), Board::Missions(), Board::RewardParameters(), answer.spawned);
                    GridItemManager::DestroyViewsOf(changes.removedGridItems);
                    EventSystemController::ClearDisableInputTimer();
                }
            });
    });
}

void Drop::AddToFoundation(const Ref<Foundation>& foundation) {
    // Decided by the prediction: by the time of the answer, a later drop may have filled the foundation.
    bool fillsFoundation = false;
    const auto predict = [&] {
        const GridItemList removed =
            foundation->AddHouse_ClientPredict(m_item, Board::Items(), Board::Missions(), Board::RewardParameters());
        // Needs both views, so it comes before the removed items lose theirs.
        LetViewsReact(&m_view, m_registry.FindGridItemMB(foundation));
        m_registry.DestroyGridItemMBs(removed);
        // A foundation that is itself among the removed items counts as filled. Only then does the
        // answer's spawned item get applied to the board.
        fillsFoundation = Contains(removed, foundation);
    };
    MergeGridValidation::PredictThenSend(predict, [&] {
        MergeGridValidation::UseItemOnOtherItem(
            *m_item, *foundation, [foundation, fillsFoundation](const UseOtherItemResponse& answer) {
                if (fillsFoundation) {
                    GridItemManager::DestroyViewsOf({foundation});
                    foundation->AddHouse_ClientSync(Board::Items(), Board::Missions(), Board::RewardParameters(),
                                                    Board::Book(), answer.spawnedGridItem);
                }
            });
    });
}

} // namespace Velmor
