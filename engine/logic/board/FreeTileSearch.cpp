/*
 * Finds room for items by spreading breadth-first over the board. `Spread` is the one walk behind
 * it all; `Room` adds the rules for free, locked and occupied tiles, and the public functions
 * choose the start, the goal and what may be crossed. The biased search combines them: it walks
 * the item's chain, tries for room near the members found, and falls back to a plain search from
 * the given tile. The board is only read, so the caller has to place the item before searching for
 * the next one.
 */
#include "engine/logic/board/FreeTileSearch.h"

#include "core/Lists.h"
#include "engine/data/board/spawn/DynamicTrustCharacterComponentData.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor::MergeGridLogic {
namespace {

/// Walks breadth-first from the start through the tiles that it may enter, and gives the first that is a goal.
template <class MayEnter, class IsGoal>
Ptr<const GridTile> Spread(Ptr<const GridTile> start, MayEnter mayEnter, IsGoal isGoal) {
    // The set keeps the order of insertion, so it is the queue as well.
    GridTileSet reached{start};
    // The loop goes by index because the set grows while it is walked. Inserting a tile already
    // reached changes nothing, so each tile is visited once and the walk ends when no new
    // neighbours turn up.
    for (size_t next = 0; next < reached.size(); ++next) {
        const Ptr<const GridTile> tile = *reached.nth(next);
        // The start is tested too, so it can be its own nearest goal. `mayEnter` is not asked
        // about it here.
        if (isGoal(tile)) {
            return tile;
        }
        for (const Point offset : GridTile::NeighbourOffsets) {
            const Ptr<const GridTile> neighbour = GridTile::GetLandOrWaterTile(tile->position + offset);
            if (neighbour && mayEnter(neighbour)) {
                reached.insert(neighbour);
            }
        }
    }
    return nullptr;
}

/// The board as the searches see it.
class Room {
public:
    Room(const GridTileSet& lockedTiles, const GridTileItems& gridTileItems)
        : m_locked(lockedTiles), m_items(gridTileItems) {}

    bool IsFree(Ptr<const GridTile> tile) const {
        // Null counts as occupied, so a footprint with an offset that has no tile does not fit.
        // Water can be crossed by the walk but is never free.
        return tile && !tile->waterTile && !m_items.contains(tile) && !m_locked.contains(tile);
    }

    bool Fits(Point anchor, const std::vector<Point>& footprint) const {
        return All(footprint, [&](Point offset) { return IsFree(GridTile::GetTile(anchor + offset)); });
    }

    template <class IsGoal>
    Ptr<const GridTile> Closest(Ptr<const GridTile> start, bool stopSearchIfBlocked, IsGoal isGoal) const {
        const auto mayEnter = [&](Ptr<const GridTile> tile) {
            // Without the stop, locked tiles may be crossed, yet `IsFree` still refuses them as a
            // place.
            return !stopSearchIfBlocked || !m_locked.contains(tile);
        };
        // `Spread` does not check its start, so a locked one is turned away here when locked tiles
        // block.
        return mayEnter(start) ? Spread(start, mayEnter, isGoal) : nullptr;
    }

    /// The closest room for the footprint, if its first tile lies within that distance.
    std::optional<GridTileList> Near(Ptr<const GridTile> tile, int distance, const std::vector<Point>& footprint,
                                     bool stopSearchIfBlocked) const {
        // On a crowded board most tiles have no room near them, and a search from each would cross the whole board.
        if (!FitsWithin(tile->position - footprint.at(0), distance, footprint)) {
            return std::nullopt;
        }
        auto tiles = GetClosestEmptyTiles(tile, m_locked, m_items, footprint, stopSearchIfBlocked);
        // The check above ignores what blocks the way, and the search has no limit of its own, so
        // its result may lie farther off and is measured again.
        return tiles && tiles->front()->GetTileDistance(tile) <= distance ? tiles : std::nullopt;
    }

    /// Offers the tiles that hold an item of the chain, nearest first, until one is taken.
    template <class Take>
    void VisitChain(const GridItemData& member, Ptr<const GridTile> centre, int searchArea, Take take) const {
        const auto mayEnter = [&](Ptr<const GridTile> tile) {
            // The limit is exclusive: a `searchArea` of 3 reaches tiles at distance 2 at most.
            // Locked tiles bound the walk as well.
            return tile->GetTileDistance(centre) < searchArea && !m_locked.contains(tile);
        };
        // The tile returned is not used. `take` does the work as a side effect, and its true
        // merely ends the walk.
        Spread(centre, mayEnter, [&](Ptr<const GridTile> tile) {
            const Ptr<const Ref<GridItem>> item = tile == centre ? nullptr : m_items.Find(tile);
            return item && IsOfChain(*(*item)->componentData, member) && take(tile, **item);
        });
    }

private:
    static bool IsOfChain(const GridItemData& design, const GridItemData& member) {
        // Items without a merge type match by id alone; otherwise all of them would form one
        // chain.
        return design.Id == member.Id || (!member.mergeType.empty() && design.mergeType == member.mergeType);
    }

    bool FitsWithin(Point centre, int distance, const std::vector<Point>& footprint) const {
        for (int dx = -distance; dx <= distance; ++dx) {
            // The rows shorten towards the sides and form a diamond. For distance 2 the reach is
            // 0, 1, 2, 1, 0, which makes 13 anchors.
            const int reach = distance - std::abs(dx);
            for (int dy = -reach; dy <= reach; ++dy) {
                if (Fits(centre + Point(dx, dy), footprint)) {
                    return true;
                }
            }
        }
        return false;
    }

