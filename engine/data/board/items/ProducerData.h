/*
 * Declares designs that pair a spawn list with what it takes to harvest from it, if anything. Each
 * class that derives straight from GridItemData has a static event of its own, which its
 * InitializeExisting raises for new and existing items alike. The methods that make and announce
 * items are const, so one design can serve many items, and each item keeps a pointer back to it.
 */
#pragma once

#include "engine/data/board/items/GridItemData.h"
#include "engine/data/board/items/HarvestData.h"

// The designs of the items that give other items. An `onDepleteSpawn` takes the place of one that is used up.
namespace Velmor {

// Forward declarations are enough for the pointers and events below; ProducerData.cpp includes the
// item classes in full.
class Chest;
class ConsumableFarm;
class DynamicSpawnList;
class ProductionFarm;
class Scrapyard;

class ChestData final : public GridItemData {
public:
    // static inline gives one event for the whole program, shared by all chest designs, with no
    // separate definition in the .cpp.
    static inline GridItemCreatedHandler<Chest> ChestCreatedEvent;

    static void Describe(Type<ChestData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    Ptr<const DynamicSpawnList> spawnList;
};

class ScrapyardData final : public GridItemData {
public:
    static inline GridItemCreatedHandler<Scrapyard> ScrapyardCreatedEvent;

    static void Describe(Type<ScrapyardData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    /// One for each step. Further steps use the last.
    std::vector<HarvestData> harvestDatas;
    Ptr<const DynamicSpawnList> spawnList;
    // Can be any kind of item design, as it is held by the base class.
    Ptr<const GridItemData> onDepleteSpawn;
};

class ProductionFarmData final : public GridItemData {
public:
    static inline GridItemCreatedHandler<ProductionFarm> ProductionFarmCreatedEvent;

    static void Describe(Type<ProductionFarmData>& type);

    // Unlike the other producers, this one uses missions, to find the spawn groups that are active
    // when the farm is made.
    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    /// In minutes.
    float harvestTime = 0;
    Ptr<const DynamicSpawnList> spawnList;
    Ptr<const GridItemData> onDepleteSpawn;
};

// Not final, because DepletedFarmData builds on it and inherits its way of making items, its item
// class and its event.
class ConsumableFarmData : public GridItemData {
public:
    static inline GridItemCreatedHandler<ConsumableFarm> ConsumableFarmCreatedEvent;

    static void Describe(Type<ConsumableFarmData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    // A single cost, not a list by step as in ScrapyardData.
    HarvestData harvestData;
    Ptr<const DynamicSpawnList> spawnList;
};

/// What a used-up farm leaves behind: one last harvest clears it away.
class DepletedFarmData final : public ConsumableFarmData {
public:
    static void Describe(Type<DepletedFarmData>& type);

    // The GridItemData part is built first with mergable set to true, and this then replaces it.
    // mergable is also a described field, so a value read from the data afterwards can replace it
    // again.
    DepletedFarmData() { mergable = false; }
};

} // namespace Velmor
