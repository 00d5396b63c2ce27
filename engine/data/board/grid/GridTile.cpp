/*
 * Keeps the board's tiles and finds them by position. Adding a tile files land in the registry and
 * a position map, and water in a map of its own; the lookups, neighbour lists and ring search all
 * read these shared static maps. The codecs store a tile as its position and turn it back through
 * the same land lookup, so land has to be registered before data that refers to it is read.
 */
#include "engine/data/board/grid/GridTile.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"

namespace Velmor {
namespace {

GridTileList Neighbours(Point position, Ptr<const GridTile> (*tileAt)(Point)) {
    GridTileList tiles;
    // The result keeps the order of the offsets but skips positions without a tile, so an index in
    // it does not tell the direction.
    for (const Point offset : GridTile::NeighbourOffsets) {
        if (const Ptr<const GridTile> tile = tileAt(position + offset)) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

Ptr<const GridTile> ReadTileAt(const Reader& reader, Node node, Point position) {
    const Ptr<const GridTile> tile = GridTile::GetTile(position);
    if (!tile && reader.Settings().authored) {
        node.Fail(Format("There is no land tile at {0}", position));
    }
    return tile;
}

} // namespace

void GridTile::Describe(Type<GridTile>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.MergeMap")
        .Field("position", &GridTile::position)
        .Field("waterTile", &GridTile::waterTile);
}

Ptr<const GridTile> GridTile::GetTile(Point position) {
    return positionedGridTiles.GetOr(position);
}

Ptr<const GridTile> GridTile::GetLandOrWaterTile(Point position) {
    if (const Ptr<const GridTile> land = GetTile(position)) {
        return land;
    }
    const auto water = waterTiles.Find(position);
    return water ? water->Get() : nullptr;
}

Ptr<const GridTile> GridTile::Unregistered(Point position) {
    // The first request for a position enters an empty Ref, which is filled below. Later requests
    // get the same tile, so its pointers compare equal, but GetTile does not find it.
    Ref<GridTile>& tile = s_unregisteredTiles[position];
    if (!tile) {
        tile = MakeRef<GridTile>();
        tile->position = position;
    }
    return tile;
}

GridTileList GridTile::GetAdjacentTiles(Point position) {
    return Neighbours(position, GetTile);
}

GridTileList GridTile::GetAdjacentTilesIncludingWaterTiles(Point position) {
    return Neighbours(position, GetLandOrWaterTile);
}

Ptr<const GridTile> GridTile::TryFindCloseTile(Point centerPoint, int maxSearchArea,
                                               Ptr<const GridTileSet> lockedTiles) {
    const auto usableAt = [&](Point point) {
        const Ptr<const GridTile> tile = GetTile(point);
        // A locked tile reads as null just like a missing one, so the search passes over both.
        return lockedTiles && lockedTiles->contains(tile) ? nullptr : tile;
    };
    if (const Ptr<const GridTile> centre = usableAt(centerPoint)) {
        return centre;
    }
    for (int ring = 1; ring <= maxSearchArea; ++ring) {
        // A ring is the diamond of points exactly that many steps away, so the first hit is at the
        // least distance. The walk starts at the left corner and goes along four sides: around (5,
        // 5), ring 1 tests (5, 4), (6, 5), (5, 6) and (4, 5).
        Point point = centerPoint - Point(ring, 0);
        for (const Point side : {Point(1, -1), Point(1, 1), Point(-1, 1), Point(-1, -1)}) {
            for (int step = 0; step < ring; ++step) {
                point = point + side;
                if (const Ptr<const GridTile> tile = usableAt(point)) {
                    return tile;
                }
            }
        }
    }
    return nullptr;
}

int GridTile::GetTileDistance(Ptr<const GridTile> other) const {
    // Widened before subtracting, so that coordinates far apart do not overflow. From (1, 2) to
    // (4, 0) the distance is 3 + 2 = 5.
    return ToInt(std::abs(int64_t{X()} - other->X()) + std::abs(int64_t{Y()} - other->Y()));
}

GridTileList GridTile::GetAdjacentTiles(bool includeWaterTiles) const {
    return includeWaterTiles ? GetAdjacentTilesIncludingWaterTiles(position) : GetAdjacentTiles(position);
}

std::optional<GridTileList> GridTile::TryGetMultiTilesByOffset(const std::vector<Point>& offsets) const {
    // This tile is part of the result only if the offsets include (0, 0). No offsets give an empty
    // list, which is not the same as none.
    GridTileList tiles = Select(offsets, [this](Point offset) { return GetTile(position + offset); });
    if (Contains(tiles, nullptr)) {
        return std::nullopt;
    }
    return tiles;
}

std::string GridTile::ToString() const {
    return Format("{0} - {1}({2})", position, "GridTile", Id);
}

void GridTile::AddToBaseData(const FailCallback& failCallback) const {
    if (waterTile) {
        // Water bypasses the registry, so this map has to hold a Ref to keep the tile alive.
        waterTiles[position] = Keep(this);
    } else {
        BaseData::AddToBaseData(failCallback);
        positionedGridTiles[position] = this;
    }
}

void GridTile::RemoveInstance() const {
    if (waterTile) {
        // A copy, as the map may be this tile's last holder.
        waterTiles.erase(Point(position));
    } else {
        // The position is read before the base call, which may let go of the tile's last holder.
        positionedGridTiles.erase(position);
        BaseData::RemoveInstance();
    }
}

void GridTile::ClearInstances() const {
    // What follows touches only static maps, so it does not need this tile to outlive the base
    // call.
    BaseData::ClearInstances();
    positionedGridTiles.clear();
    s_unregisteredTiles.clear();
    waterTiles.clear();
}

GridTileList GridTile::InstancesIncludeHiddenOverloadAble() const {
    GridTileList tiles = instances.Values();
    // The registry holds land alone, so water has to be added for a full list.
    Append(tiles, waterTiles.Values());
    return tiles;
}

void GridTileJsonConverter::Write(Writer& writer, Ptr<const GridTile> tile) {
    writer.Write(tile->position);
}

void GridTileJsonConverter::Read(Reader& reader, Node node, Ptr<const GridTile>& tile) {
    tile = ReadTileAt(reader, node, reader.Read<Point>(node));
}

void GridTileListJsonConverter::Write(Writer& writer, const GridTileList& tiles) {
    writer.Write(Select(tiles, &GridTile::position));
}

void GridTileListJsonConverter::Read(Reader& reader, Node node, GridTileList& tiles) {
    // A position without land leaves a null in its place, so the list keeps its length and order.
    tiles = Select(reader.Read<std::vector<Point>>(node),
                   [&](Point position) { return ReadTileAt(reader, node, position); });
}

// Authored content has its errors told by the document.
void Codec<Ptr<const GridTile>>::Copy(Copier& copier, Ptr<const GridTile> from, Ptr<const GridTile>& to) {
    if (copier.Settings().authored) {
        copier.CopyThroughDocument(from, to);
    } else {
        // Looked up anew, so a tile that is not registered land becomes the land tile at its
        // position, or null.
        to = GridTile::GetTile(from->position);
    }
}

void Codec<GridTileList>::Copy(Copier& copier, const GridTileList& from, GridTileList& to) {
    if (copier.Settings().authored) {
        copier.CopyThroughDocument(from, to);
    } else {
        to = Select(from, [](Ptr<const GridTile> tile) { return GridTile::GetTile(tile->position); });
    }
}

} // namespace Velmor
