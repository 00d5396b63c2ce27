/*
 * Decides whether a shop skin's requirement is met and whether the skin is owned, and writes
 * chosen skins to the shop's grids. The tests only read the state passed in and the static shop
 * data. The setters pass floor tiles to the module grid and walls to the wall grid, with the batch
 * forms going through the single-skin forms.
 */
#include "engine/logic/shop/ShopSkinRules.h"

#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/shop/ShopGridData.h"
#include "engine/logic/player/PrestigeLogic.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/InvestmentBuildingState.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/shop/ShopGrid.h"

namespace Velmor::ShopGridLogic {
namespace {

// Purchases are asked first, so the skin's data is looked up even for the default id, which passes
// without a purchase.
bool IsSkinUnlocked(int skinId, Ptr<const ShopSkinData> defaultSkin, const BuyableContainer& buyableContainer) {
    return buyableContainer.NonConsumableHasBeenPurchased(ShopSkinData::GetInstance(skinId)->buyable) ||
           skinId == defaultSkin->Id;
}

} // namespace

// Levels are compared inclusively: a requirement of 5 passes at level 5 and fails at 4. Only the
// level named by the requirement type counts.
bool HasPassedSkinRequirement(Ptr<const ShopSkinData> skin, const PlayerData& playerData, const Alliance& alliance) {
    switch (skin->levelRequirementType) {
        case ShopLevelRequirement::None: return true;
        case ShopLevelRequirement::Prestige:
            return PrestigeLogic::GetPrestigeLevel(playerData) >= skin->levelRequirement;
        // Read from the alliance passed in, so the player's own level has no part in it.
        case ShopLevelRequirement::Carpenter:
            return alliance.GetInvestmentState(InvestmentBuildingType::Carpenter)->CurrentLevel() >=
                   skin->levelRequirement;
        case ShopLevelRequirement::Player: return playerData.playerLevel >= skin->levelRequirement;
    }
    // Reached only by a type that has no case above, which then counts as not passed.
    return false;
}

bool IsFloorSkinUnlocked(int skinId, const BuyableContainer& buyableContainer) {
    return IsSkinUnlocked(skinId, ShopGridData::instance->m_defaultFloorSkin, buyableContainer);
}

bool IsWallpaperUnlocked(int skinId, const BuyableContainer& buyableContainer) {
    return IsSkinUnlocked(skinId, ShopGridData::instance->m_defaultWallpaper, buyableContainer);
}

bool DoesPointRepresentAvailableTile(Point tile, const ShopGrid& shopGrid) {
    return shopGrid.moduleGrid->TileOverlapCheck(tile);
}

bool DoesWallExist(RoomWall wall, const ShopGrid& shopGrid) {
    return shopGrid.wallGrid->availableWalls.contains(wall);
}

// Each skin id becomes a call of its own, in the map's order, so a tile filed under two ids is
// sent twice. An empty map changes nothing.
void SetFloorSkins(const OrderedMap<int, std::vector<Point>>& skinChanges, ShopGrid& shopGrid) {
    for (const auto& [skinId, tiles] : skinChanges) {
        SetFloorSkins(tiles, skinId, shopGrid);
    }
}

void SetFloorSkins(const std::vector<Point>& tiles, int skinId, ShopGrid& shopGrid) {
    shopGrid.moduleGrid->SetFloorTilesSkin(tiles, skinId);
}

void SetWallpapers(const OrderedMap<int, std::vector<RoomWall>>& wallpaperChanges, ShopGrid& shopGrid) {
    for (const auto& [skinId, walls] : wallpaperChanges) {
        SetWallpapers(walls, skinId, shopGrid);
    }
}

void SetWallpapers(const std::vector<RoomWall>& walls, int skinId, ShopGrid& shopGrid) {
    shopGrid.wallGrid->SetWallpapers(walls, skinId);
}

} // namespace Velmor::ShopGridLogic
