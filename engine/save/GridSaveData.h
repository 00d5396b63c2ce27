#pragma once

#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/save/SaveData.h"

namespace Velmor {

class ButterfliesState;
class CloudAreaRecord;
class DiscoveryBook;
class GridItem;
class GridItemBubble;
class GridTile;
class LockedAreaRecord;

/// The merge board: what stands on it, what still covers it and what floats above it.
class GridSaveData final : public SaveData<GridSaveData> {
public:
    using TileSet = OrderedSet<Ptr<const GridTile>>;

    static void Describe(Type<GridSaveData>& type);

    GridSaveData();

    /// Throws if two items claim one tile.
    void Init() override;

    const TileSet& BlockedTiles() const { return blockedTiles; }
    /// The tutorial's tiles while it blocks any, and otherwise the board's own.
    const TileSet& InputBlockedTiles() const {
        return tutorialBlockedTiles.empty() ? blockedTiles : tutorialBlockedTiles;
    }
    /// Each item once, in the order of the main tiles' Ids.
    std::vector<Ref<GridItem>> DistinctGridItems() const;

    // The board as it was read, until Init turns it into `gridTileItems` and `blockedTiles`.
    std::optional<std::vector<Ref<GridItem>>> jsonGridItems;
    std::optional<std::vector<Ptr<const GridTile>>> jsonBlockedTiles;

    std::vector<Ref<LockedAreaRecord>> lockedAreas;
    std::vector<Ref<CloudAreaRecord>> cloudAreas;
    std::vector<Ref<GridItemBubble>> bubbles;
    Ref<ButterfliesState> butterflies;
    Ref<DiscoveryBook> discoveryBook;

    /// An item is entered under every tile that it covers.
    OrderedMap<Ptr<const GridTile>, Ref<GridItem>> gridTileItems;
    TileSet blockedTiles;
    TileSet tutorialBlockedTiles;
};

} // namespace Velmor
