/*
 * Maps the authored fields of floor and wallpaper skins to their members. It also keeps the one
 * table of skins: CustomInit enters each asset under its base data, and ClearInitialized empties
 * it.
 */
#include "client/designdata/shop/ShopSkinScriptables.h"

#include "client/designdata/format/Fields.h"

namespace Velmor {

template const TypeInfo& TypeOf<ShopSkinScriptable>();

void IShopSkinScriptable::Describe(Type<IShopSkinScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("sprite", &IShopSkinScriptable::m_displaySpriteRef)
        .Field("hideInMenu", &IShopSkinScriptable::m_shouldHideInMenu);
}

void IShopSkinScriptable::ClearInitialized() {
    BaseDataScriptable::ClearInitialized();
    // Both kinds of skin share this table, so a call on either kind drops the entries of both.
    Instances.Clear();
}

void IShopSkinScriptable::CustomInit() {
    Instances.Add(*GetBaseData(), this);
}

void FloorSkinScriptable::Describe(Type<FloorSkinScriptable>& type) {
    type.Base<IShopSkinScriptable>().OptionalField("texture", &FloorSkinScriptable::m_floorTexture);
}

void WallpaperScriptable::Describe(Type<WallpaperScriptable>& type) {
    type.Base<IShopSkinScriptable>().OptionalField("texture", &WallpaperScriptable::m_wallpaperTexture);
}

} // namespace Velmor
