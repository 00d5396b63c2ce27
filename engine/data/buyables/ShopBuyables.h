#pragma once

#include <optional>

#include "engine/data/buyables/Buyable.h"

// What can be bought for the shop and its workbenches.
namespace Velmor {

class ShopObjectData;
class UpgradableShopObject;

class FloorTileBuyable final : public Buyable {
public:
    static void Describe(Type<FloorTileBuyable>& type);

    /// The pack whose price rises with this one's; none unless `relatedBuyableId` names a pack of floor tiles.
    Ptr<const FloorTileBuyable> RelatedBuyable() const;

    int floorTileAmount = 0;
    int relatedBuyableId = 0;
};

class ShopObjectBuyable final : public Buyable {
public:
    static void Describe(Type<ShopObjectBuyable>& type);

    Ptr<const ShopObjectData> shopObjectData;
};

/// The next level of a container or a workbench. Entry u of each list is for the upgrade from level u.
class ShopObjectUpgradeBuyable final : public Buyable {
public:
    static void Describe(Type<ShopObjectUpgradeBuyable>& type);

    /// None at the last level.
    std::optional<ResourceAmount> GetLevelCost(const UpgradableShopObject& shopObject,
                                               const BuyableContainer& container) const;
    int GetPlayerLevelRequirement(const UpgradableShopObject& shopObject) const;

    std::vector<int> costIncreasePerLevel;
    std::vector<int> playerLevelRequirement;
};

class ShopSkinBuyable final : public Buyable {
public:
    static void Describe(Type<ShopSkinBuyable>& type);
};

/// Raises a good that was just crafted by one quality. The base amount is a divisor of the good's value, not a price.
class UpgradeCraftedItemQualityBuyable final : public Buyable {
public:
    static void Describe(Type<UpgradeCraftedItemQualityBuyable>& type);

    /// Throws unless the quality is `Uncommon` or `Rare`.
    float GetModifierToUpgradeFromCurrentQuality(ItemQuality currentQuality) const;
    int CalculateUpgradeCost(const ResourceAmount& recentlyCrafted) const;
    ResourceAmount GetUpgradeCost(const ResourceAmount& recentlyCrafted) const;

    float RareModifier = 0;
    float EpicModifier = 0;
};

} // namespace Velmor
