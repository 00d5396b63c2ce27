/*
 * Converts between tiles, quarter turns, yaws and world positions by plain arithmetic, with no
 * state.
 */
#include "platform/world/FloorGrid.h"

namespace Velmor {

Vector3 FloorGrid::CenterOf(Tile tile) {
    return {static_cast<float>(tile.x) * TileSize, 0, static_cast<float>(tile.y) * TileSize};
}

Tile FloorGrid::PickedAt(Vector3 world) {
    // Rounds down rather than toward zero: an x of -0.1 is -0.2 tiles and gives -1, where a bare
    // cast would give 0.
    return {static_cast<int>(std::floor(world.x / TileSize)), static_cast<int>(std::floor(world.z / TileSize))};
}

Tile FloorGrid::Beside(Tile tile, TileSide side) {
    switch (side) {
        case TileSide::Up: return tile + Tile(0, 1);
        case TileSide::Right: return tile + Tile(1, 0);
        case TileSide::Down: return tile - Tile(0, 1);
        default: return tile - Tile(1, 0);
    }
}

Tile FloorGrid::Turned(Tile point, int quarterTurns) {
    // The double remainder brings negative turns into 0 to 3, so -1 counts as 3.
    for (int turn = 0; turn < ((quarterTurns % 4) + 4) % 4; ++turn) {
        point = {point.y, -point.x};
    }
    return point;
}

float FloorGrid::YawOf(int quarterTurns) {
    return static_cast<float>((((quarterTurns % 4) + 4) % 4) * 90);
}

float FloorGrid::NormalizedYaw(float degrees) {
    const float yaw = std::fmod(degrees, 360.0f);
    // A tiny negative yaw plus 360 can round to 360 itself, which becomes 0 to keep the result
    // below 360.
    return yaw < 0 ? (yaw + 360 < 360 ? yaw + 360 : 0) : yaw;
}

float FloorGrid::YawToward(Vector3 direction) {
    // Written as a negation so that a direction that is not a number also gives 0.
    if (!(std::hypot(direction.x, direction.z) > 1e-6f)) {
        return 0;
    }
    return NormalizedYaw(glm::degrees(std::atan2(direction.x, direction.z)));
}

} // namespace Velmor
