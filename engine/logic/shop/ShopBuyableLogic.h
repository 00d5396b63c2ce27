#pragma once

#include "engine/data/buyables/ShopBuyables.h"

// The purchases of the shop. Each `Purchase` is true when paid and granted, and otherwise has changed nothing; each
// `Redeem` is the granting alone.
namespace Velmor {

class FurnitureInventory;
class IAnalyticsHandler;
class Inventory;
class MissionContainer;
class PlayerData;
class ResourceLimitContainer;
class ShopGrid;
class ShopSkinData;
struct ClaimMissionRewardParameters;

namespace FloorTileBuyableLogic {

/// Counts the tiles held and those in the room. `Purchase` leaves this test to its callers.
bool WillPurchaseExceedLimit(Ptr<const FloorTileBuyable> buyable, const Inventory& inventory, const ShopGrid& shopGrid);
bool Purchase(Ptr<const FloorTileBuyable> buyable, Inventory& inventory, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics = nullptr);
void Redeem(Ptr<const FloorTileBuyable> buyable, Inventory& inventory, BuyableContainer& container,
            MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);

} // namespace FloorTileBuyableLogic

namespace ShopObjectBuyableLogic {

/// True while another copy is WITHIN the limit.
bool IsLimitMet(Ptr<const ShopObjectData> shopObject, const FurnitureInventory& furnitureInventory);
bool IsRequirementMet(Ptr<const ShopObjectData> shopObject, int boughtCount, int playerLevel,
                      int investmentBuildingLevel);
bool CanBuyShopObject(Ptr<const ShopObjectBuyable> buyable, int playerLevel, int investmentBuildingLevel,
                      const FurnitureInventory& furnitureInventory, const Inventory& inventory,
                      const BuyableContainer& container);
bool Purchase(Ptr<const ShopObjectBuyable> buyable, Inventory& inventory, FurnitureInventory& furnitureInventory,
              int playerLevel, int investmentBuildingLevel, PlayerData& playerData, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics = nullptr);
/// Only plain furniture on the main floor gives prestige.
void Redeem(Ptr<const ShopObjectBuyable> buyable, FurnitureInventory& furnitureInventory, PlayerData& playerData,
            MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);

} // namespace ShopObjectBuyableLogic

namespace ShopObjectUpgradeBuyableLogic {

struct LevelRequirement {
    explicit operator bool() const { return met; }

    bool met = false;
    int requiredLevel = 0;
};

bool MaxLevelReached(Ptr<const ShopObjectUpgradeBuyable> buyable, const UpgradableShopObject& shopObject);
bool BuyableBelongsToShopObject(Ptr<const ShopObjectUpgradeBuyable> buyable, const UpgradableShopObject& shopObject);
LevelRequirement PlayerLevelRequirementMet(Ptr<const ShopObjectUpgradeBuyable> buyable,
                                           const UpgradableShopObject& shopObject, const PlayerData& playerData);
/// Only what stands in the shop can be upgraded.
bool CanUpgradeWithBuyable(Ptr<const ShopObjectUpgradeBuyable> buyable, const UpgradableShopObject& shopObject,
                           const Inventory& inventory, const PlayerData& playerData, const BuyableContainer& container);
bool Purchase(Ptr<const ShopObjectUpgradeBuyable> buyable, UpgradableShopObject& shopObject, Inventory& inventory,
              FurnitureInventory& furnitureInventory, const PlayerData& playerData, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics = nullptr);
void Redeem(UpgradableShopObject& shopObject, const FurnitureInventory& furnitureInventory,
            ResourceLimitContainer& resourceLimits, MissionContainer& missions,
            const ClaimMissionRewardParameters& claimParameters);

} // namespace ShopObjectUpgradeBuyableLogic

namespace ShopSkinBuyableLogic {

/// Leaves `ShopGridLogic::HasPassedSkinRequirement` to its callers.
bool Purchase(Ptr<const ShopSkinData> skin, PlayerData& playerData, Inventory& inventory, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics = nullptr);
void Redeem(Ptr<const ShopSkinData> skin, PlayerData& playerData);

} // namespace ShopSkinBuyableLogic

namespace UpgradeCraftedItemQualityBuyableLogic {

/// Only `Uncommon` and `Rare` goods, of which the player still has a piece. `Purchase` leaves this test to its callers.
bool CanUpgradeRecentlyCraftedItem(const CraftedItemAmount& recentlyCrafted, const Inventory& inventory);
bool Purchase(const CraftedItemAmount& recentlyCrafted, Ptr<const UpgradeCraftedItemQualityBuyable> buyable,
              Inventory& inventory, BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics = nullptr);
void Redeem(const CraftedItemAmount& recentlyCrafted, Inventory& inventory);

} // namespace UpgradeCraftedItemQualityBuyableLogic

} // namespace Velmor
