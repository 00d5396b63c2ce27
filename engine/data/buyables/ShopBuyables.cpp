/*
 * Describes what the shop sells and works out the prices that depend on more than the buyable
 * itself. A shop object upgrade adds an amount for the object's level to the inherited Cost, so
 * price steps count there too. A quality upgrade leaves Cost aside and derives its price from the
 * value of the crafted good.
 */
#include "engine/data/buyables/ShopBuyables.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/state/shop/FurnitureInventory.h"

namespace Velmor {

void FloorTileBuyable::Describe(Type<FloorTileBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("floorTileAmount", &FloorTileBuyable::floorTileAmount)
        .OptionalIdsOf<FloorTileBuyable>("relatedBuyableId", &FloorTileBuyable::relatedBuyableId)
        .AuthoredAs("relatedBuyable");
}

Ptr<const FloorTileBuyable> FloorTileBuyable::RelatedBuyable() const {
    // The Id is looked up first and the result is then cast, so an Id that belongs to another kind
    // of buyable also gives none.
    return As<FloorTileBuyable>(GetInstanceOrDefault(relatedBuyableId));
}

void ShopObjectBuyable::Describe(Type<ShopObjectBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("shopObjectData", &ShopObjectBuyable::shopObjectData);
}

void ShopObjectUpgradeBuyable::Describe(Type<ShopObjectUpgradeBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("costIncreasePerLevel", &ShopObjectUpgradeBuyable::costIncreasePerLevel)
        .Field("playerLevelRequirement", &ShopObjectUpgradeBuyable::playerLevelRequirement);
}

std::optional<ResourceAmount> ShopObjectUpgradeBuyable::GetLevelCost(const UpgradableShopObject& shopObject,
                                                                     const BuyableContainer& container) const {
    // The current level is the index, so a list of three entries covers the upgrades from levels
    // 0, 1 and 2. At level 3 there is no entry and so no price, which callers must tell apart from
    // a price of 0.
    if (!HasIndex(costIncreasePerLevel, shopObject.upgradeLevel)) {
        return std::nullopt;
    }
    const ResourceAmount cost = Cost(container);
    // With a Cost of 100 and increases of 0, 50 and 120, the upgrade from level 1 costs 150. The
    // increases are not summed over the levels.
    return cost.WithAmount(SaturatingAdd(cost.amount, costIncreasePerLevel[shopObject.upgradeLevel]));
}

int ShopObjectUpgradeBuyable::GetPlayerLevelRequirement(const UpgradableShopObject& shopObject) const {
    const int level = shopObject.upgradeLevel;
    // A level without an entry gives 0, so this list may be shorter than the cost list. Whether a
    // next level exists is told by GetLevelCost, not by this.
    return HasIndex(playerLevelRequirement, level) ? playerLevelRequirement[level] : 0;
}

void ShopSkinBuyable::Describe(Type<ShopSkinBuyable>& type) {
    type.Base<Buyable>().Namespace("Velmor.KettlewickEngine.Data.BuyableSystem");
}

void UpgradeCraftedItemQualityBuyable::Describe(Type<UpgradeCraftedItemQualityBuyable>& type) {
    type.Base<Buyable>()
        .Namespace("Velmor.KettlewickEngine.Data.BuyableSystem")
        .Field("RareModifier", &UpgradeCraftedItemQualityBuyable::RareModifier)
        .Field("EpicModifier", &UpgradeCraftedItemQualityBuyable::EpicModifier);
}

float UpgradeCraftedItemQualityBuyable::GetModifierToUpgradeFromCurrentQuality(ItemQuality currentQuality) const {
    // The modifiers are named after the quality that is reached, not the one that is left: an
    // Uncommon good takes RareModifier.
    switch (currentQuality) {
        case ItemQuality::Uncommon: return RareModifier;
        case ItemQuality::Rare: return EpicModifier;
        default: throw NotImplementedException(Format("A good of quality {0} cannot be upgraded", currentQuality));
    }
}

int UpgradeCraftedItemQualityBuyable::CalculateUpgradeCost(const ResourceAmount& recentlyCrafted) const {
    // Both numbers become floats before the division, to keep the fraction. A value of 250 over a
    // base of 100 with a modifier of 1.5 gives 3.75 before ToInt, where whole numbers would give
    // 3. The base amount must not be 0. The amount of goods in recentlyCrafted plays no part.
    const float share = static_cast<float>(recentlyCrafted.resource->value) / static_cast<float>(baseCost.amount);
    return ToInt(share * GetModifierToUpgradeFromCurrentQuality(recentlyCrafted.quality));
}

ResourceAmount UpgradeCraftedItemQualityBuyable::GetUpgradeCost(const ResourceAmount& recentlyCrafted) const {
    // Of baseCost only the resource is used as such here, to say what the upgrade is paid in.
    return {baseCost.resource, CalculateUpgradeCost(recentlyCrafted)};
}

} // namespace Velmor
