/*
 * Decides whether a tile of the board is closed and carries out the changes when something opens.
 * The queries look a tile up in the listed clouds, the listed areas and the set of blocked tiles,
 * which the callers own and pass in. Blocked tiles open by a search that spreads from a start
 * tile, while an area or a cloud opens when its record leaves its list. Lifting a cloud first puts
 * its items on the board, by spawning them or by taking a ready list, and then runs one shared
 * step for records, discovery book and missions. That step works on the lists in place, so the
 * order inside it decides which items count as within reach.
 */
#include "engine/logic/areas/LockedTileLogic.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/data/board/grid/GridData.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor::LockedTileLogic {
namespace {

/// In the order of the ids. An id without a record is passed over.
template <class Record>
std::vector<Ref<Record>> RecordsOf(const std::vector<int>& areaIds, const std::vector<Ref<Record>>& records) {
    std::vector<Ref<Record>> named;
    for (const int id : areaIds) {
        // Each id is looked up by itself, so an id that is named twice would give its record
        // twice.
        Append(named, Where(records, [id](const Ref<Record>& record) { return record->area->Id == id; }));
    }
    return named;
}

// The items standing on the given tiles. A tile without an item yields null at first, and the
// nulls are erased before the list goes out. Nothing here removes duplicates: an item found under
// two of the tiles is listed twice.
template <class Tiles>
GridItemList ItemsAt(const Tiles& tiles, const GridTileItems& gridTileItems) {
    GridItemList items = Select(tiles, [&](Ptr<const GridTile> tile) { return gridTileItems.GetOr(tile); });
    std::erase(items, nullptr);
    return items;
}

void Discover(const GridItemList& items, DiscoveryBook& discoveryBook) {
    DiscoveryBookLogic::TryDiscoverItems(Select(items, &GridItem::componentData), discoveryBook, false);
}

std::vector<GridData::StarterGridItem> StarterItemsUnder(const CloudAreaRecord& cloud) {
    // A starter item belongs to the cloud if the tile at its own point does, even where the rest
    // of its footprint reaches outside. Points without a tile are dropped here, which is why the
    // callers can use the result of GetTile for these starters without testing it again.
    return Where(GridData::instance->starterGridItems, [&](const GridData::StarterGridItem& starter) {
        const Ptr<const GridTile> tile = GridTile::GetTile(starter.tilePoint);
        return tile && cloud.area->Contains(tile);
    });
}

// All tiles that an item of this design covers when its main tile is the given one. A design that
// does not fit there is an error in the board's data, so it throws instead of giving a shortened
// list.
GridTileList Footprint(const GridItemData& design, const GridTile& mainTile) {
    std::optional<GridTileList> tiles = mainTile.TryGetMultiTilesByOffset(design.GetDefaultPositionOffset());
    if (!tiles) {
        throw InvalidOperationException(
            Format("The starter item {0} at {1} reaches beyond the land.", design.Name, mainTile.position));
    }
    return std::move(*tiles);
}

} // namespace

bool IsLocked(Ptr<const GridTile> tile, const GridTileSet& blockedTileRecord, const LockedAreaRecords& lockedAreaRecord,
              const CloudAreaRecords& cloudAreaRecord) {
    // One reason is enough to close a tile, and several can hold at once. A tile that is both
    // blocked and under a cloud stays locked after the cloud is lifted.
    return IsCloudLocked(tile, cloudAreaRecord) || IsInLockedArea(tile, lockedAreaRecord) ||
           IsBlocked(tile, blockedTileRecord);
}

bool IsCloudLocked(Ptr<const GridTile> tile, const CloudAreaRecords& cloudAreaRecords) {
    // Only being listed counts. A cloud whose record is already accessible still closes its tiles
    // until the record is removed.
    return Any(cloudAreaRecords, [tile](const Ref<CloudAreaRecord>& record) { return record->area->Contains(tile); });
}

bool IsInLockedArea(Ptr<const GridTile> tile, const LockedAreaRecords& lockedAreaRecords) {
    return Any(lockedAreaRecords, [tile](const Ref<LockedAreaRecord>& record) { return record->area->Contains(tile); });
}

bool IsBlocked(Ptr<const GridTile> tile, const GridTileSet& blockedTileRecord) {
    return blockedTileRecord.contains(tile);
}

bool IsBlocked(const GridTileList& tiles, const GridTileSet& blockedTileRecord) {
    return Any(tiles, [&](Ptr<const GridTile> tile) { return IsBlocked(tile, blockedTileRecord); });
}

GridTileSet CalculateLockedGridTiles(const GridTileSet& blockedTileRecord, const LockedAreaRecords& lockedAreaRecords,
                                     const CloudAreaRecords& cloudAreaRecords) {
    // Works on a copy, so the caller's blocked set stays as it is. Being a set, it holds a tile
    // once however many things close it: 3 blocked tiles and an area of 4 that shares one of them
    // give 6.
    GridTileSet locked = blockedTileRecord;
    const auto addTilesOf = [&](const auto& records) {
        for (const auto& record : records) {
            locked.insert(record->area->gridTiles.begin(), record->area->gridTiles.end());
        }
    };
    addTilesOf(lockedAreaRecords);
    addTilesOf(cloudAreaRecords);
    return locked;
}

