/*
 * Declares four kinds of board item design that share one shape: each overrides how a new item is
 * made, which item class results and how an item that exists already is initialised. Each kind
 * also owns a creation event typed to its item class, so a listener receives that class and needs
 * no cast. Callers work through the GridItemData interface, and the overrides choose the concrete
 * item.
 */
#pragma once

#include "engine/data/board/items/GridItemData.h"
#include "engine/state/resources/ResourceAmount.h"

// The designs of the items that are collected or spent.
namespace Velmor {

// Declarations are enough while the classes serve only as template arguments here. A source file
// that takes the typeid of one needs its full definition.
class GridCollectable;
class InfoGridItem;
class InstantWorker;
class MagicCrystal;

class GridCollectableData final : public GridItemData {
public:
    // Static, so one event serves all designs of this class: a listener subscribes once, not once
    // for each design.
    static inline GridItemCreatedHandler<GridCollectable> GridCollectableCreatedEvent;

    static void Describe(Type<GridCollectableData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    ResourceAmount collectReward;
};

class InstantWorkerData final : public GridItemData {
public:
    static inline GridItemCreatedHandler<InstantWorker> InstantWorkerCreatedEvent;

    static void Describe(Type<InstantWorkerData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;

    // A float, so parts of a minute can be given: 1.5 stands for ninety seconds.
    float workTimeMinutes = 0;
    /// Takes the place of a worker whose time is spent.
    Ptr<const GridItemData> onDepleteSpawn;
};

// Adds no fields to the base design. What sets it apart is its own event and its overrides, which
// tie it to a separate item class.
class InfoGridItemData final : public GridItemData {
public:
    static inline GridItemCreatedHandler<InfoGridItem> InfoGridItemCreatedEvent;

    static void Describe(Type<InfoGridItemData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;
};

class MagicCrystalData final : public GridItemData {
public:
    static inline GridItemCreatedHandler<MagicCrystal> MagicCrystalCreatedEvent;

    static void Describe(Type<MagicCrystalData>& type);

    Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                 const MissionContainer& missions, Ptr<const GridTile> spawningTile) const override;
    const std::type_info& ItemClass() const override;
    void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const override;
};

} // namespace Velmor
