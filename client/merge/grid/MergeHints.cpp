// The registry's advice to the player: which merge to make next, and what a lifted item or the shovel can be used on.

#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "core/Lists.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/board/items/Mansion.h"

namespace Velmor {
namespace {

using ViewGroups = OrderedMap<Ptr<const GridItemData>, GridItemMBList>;

// The lock is checked first, so the test never sees the item of a locked view.
template <class Test>
GridItemMBList UnlockedViews(Test test) {
    return Where(GridItemManager::Instance()->GridItemMBs(),
                 [&](const auto& view) { return !view->IsLocked() && test(*view->m_gridItem); });
}

/// By design, in the order of their first views, and only those that are enough for a merge.
ViewGroups MergeableGroups(const GridItemMBList& views) {
    // Groups are keyed by the design object itself, so two ranks of one merge type land in
    // separate groups.
    ViewGroups groups;
    for (const Handle<GridItemMB>& view : views) {
        groups[view->m_gridItem->componentData].push_back(view);
    }
    ViewGroups mergeable;
    for (const auto& [design, group] : groups) {
        if (CountOf(group) >= MergeGridLogic::MinMergeChainSize) {
            mergeable[design] = group;
        }
    }
    return mergeable;
}

// Drops z, so depth does not count: positions (0, 0, 5) and (3, 4, 0) are 5 apart.
float DistanceOnScreen(const GridItemMB& a, const GridItemMB& b) {
    return glm::distance(Vector2(a.GetTransform()->Position()), Vector2(b.GetTransform()->Position()));
}

bool IsFinishedHouse(const Ref<GridItem>& item) {
    const Ref<House> house = As<House>(item);
    return house && house->Built() && house->Rank() >= house->componentData->mergeMaxRank;
}

// An item that gives XP is judged by the first branch alone and never reaches the instant worker
// test. A mansion decides for itself, while a foundation takes only a built house of top rank from
// its own merge type.
bool CanBeUsedOn(const Ref<GridItem>& dragged, const GridItemMB& targetView) {
    const Ref<GridItem>& target = targetView.m_gridItem;
    if (Is<IXpGivingItem>(dragged)) {
        return Is<Mansion>(target)
                   ? target->CanUseDragged(dragged)
                   : Is<Foundation>(target) && IsFinishedHouse(dragged) && target->MergeType() == dragged->MergeType();
    }
    return Is<InstantWorker>(dragged) && !targetView.IsLocked() && dragged->CanUseTarget(target, Board::Work()) &&
           target->CanBeUsedByInstantWorker(Board::Work(), TimeWrapper::UtcNow());
}

} // namespace

MergeHint GridItemManager::GetBestMergeOfType(std::string_view mergeType, Handle<GridItemMB> specificDraggedItem) {
    const ViewGroups groups = MergeableGroups(
        UnlockedViews([&](const GridItem& item) { return item.componentData->mergeType == mergeType; }));
    Ptr<const GridItemData> chosen;
    for (const auto& [design, group] : groups) {
        // With a dragged item only the group of its own design will do. Otherwise the highest rank
        // wins and the first group keeps a tie: ranks 2, 4, 3 give 4. Only the chosen group is
        // then searched, and with none chosen the hint is empty.
        if (specificDraggedItem ? design == specificDraggedItem->m_gridItem->componentData
                                : !chosen || design->rank > chosen->rank) {
            chosen = design;
        }
    }
    return chosen ? GetBestMergeFromGroupOfItems(groups.At(chosen), specificDraggedItem) : MergeHint();
}

// An empty name lets every unlocked view in, whatever its design, and leaves it to the chain
// search to tell which of them go together.
MergeHint GridItemManager::GetBestMergeOfItem(std::string_view gridItemName, Handle<GridItemMB> specificDraggedItem) {
    const GridItemMBList views = UnlockedViews(
        [&](const GridItem& item) { return gridItemName.empty() || item.componentData->Name == gridItemName; });
    if (CountOf(views) < MergeGridLogic::MinMergeChainSize) {
        return {};
    }
    return GetBestMergeFromGroupOfItems(views, std::move(specificDraggedItem));
}

// Gives at most one hint for a design, the best of its group. An empty merge type takes all of
// them, and a group without a chain that is long enough adds nothing.
std::vector<MergeHint> GridItemManager::GetAllAvailableMerges(std::string_view mergeType) {
    const GridItemMBList views =
        UnlockedViews([&](const GridItem& item) { return mergeType.empty() || item.MergeType() == mergeType; });
    std::vector<MergeHint> merges;
    for (const auto& [design, group] : MergeableGroups(views)) {
        if (MergeHint merge = GetBestMergeFromGroupOfItems(group)) {
            merges.push_back(std::move(merge));
        }
    }
    return merges;
}

// Tries each candidate, or just the given dragged item, against every other candidate and keeps
// the pair with the longest chain. The work grows with the square of the list when no dragged item
// is given.
MergeHint GridItemManager::GetBestMergeFromGroupOfItems(const GridItemMBList& itemsToCheck,
                                                        Handle<GridItemMB> specificDraggedItem) {
    // The chain search gets a board that holds only the candidates, each under its main tile,
    // instead of the whole grid.
    GridTileItems board;
    for (const Handle<GridItemMB>& view : itemsToCheck) {
        board[view->m_gridItem->MainGridTile()] = view->m_gridItem;
    }

    MergeHint best;
    GridItemList bestChain;
    for (const Handle<GridItemMB>& dragged : specificDraggedItem ? GridItemMBList{specificDraggedItem} : itemsToCheck) {
        for (const Handle<GridItemMB>& target : itemsToCheck) {
            if (target == dragged) {
                continue;
            }
            GridItemList chain =
                MergeGridLogic::GetMergeGridItemChain(dragged->m_gridItem, target->m_gridItem, board, {});
            if (CountOf(chain) < MergeGridLogic::MinMergeChainSize || chain.size() < bestChain.size()) {
                continue;
            }
            // The length test must come first: for the first chain it holds against the empty
            // bestChain, so the unset handles in best are not followed. On equal length the closer
            // pair wins, and at equal distance the later one. Lengths 3, 5, 5 at distances 1, 4, 2
            // give the third pair.
            if (chain.size() > bestChain.size() ||
                DistanceOnScreen(*dragged, *target) <= DistanceOnScreen(*best.dragged, *best.target)) {
                best = {.target = target, .dragged = dragged};
                bestChain = std::move(chain);
            }
        }
    }
    // Turns the chain's items back into views, in the order of the candidates and not of the
    // chain. Without a merge it stays empty, as do the two handles.
    best.chain = Where(itemsToCheck, [&](const auto& view) { return Contains(bestChain, view->m_gridItem); });
    return best;
}

// A dragged item takes precedence, and isShovel counts only without one. The two cases mark
// opposite things: the items that the dragged one can be used on, but those that the shovel cannot
// remove.
void GridItemManager::ObjectHighlightRelevantGridItems(Handle<GridItemMB> draggedItem, bool isShovel) const {
    for (const Handle<GridItemMB>& view : m_gridItemMBs) {
        if (draggedItem && CanBeUsedOn(draggedItem->m_gridItem, *view)) {
            view->EnableObjectHiglight();
        } else if (!draggedItem && isShovel && !MergeGridLogic::CanRemoveWithShovel(view->m_gridItem)) {
            view->UpdateRendererMaterials(true);
        }
    }
}

// Undoes both kinds of marking on every view, so the caller need not know which one was applied.
void GridItemManager::RemoveObjectHighlightForAllGridItems() const {
    for (const Handle<GridItemMB>& view : m_gridItemMBs) {
        view->DisableObjectHiglight();
        view->UpdateRendererMaterials();
    }
}

} // namespace Velmor
