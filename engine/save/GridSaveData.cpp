/*
 * Saves the board as two flat lists and rebuilds the lookups by tile from them. Writing computes
 * the lists from the live map and set, while reading fills the optional json members, which Init
 * turns into that map and set and then empties. Between a read and Init, the lookups therefore
 * hold nothing of what was read.
 */
#include "engine/save/GridSaveData.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/board/GridItemBubble.h"

namespace Velmor {
namespace {

// A board that was read but not yet initialised is written back from its list, since its map is
// still empty.
GridItemList ItemsToWrite(const GridSaveData& grid) {
    return grid.jsonGridItems ? *grid.jsonGridItems : grid.DistinctGridItems();
}

GridTileList BlockedTilesToWrite(const GridSaveData& grid) {
    return grid.jsonBlockedTiles.value_or(GridTileList(grid.blockedTiles.begin(), grid.blockedTiles.end()));
}

void DropTilesWithoutLand(GridSaveData& grid) {
    if (grid.jsonBlockedTiles) {
        // A null left in the list would become a member of the set that Init builds from it.
        std::erase(*grid.jsonBlockedTiles, nullptr);
    }
}

GridTileItems ByTile(const GridItemList& items) {
    GridTileItems board;
    for (const Ref<GridItem>& item : items) {
        for (const Ptr<const GridTile> tile : item->gridTiles) {
            // An item on two tiles gets two entries. Add is what makes Init throw when a tile is
            // already taken.
            board.Add(tile, item);
        }
    }
    return board;
}

} // namespace

void GridSaveData::Describe(Type<GridSaveData>& type) {
    type.Property("jsonGridItems", ItemsToWrite, &GridSaveData::jsonGridItems)
        .Property("jsonBlockedTiles", BlockedTilesToWrite, &GridSaveData::jsonBlockedTiles)
        .Field("lockedAreas", &GridSaveData::lockedAreas)
        .Field("cloudAreas", &GridSaveData::cloudAreas)
        .Field("bubbles", &GridSaveData::bubbles)
        .Field("butterflies", &GridSaveData::butterflies)
        .Field("discoveryBook", &GridSaveData::discoveryBook)
        .AfterRead(DropTilesWithoutLand);
}

GridSaveData::GridSaveData() : butterflies(MakeRef<ButterfliesState>()) {}

void GridSaveData::Init() {
    if (jsonGridItems) {
        gridTileItems = ByTile(*jsonGridItems);
        // With the list gone, a second Init keeps the live map, and writing uses that map again.
        jsonGridItems.reset();
    }
    if (jsonBlockedTiles) {
        blockedTiles = TileSet(jsonBlockedTiles->begin(), jsonBlockedTiles->end());
        jsonBlockedTiles.reset();
    }
    for (const Ref<GridItemBubble>& bubble : bubbles) {
        if (bubble->BubbleId <= 0) {
            // Ids are given one at a time, so each call sees those given before it. The lower
            // bound of 1 keeps a new Id from counting as missing on the next Init.
            bubble->BubbleId = std::max(GridItemBubble::NextBubbleId(bubbles), 1);
        }
    }
}

std::vector<Ref<GridItem>> GridSaveData::DistinctGridItems() const {
    GridItemList items = ItemsOn(gridTileItems);
    SortBy(items, [](const Ref<GridItem>& item) { return item->MainGridTile()->Id; });
    return items;
}

} // namespace Velmor
