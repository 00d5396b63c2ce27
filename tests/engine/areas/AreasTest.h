#pragma once

#include "engine/data/board/grid/GridTile.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/board/items/GridItem.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {

/// Runs a rule's server variant on a copy of the save, and its client variant on the save itself.
class AreasTest : public SaveTest {
protected:
    static Ptr<const GridTile> Tile(int x, int y) { return GridTile::GetTile(x, y); }
    static Ptr<const GridItemData> Design(int id) { return GridItemData::GetInstance(id); }

    Ref<GridItem> Put(int id, int x, int y) const {
        const Ref<GridItem> item = Design(id)->InstantiateNew(grid().gridTileItems, {Tile(x, y)}, missions(), nullptr);
        item->PutOn(grid().gridTileItems);
        return item;
    }

    /// 0 for an empty tile.
    int IdAt(int x, int y) const {
        const Ref<GridItem> item = grid().gridTileItems.GetOr(Tile(x, y));
        return item ? item->ComponentDataId() : 0;
    }

    bool InBook(int id) const { return grid().discoveryBook->IsDiscoveredOrRedeemed(Design(id)); }
};

} // namespace Velmor
