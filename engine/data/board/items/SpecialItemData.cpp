/*
 * Describes and makes collectables, instant workers, info items and magic crystals. They follow
 * one path, from MakeItem through Announced to InitializeExisting and the event for their own
 * class. Collectables and workers also get starting values from the design, and get them before
 * Announced, so that handlers see a complete item. From then on the item's amount or time left can
 * change without touching the design, which other items may share.
 */
#include "engine/data/board/items/SpecialItemData.h"

#include "core/Type.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/InstantWorker.h"
#include "engine/state/board/items/WildcardItems.h"

namespace Velmor {

void GridCollectableData::Describe(Type<GridCollectableData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("collectReward", &GridCollectableData::collectReward);
}

Ref<GridItem> GridCollectableData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                                  const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    const Ref<GridCollectable> collectable = MakeItem<GridCollectable>(gridTiles);
    // For a reward of 50, both collectableResources and originalAmount start from 50. They are
    // separate fields, so the starting figure stays known if the first one changes.
    collectable->collectableResources = {collectReward.resource, collectReward.amount};
    collectable->originalAmount = collectReward.amount;
    return Announced(collectable, spawningTile);
}

const std::type_info& GridCollectableData::ItemClass() const {
    return typeid(GridCollectable);
}

// An item that wasn't made by InstantiateNew comes straight here, and nothing here fills in its
// amounts, so they have to be set before this call.
void GridCollectableData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile,
                                             bool isNew) const {
    GridCollectableCreatedEvent.Raise(As<GridCollectable>(gridItem), spawningTile, isNew);
}

// onDepleteSpawn may be left out of the data.
void InstantWorkerData::Describe(Type<InstantWorkerData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("workTimeMinutes", &InstantWorkerData::workTimeMinutes)
        .OptionalField("onDepleteSpawn", &InstantWorkerData::onDepleteSpawn);
}

Ref<GridItem> InstantWorkerData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                                const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    const Ref<InstantWorker> worker = MakeItem<InstantWorker>(gridTiles);
    // The design counts in minutes and the item in seconds, so 2 minutes become 120.
    worker->workTimeLeftSeconds = workTimeMinutes * 60;
    return Announced(worker, spawningTile);
}

// Has to agree with the class made in InstantiateNew and the cast in InitializeExisting; change
// all three together.
const std::type_info& InstantWorkerData::ItemClass() const {
    return typeid(InstantWorker);
}

void InstantWorkerData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    InstantWorkerCreatedEvent.Raise(As<InstantWorker>(gridItem), spawningTile, isNew);
}

// There are no fields of its own to list, but the base still has to be named, as the GridItemData
// fields are described through it.
void InfoGridItemData::Describe(Type<InfoGridItemData>& type) {
    type.Base<GridItemData>().Namespace("Velmor.KettlewickEngine.Data.MergeMap");
}

Ref<GridItem> InfoGridItemData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                               const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<InfoGridItem>(gridTiles), spawningTile);
}

const std::type_info& InfoGridItemData::ItemClass() const {
    return typeid(InfoGridItem);
}

void InfoGridItemData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    InfoGridItemCreatedEvent.Raise(As<InfoGridItem>(gridItem), spawningTile, isNew);
}

void MagicCrystalData::Describe(Type<MagicCrystalData>& type) {
    type.Base<GridItemData>().Namespace("Velmor.KettlewickEngine.Data.MergeMap");
}

// A crystal needs no values beyond the design and tiles from MakeItem, so there is no step between
// making and announcing.
Ref<GridItem> MagicCrystalData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                               const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<MagicCrystal>(gridTiles), spawningTile);
}

const std::type_info& MagicCrystalData::ItemClass() const {
    return typeid(MagicCrystal);
}

// Doesn't call the base version, so GridItemCreatedEvent isn't raised for a crystal. A listener
// that wants crystals has to subscribe to this event.
void MagicCrystalData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    MagicCrystalCreatedEvent.Raise(As<MagicCrystal>(gridItem), spawningTile, isNew);
}

} // namespace Velmor
