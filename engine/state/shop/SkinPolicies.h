#pragma once

#include "core/OrderedMap.h"
#include "engine/data/shop/RoomWall.h"

// How an extension continues the look of the room that it joins.
namespace Velmor {

class ModuleGrid;
class WallGrid;

/// Walks along the walls. A `direction` of +1 keeps the floor on the walker's left hand, -1 on the right.
namespace WallpaperPolicy {

RoomWall ForwardWall(RoomWall wall, int direction);
RoomWall InnerRotateWall(RoomWall wall, int direction);
RoomWall OuterRotateWall(RoomWall wall, int direction);
RoomWall GetNextWall(RoomWall wall, const WallGrid& wallGrid, int direction);

/// Paints the first run of the new walls like the standing wall that continues it.
void ColoringPolicy(const OrderedSet<RoomWall>& addedWalls, WallGrid& wallGrid);

} // namespace WallpaperPolicy

namespace FloorSkinPolicy {

/// Among skins that are equally common, the one that was met last wins.
void SkinMostCommon(const OrderedSet<Point>& tilesToSetSkinOn, const OrderedSet<Point>& tilesToCount,
                    ModuleGrid& moduleGrid);

} // namespace FloorSkinPolicy

} // namespace Velmor
