/*
 * Gives the chest, scrapyard and farm designs their field lists and their way of making an item.
 * MakeItem fills in the design and the tiles, then Announced calls InitializeExisting, which
 * raises the event for that class of item with isNew set to true. The production farm has one more
 * step between making and announcing: it gets its spawn items, which depend on the missions.
 * DepletedFarmData adds just a type description here and takes the rest from ConsumableFarmData.
 */
#include "engine/data/board/items/ProducerData.h"

#include "core/Type.h"
#include "engine/logic/board/SpawnLogic.h"
#include "engine/state/board/items/Chest.h"
#include "engine/state/board/items/ConsumableFarm.h"
#include "engine/state/board/items/ProductionFarm.h"
#include "engine/state/board/items/Scrapyard.h"

namespace Velmor {

void ChestData::Describe(Type<ChestData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("spawnList", &ChestData::spawnList);
}

Ref<GridItem> ChestData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles, const MissionContainer&,
                                        Ptr<const GridTile> spawningTile) const {
    // spawnList isn't read at this point. The chest gets a pointer to its design, and the list can
    // be reached through that.
    return Announced(MakeItem<Chest>(gridTiles), spawningTile);
}

// Has to name the class that InstantiateNew makes and that InitializeExisting casts to.
const std::type_info& ChestData::ItemClass() const {
    return typeid(Chest);
}

void ChestData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    // The item arrives as a GridItem and is cast, so the caller has to pass one that really is a
    // Chest.
    ChestCreatedEvent.Raise(As<Chest>(gridItem), spawningTile, isNew);
}

// harvestDatas is a list with an entry for each step, where ConsumableFarmData has a single
// harvestData. onDepleteSpawn may be left out of the data.
void ScrapyardData::Describe(Type<ScrapyardData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("harvestDatas", &ScrapyardData::harvestDatas)
        .Field("spawnList", &ScrapyardData::spawnList)
        .OptionalField("onDepleteSpawn", &ScrapyardData::onDepleteSpawn);
}

Ref<GridItem> ScrapyardData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                            const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<Scrapyard>(gridTiles), spawningTile);
}

const std::type_info& ScrapyardData::ItemClass() const {
    return typeid(Scrapyard);
}

void ScrapyardData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    ScrapyardCreatedEvent.Raise(As<Scrapyard>(gridItem), spawningTile, isNew);
}

void ProductionFarmData::Describe(Type<ProductionFarmData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("harvestTime", &ProductionFarmData::harvestTime)
        .Field("spawnList", &ProductionFarmData::spawnList)
        .OptionalField("onDepleteSpawn", &ProductionFarmData::onDepleteSpawn);
}

Ref<GridItem> ProductionFarmData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                                 const MissionContainer& missions,
                                                 Ptr<const GridTile> spawningTile) const {
    const Ref<ProductionFarm> farm = MakeItem<ProductionFarm>(gridTiles);
    // Done before Announced, so that the handlers of ProductionFarmCreatedEvent get a farm whose
    // spawn items have been set. Swapping the two lines would announce the farm without them.
    SpawnLogic::SetSpawnRandomItems(farm->ActiveSpawnGroups(missions), farm);
    return Announced(farm, spawningTile);
}

const std::type_info& ProductionFarmData::ItemClass() const {
    return typeid(ProductionFarm);
}

void ProductionFarmData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile,
                                            bool isNew) const {
    ProductionFarmCreatedEvent.Raise(As<ProductionFarm>(gridItem), spawningTile, isNew);
}

void ConsumableFarmData::Describe(Type<ConsumableFarmData>& type) {
    type.Base<GridItemData>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("harvestData", &ConsumableFarmData::harvestData)
        .Field("spawnList", &ConsumableFarmData::spawnList);
}

Ref<GridItem> ConsumableFarmData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles,
                                                 const MissionContainer&, Ptr<const GridTile> spawningTile) const {
    // When called on a DepletedFarmData, MakeItem stores that design in the item, so the result is
    // a ConsumableFarm that points at the depleted design.
    return Announced(MakeItem<ConsumableFarm>(gridTiles), spawningTile);
}

const std::type_info& ConsumableFarmData::ItemClass() const {
    return typeid(ConsumableFarm);
}

void ConsumableFarmData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile,
                                            bool isNew) const {
    // Raised for depleted farms as well; a handler that has to tell them apart must look at the
    // item's design.
    ConsumableFarmCreatedEvent.Raise(As<ConsumableFarm>(gridItem), spawningTile, isNew);
}

// The base is ConsumableFarmData and not GridItemData, so harvestData and spawnList are described
// through it.
void DepletedFarmData::Describe(Type<DepletedFarmData>& type) {
    type.Base<ConsumableFarmData>().Namespace("Velmor.KettlewickEngine.Data.MergeMap");
}

} // namespace Velmor
