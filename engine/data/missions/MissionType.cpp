/*
 * Sorts mission types into the categories of daily missions, and tells which types report a level
 * instead of a count.
 */
#include "engine/data/missions/MissionType.h"

namespace Velmor {

DailyMissionType MissionTypesExtensions::AsDailyMissionType(MissionType type) {
    using enum MissionType;
    switch (type) {
        case MergeItem:
        case MergeBonus:
        case MergeCreateItem:
        case MergeLiftClouds:
        case MergeUnlockArea:
        case MergeCollectMaterial:
        case MergeCreateItemType:
        case MergeOpenChest:
        case MergeAssignWorkers:
        case MergeMansionMaxLevel:
        case MergeHarvestableRemove:
        case MergeHarvest:
        case MergeItemType: return DailyMissionType::MergeMap;
        case CraftItem:
        case CraftCategory:
        case CraftUsingMaterial:
        case OrderComplete:
        case SurchargeOrder:
        case ShopUpgradeContainer: return DailyMissionType::Workshop;
        case MergeMarketPurchase:
        case SpendResource:
        case EarnResource: return DailyMissionType::Resource;
        // Types without a case, such as MergeCompleteBuild or TrustLevelReached, end here, and so
        // does a new one until it is given a category.
        default: return DailyMissionType::NONE;
    }
}

bool MissionTypesExtensions::IsSetValue(MissionType type) {
    using enum MissionType;
    // For these a report replaces the progress: levels 6 and then 7 mean 7, where counts would add
    // up to 13.
    return type == CityReachInvestmentLevel || type == TrustLevelReached || type == PlayerLevelReached;
}

} // namespace Velmor