GridTileSet CalculateLockedGridTiles(const GridSaveData& board) {
    return CalculateLockedGridTiles(board.blockedTiles, board.lockedAreas, board.cloudAreas);
}

// The start tile is only where the search begins. It is opened itself only if it is still in the
// blocked set and a neighbour leads back to it. The book is filled once the search is over, from
// all opened tiles, so obstacles at the edge of the region are discovered too.
GridTileList UpdateBlockedList(Ptr<const GridTile> startTile, GridTileSet& blockedTileRecord,
                               const GridTileItems& gridTileItems, DiscoveryBook& discoveryBook) {
    GridTileList unblockedTiles;
    RemoveAdjacentTilesFromBlockedList(startTile, blockedTileRecord, gridTileItems, unblockedTiles);
    Discover(ItemsAt(unblockedTiles, gridTileItems), discoveryBook);
    return unblockedTiles;
}

void RemoveAdjacentTilesFromBlockedList(Ptr<const GridTile> tile, GridTileSet& blockedTileRecord,
                                        const GridTileItems& gridTileItems, GridTileList& unblockedTiles) {
    for (const Ptr<const GridTile> neighbour : tile->GetAdjacentTiles(false)) {
        // Erasing also marks the tile as visited. It has to happen before the recursion, since the
        // neighbour has this tile as a neighbour in turn and the search would otherwise run back
        // and forth without end. It also means that a tile enters the result only once.
        if (blockedTileRecord.erase(neighbour) == 0) {
            continue;
        }
        unblockedTiles.push_back(neighbour);
        // An empty tile or an ordinary item lets the search through, while an obstacle stops it
        // after its own tile has opened. With blocked tiles A, B, C and D in a row and an obstacle
        // on C, a start beside A opens A, B and C, and D stays blocked until the obstacle on C is
        // gone.
        if (const Ref<GridItem> item = gridTileItems.GetOr(neighbour); !item || !item->Obstacle()) {
            RemoveAdjacentTilesFromBlockedList(neighbour, blockedTileRecord, gridTileItems, unblockedTiles);
        }
    }
}

UnlockedResponseWrapper UnlockLockedArea(Ref<LockedAreaRecord> areaToUnlock, LockedAreaRecords& lockedAreaRecords,
                                         const GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                         const ClaimMissionRewardParameters& claimParameters,
                                         DiscoveryBook& discoveryBook) {
    const LockedArea& area = *areaToUnlock->area;
    // The response points at the tile set of the area's design and does not copy it, so it must
    // not outlive that design.
    const UnlockedResponseWrapper unlocked{.unlockedTiles = &area.gridTiles,
                                           .unlockedLockedAreas = RecordsOf(area.m_areaIdsToUnlock, lockedAreaRecords)};
    for (const Ref<LockedAreaRecord>& record : unlocked.unlockedLockedAreas) {
        // This only permits a later unlock. The records stay in the list, so the tiles of these
        // areas remain closed for now.
        record->isAccessible = true;
    }
    RemoveFirst(lockedAreaRecords, areaToUnlock);

    // The test uses the tiles that are blocked at the start of the game, not the present blocked
    // set. Items on those tiles are left to UpdateBlockedList, which enters them in the book when
    // their tile opens.
    const auto startsOpen = [](const Ref<GridItem>& item) {
        return !Contains(GridData::instance->starterBlockedTiles, item->MainGridTile());
    };
    Discover(Where(ItemsAt(area.gridTiles, gridTileItems), startsOpen), discoveryBook);
    MissionReport(missionContainer).Complete(MissionType::MergeUnlockArea, area.Id).Claim(claimParameters);
    return unlocked;
}

LiftedCloud UnlockCloudAreaServer(Ref<CloudAreaRecord> cloudAreaToUnlock, const GridTileSet& blockedTileRecords,
                                  CloudAreaRecords& cloudAreaRecords, const LockedAreaRecords& lockedRecords,
                                  GridTileItems& gridTileItems, MissionContainer& missionContainer,
                                  const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook) {
    // The spawned items are needed twice: the caller gets them back, and the shared step picks
    // from them those that go into the book.
    const GridItemList items =
        SpawnItemsForUnlockedCloudArea(*cloudAreaToUnlock, gridTileItems, missionContainer, claimParameters);
    return {items, InternalUnlockCloudArea(items, cloudAreaToUnlock, blockedTileRecords, cloudAreaRecords,
                                           lockedRecords, missionContainer, claimParameters, discoveryBook)};
}

