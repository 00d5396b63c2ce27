#include "engine/logic/player/PrestigeLogic.h"

#include "core/Numbers.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/player/PlayerLevelData.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/state/player/PlayerData.h"

namespace Velmor::PrestigeLogic {

void AddPrestigeExperience(PlayerData& playerData, Ptr<const ShopObjectBuyable> buyable) {
    playerData.prestigeExperience = SaturatingAdd(playerData.prestigeExperience, buyable->shopObjectData->prestige);
    playerData.isDirty = true;
}

int GetPrestigeExperience(const PlayerData& playerData) {
    return playerData.prestigeExperience;
}

int GetPrestigeLevel(const PlayerData& playerData) {
    return PrestigeLevelData::instance->CalculateLevel(playerData.prestigeExperience);
}

int GetPrestigeScore(const FurnitureInventory&) {
    return 0;
}

} // namespace Velmor::PrestigeLogic
