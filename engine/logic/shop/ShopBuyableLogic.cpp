#include "engine/logic/shop/ShopBuyableLogic.h"

#include "core/Numbers.h"
#include "engine/base/Sequences.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/logic/buyables/BuyableLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/logic/player/PrestigeLogic.h"
#include "engine/logic/shop/ShopGridLogic.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor {

namespace FloorTileBuyableLogic {

bool WillPurchaseExceedLimit(Ptr<const FloorTileBuyable> buyable, const Inventory& inventory,
                             const ShopGrid& shopGrid) {
    const int64_t owned =
        int64_t{ShopGridLogic::FloorTilesHeld(inventory)} + CountOf(shopGrid.moduleGrid->availableTiles);
    return owned + buyable->floorTileAmount > ShopGridData::instance->m_maxFloorTiles;
}

bool Purchase(Ptr<const FloorTileBuyable> buyable, Inventory& inventory, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics) {
    return BuyableLogic::PurchaseBuyable(buyable, inventory, container, missions, claimParameters, analytics,
                                         [&] { Redeem(buyable, inventory, container, missions, claimParameters); });
}

void Redeem(Ptr<const FloorTileBuyable> buyable, Inventory& inventory, BuyableContainer& container,
            MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    const CurrencyAmount tiles(ShopGridLogic::FloorTileResource(), buyable->floorTileAmount);
    inventory.AddResource(tiles);
    if (const Ptr<const FloorTileBuyable> related = buyable->RelatedBuyable()) {
        BuyableLogic::IncrementBuyable(related, container);
    }
    MissionReport(missions).Earned(tiles).Claim(claimParameters);
}

} // namespace FloorTileBuyableLogic

namespace ShopObjectBuyableLogic {

bool IsLimitMet(Ptr<const ShopObjectData> shopObject, const FurnitureInventory& furnitureInventory) {
    return !shopObject->HasLimit() || furnitureInventory.BoughtCount(shopObject) < shopObject->shopObjectLimit;
}

bool IsRequirementMet(Ptr<const ShopObjectData> shopObject, int boughtCount, int playerLevel,
                      int investmentBuildingLevel) {
    const auto reaches = [](int level, int required) { return required <= 0 || level >= required; };
    return shopObject->startState != ShopState::Hidden &&
           reaches(playerLevel, shopObject->CurrentPlayerLevelRequirement(boughtCount)) &&
           reaches(investmentBuildingLevel, shopObject->investmentBuildingLevelRequirement);
}

bool CanBuyShopObject(Ptr<const ShopObjectBuyable> buyable, int playerLevel, int investmentBuildingLevel,
                      const FurnitureInventory& furnitureInventory, const Inventory& inventory,
                      const BuyableContainer& container) {
    const Ptr<const ShopObjectData> design = buyable->shopObjectData;
    return BuyableLogic::CanRemoveResource(buyable, container, inventory) && IsLimitMet(design, furnitureInventory) &&
           IsRequirementMet(design, furnitureInventory.BoughtCount(design), playerLevel, investmentBuildingLevel) &&
           BuyableLogic::ConsumableContainerStateValid(buyable, container);
}

bool Purchase(Ptr<const ShopObjectBuyable> buyable, Inventory& inventory, FurnitureInventory& furnitureInventory,
              int playerLevel, int investmentBuildingLevel, PlayerData& playerData, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics) {
    const auto redeem = [&] { Redeem(buyable, furnitureInventory, playerData, missions, claimParameters); };
    return CanBuyShopObject(buyable, playerLevel, investmentBuildingLevel, furnitureInventory, inventory, container) &&
           BuyableLogic::PurchaseBuyable(buyable, inventory, container, missions, claimParameters, analytics, redeem);
}

void Redeem(Ptr<const ShopObjectBuyable> buyable, FurnitureInventory& furnitureInventory, PlayerData& playerData,
            MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters) {
    const Ptr<const ShopObjectData> design = buyable->shopObjectData;
    const PlaceableType placeableType = design->GetPlaceableType();
    MissionReport report(missions);
    if (placeableType != PlaceableType::None && placeableType != PlaceableType::Module) {
        if (ContainerTypeHelpers::IsContainer(design->GetFurnitureType())) {
            furnitureInventory.AddContainer(Cast<MainFloorShopObject>(design));
        } else if (ContainerTypeHelpers::IsWorkbench(design->GetFurnitureType())) {
            furnitureInventory.AddWorkbench(Cast<MainFloorShopObject>(design));
        } else {
            ShopGridLogic::AddFurniture(design, furnitureInventory);
            if (placeableType == PlaceableType::MainFloor) {
                PrestigeLogic::AddPrestigeExperience(playerData, buyable);
            }
        }
        report.Add(1, MissionType::ShopPurchaseFurniture, design->Id);
    }
    report.Claim(claimParameters);
}

} // namespace ShopObjectBuyableLogic

