/*
 * Gives the shop's purchase code one place to reach the current save. Each function looks its
 * section up again on every call and keeps nothing between calls. The containers are returned by
 * reference, so a purchase that changes them changes the save itself, and the pointers behind them
 * must already be set.
 */
#include "client/shop/menus/ShopSave.h"

#include "client/frame/save/SaveManager.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerData.h"

namespace Velmor::ShopSave {

Inventory& Purse() {
    return *ResourceSaveData::Instance().inventory;
}

BuyableContainer& Purchases() {
    return *BuyableSaveData::Instance().buyableContainer;
}

MissionContainer& Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

ClaimMissionRewardParameters RewardParameters() {
    return ClaimMissionRewardParameters(SaveManager::SaveInstance());
}

ShopGrid& Grid() {
    return *ShopGridSaveData::Instance().ShopGrid;
}

FurnitureInventory& Furniture() {
    return *ShopGridSaveData::Instance().furnitureInventory;
}

int PlayerLevel() {
    return PlayerData::Instance().playerLevel;
}

int TownHallLevel() {
    // An alliance without a town hall state counts as level 0 instead of failing.
    const Ref<InvestmentBuildingState> townHall =
        AllianceSaveData::Instance().alliance->GetInvestmentState(InvestmentBuildingType::TownHall);
    return townHall ? townHall->CurrentLevel() : 0;
}

} // namespace Velmor::ShopSave
