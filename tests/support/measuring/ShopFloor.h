#pragma once

#include <algorithm>

#include "platform/nav/WalkableArea.h"

// The walkable floor of a shop that the tests and the benchmark share.
namespace Velmor {

struct ShopFloor {
    /// The room, from tile (0, 0).
    Tile size{6, 6};
    /// More room on its right, from tile (size.x, 0) and open to it, as when a module is added.
    Tile module{0, 0};
    /// On the room's lower row.
    Tile door{2, 0};
    /// Rows of street along the room's lower side, from y = -1 down and from x = -4 to 6 past the room's right.
    int streetRows = 1;
};

/// The room and its module walled all round, the door, and the street.
inline void FillShopFloor(WalkableArea& area, const ShopFloor& floor) {
    const auto isRoom = [&floor](Tile tile) {
        const bool inRoom = tile.x >= 0 && tile.x < floor.size.x && tile.y >= 0 && tile.y < floor.size.y;
        const bool inModule =
            tile.x >= floor.size.x && tile.x < floor.size.x + floor.module.x && tile.y >= 0 && tile.y < floor.module.y;
        return inRoom || inModule;
    };
    const int right = floor.size.x + floor.module.x;
    for (int x = 0; x < right; ++x) {
        for (int y = 0; y < std::max(floor.size.y, floor.module.y); ++y) {
            if (!isRoom({x, y})) {
                continue;
            }
            area.tiles.emplace_back(x, y);
            for (const TileSide side : {TileSide::Up, TileSide::Right, TileSide::Down, TileSide::Left}) {
                if (!isRoom(FloorGrid::Beside({x, y}, side))) {
                    area.walls.push_back({{x, y}, side});
                }
            }
        }
    }
    for (int x = -4; x < floor.size.x + 6; ++x) {
        for (int row = 1; row <= floor.streetRows; ++row) {
            area.tiles.emplace_back(x, -row);
        }
    }
    area.doors.push_back(floor.door);
}

} // namespace Velmor
