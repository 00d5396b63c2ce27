/*
 * Picks the look of newly added walls and floor so that they continue what already stands beside
 * them. The wall functions step along the wall line one segment at a time. `ColoringPolicy` uses
 * those steps to link the new walls into runs, takes an id from the standing wall beyond the end
 * of a run, and paints back along that run. Floor tiles are settled by a vote: the skins on one
 * set of tiles are counted and the winner is laid on another set. Both parts write straight into
 * the grid that they are given.
 */
#include "engine/state/shop/SkinPolicies.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/state/shop/ModuleGrid.h"
#include "engine/state/shop/WallGrid.h"

namespace Velmor {

namespace WallpaperPolicy {

namespace {

constexpr int NoWallpaper = -1;

/// A new wall's neighbours among the new walls.
struct WallpaperNode {
    std::optional<RoomWall> forward;
    std::optional<RoomWall> backward;
};

/// Where the wall line may go on: round an outer corner, round an inner one, or straight ahead.
std::array<RoomWall, 3> Continuations(RoomWall wall, int direction) {
    return {OuterRotateWall(wall, direction), InnerRotateWall(wall, direction), ForwardWall(wall, direction)};
}

// Each wall gets a node, even one without neighbours, so a lone wall is a run of its own with
// neither link set.
OrderedMap<RoomWall, WallpaperNode> LinkIntoRuns(const OrderedSet<RoomWall>& walls) {
    OrderedMap<RoomWall, WallpaperNode> links;
    for (const RoomWall wall : walls) {
        links.try_emplace(wall);
        for (const RoomWall next : Continuations(wall, 1)) {
            if (!walls.contains(next)) {
                continue;
            }
            // A run is a plain chain, so two new walls that both continue this one are refused
            // instead of one being picked.
            if (links[wall].forward) {
                throw InvalidOperationException("Something wrong happened!");
            }
            links[wall].forward = next;
            links[next].backward = wall;
        }
    }
    return links;
}

/// A bare wall that lends its colour is given the default wallpaper for good.
int WallpaperBeyond(RoomWall end, WallGrid& wallGrid) {
    const int defaultId = ShopGridData::instance->m_defaultWallpaper->Id;
    for (const RoomWall next : Continuations(end, 1)) {
        if (wallGrid.availableWalls.contains(next)) {
            const int id = wallGrid.wallpapers.try_emplace(next, defaultId).first->second;
            // A neighbour marked with -1 lends nothing, and the search goes on to the next
            // continuation.
            if (id != NoWallpaper) {
                return id;
            }
        }
    }
    return defaultId;
}

} // namespace

RoomWall ForwardWall(RoomWall wall, int direction) {
    return {TileAcross(wall.tilePlacement, Turned(wall.orientation, -direction)), wall.orientation};
}

RoomWall InnerRotateWall(RoomWall wall, int direction) {
    return {wall.tilePlacement, Turned(wall.orientation, -direction)};
}

// With direction +1 from a tile's up wall: forward is the up wall of the tile to the left, the
// turn gives that tile's right wall, and the last step gives the right wall of the tile above it.
RoomWall OuterRotateWall(RoomWall wall, int direction) {
    return ForwardWall(InnerRotateWall(ForwardWall(wall, direction), -direction), direction);
}

RoomWall GetNextWall(RoomWall wall, const WallGrid& wallGrid, int direction) {
    if (!wallGrid.availableWalls.contains(wall)) {
        throw ArgumentException(Format("Specified wall is not in wallGrid!{0},{1} {2}", wall.tilePlacement.x,
                                       wall.tilePlacement.y, wall.orientation));
    }
    // The order decides when floors touch only at a corner: the outer and the inner wall may then
    // both stand, and the outer one is taken.
    for (const RoomWall next : Continuations(wall, direction)) {
        if (wallGrid.availableWalls.contains(next)) {
            return next;
        }
    }
    throw ArgumentException("Brund made a mistake in his calculations, there should always be a next wall!");
}

void ColoringPolicy(const OrderedSet<RoomWall>& addedWalls, WallGrid& wallGrid) {
    const OrderedMap<RoomWall, WallpaperNode> links = LinkIntoRuns(addedWalls);
    const auto end = std::find_if(links.begin(), links.end(), [](const auto& link) { return !link.second.forward; });
    // There is no end when the set is empty or the new walls close into a ring. Their entries then
    // stay as they were.
    if (end == links.end()) {
        return;
    }
    const int id = WallpaperBeyond(end->first, wallGrid);
    for (std::optional<RoomWall> wall = end->first; wall; wall = links.At(*wall).backward) {
        wallGrid.wallpapers[*wall] = id;
    }
}

} // namespace WallpaperPolicy

void FloorSkinPolicy::SkinMostCommon(const OrderedSet<Point>& tilesToSetSkinOn, const OrderedSet<Point>& tilesToCount,
                                     ModuleGrid& moduleGrid) {
    if (tilesToCount.empty()) {
        throw InvalidOperationException("Sequence contains no elements");
    }
    const int defaultId = ShopGridData::instance->m_defaultFloorSkin->Id;
    OrderedMap<int, int> counts;
    for (const Point tile : tilesToCount) {
        ++counts[moduleGrid.floorSkins.GetOr(tile, defaultId)];
    }
    // `max_element` keeps the first of equal maxima, so going backwards picks the last in map
    // order: with skin 4 and then skin 7 on three tiles each, 7 wins.
    const auto mostCommon = std::max_element(counts.rbegin(), counts.rend(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const Point tile : tilesToSetSkinOn) {
        moduleGrid.SetFloorTileSkin(tile, mostCommon->first);
    }
}

} // namespace Velmor
