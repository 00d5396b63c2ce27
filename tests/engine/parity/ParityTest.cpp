#include "tests/engine/parity/ParityTest.h"

#include "engine/data/shop/ShopGridData.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/shop/ShopGrid.h"

namespace Velmor {
namespace {

/// The server takes entries from the end of a queue and the client the first that match, so only the order may differ.
void SortQueues(const GridSaveData& grid) {
    for (const Ref<GridItem>& item : ItemsOn(grid.gridTileItems)) {
        if (item->unspawnedItems) {
            SortBy(*item->unspawnedItems, &GridItemData::Id);
        }
    }
    for (const Ref<GridItemBubble>& bubble : grid.bubbles) {
        SortBy(bubble->itemsInBubble, &GridItemData::Id);
    }
}

/// A bare wall may read back with wallpaper 0, and the walls in another order. What counts is what each wall shows.
void ListShownWallpapers(WallGrid& walls) {
    std::vector<RoomWall> all(walls.availableWalls.begin(), walls.availableWalls.end());
    SortBy(all, [](RoomWall wall) { return std::tuple(wall.tilePlacement.x, wall.tilePlacement.y, wall.orientation); });
    const auto stored = std::exchange(walls.wallpapers, {});
    for (const RoomWall wall : all) {
        if (const int id = stored.GetOr(wall); id != 0 && id != ShopGridData::instance->m_defaultWallpaper->Id) {
            walls.wallpapers[wall] = id;
        }
    }
}

void Normalise(const PlayerSave& save) {
    SortQueues(*save.gridSaveData);
    ListShownWallpapers(*save.shopGridSaveData->ShopGrid->wallGrid);
}

/// Only the lines about the first difference: a whole save is too long to read.
testing::AssertionResult AreEqual(const std::string& client, const std::string& server) {
    if (client == server) {
        return testing::AssertionSuccess();
    }
    constexpr ptrdiff_t Context = 400;
    const ptrdiff_t start =
        std::max<ptrdiff_t>(std::ranges::mismatch(client, server).in1 - client.begin() - Context, 0);
    return testing::AssertionFailure() << "The client has\n"
                                       << client.substr(start, 2 * Context) << "\n\nwhere the server has\n"
                                       << server.substr(start, 2 * Context);
}

} // namespace

void ParityTest::Play(const Variant& server, const Variant& client, const KeptDifference& kept) {
    const Ref<PlayerSave> serverSave = CopyOf(save);
    Side serverSide{*serverSave};
    {
        const ScopedValue silence(CallEventState::CallEvents, false);
        server(serverSide);
    }
    for (const Ref<GridItem>& item : ItemsOn(serverSide.items)) {
        item->Id = item->Id != 0 ? item->Id : ++m_lastItemId;
    }
    Side clientSide{*save};
    client(clientSide);
    if (kept) {
        kept(serverSide);
    }

    const Ref<PlayerSave> readBack = CopyOf(save);
    Normalise(*serverSave);
    Normalise(*readBack);
    EXPECT_TRUE(AreEqual(JsonOf(readBack), JsonOf(serverSave)));
    EXPECT_EQ(clientSide.items.size(), readBack->gridSaveData->gridTileItems.size())
        << "A tile maps to an item that is elsewhere";
}

} // namespace Velmor