    const GridTileSet& m_locked;
    const GridTileItems& m_items;
};

/// The design whose chain attracts a new item.
Ptr<const GridItemData> ChainDesignOf(Ptr<const GridItemData> design, const MissionContainer& missions) {
    const auto dynamic = As<DynamicTrustCharacterComponentData>(design);
    const Ptr<const GridItemData> current = dynamic ? dynamic->GetCurrentTrustCharacterSpawned(missions) : nullptr;
    // A dynamic design with no current character, like an ordinary design, stands for its own
    // chain.
    return current ? current : design;
}

} // namespace

std::optional<GridTileList> GetClosestEmptyTiles(Ptr<const GridTile> gridTile, const GridTileSet& lockedTiles,
                                                 const GridTileItems& gridTileItems,
                                                 const std::vector<Point>& multiTileOffsets, bool stopSearchIfBlocked) {
    if (multiTileOffsets.size() > 1) {
        return GetClosestEmptyMultiTiles(gridTile, lockedTiles, gridTileItems, multiTileOffsets, stopSearchIfBlocked);
    }
    if (const auto tile = GetClosestEmptySingleTile(gridTile, lockedTiles, gridTileItems, stopSearchIfBlocked)) {
        return GridTileList{tile};
    }
    return std::nullopt;
}

Ptr<const GridTile> GetClosestEmptySingleTile(Ptr<const GridTile> gridTile, const GridTileSet& lockedTiles,
                                              const GridTileItems& gridTileItems, bool stopSearchIfBlocked) {
    const Room room(lockedTiles, gridTileItems);
    return room.Closest(gridTile, stopSearchIfBlocked, [&](Ptr<const GridTile> tile) { return room.IsFree(tile); });
}

std::optional<GridTileList> GetClosestEmptyMultiTiles(Ptr<const GridTile> gridTile, const GridTileSet& lockedTiles,
                                                      const GridTileItems& gridTileItems,
                                                      const std::vector<Point>& multiTileOffsets,
                                                      bool stopSearchIfBlocked) {
    const Room room(lockedTiles, gridTileItems);
    const auto fitsAt = [&](Ptr<const GridTile> tile) { return room.Fits(tile->position, multiTileOffsets); };
    const Ptr<const GridTile> anchor = room.Closest(gridTile, stopSearchIfBlocked, fitsAt);
    // The walk measures to the anchor, which need not be free itself unless the footprint contains
    // the offset (0, 0).
    return anchor ? anchor->TryGetMultiTilesByOffset(multiTileOffsets) : std::nullopt;
}

GridTileList GetGridTilesWithMergeChainType(Ptr<const GridItemData> targetGridItemData, Ptr<const GridTile> centreTile,
                                            const GridTileItems& gridTileItems, const GridTileSet& lockedTiles,
                                            int searchArea) {
    GridTileList tiles;
    const Room room(lockedTiles, gridTileItems);
    room.VisitChain(*targetGridItemData, centreTile, searchArea, [&](Ptr<const GridTile> tile, const GridItem&) {
        tiles.push_back(tile);
        // False keeps the walk going, so every matching tile in reach is collected.
        return false;
    });
    return tiles;
}

std::optional<GridTileList> GetClosestEmptyTilesBiased(Ptr<const GridItemData> targetGridItemData,
                                                       Ptr<const GridTile> gridTile, const GridTileItems& gridTileItems,
                                                       const GridTileSet& lockedGridTiles, int searchArea,
                                                       int maxDistanceEmptyTileToBiasTile,
                                                       const MissionContainer& missionContainer) {
    const Room room(lockedGridTiles, gridTileItems);
    const std::vector<Point> footprint = targetGridItemData->GetDefaultPositionOffset();

    GridTileList biasTiles;
    std::optional<GridTileList> besideEqual;
    const auto hasRoomBesideEqual = [&](Ptr<const GridTile> tile, const GridItem& item) {
        // Recorded before the test for equality, so that if no equal item has room, the walk has
        // run to its end and the list holds all chain tiles, nearest first.
        biasTiles.push_back(tile);
        // Compares with the target's own id, although the walk may follow the chain of the
        // character it currently stands for.
        if (item.ComponentDataId() == targetGridItemData->Id) {
            besideEqual = room.Near(tile, 1, footprint, false);
        }
        return besideEqual.has_value();
    };
    room.VisitChain(*ChainDesignOf(targetGridItemData, missionContainer), gridTile, searchArea, hasRoomBesideEqual);
    if (besideEqual) {
        return besideEqual;
    }

    // Distance is the outer loop, so a place right beside a far member beats one two steps from
    // the nearest. `std::max` ensures one round even for a limit of 0.
    for (int distance = 1; distance <= std::max(maxDistanceEmptyTileToBiasTile, 1); ++distance) {
        for (const Ptr<const GridTile> biasTile : biasTiles) {
            if (auto nearChain = room.Near(biasTile, distance, footprint, true)) {
                return nearChain;
            }
        }
    }
    // Last resort, with no limit on distance and locked tiles crossed. It gives nothing only if no
    // tile reached has room for the footprint.
    return GetClosestEmptyTiles(gridTile, lockedGridTiles, gridTileItems, footprint, false);
}

} // namespace Velmor::MergeGridLogic
