#pragma once

#include "engine/data/board/items/GridItemData.h"

/// Finding room on the board. The searches spread from a tile through land and water, and of two tiles at the same
/// distance take the one that they reach first. With `stopSearchIfBlocked` they do not cross locked tiles.
namespace Velmor::MergeGridLogic {

/// A footprint of fewer than two offsets is one tile.
std::optional<GridTileList> GetClosestEmptyTiles(Ptr<const GridTile> gridTile, const GridTileSet& lockedTiles,
                                                 const GridTileItems& gridTileItems,
                                                 const std::vector<Point>& multiTileOffsets, bool stopSearchIfBlocked);
Ptr<const GridTile> GetClosestEmptySingleTile(Ptr<const GridTile> gridTile, const GridTileSet& lockedTiles,
                                              const GridTileItems& gridTileItems, bool stopSearchIfBlocked);
std::optional<GridTileList> GetClosestEmptyMultiTiles(Ptr<const GridTile> gridTile, const GridTileSet& lockedTiles,
                                                      const GridTileItems& gridTileItems,
                                                      const std::vector<Point>& multiTileOffsets,
                                                      bool stopSearchIfBlocked);

/// The tiles closer than `searchArea` that hold an item of the target's chain, nearest first and without the centre.
GridTileList GetGridTilesWithMergeChainType(Ptr<const GridItemData> targetGridItemData, Ptr<const GridTile> centreTile,
                                            const GridTileItems& gridTileItems, const GridTileSet& lockedTiles,
                                            int searchArea);
/// Room for a new item: beside an equal one, else beside or near one of its chain, else nearest to `gridTile`.
std::optional<GridTileList> GetClosestEmptyTilesBiased(Ptr<const GridItemData> targetGridItemData,
                                                       Ptr<const GridTile> gridTile, const GridTileItems& gridTileItems,
                                                       const GridTileSet& lockedGridTiles, int searchArea,
                                                       int maxDistanceEmptyTileToBiasTile,
                                                       const MissionContainer& missionContainer);

} // namespace Velmor::MergeGridLogic
