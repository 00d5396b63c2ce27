#pragma once

#include <array>
#include <string>

#include "core/serial/Codec.h"
#include "engine/data/board/grid/Point.h"
#include "engine/data/shop/ShopEnums.h"

namespace Velmor {

/// The sides of a tile, in the order in which the shop's rules visit them.
inline constexpr std::array TileSides{ShopOrientation::Up, ShopOrientation::Right, ShopOrientation::Down,
                                      ShopOrientation::Left};

/// Clockwise for positive turns. The result is always one of the four.
ShopOrientation Turned(ShopOrientation orientation, int quarterTurns);
Point TileAcross(Point tile, ShopOrientation side);

/// One side of one floor tile: where a wall segment may stand.
struct RoomWall {
    RoomWall() = default;
    RoomWall(Point tile, ShopOrientation side) : tilePlacement(tile), orientation(side) {}

    bool operator==(const RoomWall&) const = default;
    std::size_t GetHashCode() const;
    /// For display. The stored form is RoomWallConverter's.
    std::string ToString() const;

    Point tilePlacement;
    ShopOrientation orientation = ShopOrientation::Up;
};

/// A wall is stored as "x,y,side", as a value and as a key alike.
struct RoomWallConverter {
    static std::string ToKey(const RoomWall& wall);
    static RoomWall FromKey(std::string_view text);
    static void Write(Writer& writer, const RoomWall& wall) { writer.String(ToKey(wall)); }
    static void Read(Reader&, Node node, RoomWall& wall) { wall = FromKey(node.AsString()); }
};

template <>
struct Codec<RoomWall> : RoomWallConverter {};

} // namespace Velmor
