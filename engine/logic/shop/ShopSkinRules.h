#pragma once

#include <vector>

#include "core/OrderedMap.h"
#include "engine/data/shop/RoomWall.h"
#include "engine/data/shop/ShopSkinData.h"

namespace Velmor {

class Alliance;
class BuyableContainer;
class PlayerData;
class ShopGrid;

/// Who may buy a floor skin or wallpaper, who owns it, and how it is applied.
namespace ShopGridLogic {

bool HasPassedSkinRequirement(Ptr<const ShopSkinData> skin, const PlayerData& playerData, const Alliance& alliance);
/// The default skins are owned from the start. An unknown id throws.
bool IsFloorSkinUnlocked(int skinId, const BuyableContainer& buyableContainer);
bool IsWallpaperUnlocked(int skinId, const BuyableContainer& buyableContainer);
bool DoesPointRepresentAvailableTile(Point tile, const ShopGrid& shopGrid);
bool DoesWallExist(RoomWall wall, const ShopGrid& shopGrid);

// The setters leave the four tests above to their callers. A batch is filed by skin id.
void SetFloorSkins(const OrderedMap<int, std::vector<Point>>& skinChanges, ShopGrid& shopGrid);
void SetFloorSkins(const std::vector<Point>& tiles, int skinId, ShopGrid& shopGrid);
void SetWallpapers(const OrderedMap<int, std::vector<RoomWall>>& wallpaperChanges, ShopGrid& shopGrid);
void SetWallpapers(const std::vector<RoomWall>& walls, int skinId, ShopGrid& shopGrid);

} // namespace ShopGridLogic

} // namespace Velmor
