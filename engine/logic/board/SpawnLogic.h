#pragma once

#include "engine/data/board/spawn/DynamicSpawnList.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {
class GridItemBubble;
} // namespace Velmor

/// How new items come onto the board. The server rolls a producer's queue and places what finds room; the client
/// strikes the items that it is sent off its own copy of the queue.
namespace Velmor::SpawnLogic {

inline constexpr int GridItemSpawnSearchArea = 60;
inline constexpr int GridItemSpawnMaxDistanceEmptyTileToBiasTile = 2;

struct SpawnedItems {
    GridItemList spawnedItems;
    /// What found no room; absent when everything did.
    std::optional<GridItemDataList> unspawnedItems;
};

/// Whether it is picked up as a crafting material.
bool IsMaterial(Ptr<const GridItemData> design);
/// Whether it only stands for a house or a keepsake that is chosen when it spawns.
bool IsDynamic(Ptr<const GridItemData> design);

/// With a spawning item, the roll becomes its queue, and has at least one entry if the groups have any to give.
GridItemDataList SetSpawnRandomItems(const std::vector<SpawnGroup>& spawnGroups, Ptr<GridItem> spawningGridItem);
GridItemDataList RandomizeItemsToSpawn(int amountOfItems, const std::vector<SpawnItemChance>& spawnItemChances);

/// Makes an item, puts it on the tiles, and counts it for missions and, if one is given, the book.
Ref<GridItem> SpawnGridItem(Ptr<const GridItemData> itemToSpawn, const GridTileList& itemTilePositions,
                            GridTileItems& gridTileItems, MissionContainer& missionContainer,
                            const ClaimMissionRewardParameters& claimParameters, Ptr<DiscoveryBook> discoveryBook,
                            Ptr<const GridTile> spawningTile);
/// The counting alone, for an item that has just come onto the board.
void CountCreatedItem(Ptr<const GridItemData> design, MissionContainer& missionContainer,
                      const ClaimMissionRewardParameters& claimParameters, Ptr<DiscoveryBook> discoveryBook);

/// Repeats of a material come out as one pile, and first. The rest is placed from the last entry to the first.
SpawnedItems SpawnItemsServer(Ptr<const GridTile> spawningTile, GridItemDataList itemsToSpawn,
                              GridTileItems& gridTileItems, const GridTileSet& lockedGridTiles,
                              MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                              DiscoveryBook& discoveryBook);
/// Gives what is left of the queue; absent when that is nothing.
std::optional<GridItemDataList> SpawnItemsClient(Ptr<const GridTile> animationSpawnTile, GridItemDataList itemsToSpawn,
                                                 GridTileItems& gridTileItems, const GridItemList& alreadySpawnedItems,
                                                 MissionContainer& missionContainer,
                                                 const ClaimMissionRewardParameters& claimParameters,
                                                 DiscoveryBook& discoveryBook);
/// Leaves one entry of each material that the server placed as a pile.
void RemoveDuplicateGridCollectableClient(GridItemDataList& leftoverItems, const GridItemList& alreadySpawnedItems);

GridItemList ReleaseUnspawnedItemsServer(Ref<GridItem> spawningItem, GridTileItems& gridTileItems,
                                         const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters,
                                         DiscoveryBook& discoveryBook);
void ReleaseUnspawnedItemsClient(Ref<GridItem> spawningItem, const GridItemList& alreadySpawnedItems,
                                 GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                 const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook);

// A bubble leaves the list with its last item.
GridItemList BubbleSpawnItemsServer(Ref<GridItemBubble> bubble, std::vector<Ref<GridItemBubble>>& bubbles,
                                    Ptr<const GridTile> nearGridTile, GridTileItems& gridTileItems,
                                    const GridTileSet& lockedGridTiles, MissionContainer& missionContainer,
                                    const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook);
void BubbleSpawnItemsClient(Ref<GridItemBubble> bubble, std::vector<Ref<GridItemBubble>>& bubbles, Point animatePoint,
                            const GridItemList& alreadySpawnedItems, GridTileItems& gridTileItems,
                            MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                            DiscoveryBook& discoveryBook);

/// Gives the item that takes its place, or none.
Ref<GridItem> DepleteItemServer(Ref<IDepleteable> depletedItem, GridTileItems& gridTileItems,
                                MissionContainer& missionContainer, const ClaimMissionRewardParameters& claimParameters,
                                DiscoveryBook& discoveryBook);
void DepleteItemClient(Ref<IDepleteable> depletedItem, GridTileItems& gridTileItems);

} // namespace Velmor::SpawnLogic