namespace ShopObjectUpgradeBuyableLogic {

bool MaxLevelReached(Ptr<const ShopObjectUpgradeBuyable> buyable, const UpgradableShopObject& shopObject) {
    return shopObject.upgradeLevel >= CountOf(buyable->costIncreasePerLevel);
}

bool BuyableBelongsToShopObject(Ptr<const ShopObjectUpgradeBuyable> buyable, const UpgradableShopObject& shopObject) {
    const MainFloorShopObject& design = *shopObject.mainFloorShopObject;
    return buyable && (buyable == design.upgradeBuyableGold || buyable == design.upgradeBuyableGem);
}

LevelRequirement PlayerLevelRequirementMet(Ptr<const ShopObjectUpgradeBuyable> buyable,
                                           const UpgradableShopObject& shopObject, const PlayerData& playerData) {
    const int requiredLevel = buyable->GetPlayerLevelRequirement(shopObject);
    return {.met = playerData.playerLevel >= requiredLevel, .requiredLevel = requiredLevel};
}

bool CanUpgradeWithBuyable(Ptr<const ShopObjectUpgradeBuyable> buyable, const UpgradableShopObject& shopObject,
                           const Inventory& inventory, const PlayerData& playerData,
                           const BuyableContainer& container) {
    return shopObject.placed && BuyableBelongsToShopObject(buyable, shopObject) &&
           !MaxLevelReached(buyable, shopObject) &&
           BuyableLogic::CanRemoveResource(buyable, buyable->GetLevelCost(shopObject, container).value(), inventory) &&
           PlayerLevelRequirementMet(buyable, shopObject, playerData).met;
}

bool Purchase(Ptr<const ShopObjectUpgradeBuyable> buyable, UpgradableShopObject& shopObject, Inventory& inventory,
              FurnitureInventory& furnitureInventory, const PlayerData& playerData, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics) {
    if (!CanUpgradeWithBuyable(buyable, shopObject, inventory, playerData, container)) {
        return false;
    }
    const ResourceAmount cost = buyable->GetLevelCost(shopObject, container).value();
    return BuyableLogic::PurchaseBuyableWithResourceCost(
        buyable, inventory, cost, container, missions, claimParameters, analytics,
        [&] { Redeem(shopObject, furnitureInventory, *inventory.resourceLimitContainer, missions, claimParameters); });
}

void Redeem(UpgradableShopObject& shopObject, const FurnitureInventory& furnitureInventory,
            ResourceLimitContainer& resourceLimits, MissionContainer& missions,
            const ClaimMissionRewardParameters& claimParameters) {
    const MainFloorShopObject& design = *shopObject.mainFloorShopObject;
    ++shopObject.upgradeLevel;
    MissionReport report(missions);
    if (ContainerTypeHelpers::IsContainer(design.FurnitureType)) {
        ShopGridLogic::UpdateStorageCap(design.FurnitureType, furnitureInventory, resourceLimits);
        const auto best = MaxBy(furnitureInventory.GetOwnedCopies(design), &UpgradableShopObject::upgradeLevel);
        report.Set(best->upgradeLevel, MissionType::ShopUpgradeContainer, design.Id);
    } else if (ContainerTypeHelpers::IsWorkbench(design.FurnitureType)) {
        report.Set(shopObject.upgradeLevel, MissionType::ShopUpgradeWorkbench, design.Id);
    }
    report.Claim(claimParameters);
}

} // namespace ShopObjectUpgradeBuyableLogic

namespace ShopSkinBuyableLogic {

bool Purchase(Ptr<const ShopSkinData> skin, PlayerData& playerData, Inventory& inventory, BuyableContainer& container,
              MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters,
              Ptr<IAnalyticsHandler> analytics) {
    return BuyableLogic::PurchaseBuyable(skin->buyable, inventory, container, missions, claimParameters, analytics,
                                         [&] { Redeem(skin, playerData); });
}

void Redeem(Ptr<const ShopSkinData> skin, PlayerData& playerData) {
    playerData.prestigeExperience = SaturatingAdd(playerData.prestigeExperience, skin->rewardedPrestige);
}

} // namespace ShopSkinBuyableLogic

namespace UpgradeCraftedItemQualityBuyableLogic {

bool CanUpgradeRecentlyCraftedItem(const CraftedItemAmount& recentlyCrafted, const Inventory& inventory) {
    const ItemQuality quality = recentlyCrafted.quality;
    if (quality != ItemQuality::Uncommon && quality != ItemQuality::Rare) {
        return false;
    }
    const auto record = inventory.GetRecord<CraftedItemRecord>(recentlyCrafted.resource);
    return record && record->GetQualityAmount(quality) > 0;
}

bool Purchase(const CraftedItemAmount& recentlyCrafted, Ptr<const UpgradeCraftedItemQualityBuyable> buyable,
              Inventory& inventory, BuyableContainer& container, MissionContainer& missions,
              const ClaimMissionRewardParameters& claimParameters, Ptr<IAnalyticsHandler> analytics) {
    const ResourceAmount cost = buyable->GetUpgradeCost(recentlyCrafted);
    // Of a double craft one piece may be gone, and the exchange must neither fail nor take a better one.
    return inventory.CanRemoveResource(recentlyCrafted) &&
           BuyableLogic::PurchaseBuyableWithResourceCost(buyable, inventory, cost, container, missions, claimParameters,
                                                         analytics, [&] { Redeem(recentlyCrafted, inventory); });
}

void Redeem(const CraftedItemAmount& recentlyCrafted, Inventory& inventory) {
    CraftedItemAmount upgraded = recentlyCrafted;
    upgraded.quality = ResourceExtensions::GetNextQuality(recentlyCrafted.quality);
    // On the record itself: the number of pieces stays, so a store that is over its cap must not lose any.
    const Ref<ResourceRecord> record = inventory.GetRecord(recentlyCrafted);
    record->RemoveResource(recentlyCrafted);
    record->AddResource(upgraded);
}

} // namespace UpgradeCraftedItemQualityBuyableLogic

} // namespace Velmor
