/*
 * Describes the shop's buyables and links a shop object into the data of the buyable that sells
 * it. The three types instantiated at the top add no fields to the shared ones.
 */
#include "client/designdata/buyables/ShopBuyableScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {

template const TypeInfo& TypeOf<ShopObjectUpgradeBuyableScriptable>();
template const TypeInfo& TypeOf<ShopSkinBuyableScriptable>();
template const TypeInfo& TypeOf<UpgradeCraftedItemQualityBuyableScriptable>();

void FloorTileBuyableScriptable::Describe(Type<FloorTileBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>()
        .Refers("floorTileAmount", &FloorTileBuyableScriptable::m_floorTileAmount)
        .Refers("relatedBuyable", &FloorTileBuyableScriptable::m_relatedBuyable);
}

void FloorTileBuyableScriptable::ListDefaults(DefaultValues& defaults) const {
    IBuyableScriptable::ListDefaults(defaults);
    // Defaults are given as text, hence the quotes. An asset that names no amount gets 5, not the
    // 0 its member starts with.
    defaults["floorTileAmount"] = "5";
}

void ShopObjectBuyableScriptable::Describe(Type<ShopObjectBuyableScriptable>& type) {
    type.Base<IBuyableScriptable>().OptionalField("shopObject", &ShopObjectBuyableScriptable::m_shopObjectData);
}

void ShopObjectBuyableScriptable::MapScriptableReferencesToBaseData() {
    IBuyableScriptable::MapScriptableReferencesToBaseData();
    Link(m_baseData->shopObjectData, m_shopObjectData);
}

} // namespace Velmor
