/*
 * Defines the shared data of shop skins and two final kinds, so that a reference to a floor skin
 * can't take a wallpaper.
 */
#pragma once

#include "engine/data/base/BaseData.h"
#include "engine/data/shop/ShopEnums.h"

namespace Velmor {

class ShopSkinBuyable;

/// A look for the shop's floor or walls, bought once.
class ShopSkinData : public BaseData<ShopSkinData> {
public:
    static void Describe(Type<ShopSkinData>& type);

    // Looks at the type alone, so a `levelRequirement` above 0 counts for nothing here while the
    // type is `None`.
    bool HasRequirement() const { return levelRequirementType != ShopLevelRequirement::None; }

    int rewardedPrestige = 0;
    Ptr<const ShopSkinBuyable> buyable;
    ShopLevelRequirement levelRequirementType = ShopLevelRequirement::None;
    int levelRequirement = 0;
};

class FloorSkinData final : public ShopSkinData {
public:
    static void Describe(Type<FloorSkinData>& type);
};

class WallpaperData final : public ShopSkinData {
public:
    static void Describe(Type<WallpaperData>& type);
};

} // namespace Velmor
