/*
 * Does the geometry of tile sides and converts walls to and from text. The arithmetic relies on
 * the orientations being numbered 0 to 3 in clockwise order.
 */
#include "engine/data/shop/RoomWall.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "engine/base/EngineMath.h"

namespace Velmor {

ShopOrientation Turned(ShopOrientation orientation, int quarterTurns) {
    // Both parts are reduced before the addition, so even extreme turn counts can't overflow. Up
    // (0) turned by -1 gives -1, which the positive modulus makes 3, Left.
    const int turns = static_cast<int>(orientation) % 4 + quarterTurns % 4;
    return static_cast<ShopOrientation>(EngineMath::PositiveModulus(turns, 4));
}

Point TileAcross(Point tile, ShopOrientation side) {
    switch (side) {
        // At the largest coordinate the sum stays put, so the tile across is then the tile itself.
        case ShopOrientation::Up: return {tile.x, SaturatingAdd(tile.y, 1)};
        case ShopOrientation::Right: return {SaturatingAdd(tile.x, 1), tile.y};
        case ShopOrientation::Down: return {tile.x, SaturatingAdd(tile.y, -1)};
        case ShopOrientation::Left: return {SaturatingAdd(tile.x, -1), tile.y};
    }
    return tile;
}

std::size_t RoomWall::GetHashCode() const {
    // Multiplying by 4 leaves room for the side, so the four walls of one tile get different
    // hashes.
    return static_cast<std::size_t>(tilePlacement.GetHashCode()) * 4 + static_cast<std::size_t>(orientation);
}

std::string RoomWall::ToString() const {
    return Format("x={0}, y={1}, {2}", tilePlacement.x, tilePlacement.y, orientation);
}

std::string RoomWallConverter::ToKey(const RoomWall& wall) {
    // The side is written as its number: tile 2,3 with Right becomes "2,3,1".
    return Format("{0},{1},{2}", wall.tilePlacement.x, wall.tilePlacement.y, static_cast<int>(wall.orientation));
}

RoomWall RoomWallConverter::FromKey(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() < 3) {
        throw FormatException("A wall is written as x,y,side");
    }
    return {Point{Parse<int>(parts[0]), Parse<int>(parts[1])}, static_cast<ShopOrientation>(Parse<int>(parts[2]))};
}

} // namespace Velmor
