#pragma once

namespace Velmor {

class BuyableContainer;
class FurnitureInventory;
class Inventory;
class MissionContainer;
class ShopGrid;
struct ClaimMissionRewardParameters;

/// The parts of the current save that the shop's purchases are called with. Ask each time: a reload replaces them.
namespace ShopSave {

Inventory& Purse();
BuyableContainer& Purchases();
MissionContainer& Missions();
ClaimMissionRewardParameters RewardParameters();
ShopGrid& Grid();
FurnitureInventory& Furniture();
int PlayerLevel();
/// The level of the alliance's town hall, which stands for every building that furniture waits for.
int TownHallLevel();

} // namespace ShopSave

} // namespace Velmor
