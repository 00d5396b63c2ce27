/*
 * Lists the stored fields of the house chain's designs and turns a design into an item on the
 * board. InstantiateNew builds the item with MakeItem, which points it back at its design and
 * gives it its tiles, and Announced then calls the virtual InitializeExisting with isNew set to
 * true. That raises the event of the item's own class, so listeners get a typed item. An item that
 * exists already goes to InitializeExisting directly and skips the making.
 */
#include "engine/data/board/items/BuildingData.h"

#include "core/Type.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/state/board/items/Foundation.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/Mansion.h"

namespace Velmor {
namespace {

// Offsets from the main tile, which is itself the first entry. For a main tile at (3,5) they cover
// (3,5), (4,5), (3,6) and (4,6).
std::vector<Point> TwoByTwo() {
    return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
}

} // namespace

void HouseComponentData::Describe(Type<HouseComponentData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("xpValue", &HouseComponentData::xpValue);
}

Ref<GridItem> HouseComponentData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                                 const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<HouseComponent>(gridTiles), spawningTile);
}

const std::type_info& HouseComponentData::ItemClass() const {
    return typeid(HouseComponent);
}

// Overrides the base version without calling it, so a house component raises this event and not
// GridItemCreatedEvent.
void HouseComponentData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile,
                                            bool isNew) const {
    HouseComponentCreatedEvent.Raise(As<HouseComponent>(gridItem), spawningTile, isNew);
}

void HouseData::Describe(Type<HouseData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("xpValue", &HouseData::xpValue)
        .Field("completionTimeMinutes", &HouseData::completionTimeMinutes);
}

Ref<GridItem> HouseData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles, const MissionContainer&,
                                        Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<House>(gridTiles), spawningTile);
}

const std::type_info& HouseData::ItemClass() const {
    return typeid(House);
}

void HouseData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    HouseCreatedEvent.Raise(As<House>(gridItem), spawningTile, isNew);
}

// AuthoredAs takes no member of its own: it applies to the dynamicSpawnLists field just before it,
// so the two calls have to stay together in this order.
void MansionData::Describe(Type<MansionData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("progressionUnlockOrder", &MansionData::progressionUnlockOrder)
        .Field("buildCompletionTimeMinutes", &MansionData::buildCompletionTimeMinutes)
        .Field("xpNeededToLevelups", &MansionData::xpNeededToLevelups)
        .Field("refreshTimes", &MansionData::refreshTimes)
        .Field("stepHarvestDatas", &MansionData::stepHarvestDatas)
        .Field("dynamicSpawnLists", &MansionData::dynamicSpawnLists)
        .AuthoredAs("spawnLists")
        .OptionalField("unlockDynamicSpawning", &MansionData::unlockDynamicSpawning);
}

Ref<GridItem> MansionData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                          const MissionContainer& missions, Ptr<const GridTile> spawningTile) const {
    // Kept as a Ref<Mansion>, since ActiveSpawnGroups below is called on the concrete type and
    // Announced returns a Ref<GridItem>.
    const Ref<Mansion> mansion = MakeItem<Mansion>(gridTiles);
    Announced(mansion, spawningTile);
    // The mansion has its design and tiles from MakeItem by now. The spawn items are set after
    // MansionCreatedEvent is raised, whereas ProductionFarmData sets them before its event.
    SpawnLogic::SetSpawnRandomItems(mansion->ActiveSpawnGroups(missions), mansion);
    return mansion;
}

const std::type_info& MansionData::ItemClass() const {
    return typeid(Mansion);
}

void MansionData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    MansionCreatedEvent.Raise(As<Mansion>(gridItem), spawningTile, isNew);
}

std::vector<Point> MansionData::GetDefaultPositionOffset() const {
    return TwoByTwo();
}

// builtMansion is optional, so the data of a foundation may leave it out.
void FoundationData::Describe(Type<FoundationData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("amountOfItemsNeeded", &FoundationData::amountOfItemsNeeded)
        .OptionalField("builtMansion", &FoundationData::builtMansion);
}

Ref<GridItem> FoundationData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                             const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<Foundation>(gridTiles), spawningTile);
}

const std::type_info& FoundationData::ItemClass() const {
    return typeid(Foundation);
}

void FoundationData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    FoundationCreatedEvent.Raise(As<Foundation>(gridItem), spawningTile, isNew);
}

// The same four offsets as in MansionData, so a mansion put on the foundation's main tile covers
// exactly the tiles that the foundation did.
std::vector<Point> FoundationData::GetDefaultPositionOffset() const {
    return TwoByTwo();
}

} // namespace Velmor
