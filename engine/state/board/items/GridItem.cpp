/*
 * Gives board items their shared behaviour: raising events, checking a read item, keeping the tile
 * map, and the default answers that other kinds override. The map has one entry for each covered
 * tile, all sharing the same item, while the item's own gridTiles names those tiles with the main
 * one first. PutOn and TakeOff work from gridTiles, so an item that moves must be taken off before
 * its tiles change and put on afterwards. An item made by the server is mapped, announced and
 * counted; a loaded one is only announced here.
 */
#include "engine/state/board/items/GridItem.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/logic/board/SpawnLogic.h"

namespace Velmor {
namespace {

// Being noreturn lets the use methods below end in this call although they declare a result.
[[noreturn]] void ThrowNoUse(const GridItem& item) {
    throw InvalidOperationException(Format("GridItem {0} can't use other items.", item));
}

} // namespace

void GridItem::InvokeOnGridItemCreated(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile) {
    OnGridItemCreated.Raise(gridItem, spawningTile);
}

void GridItem::InvokeGridItemsMerged(const GridItemList& spawnedItems, Ptr<const GridTile> centreOfMergeTile) {
    OnGridItemsMerged.Raise(spawnedItems, centreOfMergeTile);
}

void GridItem::InvokeOnOnGridItemsSwapped(Ref<GridItem> movedItem, Ref<GridItem> targetItem) {
    OnGridItemsSwapped.Raise(movedItem, targetItem);
}

void GridItem::InvokeOnGridMaterialCollected(Ptr<const GridCollectableData> gridCollectableData) {
    OnGridMaterialCollected.Raise(gridCollectableData);
}

void GridItem::InvokeOnGridTrustCharacterUnlock(
    Ptr<const FinalTrustCharacterComponentData> trustCharacterComponentData) {
    OnGridTrustCharacterUnlock.Raise(trustCharacterComponentData);
}

void GridItem::InvokeOnGridChestOpened(Ptr<const ChestData> chestData) {
    OnGridChestOpened.Raise(chestData);
}

void GridItem::InvokeOnWorkerStarted(Ref<GridItem> itemWorkedOn) {
    OnWorkerStarted.Raise(itemWorkedOn);
}

void GridItem::InvokeOnItemAddedToFoundation(Ref<Foundation> foundation) {
    OnItemAddedToFoundation.Raise(foundation);
}

void GridItem::InvokeInstantWorkerUsed(Ref<InstantWorker> instantWorkerData, Ref<GridItem> itemUsedOn) {
    OnInstantWorkerUsed.Raise(instantWorkerData, itemUsedOn);
}

void GridItem::InvokeOnHarvestCompleted(Ref<Harvestable> harvestable) {
    OnHarvestCompleted.Raise(harvestable);
}

void GridItem::InvokeProductionFarmClaimed(Ref<ProductionFarm> productionFarm) {
    OnProductionFarmClaimed.Raise(productionFarm);
}

void GridItem::Describe(Type<GridItem>& type) {
    type.Base<EntityState>()
        .Namespace(StateNamespace)
        .Field("gridTiles", &GridItem::gridTiles)
        .Field("componentData", &GridItem::componentData)
        .Field("unspawnedItems", &GridItem::unspawnedItems)
        .AfterRead(&GridItem::CheckAfterRead);
}

// Each kind then asks for its typed design, so that one of another kind fails the read and not a later rule. A design
// that this build lacks is a placeholder of no kind, and passes.
void GridItem::CheckAfterRead() const {
    // Must come before the kinds' own design checks, which read the design's id without testing
    // for null.
    if (!componentData) {
        throw InvalidOperationException("The item has no design.");
    }
    // An empty tile list passes: such an item stands nowhere, and MainGridTile gives null for it.
    // A null inside the list would break the code that reads tile positions.
    if (Contains(gridTiles, nullptr)) {
        throw InvalidOperationException("The item stands on a tile that the board does not have.");
    }
}

// Compares the design itself and not just its id, because a placeholder has an id too but is not
// what the lookup gives for it.
bool GridItem::HasKnownDesign() const {
    return GridItemData::GetInstanceOrDefault(componentData->Id) == componentData;
}

void GridItem::InitializeExisting(Ref<GridItem> gridItem, GridTileItems& gridTileItems,
                                  Ptr<const GridTile> spawningTile, MissionContainer& missionContainer,
                                  const ClaimMissionRewardParameters& claimParameters,
                                  Ptr<DiscoveryBook> discoveryBook) {
    // Mapped before the announcement, so that whoever hears of the item already finds it on its
    // tiles.
    gridItem->PutOn(gridTileItems);
    gridItem->componentData->InitializeExisting(gridItem, spawningTile, true);
    SpawnLogic::CountCreatedItem(gridItem->componentData, missionContainer, claimParameters, discoveryBook);
}

void GridItem::InitializeExisting(const GridItemList& gridItems, GridTileItems& gridTileItems,
                                  Ptr<const GridTile> spawningTile, MissionContainer& missionContainer,
                                  const ClaimMissionRewardParameters& claimParameters,
                                  Ptr<DiscoveryBook> discoveryBook) {
    // Each item is mapped, announced and counted before the next begins, so the announcement of
    // the first comes while the later ones are not yet mapped by this call.
    for (const Ref<GridItem>& gridItem : gridItems) {
        InitializeExisting(gridItem, gridTileItems, spawningTile, missionContainer, claimParameters, discoveryBook);
    }
}

// Leaves the tile map, the missions and the discovery book alone, and names no spawning tile.
void GridItem::CallEventInitializeExisting(Ref<GridItem> gridItem) {
    gridItem->componentData->InitializeExisting(gridItem, nullptr, false);
}

std::string GridItem::ToString() const {
    return Format("Id:{0} {1} {2} {3}", Id, ClassName(), componentData, MainGridTile());
}

// A plain merge item has no use, so this and the three questions below answer no unless a kind
// overrides them.
bool GridItem::CanUse(const WorkManager&) const {
    return false;
}

bool GridItem::CanUseTarget(Ptr<const GridItem>, const WorkManager&) const {
    return false;
}

bool GridItem::CanBeUsedByInstantWorker(const WorkManager&, DateTime) const {
    return false;
}

bool GridItem::CanUseDragged(Ptr<const GridItem>) const {
    return false;
}

// A mergeMaxRank of 0 means no top: with 5, rank 4 may merge and rank 5 may not, while with 0 no
// rank is refused. Both items are asked whether they are mergable, so a kind's own rule counts
// from either side. The other item must not be null.
bool GridItem::CanMerge(Ptr<const GridItem> other) const {
    const bool atTop = componentData->mergeMaxRank != 0 && componentData->mergeMaxRank == Rank();
    return !atTop && ComponentDataId() == other->ComponentDataId() && Mergable() && other->Mergable();
}

GridItemList GridItem::UseOtherItemClient(Ref<GridItem>, GridTileItems&, WorkManager&, const GridTileSet&,
                                          MissionContainer&, const ClaimMissionRewardParameters&, DiscoveryBook&,
                                          const ItemUseOutcome&) {
    ThrowNoUse(*this);
}

ItemUseOutcome GridItem::UseOtherItemServer(Ref<GridItem>, GridTileItems&, WorkManager&, const GridTileSet&,
                                            MissionContainer&, const ClaimMissionRewardParameters&, DiscoveryBook&) {
    ThrowNoUse(*this);
}

// Keeps the item's present shape by measuring each tile from the main one; an item without tiles
// uses its design's default shape. Tiles (2,3) and (3,3) give offsets (0,0) and (1,0), so a target
// at (5,5) needs (5,5) and (6,5).
GridItem::NeededTiles GridItem::GetGridTilesNeededToPlaceAt(Ptr<const GridTile> targetGridTile) const {
    const Ptr<const GridTile> main = MainGridTile();
    const std::vector<Point> offsets =
        main ? Select(gridTiles, [&](Ptr<const GridTile> tile) { return tile->position - main->position; })
             : componentData->GetDefaultPositionOffset();
    const GridTileList needed =
        Select(offsets, [&](Point offset) { return GridTile::GetTile(targetGridTile->position + offset); });
    // Missing tiles stay in the list as null, so it still matches the offsets one for one. Fitting
    // means only that the tiles exist; whether other items stand on them is not looked at.
    return {needed, !Contains(needed, nullptr)};
}

void GridItem::PutOn(GridTileItems& gridTileItems) {
    const Ref<GridItem> self = Keep(this);
    for (const Ptr<const GridTile> tile : gridTiles) {
        // An item that stood here loses only these entries; any other tiles it covers still map to
        // it.
        gridTileItems[tile] = self;
    }
}

bool GridItem::TakeOff(GridTileItems& gridTileItems) const {
    Ref<GridItem> self;
    for (const Ptr<const GridTile> tile : gridTiles) {
        const auto entry = gridTileItems.find(tile);
        // A tile that another item has since taken is left alone. If that happened to one of two
        // tiles, the other is freed and the result is true; if to both, nothing is freed and it is
        // false.
        if (entry != gridTileItems.end() && entry->second == this) {
            // Held before the erase, because the map may own the last reference and the loop still
            // reads this item's tiles. It is let go on return, so a caller that needs the item
            // afterwards must hold its own.
            self = entry->second;
            // Keeping the order of the other entries would cost a pass over the whole board.
            gridTileItems.unordered_erase(entry);
        }
    }
    return static_cast<bool>(self);
}

GridItemList ItemsOn(const GridTileItems& gridTileItems) {
    GridItemList items;
    for (const auto& [tile, item] : gridTileItems) {
        // An item on four tiles has four entries, and only the one at its main tile is taken. The
        // order follows the map, which TakeOff may reshuffle, so callers can't rely on it.
        if (tile == item->MainGridTile()) {
            items.push_back(item);
        }
    }
    return items;
}

void GridItemReward::Describe(Type<GridItemReward>& type) {
    type.Field("gridItem", &GridItemReward::gridItem).Field("amount", &GridItemReward::amount);
}

} // namespace Velmor
