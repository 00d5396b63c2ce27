#pragma once

#include "engine/state/board/items/GridItem.h"

namespace Velmor {

class CloudAreaRecord;
class LockedAreaRecord;

/// What letting go of a dragged item does.
enum class GridAction { None, Move, Swap, Merge, ItemUseOtherItem };
BOOST_DESCRIBE_ENUM(GridAction, None, Move, Swap, Merge, ItemUseOtherItem)

} // namespace Velmor

/// Drag and drop on the merge board. Its searches are in FreeTileSearch.h, and its builds in BuildLogic.h.
namespace Velmor::MergeGridLogic {

inline constexpr int MinMergeChainSize = 3;
inline constexpr int MaxMergeChainSize = 15;

enum class MoveBlockedReason { None, MovedItemNotMoveable, OutOfBounds, DisplacedItemNotMoveable, BlockedArea };
BOOST_DESCRIBE_ENUM(MoveBlockedReason, None, MovedItemNotMoveable, OutOfBounds, DisplacedItemNotMoveable, BlockedArea)

struct DraggedGridAction {
    GridAction action = GridAction::None;
    Ref<GridItem> targetItem = nullptr;
    GridItemList mergeChainList = {};
};

struct SpawnAmount {
    int leftover = 0;
    int newItems = 0;
};

/// Where the outcome of a merge will stand: the new items, then those that are left over.
struct MergePlan {
    GridItemDataList designs;
    std::vector<GridTileList> places;
};

/// An item in the way of a move, and the tile on which it was met.
struct DisplacedItem {
    Ref<GridItem> item;
    Ptr<const GridTile> tile;
};

/// True when the move is allowed, or done.
struct MoveResult {
    explicit operator bool() const { return moveBlockedReason == MoveBlockedReason::None; }

    MoveBlockedReason moveBlockedReason = MoveBlockedReason::None;
    std::vector<DisplacedItem> displacedItems = {};
};

/// Whether the target tile is locked is for the caller to test.
DraggedGridAction GetDraggedGridAction(Ref<GridItem> draggedGridItem, Ptr<const GridTile> targetTile,
                                       const GridTileItems& gridTileItems, const GridTileSet& lockedTiles,
                                       const WorkManager& workManager);
/// The dragged item, then the target's group from the target outwards. Empty if they are too few to merge.
GridItemList GetMergeGridItemChain(Ref<GridItem> draggedGridItem, Ref<GridItem> targetGridItem,
                                   const GridTileItems& gridTileItems, const GridTileSet& lockedTiles);
SpawnAmount GetSpawnAmount(int chainSize);
/// Skips ranks that the chain lacks, and throws if none lies below the item's rank plus the threshold.
Ptr<const GridItemData> GetGridItemDataNextRank(Ptr<const GridItem> gridItem, int nextRankCheckTreshold);

/// None if something would find no room.
std::optional<MergePlan> PlanMerge(const GridItemList& chain, const GridTileItems& gridTileItems,
                                   Ptr<const GridTile> centre, const GridTileSet& lockedTiles);
/// Gives the new items, then the chain items that are left over. Gives none, and changes nothing, if they find no room.
std::optional<GridItemList> MergeGridItemsServer(Ref<GridItem> draggedGridItem, const GridItemList& gridItemsToMerge,
                                                 GridTileItems& gridTileItems, Ptr<const GridTile> centreOfMergeTile,
                                                 const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                                 const ClaimMissionRewardParameters& claimParameters,
                                                 DiscoveryBook& discoveryBook);
/// Whether the board can take the server's outcome of the chain as it stands: at most as many items as a merge can
/// make, each of them sound (RecordChecks::BoardItem), on tiles that are free once the chain is gone, no two on one
/// tile. Throws RecordChecks::BadRecord for the first fault, and changes nothing.
void CheckMergeAnswer(const GridItemList& gridItemsToMerge, const GridTileItems& gridTileItems,
                      const GridItemList& spawnedItems);
/// Checks the answer first (`CheckMergeAnswer`), and leaves the board as it was if it throws.
void MergeGridItemsClient(const GridItemList& gridItemsToMerge, GridTileItems& gridTileItems,
                          Ptr<const GridTile> centreOfMergeTile, MissionContainer& missionContainer,
                          const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook,
                          const GridItemList& spawnedItems);
/// Takes the chain off the board.
void MergeGridItems(const GridItemList& gridItemsToMerge, GridTileItems& gridTileItems);

MoveResult CanMoveGridItemToTile(Ptr<const GridItem> gridItem, Ptr<const GridTile> gridTile,
                                 const GridTileItems& gridTileItems, const GridTileSet& lockedTiles);
/// Pushes aside what is in the way. It refuses only a place off the board: ask `CanMoveGridItemToTile` first.
MoveResult MoveGridItemToTile(Ref<GridItem> draggedGridItem, Ptr<const GridTile> targetGridTile,
                              GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles);
void SwapTileGridItems(Ref<GridItem> draggedGridItem, Ref<GridItem> targetGridItem, GridTileItems& gridTileItems);

// One item uses the other. The client variants give the items that left the board.
GridItemList TargetItemUseDraggedItemClient(Ref<GridItem> draggedItem, Ref<GridItem> targetItem,
                                            GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                                            MissionContainer& missionContainer,
                                            const ClaimMissionRewardParameters& claimParameters,
                                            WorkManager& workManager, DiscoveryBook& discoveryBook,
                                            const ItemUseOutcome& outcome);
GridItemList DraggedItemUseTargetItemClient(Ref<GridItem> draggedItem, Ref<GridItem> targetItem,
                                            GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                                            MissionContainer& missionContainer,
                                            const ClaimMissionRewardParameters& claimParameters,
                                            WorkManager& workManager, DiscoveryBook& discoveryBook,
                                            const ItemUseOutcome& outcome);
ItemUseOutcome TargetItemUseDraggedItemServer(Ref<GridItem> draggedItem, Ref<GridItem> targetItem,
                                              GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                                              MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              WorkManager& workManager, DiscoveryBook& discoveryBook);
ItemUseOutcome DraggedItemUseTargetItemServer(Ref<GridItem> draggedItem, Ref<GridItem> targetItem,
                                              GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                                              MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              WorkManager& workManager, DiscoveryBook& discoveryBook);

bool IsGridFull(const GridTileSet& lockedTiles, const GridTileItems& gridTileItems,
                const GridTileList& tilesThatWillBeFree = {});

bool CanRemoveWithShovel(Ptr<const GridItem> gridItem);
/// False for an item that is locked away or not on the board. Ask `CanRemoveWithShovel` first.
bool RemoveItemWithShovel(Ref<GridItem> gridItem, GridTileItems& gridTileItems, const GridTileSet& blockedTileRecord,
                          const std::vector<Ref<LockedAreaRecord>>& lockedAreaRecord,
                          const std::vector<Ref<CloudAreaRecord>>& cloudAreaRecord);

} // namespace Velmor::MergeGridLogic