UnlockedResponseWrapper UnlockCloudAreaClient(const GridItemList& spawnedGridItems,
                                              Ref<CloudAreaRecord> cloudAreaToUnlock,
                                              const GridTileSet& blockedTileRecords, CloudAreaRecords& cloudAreaRecords,
                                              const LockedAreaRecords& lockedRecords, GridTileItems& gridTileItems,
                                              MissionContainer& missionContainer,
                                              const ClaimMissionRewardParameters& claimParameters,
                                              DiscoveryBook& discoveryBook) {
    // The client variant creates nothing. It takes the items as given, sets them up on the board
    // and then follows the same path as the server variant.
    GridItem::InitializeExisting(spawnedGridItems, gridTileItems, GridTile::GetTile(0, 0), missionContainer,
                                 claimParameters, nullptr);
    return InternalUnlockCloudArea(spawnedGridItems, cloudAreaToUnlock, blockedTileRecords, cloudAreaRecords,
                                   lockedRecords, missionContainer, claimParameters, discoveryBook);
}

UnlockedResponseWrapper InternalUnlockCloudArea(
    const GridItemList& spawnedItems, Ref<CloudAreaRecord> cloudAreaToUnlock, const GridTileSet& blockedTileRecord,
    CloudAreaRecords& cloudAreaRecords, const LockedAreaRecords& lockedRecords, MissionContainer& missionContainer,
    const ClaimMissionRewardParameters& claimParameters, DiscoveryBook& discoveryBook) {
    const CloudArea& cloud = *cloudAreaToUnlock->area;
    const UnlockedResponseWrapper unlocked{
        .unlockedTiles = &cloud.gridTiles,
        .unlockedLockedAreas = RecordsOf(cloud.m_lockedAreaIdsToUnlock, lockedRecords),
        .unlockedCloudAreas = RecordsOf({cloud.m_cloudAreaIdToUnlock}, cloudAreaRecords),
    };
    for (const Ref<LockedAreaRecord>& record : unlocked.unlockedLockedAreas) {
        // Access is never taken back here. An area that was accessible stays so, and one that was
        // not becomes accessible only if its design is marked as unlocked by a cloud.
        record->isAccessible = record->isAccessible || record->area->unlockedByCloud;
    }
    for (const Ref<CloudAreaRecord>& record : unlocked.unlockedCloudAreas) {
        record->isAccessible = true;
    }
    // Must come before the items are tested below. The test reads this same list, so with the
    // record still in it every item standing under this cloud would count as locked and none would
    // be discovered.
    RemoveFirst(cloudAreaRecords, cloudAreaToUnlock);

    // Lifting the cloud need not free the tile below. An item whose main tile is blocked, in a
    // listed area or under another listed cloud is on the board but stays out of the book.
    const auto inReach = [&](const Ref<GridItem>& item) {
        return !IsLocked(item->MainGridTile(), blockedTileRecord, lockedRecords, cloudAreaRecords);
    };
    Discover(Where(spawnedItems, inReach), discoveryBook);
    MissionReport(missionContainer).Complete(MissionType::MergeLiftClouds, cloud.Id).Claim(claimParameters);
    return unlocked;
}

GridItemList SpawnItemsForUnlockedCloudArea(const CloudAreaRecord& cloudAreaToUnlock, GridTileItems& gridTileItems,
                                            MissionContainer& missionContainer,
                                            const ClaimMissionRewardParameters& claimParameters) {
    GridItemList items;
    for (const GridData::StarterGridItem& starter : StarterItemsUnder(cloudAreaToUnlock)) {
        const Ptr<const GridItemData> design = GridItemData::GetInstance(starter.gridItemId);
        const GridTileList tiles = Footprint(*design, *GridTile::GetTile(starter.tilePoint));
        // The whole footprint has to be free, not just the main tile. For an item of four tiles,
        // one taken tile is enough to leave it out, and the loop goes on with the next starter.
        if (!Any(tiles, [&](Ptr<const GridTile> tile) { return gridTileItems.contains(tile); })) {
            // No discovery book is handed over at this point, because the cloud is still listed
            // and InternalUnlockCloudArea decides later which items are discovered.
            items.push_back(SpawnLogic::SpawnGridItem(design, tiles, gridTileItems, missionContainer, claimParameters,
                                                      nullptr, nullptr));
        }
    }
    return items;
}

void InstantiateGridItemsOnClient(PlayerSave& playerSave, const CloudAreaRecord& record) {
    int64_t id = 0;
    // The ids follow the order of the starter list, and starters that are not under this cloud use
    // up no number.
    for (const GridData::StarterGridItem& starter : StarterItemsUnder(record)) {
        SetGridItem(GridTile::GetTile(starter.tilePoint), starter.tilePoint, starter.gridItemId, playerSave, ++id);
    }
}

void SetGridItem(Ptr<const GridTile> tile, Point, int gridItemId, PlayerSave& playerSave, int64_t id) {
    GridTileItems& gridTileItems = playerSave.gridSaveData->gridTileItems;
    const Ptr<const GridItemData> design = GridItemData::GetInstance(gridItemId);
    const Ref<GridItem> item = design->InstantiateNew(gridTileItems, Footprint(*design, *tile),
                                                      *playerSave.missionSaveData->MissionContainer, nullptr);
    // The id is set before the item goes onto the board, so whoever finds it there finds it
    // numbered.
    item->Id = id;
    item->PutOn(gridTileItems);
}

} // namespace Velmor::LockedTileLogic
