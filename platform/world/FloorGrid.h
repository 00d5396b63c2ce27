#pragma once

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "platform/math/Vectors.h"

namespace Velmor {

/// A square of a floor that lies on the world's x and z, with y up. Tile (x, y) is centred on (x, 0, y) times the
/// tile's size, and its own y runs along the world's +z.
using Tile = glm::ivec2;

/// The sides of a tile, in the order in which a quarter turn to the right carries each to the next.
enum class TileSide { Up, Right, Down, Left };
BOOST_DESCRIBE_ENUM(TileSide, Up, Right, Down, Left)

/// How tiles, quarter turns and yaws meet in the world. A yaw is a turn about +y in degrees: 90 turns +z to +x, so a
/// camera of yaw 0 looks along +z, and one of a positive tilt looks down.
struct FloorGrid {
    static constexpr float TileSize = 0.5f;

    /// Where things on the tile stand.
    static Vector3 CenterOf(Tile tile);
    /// The tile whose corner of least x and z is nearest below the point: floor(world / TileSize). Picking with it
    /// reads half a tile beside the tile that is drawn there, which an offset taken when a drag begins makes up for.
    static Tile PickedAt(Vector3 world);
    /// The tile one step across that side.
    static Tile Beside(Tile tile, TileSide side);
    /// A point turned about the origin by that many quarter turns to the right: one carries (x, y) to (y, -x).
    static Tile Turned(Tile point, int quarterTurns);
    /// The yaw of that many quarter turns, from 0 to 270.
    static float YawOf(int quarterTurns);
    /// The same yaw, from 0 up to 360.
    static float NormalizedYaw(float degrees);
    /// The yaw that faces along the direction on the floor; 0 for one that has no length there.
    static float YawToward(Vector3 direction);
};

} // namespace Velmor
