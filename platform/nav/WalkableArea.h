#pragma once

#include <vector>

#include "platform/world/FloorGrid.h"

namespace Velmor {

/// A wall that stands on one side of a tile.
struct TileWall {
    Tile tile;
    TileSide side = TileSide::Up;

    bool operator==(const TileWall&) const = default;
};

/// Where one may walk: a set of tiles, walls between them, and door tiles through whose walls one passes all the same.
/// Tiles that touch and have no wall between them are open to each other, so a street is only more tiles.
struct WalkableArea {
    std::vector<Tile> tiles;
    std::vector<TileWall> walls;
    std::vector<Tile> doors;

    /// Empties it, keeping what it has taken of memory.
    void Clear();
    /// Puts each list in one order and drops repeats, so that two areas compare equal when they are the same.
    void Normalize();
    bool IsWalkable(Tile tile) const;
    bool operator==(const WalkableArea&) const = default;
};

} // namespace Velmor
