#pragma once

#include "engine/data/board/items/GridItemData.h"
#include "engine/data/board/items/HarvestData.h"

// The designs of a house chain: components merge into houses, top houses fill a foundation, and that becomes a mansion.
namespace Velmor {

class DynamicSpawnList;
class Foundation;
class House;
class HouseComponent;
class Mansion;
class MissionDescription;

/// A piece of a house chain, which a DynamicHouseData can hand out.
class IDynamicHouseSpawnable {
public:
    virtual int ComponentId() const = 0;
    virtual const std::string& MergeType() const = 0;

protected:
    ~IDynamicHouseSpawnable() = default;
};

/// Marks the design of an item that a worker has to build.
class IBuildableData {};

class HouseComponentData final : public GridItemData, public IDynamicHouseSpawnable {
public:
    static inline GridItemCreatedHandler<HouseComponent> HouseComponentCreatedEvent;

    static void Describe(Type<HouseComponentData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    int ComponentId() const override { return Id; }
    const std::string& MergeType() const override { return mergeType; }
    int XpValue() const { return xpValue; }

    /// The points that it gives to its mansion.
    int xpValue = 0;
};

class HouseData final : public GridItemData, public IDynamicHouseSpawnable, public IBuildableData {
public:
    static inline GridItemCreatedHandler<House> HouseCreatedEvent;

    static void Describe(Type<HouseData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    int ComponentId() const override { return Id; }
    const std::string& MergeType() const override { return mergeType; }

    /// The points that it gives to its mansion.
    int xpValue = 0;
    float completionTimeMinutes = 0;
};

class MansionData final : public GridItemData, public IBuildableData {
public:
    static inline GridItemCreatedHandler<Mansion> MansionCreatedEvent;

    static void Describe(Type<MansionData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;
    std::vector<Point> GetDefaultPositionOffset() const override;

    MansionData() { mergable = false; }

    int progressionUnlockOrder = 0;
    float buildCompletionTimeMinutes = 0;
    // One entry for each level. The spawn lists tell how many levels there are.
    std::vector<int> xpNeededToLevelups;
    /// In hours.
    std::vector<float> refreshTimes;
    std::vector<HarvestDatas> stepHarvestDatas;
    std::vector<Ptr<const DynamicSpawnList>> dynamicSpawnLists;
    /// Until it is completed, no dynamic spawn hands out pieces of this chain.
    Ptr<const MissionDescription> unlockDynamicSpawning;
};

class FoundationData final : public GridItemData {
public:
    static inline GridItemCreatedHandler<Foundation> FoundationCreatedEvent;

    static void Describe(Type<FoundationData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;
    std::vector<Point> GetDefaultPositionOffset() const override;

    int amountOfItemsNeeded = 0;
    Ptr<const MansionData> builtMansion;
};

} // namespace Velmor
