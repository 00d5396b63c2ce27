/*
 * Decides what a drag on the board does, and carries out merges, moves, swaps and item uses.
 * GetDraggedGridAction picks the action and collects the chain for a merge. The server plans a
 * merge on a copy of the board and follows the plan only if everything finds room, while the
 * client checks the server's items and then lays them out. An item's place is recorded twice, in
 * its own gridTiles and in the board's map from tiles to items, so code that moves an item has to
 * change both.
 */
#include "engine/logic/board/MergeGridLogic.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "engine/logic/areas/LockedTileLogic.h"
#include "engine/logic/board/FreeTileSearch.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/base/RecordChecks.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/Mansion.h"
#include "engine/state/board/items/Scrapyard.h"
#include "engine/state/board/items/TrustCharacterComponent.h"
#include "engine/state/board/items/WildcardItems.h"

namespace Velmor::MergeGridLogic {
namespace {

/// This many items give two new ones instead of one.
constexpr int BonusChainSize = 5;
// The bound is exclusive: with 5, the four ranks above the item are tried.
constexpr int NextRankCheckThreshold = 5;

/// Where each of the designs would stand, in turn, once the chain is gone. None if one of them finds no room.
std::optional<std::vector<GridTileList>> PlanPlaces(const GridItemDataList& designs, const GridItemList& chain,
                                                    GridTileItems board, Ptr<const GridTile> centre,
                                                    const GridTileSet& lockedTiles) {
    // The board is a copy, so the chain can be lifted off it and places filled without a trace on
    // the real one. The chain's own tiles thereby count as free for the new items.
    MergeGridItems(chain, board);
    std::vector<GridTileList> places;
    for (const Ptr<const GridItemData> design : designs) {
        const auto tiles = GetClosestEmptyTiles(centre, lockedTiles, board, design->GetDefaultPositionOffset(), true);
        if (!tiles) {
            return std::nullopt;
        }
        // A null item is enough to mark the tiles as taken. Without it the search for the next
        // design could give the same tiles again.
        for (const Ptr<const GridTile> tile : *tiles) {
            board.Add(tile, nullptr);
        }
        places.push_back(*tiles);
    }
    return places;
}

/// A crystal is always spent.
GridItemList KeptOf(const GridItemList& chain, int leftover) {
    // Crystals are dropped before the cut, so they never use up a leftover place. Three plain
    // items and a crystal with a leftover of 2 keep the first two plain items. The minimum below
    // stops resize() from growing the list with empty entries when fewer plain items remain than
    // the leftover allows.
    GridItemList kept = Where(chain, [](const Ref<GridItem>& item) { return !Is<MagicCrystal>(item); });
    kept.resize(std::min(CountOf(kept), leftover));
    return kept;
}

void CountMerge(const GridItem& first, int chainSize, MissionContainer& missions,
                const ClaimMissionRewardParameters& claimParameters) {
    MissionReport report(missions);
    report.Add(1, MissionType::MergeItem, first.ComponentDataId());
    // Long chains count several bonuses: 12 items give 12 / 5 = 2, but still only one merge.
    if (chainSize >= BonusChainSize) {
        report.Add(chainSize / BonusChainSize, MissionType::MergeBonus, first.ComponentDataId());
    }
    // The type is reported under the Id of its lowest rank, so that merges of different ranks
    // count for the same mission. Items without a merge type have no such entry.
    if (!first.MergeType().empty()) {
        report.Add(1, MissionType::MergeItemType, GridItemData::GetGridItemDataMinRank(first.MergeType(), true)->Id);
    }
    report.Claim(claimParameters);
}

/// The most items that one merge puts on the board: new ones and those left over, for any length of chain.
int MostMergeOutcome() {
    int most = 0;
    // Each length is tried because a longer chain does not always leave more on the board. With a
    // minimum chain of 3, seven items would give 2 new and 2 left over, so 4, but eight would give
    // 3 new and none left over.
    for (int chainSize = MinMergeChainSize; chainSize <= MaxMergeChainSize; ++chainSize) {
        const SpawnAmount amount = GetSpawnAmount(chainSize);
        most = std::max(most, amount.newItems + amount.leftover);
    }
    return most;
}

bool GivesWay(const GridItem& item) {
    return item.Moveable() && item.CanBeDisplacedByOtherTiles();
}

// The moving item is passed over, so it can shift to a place that overlaps its present one.
std::vector<DisplacedItem> InTheWayOf(Ptr<const GridItem> moving, const GridTileList& tiles,
                                      const GridTileItems& gridTileItems) {
    std::vector<DisplacedItem> displaced;
    for (const Ptr<const GridTile> tile : tiles) {
        if (const Ref<GridItem> item = gridTileItems.GetOr(tile); item && item != moving) {
            displaced.push_back({item, tile});
        }
    }
    return displaced;
}

template <class... Kinds>
bool IsAnyOf(Ptr<const GridItem> item) {
    return (Is<Kinds>(item) || ...);
}

} // namespace

DraggedGridAction GetDraggedGridAction(Ref<GridItem> draggedGridItem, Ptr<const GridTile> targetTile,
                                       const GridTileItems& gridTileItems, const GridTileSet& lockedTiles,
                                       const WorkManager& workManager) {
    if (draggedGridItem->MainGridTile() == targetTile || !draggedGridItem->Moveable()) {
        return {};
    }
    const Ref<GridItem> target = gridTileItems.GetOr(targetTile);
    // An empty tile is a plain move, and so is another tile of the dragged item itself, as when a
    // large item shifts by one tile.
    if (!target || target == draggedGridItem) {
        return {GridAction::Move, target};
    }
    // Merging goes before item use. A pair that could merge but has too short a chain becomes a
    // move, and use is not considered for it.
    if (draggedGridItem->CanMerge(target)) {
        const GridItemList chain = GetMergeGridItemChain(draggedGridItem, target, gridTileItems, lockedTiles);
        return {chain.empty() ? GridAction::Move : GridAction::Merge, target, chain};
    }
    // Either side may be the one that uses the other, so both are asked.
    if (draggedGridItem->CanUseTarget(target, workManager) || target->CanUseDragged(draggedGridItem)) {
        return {GridAction::ItemUseOtherItem, target};
    }
    return {GivesWay(*target) ? GridAction::Move : GridAction::None, target};
}

// Spreads out from the target's tile over adjacent items that can merge with the target. The
// dragged item is in the chain from the start and stands first. The result is empty if the chain
// stays below MinMergeChainSize, and the search stops at MaxMergeChainSize.
GridItemList GetMergeGridItemChain(Ref<GridItem> draggedGridItem, Ref<GridItem> targetGridItem,
                                   const GridTileItems& gridTileItems, const GridTileSet& lockedTiles) {
    GridItemList chain{draggedGridItem};
    GridTileSet reached{targetGridItem->MainGridTile()};
    // The set is the queue and the record of visited tiles in one. This relies on insert() adding
    // new tiles at the end, so that nth(next) comes to each tile once while the set grows.
    for (size_t next = 0; next < reached.size() && CountOf(chain) < MaxMergeChainSize; ++next) {
        const Ptr<const GridTile> tile = *reached.nth(next);
        const Ref<GridItem> item = gridTileItems.GetOr(tile);
        // The dragged item is already counted, and it is no bridge either: its neighbours join
        // only if they are reached by another way. Tiles that are empty or hold something unfit
        // end the spread in the same manner.
        if (!item || item == draggedGridItem || !targetGridItem->CanMerge(item)) {
            continue;
        }
        // An item on several tiles is reached once for each of them but counted once. Its
        // neighbours are still gathered from each tile.
        if (!Contains(chain, item)) {
            chain.push_back(item);
        }
        for (const Ptr<const GridTile> neighbour : tile->GetAdjacentTiles(false)) {
            if (!lockedTiles.contains(neighbour)) {
                reached.insert(neighbour);
            }
        }
    }
    return CountOf(chain) >= MinMergeChainSize ? chain : GridItemList();
}

// Splits the chain into groups, bonus groups first, until too few items are left for another. With
// a minimum chain of 3, eight items would go from 8 to 3 to 0 and give 2 + 1 = 3 new ones, while
// six would give 2 and leave 1 over.
SpawnAmount GetSpawnAmount(int chainSize) {
    SpawnAmount amount{.leftover = chainSize};
    while (amount.leftover >= MinMergeChainSize) {
        const bool bonus = amount.leftover >= BonusChainSize;
        amount.leftover -= bonus ? BonusChainSize : MinMergeChainSize;
        amount.newItems += bonus ? 2 : 1;
    }
    return amount;
}

// Ranks may have gaps, so the nearest higher one that exists is taken. For rank 3 and a threshold
// of 5, ranks 4 to 7 are tried in turn.
Ptr<const GridItemData> GetGridItemDataNextRank(Ptr<const GridItem> gridItem, int nextRankCheckTreshold) {
    const int rank = gridItem->Rank();
    for (int step = 1; step < nextRankCheckTreshold; ++step) {
        if (const auto next = GridItemData::GetGridItemData(rank + step, gridItem->MergeType())) {
            return next;
        }
    }
    // Finding nothing is an error and not an empty answer, so an item of the highest rank must not
    // get as far as planning a merge.
    throw ArgumentNullException(Format("{0} - does not have a next rank - tried to find: {1} ranks: {2}-{3}", gridItem,
                                       gridItem->MergeType(), rank + 1, rank + nextRankCheckTreshold - 1));
}

std::optional<MergePlan> PlanMerge(const GridItemList& chain, const GridTileItems& gridTileItems,
                                   Ptr<const GridTile> centre, const GridTileSet& lockedTiles) {
    const auto [leftover, newItems] = GetSpawnAmount(CountOf(chain));
    // The item on the centre tile decides what the new ones are, so the plan has to be made while
    // the chain still stands on the board.
    GridItemDataList designs(newItems, GetGridItemDataNextRank(gridTileItems.At(centre), NextRankCheckThreshold));
    // The kept items follow the new ones. MergeGridItemsServer hands out the places in the same
    // order, so the two must stay alike.
    Append(designs, Select(KeptOf(chain, leftover), &GridItem::componentData));
    const auto places = PlanPlaces(designs, chain, gridTileItems, centre, lockedTiles);
    return places ? std::optional(MergePlan{designs, *places}) : std::nullopt;
}

std::optional<GridItemList> MergeGridItemsServer(Ref<GridItem>, const GridItemList& gridItemsToMerge,
                                                 GridTileItems& gridTileItems, Ptr<const GridTile> centreOfMergeTile,
                                                 const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                                 const ClaimMissionRewardParameters& claimParameters,
                                                 DiscoveryBook& discoveryBook) {
    // Planned before the first change, so that a merge without room gives nullopt and leaves the
    // board as it was.
    const std::optional<MergePlan> plan =
        PlanMerge(gridItemsToMerge, gridTileItems, centreOfMergeTile, lockedGridTiles);
    if (!plan) {
        return std::nullopt;
    }
    // In a chain from GetMergeGridItemChain this is the dragged item, and its design is the one
    // the missions count.
    const Ref<GridItem> first = gridItemsToMerge.at(0);
    const auto [leftover, newItems] = GetSpawnAmount(CountOf(gridItemsToMerge));
    const GridItemList kept = KeptOf(gridItemsToMerge, leftover);

    // The kept items leave too, since they get new places below.
    MergeGridItems(gridItemsToMerge, gridTileItems);
    GridItemList spawnedItems;
    // The iterator needs no test for the end: the new and kept items are counted by the same
    // GetSpawnAmount and KeptOf calls as in the plan, so there is one place for each.
    auto place = plan->places.begin();
    for (int made = 0; made < newItems; ++made) {
        spawnedItems.push_back(SpawnLogic::SpawnGridItem(plan->designs[made], *place++, gridTileItems, missionContainer,
                                                         claimParameters, &discoveryBook, centreOfMergeTile));
    }
    for (const Ref<GridItem>& item : kept) {
        // The tiles are changed while the item is off the board, and PutOn then enters it at its
        // new place.
        item->gridTiles = *place++;
        item->PutOn(gridTileItems);
        spawnedItems.push_back(item);
    }
    CountMerge(*first, CountOf(gridItemsToMerge), missionContainer, claimParameters);
    return spawnedItems;
}

// Tests the server's items against the client's board, which it only reads: their number, each
// item by itself, and the tiles they want to stand on.
void CheckMergeAnswer(const GridItemList& gridItemsToMerge, const GridTileItems& gridTileItems,
                      const GridItemList& spawnedItems) {
    // A merge always makes something; the bound comes before anything is read of the items.
    RecordChecks::Within("merge answer's count of spawned items", CountOf(spawnedItems), 1, MostMergeOutcome());
    GridTileSet landed;
    for (size_t index = 0; index < spawnedItems.size(); ++index) {
        const std::string field = Format("merge answer's spawned item {0}", index);
        const Ref<GridItem>& item = spawnedItems[index];
        RecordChecks::BoardItem(field, item);
        for (const Ptr<const GridTile> tile : item->gridTiles) {
            const Ref<GridItem> holder = gridTileItems.GetOr(tile);
            // A tile held by an item of the chain is allowed, because the chain leaves the board
            // before the spawned items are put down.
            if (holder && !Contains(gridItemsToMerge, holder)) {
                RecordChecks::Refuse(field, Format("lands on {0}, which {1} holds", tile->position, holder));
            }
            // The set gathers the tiles of all spawned items so far, so an overlap shows as an
            // insert that adds nothing.
            if (!landed.insert(tile).second) {
                RecordChecks::Refuse(field, Format("lands on {0}, where another spawned item lands", tile->position));
            }
        }
    }
}

void MergeGridItemsClient(const GridItemList& gridItemsToMerge, GridTileItems& gridTileItems,
                          Ptr<const GridTile> centreOfMergeTile, MissionContainer& missionContainer,
                          const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook,
                          const GridItemList& spawnedItems) {
    const Ref<GridItem> first = gridItemsToMerge.at(0);
    // Comes before the chain is taken off, which is the first change to the board.
    CheckMergeAnswer(gridItemsToMerge, gridTileItems, spawnedItems);
    MergeGridItems(gridItemsToMerge, gridTileItems);

    for (const Ref<GridItem>& item : spawnedItems) {
        // The answer does not say which items are new, so this is told by design: new ones have a
        // higher rank's design, while a leftover shares its design with an item of the chain.
        // Leftovers are put back without the missions or the discovery book being passed on, so
        // they are not treated as newly made.
        const bool kept = Any(gridItemsToMerge,
                              [&](const auto& merged) { return merged->ComponentDataId() == item->ComponentDataId(); });
        if (kept) {
            item->PutOn(gridTileItems);
            item->componentData->InitializeExisting(item, centreOfMergeTile, true);
        } else {
            GridItem::InitializeExisting(item, gridTileItems, centreOfMergeTile, missionContainer, claimParameters,
                                         &discoveryBook);
        }
    }
    GridItem::InvokeGridItemsMerged(spawnedItems, centreOfMergeTile);
    CountMerge(*first, CountOf(gridItemsToMerge), missionContainer, claimParameters);
}

// Also runs on the copy of the board in PlanPlaces, after which the same items are taken off the
// real one. TakeOff therefore has to go by the board it is given.
void MergeGridItems(const GridItemList& gridItemsToMerge, GridTileItems& gridTileItems) {
    for (const Ref<GridItem>& item : gridItemsToMerge) {
        item->TakeOff(gridTileItems);
    }
}

// Only answers whether the move is possible and changes nothing. The tests run in a fixed order
// and the first that fails gives the reason; a null tile counts as out of bounds.
MoveResult CanMoveGridItemToTile(Ptr<const GridItem> gridItem, Ptr<const GridTile> gridTile,
                                 const GridTileItems& gridTileItems, const GridTileSet& lockedTiles) {
    if (!gridItem->Moveable()) {
        return {MoveBlockedReason::MovedItemNotMoveable};
    }
    if (!gridTile) {
        return {MoveBlockedReason::OutOfBounds};
    }
    const auto [needed, fits] = gridItem->GetGridTilesNeededToPlaceAt(gridTile);
    if (LockedTileLogic::IsBlocked(needed, lockedTiles)) {
        return {MoveBlockedReason::BlockedArea};
    }

    // The items in the way are filled in before the last two tests, so the caller gets them even
    // if one of these blocks the move.
    MoveResult result{.displacedItems = InTheWayOf(gridItem, needed, gridTileItems)};
    if (!fits) {
        result.moveBlockedReason = MoveBlockedReason::OutOfBounds;
    } else if (!All(result.displacedItems, [](const DisplacedItem& other) { return GivesWay(*other.item); })) {
        result.moveBlockedReason = MoveBlockedReason::DisplacedItemNotMoveable;
    }
    return result;
}

// Tests only that the item fits. Whether the item may be moved, the tiles are open and the others
// give way is what CanMoveGridItemToTile answers, so ask it first.
MoveResult MoveGridItemToTile(Ref<GridItem> draggedGridItem, Ptr<const GridTile> targetGridTile,
                              GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles) {
    const auto [needed, fits] =
        targetGridTile ? draggedGridItem->GetGridTilesNeededToPlaceAt(targetGridTile) : GridItem::NeededTiles();
    if (!fits) {
        return {MoveBlockedReason::OutOfBounds};
    }

    // Collected before the dragged item is put down, because from then on the map names the
    // dragged item on these tiles.
    const MoveResult result{.displacedItems = InTheWayOf(draggedGridItem, needed, gridTileItems)};
    draggedGridItem->TakeOff(gridTileItems);
    const GridTileList vacated = std::exchange(draggedGridItem->gridTiles, needed);
    draggedGridItem->PutOn(gridTileItems);

    for (const auto& [item, tile] : result.displacedItems) {
        // The search runs with the dragged item already in its new place, and each displaced item
        // is put down before the next one searches. So no refuge is given out twice or lies under
        // the dragged item.
        Ptr<const GridTile> refuge =
            GetClosestEmptySingleTile(item->MainGridTile(), lockedGridTiles, gridTileItems, false);
        // The tiles left by the dragged item are the last resort. Some may be covered again, by
        // the item itself after a short shift or by one displaced earlier, so only a tile the
        // board does not hold will do.
        if (!refuge) {
            // The move came from beyond the search's reach.
            refuge = First(vacated, [&](Ptr<const GridTile> left) { return !gridTileItems.contains(left); });
        }
        // The dragged item is by now entered on this item's old tile, so the move relies on
        // TakeOff leaving the entries of other items alone.
        item->TakeOff(gridTileItems);
        item->gridTiles = {refuge};
        item->PutOn(gridTileItems);
    }
    return result;
}

void SwapTileGridItems(Ref<GridItem> draggedGridItem, Ref<GridItem> targetGridItem, GridTileItems& gridTileItems) {
    // No TakeOff is needed: together the two items cover the same tiles after the swap as before,
    // so the two PutOn calls renew each entry.
    std::swap(draggedGridItem->gridTiles, targetGridItem->gridTiles);
    draggedGridItem->PutOn(gridTileItems);
    targetGridItem->PutOn(gridTileItems);
    GridItem::InvokeOnOnGridItemsSwapped(draggedGridItem, targetGridItem);
}

// The item named first in the method's name is the one that does the using, and it gets the other
// as its argument. The client forms are handed the outcome that the server forms return.
GridItemList TargetItemUseDraggedItemClient(Ref<GridItem> draggedItem, Ref<GridItem> targetItem,
                                            GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                                            MissionContainer& missionContainer,
                                            const ClaimMissionRewardParameters& claimParameters,
                                            WorkManager& workManager, DiscoveryBook& discoveryBook,
                                            const ItemUseOutcome& outcome) {
    return targetItem->UseOtherItemClient(draggedItem, gridTileItems, workManager, lockedGridTiles, missionContainer,
                                          claimParameters, discoveryBook, outcome);
}

// The mirrored case, for when the dragged item is the one that can use the target.
GridItemList DraggedItemUseTargetItemClient(Ref<GridItem> draggedItem, Ref<GridItem> targetItem,
                                            GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                                            MissionContainer& missionContainer,
                                            const ClaimMissionRewardParameters& claimParameters,
                                            WorkManager& workManager, DiscoveryBook& discoveryBook,
                                            const ItemUseOutcome& outcome) {
    return draggedItem->UseOtherItemClient(targetItem, gridTileItems, workManager, lockedGridTiles, missionContainer,
                                           claimParameters, discoveryBook, outcome);
}

// Takes no outcome, since the using item works it out here for the client to follow.
ItemUseOutcome TargetItemUseDraggedItemServer(Ref<GridItem> draggedItem, Ref<GridItem> targetItem,
                                              GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                                              MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              WorkManager& workManager, DiscoveryBook& discoveryBook) {
    return targetItem->UseOtherItemServer(draggedItem, gridTileItems, workManager, lockedGridTiles, missionContainer,
                                          claimParameters, discoveryBook);
}

ItemUseOutcome DraggedItemUseTargetItemServer(Ref<GridItem> draggedItem, Ref<GridItem> targetItem,
                                              GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                                              MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              WorkManager& workManager, DiscoveryBook& discoveryBook) {
    return draggedItem->UseOtherItemServer(targetItem, gridTileItems, workManager, lockedGridTiles, missionContainer,
                                           claimParameters, discoveryBook);
}

// Locked tiles never count as room. A board whose open tiles all hold items is still not full if
// one of them is in tilesThatWillBeFree.
bool IsGridFull(const GridTileSet& lockedTiles, const GridTileItems& gridTileItems,
                const GridTileList& tilesThatWillBeFree) {
    return !Any(GridTile::instances, [&](Ptr<const GridTile> tile) {
        return !lockedTiles.contains(tile) && (!gridTileItems.contains(tile) || Contains(tilesThatWillBeFree, tile));
    });
}

// The listed kinds are refused even if they can be moved and are no tutorial items.
bool CanRemoveWithShovel(Ptr<const GridItem> gridItem) {
    return gridItem->Moveable() && !gridItem->Tutorial() &&
           !IsAnyOf<Mansion, Scrapyard, Foundation, TrustCharacterComponent, FinalTrustCharacterComponent,
                    GridCollectable, House, HouseComponent, Chest>(gridItem);
}

// Nothing is taken off if the main tile is locked, because the second half then does not run;
// otherwise the answer is that of TakeOff. CanRemoveWithShovel is not asked here, so the caller
// has to do that first.
bool RemoveItemWithShovel(Ref<GridItem> gridItem, GridTileItems& gridTileItems, const GridTileSet& blockedTileRecord,
                          const std::vector<Ref<LockedAreaRecord>>& lockedAreaRecord,
                          const std::vector<Ref<CloudAreaRecord>>& cloudAreaRecord) {
    return !LockedTileLogic::IsLocked(gridItem->MainGridTile(), blockedTileRecord, lockedAreaRecord, cloudAreaRecord) &&
           gridItem->TakeOff(gridTileItems);
}

} // namespace Velmor::MergeGridLogic
