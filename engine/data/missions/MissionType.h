#pragma once

#include "core/Enums.h"

namespace Velmor {

/// The kinds of progress that an action can report. The comment on each says what its target is.
enum class MissionType {
    NONE = 0,
    MergeItem = 1,                            ///< The design of the merged items.
    MergeBonus = 2,                           ///< The same, in a merge of five or more.
    MergeCreateItem = 3,                      ///< The design of the new item.
    MergeLiftClouds = 4,                      ///< The cloud area.
    MergeUnlockArea = 5,                      ///< The locked area.
    MergeCollectMaterial = 6,                 ///< The resource.
    MergeCreateItemType = 7,                  ///< The lowest design of the new item's chain.
    MergeOpenChest = 8,                       ///< The design of the chest.
    MergeAssignWorkers = 9,                   ///< The design of the worked item, or the building type.
    MergeMansionMaxLevel = 10,                ///< The design of the mansion.
    MergeCompleteBuild = 11,                  ///< The design of the built item.
    MergeHarvestableRemove = 12,              ///< The design of the harvestable.
    MergeHarvest = 13,                        ///< The design of the harvestable.
    MergeItemType = 14,                       ///< The lowest design of the merged items' chain.
    CraftItem = 15,                           ///< The crafted good.
    CraftCategory = 16,                       ///< The crafted good's category.
    CraftUsingMaterial = 17,                  ///< The material.
    PurchaseCraftSlot = 18,                   ///< None.
    UnlockAnyRecipeThatContainsMaterial = 19, ///< The material.
    OrderComplete = 20,                       ///< The good that was asked for.
    TrustOrderComplete = 21,                  ///< The trust character.
    TrustLevelReached = 22,                   ///< The trust character.
    TrustCharacterUnlock = 23,                ///< The trust character.
    PlayerLevelReached = 24,                  ///< None.
    SurchargeOrder = 25,                      ///< None.
    TrustStartStoryOrder = 26,                ///< The trust character.
    MergeMarketPurchase = 30,                 ///< The market offer.
    ShopPurchaseFurniture = 31,               ///< The design of the furniture.
    ShopUpgradeContainer = 33,                ///< The design of the container.
    SpendResource = 34,                       ///< The resource.
    EarnResource = 35,                        ///< The resource.
    ShopUpgradeWorkbench = 36,                ///< The design of the workbench.
    CityReachInvestmentLevel = 40,            ///< The building type.
    RedeemDiscoveredItem = 41,                ///< The design of the item.
    UseFreeScratchTicket = 42,                ///< None.
    EarnInvestTokens = 43,                    ///< The building type.
    JoinMultiplayerAlliance = 50,             ///< Always 1.
    FoundationAddedHouses = 51,               ///< The design of the foundation.
};
BOOST_DESCRIBE_ENUM(MissionType, NONE, MergeItem, MergeBonus, MergeCreateItem, MergeLiftClouds, MergeUnlockArea,
                    MergeCollectMaterial, MergeCreateItemType, MergeOpenChest, MergeAssignWorkers, MergeMansionMaxLevel,
                    MergeCompleteBuild, MergeHarvestableRemove, MergeHarvest, MergeItemType, CraftItem, CraftCategory,
                    CraftUsingMaterial, PurchaseCraftSlot, UnlockAnyRecipeThatContainsMaterial, OrderComplete,
                    TrustOrderComplete, TrustLevelReached, TrustCharacterUnlock, PlayerLevelReached, SurchargeOrder,
                    TrustStartStoryOrder, MergeMarketPurchase, ShopPurchaseFurniture, ShopUpgradeContainer,
                    SpendResource, EarnResource, ShopUpgradeWorkbench, CityReachInvestmentLevel, RedeemDiscoveredItem,
                    UseFreeScratchTicket, EarnInvestTokens, JoinMultiplayerAlliance, FoundationAddedHouses)

/// The categories from which daily missions are drawn. One of category `NONE` is never drawn.
enum class DailyMissionType { NONE, MergeMap, Workshop, Resource };
BOOST_DESCRIBE_ENUM(DailyMissionType, NONE, MergeMap, Workshop, Resource)

inline namespace MissionTypesExtensions {

DailyMissionType AsDailyMissionType(MissionType type);
/// Whether progress is a level that has been reached, and not a count.
bool IsSetValue(MissionType type);

} // namespace MissionTypesExtensions

} // namespace Velmor
