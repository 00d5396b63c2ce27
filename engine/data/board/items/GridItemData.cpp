/*
 * Answers lookups of item designs by chain and rank, and supplies the default way to make and
 * announce an item. Designs enter through AddToBaseData, which hands them to BaseData and also
 * groups them by mergeType in a static map. The lookups here scan the instances and not that map.
 * Subclasses override InstantiateNew and InitializeExisting, and Announced links the two.
 */
#include "engine/data/board/items/GridItemData.h"

#include "core/Type.h"
#include "engine/base/Sequences.h"
#include "engine/state/board/items/GridItem.h"

namespace Velmor {

void GridItemData::Describe(Type<GridItemData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("mergeType", &GridItemData::mergeType)
        .Field("moveable", &GridItemData::moveable)
        .Field("mergable", &GridItemData::mergable)
        .Field("rank", &GridItemData::rank)
        .Field("mergeMaxRank", &GridItemData::mergeMaxRank)
        .Field("obstacle", &GridItemData::obstacle)
        .Field("tutorial", &GridItemData::tutorial)
        .Field("discoveryBookBaseItem", &GridItemData::discoveryBookBaseItem);
}

// If two designs share a rank and a chain, the first one in instances wins.
Ptr<const GridItemData> GridItemData::GetGridItemData(int rank, std::string_view mergeType) {
    return FirstOrDefault(instances,
                          [&](const auto& item) { return item->rank == rank && item->mergeType == mergeType; });
}

Ptr<const GridItemData> GridItemData::GetGridItemDataMaxRank(std::string_view mergeType) {
    return MaxBy(GetGridItemsOfMergeType(mergeType), &GridItemData::rank);
}

Ptr<const GridItemData> GridItemData::GetGridItemDataMinRank(std::string_view mergeType, bool hasToBeMergable) {
    return MinByOrDefault(GetGridItemsOfMergeType(mergeType), [&](const auto& item) {
        // false sorts before true, so a mergable item beats a non-mergable one whatever their
        // ranks. With rank 1 not mergable and rank 2 mergable, the keys are (true,1) and
        // (false,2), and rank 2 is picked; without hasToBeMergable it would be rank 1. A chain
        // with no mergable item still gives its lowest rank.
        const bool lastResort = hasToBeMergable && !item->mergable;
        return std::pair(lastResort, item->rank);
    });
}

GridItemDataList GridItemData::GetGridItemsOfMergeType(std::string_view mergeType) {
    return Where(instances, [&](const auto& item) { return item->mergeType == mergeType; });
}

void GridItemData::AddToBaseData(const FailCallback& failCallback) const {
    BaseData::AddToBaseData(failCallback);
    GridItemDataList& chain = mergeTypeGroupedGridItemData[mergeType];
    // Adding the same Id again leaves the chain as it is. New entries go to the end, so the chain
    // is in order of adding, not of rank.
    if (!Any(chain, [this](const auto& item) { return item->Id == Id; })) {
        chain.push_back(this);
    }
}

void GridItemData::ClearInstances() const {
    BaseData::ClearInstances();
    // The map is static, so a call on one design empties the chains of them all.
    mergeTypeGroupedGridItemData.clear();
}

Ref<GridItem> GridItemData::InstantiateNew(const GridTileItems&, const GridTileList& gridTiles, const MissionContainer&,
                                           Ptr<const GridTile> spawningTile) const {
    return Announced(MakeItem<GridItem>(gridTiles), spawningTile);
}

const std::type_info& GridItemData::ItemClass() const {
    return typeid(GridItem);
}

// Not virtual: a subclass changes what this makes by overriding InstantiateNew.
Ref<GridItem> GridItemData::CustomInstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                                 const MissionContainer& missions,
                                                 Ptr<const GridTile> spawningTile) const {
    return InstantiateNew(gridTileItems, gridTiles, missions, spawningTile);
}

void GridItemData::InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const {
    GridItemCreatedEvent.Raise(gridItem, spawningTile, isNew);
}

std::vector<Point> GridItemData::GetDefaultPositionOffset() const {
    return {{0, 0}};
}

Ref<GridItem> GridItemData::Announced(Ref<GridItem> newItem, Ptr<const GridTile> spawningTile) const {
    // The call is virtual, so a ChestData raises ChestCreatedEvent from here. The true marks the
    // item as new.
    InitializeExisting(newItem, spawningTile, true);
    return newItem;
}

} // namespace Velmor
