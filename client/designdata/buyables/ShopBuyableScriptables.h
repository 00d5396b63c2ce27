/*
 * Declares the assets of what is bought for the shop. BuyableScriptable binds each to its data
 * class and brings the shared cost and steps. Floor tiles and shop objects hold something more;
 * the other three are empty and differ by their types alone.
 */
#pragma once

#include "client/designdata/buyables/BuyableScriptable.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "engine/data/buyables/ShopBuyables.h"

namespace Velmor {

class FloorTileBuyableScriptable final : public BuyableScriptable<FloorTileBuyable, FloorTileBuyableScriptable> {
public:
    static void Describe(Type<FloorTileBuyableScriptable>& type);

    int m_floorTileAmount = 0;
    // Refers to an asset of this same class, so floor tile buyables can form a chain.
    Ptr<const FloorTileBuyableScriptable> m_relatedBuyable;

private:
    void ListDefaults(DefaultValues& defaults) const override;
};

class ShopObjectBuyableScriptable final : public BuyableScriptable<ShopObjectBuyable, ShopObjectBuyableScriptable> {
public:
    static void Describe(Type<ShopObjectBuyableScriptable>& type);

    void MapScriptableReferencesToBaseData() override;

    // Linked into the data by the mapping method above.
    Dispensable<IShopObjectDataScriptable> m_shopObjectData;
};

class ShopObjectUpgradeBuyableScriptable final
    : public BuyableScriptable<ShopObjectUpgradeBuyable, ShopObjectUpgradeBuyableScriptable> {};

class ShopSkinBuyableScriptable final : public BuyableScriptable<ShopSkinBuyable, ShopSkinBuyableScriptable> {};

class UpgradeCraftedItemQualityBuyableScriptable final
    : public BuyableScriptable<UpgradeCraftedItemQualityBuyable, UpgradeCraftedItemQualityBuyableScriptable> {};

} // namespace Velmor
