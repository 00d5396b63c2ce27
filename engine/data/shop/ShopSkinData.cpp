/*
 * Registers the fields that all shop skins share, then the floor and wallpaper kinds on top of
 * them.
 */
#include "engine/data/shop/ShopSkinData.h"

#include "core/Type.h"
#include "engine/data/buyables/ShopBuyables.h"

namespace Velmor {

void ShopSkinData::Describe(Type<ShopSkinData>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Grid")
        .Field("rewardedPrestige", &ShopSkinData::rewardedPrestige)
        .OptionalField("buyable", &ShopSkinData::buyable)
        .Field("levelRequirementType", &ShopSkinData::levelRequirementType)
        .Field("levelRequirement", &ShopSkinData::levelRequirement);
}

void FloorSkinData::Describe(Type<FloorSkinData>& type) {
    // Adds no fields: the separate type alone tells floor skins from wallpapers.
    type.Base<ShopSkinData>().Namespace("Velmor.KettlewickEngine.Data.Shop.Grid");
}

void WallpaperData::Describe(Type<WallpaperData>& type) {
    type.Base<ShopSkinData>().Namespace("Velmor.KettlewickEngine.Data.Shop.Grid");
}

} // namespace Velmor
