#pragma once

#include "core/Pointers.h"

namespace Velmor {

class FurnitureInventory;
class PlayerData;
class ShopObjectBuyable;

/// The score that grows with the furniture the player buys.
namespace PrestigeLogic {

void AddPrestigeExperience(PlayerData& playerData, Ptr<const ShopObjectBuyable> buyable);
int GetPrestigeExperience(const PlayerData& playerData);
int GetPrestigeLevel(const PlayerData& playerData);
/// Always 0: owning furniture scores nothing beyond buying it.
int GetPrestigeScore(const FurnitureInventory& furnitureInventory);

} // namespace PrestigeLogic

} // namespace Velmor
