#pragma once

#include <typeinfo>

#include "engine/base/StateEvent.h"
#include "engine/data/board/grid/GridTile.h"

namespace Velmor {

class MissionContainer;

/// The design of something that can stand on the merge board. The items of one `mergeType` form a chain, ordered by
/// rank. Each subclass makes its own kind of GridItem, and announces it to the views through an event of its own.
class GridItemData : public BaseData<GridItemData> {
public:
    /// Tells of the item, the tile that it came from (or none), and whether it is new rather than loaded.
    template <class T>
    using GridItemCreatedHandler = StateEvent<Ref<T>, Ptr<const GridTile>, bool>;

    /// The chain that stands in for pieces which the player has no use for.
    static constexpr std::string_view GoldMergeType = "gold";

    static inline OrderedMap<std::string, GridItemDataList> mergeTypeGroupedGridItemData;
    static inline GridItemCreatedHandler<GridItem> GridItemCreatedEvent;

    static void Describe(Type<GridItemData>& type);

    /// None if the chain has no such rank.
    static Ptr<const GridItemData> GetGridItemData(int rank, std::string_view mergeType);
    /// Throws for a chain without items.
    static Ptr<const GridItemData> GetGridItemDataMaxRank(std::string_view mergeType);
    /// With `hasToBeMergable`, the item that stands for its whole chain in missions.
    static Ptr<const GridItemData> GetGridItemDataMinRank(std::string_view mergeType, bool hasToBeMergable);
    static GridItemDataList GetGridItemsOfMergeType(std::string_view mergeType);

    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void ClearInstances() const override;

    /// Makes and announces an item. Entering it in the board's map is left to the caller.
    virtual Ref<GridItem> InstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                         const MissionContainer& missions, Ptr<const GridTile> spawningTile) const;
    /// The class of the items that it makes. An item of another class cannot carry it; `void` where no item can.
    virtual const std::type_info& ItemClass() const;
    Ref<GridItem> CustomInstantiateNew(const GridTileItems& gridTileItems, const GridTileList& gridTiles,
                                       const MissionContainer& missions, Ptr<const GridTile> spawningTile) const;
    /// Announces an item that came from a save or from the server.
    virtual void InitializeExisting(Ref<GridItem> gridItem, Ptr<const GridTile> spawningTile, bool isNew) const;
    /// The tiles that the item covers, from its main tile.
    virtual std::vector<Point> GetDefaultPositionOffset() const;

    std::string mergeType;
    bool moveable = true;
    bool mergable = true;
    int rank = 0;
    /// The rank at which the chain ends; 0 for none.
    int mergeMaxRank = 0;
    bool obstacle = false;
    bool tutorial = false;
    /// The Id of the item under which the discovery book lists this one.
    std::optional<int> discoveryBookBaseItem;

protected:
    template <class Item>
    Ref<Item> MakeItem(const GridTileList& gridTiles) const {
        const Ref<Item> item = MakeRef<Item>();
        item->componentData = this;
        item->gridTiles = gridTiles;
        return item;
    }

    Ref<GridItem> Announced(Ref<GridItem> newItem, Ptr<const GridTile> spawningTile) const;
};

} // namespace Velmor
