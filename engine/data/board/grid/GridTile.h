#pragma once

#include <optional>

#include "core/OrderedMap.h"
#include "engine/data/base/BaseData.h"
#include "engine/data/board/grid/Point.h"

namespace Velmor {

class GridTile;
class GridItem;
class GridItemData;

using GridTileList = std::vector<Ptr<const GridTile>>;
using GridTileSet = OrderedSet<Ptr<const GridTile>>;
using GridItemList = std::vector<Ref<GridItem>>;
using GridItemDataList = std::vector<Ptr<const GridItemData>>;
/// What stands on the board. An empty tile has no entry, and an item has one for every tile that it covers.
using GridTileItems = OrderedMap<Ptr<const GridTile>, Ref<GridItem>>;

/// One tile of the merge board. Items stand on land tiles. Water tiles are kept out of the registry: they only carry a
/// search from one island to the next.
class GridTile final : public BaseData<GridTile> {
public:
    /// The steps to a tile's neighbours, in the order in which every search takes them.
    static constexpr std::array<Point, 4> NeighbourOffsets{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

    static inline OrderedMap<Point, Ref<const GridTile>> waterTiles;

    static void Describe(Type<GridTile>& type);

    /// The land tile at the position, or none.
    static Ptr<const GridTile> GetTile(Point position);
    static Ptr<const GridTile> GetTile(int x, int y) { return GetTile({x, y}); }
    static Ptr<const GridTile> GetLandOrWaterTile(Point position);
    /// A tile that is no part of the board, for items to be shown flying from. It lives as long as the others.
    static Ptr<const GridTile> Unregistered(Point position);
    static GridTileList GetAdjacentTiles(Point position);
    static GridTileList GetAdjacentTilesIncludingWaterTiles(Point position);
    /// The nearest land tile that is not locked, whether or not an item stands on it.
    static Ptr<const GridTile> TryFindCloseTile(Point centerPoint, int maxSearchArea,
                                                Ptr<const GridTileSet> lockedTiles = nullptr);

    int X() const { return position.x; }
    int Y() const { return position.y; }
    /// In steps along the two axes.
    int GetTileDistance(Ptr<const GridTile> other) const;
    GridTileList GetAdjacentTiles(bool includeWaterTiles) const;
    /// The land tiles at the offsets from this one; none if one of them is missing.
    std::optional<GridTileList> TryGetMultiTilesByOffset(const std::vector<Point>& offsets) const;

    std::string ToString() const override;
    void AddToBaseData(const FailCallback& failCallback = {}) const override;
    void RemoveInstance() const override;
    void ClearInstances() const override;
    GridTileList InstancesIncludeHiddenOverloadAble() const override;

    Point position;
    bool waterTile = false;

private:
    static inline OrderedMap<Point, Ptr<const GridTile>> positionedGridTiles;
    static inline OrderedMap<Point, Ref<GridTile>> s_unregisteredTiles;
};

/// A tile is stored as its position. One without land reads as none, and is an error in authored content.
struct GridTileJsonConverter {
    static bool IsNull(Ptr<const GridTile> tile) { return !tile; }
    static void Write(Writer& writer, Ptr<const GridTile> tile);
    static void Read(Reader& reader, Node node, Ptr<const GridTile>& tile);
};

/// A list of tiles is stored as the list of their positions.
struct GridTileListJsonConverter {
    static void Write(Writer& writer, const GridTileList& tiles);
    static void Read(Reader& reader, Node node, GridTileList& tiles);
};

template <>
struct Codec<Ptr<const GridTile>> : GridTileJsonConverter {
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, Ptr<const GridTile> from, Ptr<const GridTile>& to);
};

template <>
struct Codec<GridTileList> : GridTileListJsonConverter {
    using CopyingCodec = Codec;
    static void Copy(Copier& copier, const GridTileList& from, GridTileList& to);
};

} // namespace Velmor
