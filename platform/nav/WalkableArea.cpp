/*
 * Brings the lists of an area into one sorted form without repeats, so that comparing two areas
 * compares what they contain and not how they were filled.
 */
#include "platform/nav/WalkableArea.h"

#include <algorithm>
#include <tuple>

namespace Velmor {
namespace {

auto KeyOf(Tile tile) {
    return std::tuple(tile.x, tile.y);
}

auto KeyOf(const TileWall& wall) {
    return std::tuple(wall.tile.x, wall.tile.y, wall.side);
}

template <class T>
void SortUnique(std::vector<T>& list) {
    std::ranges::sort(list, [](const T& a, const T& b) { return KeyOf(a) < KeyOf(b); });
    // Only equal neighbours are dropped, hence the sort before it: B, A, B becomes A, B, B and
    // then A, B.
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace

void WalkableArea::Clear() {
    tiles.clear();
    walls.clear();
    doors.clear();
}

void WalkableArea::Normalize() {
    SortUnique(tiles);
    SortUnique(walls);
    SortUnique(doors);
}

bool WalkableArea::IsWalkable(Tile tile) const {
    return std::ranges::find(tiles, tile) != tiles.end();
}

} // namespace Velmor
