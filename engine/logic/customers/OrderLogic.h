#pragma once

#include <optional>
#include <vector>

#include "engine/state/customers/BaseOrder.h"

namespace Velmor {

class ActiveStoryChain;
class ActiveTrustOrder;
class Alliance;
class CraftRecipeRecord;
class CustomerManager;
class Inventory;
class MissionContainer;
class PlayerData;
class RecipeBuffManager;
class RecipeInventory;
struct ClaimMissionRewardParameters;
struct LevelUpRewardParameters;

/// What an order asks for, what it pays, and serving it.
namespace OrderLogic {

/// A recipe in the draw for an order.
struct WeightedRecipe {
    float weight = 0;
    Ref<CraftRecipeRecord> record;
};

/// The goods are in stock at the ordered quality or a better one, and there is room for the rewards.
bool CanCompleteOrder(const BaseOrder& order, const Inventory& inventory);

// The caller of these three has asked CanCompleteOrder. A sub-order's rewards are not paid here.
void CompleteOrder(const BaseOrder& order, Inventory& inventory, MissionContainer& missions, PlayerData& playerData,
                   const ClaimMissionRewardParameters& claimParameters,
                   const LevelUpRewardParameters& levelUpParameters);
void CompleteSubTrustOrder(int subOrderIndex, ActiveTrustOrder& trustOrder, Inventory& inventory,
                           MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);
void CompleteSubStoryOrder(int subOrderIndex, ActiveStoryChain& storyChain, Inventory& inventory,
                           MissionContainer& missions, const ClaimMissionRewardParameters& claimParameters);

/// Returns the missions that it completed, for the caller to claim.
std::vector<int> GiveOrderRewards(const BaseOrder& order, Inventory& inventory, PlayerData& playerData,
                                  MissionContainer& missions, const LevelUpRewardParameters& levelUpParameters);

Ref<QuickOrder> CreateOrder(CraftedItemAmount cost, std::vector<ResourceAmount> rewards);
/// An order for one piece. Without a target quality it asks for the best one in stock that no other order is waiting
/// for; a good that is not in stock is always asked for as `Common`.
Ref<QuickOrder> CreateQuickOrder(const CraftRecipeRecord& record, const CustomerManager& customerManager,
                                 const Inventory& inventory, std::optional<ItemQuality> targetQuality,
                                 RecipeBuffManager& recipeBuffManager,
                                 const std::vector<Ref<BaseOrder>>& recentlyCreatedOrders = {});
Ref<QuickOrder> CreateRandomQuickOrder(int playerLevel, const CustomerManager& customerManager,
                                       const RecipeInventory& recipeInventory, const Inventory& inventory,
                                       Ptr<const Alliance> alliance,
                                       const std::vector<Ptr<const Resource>>& recentlyCrafted,
                                       RecipeBuffManager& recipeBuffManager,
                                       const std::vector<Ref<BaseOrder>>& recentlyCreatedOrders, float samplingPoint,
                                       bool mustBeInInventory, const MissionContainer& missions);

/// Sets the rewards: experience and silver, or for a trust order more experience and no silver.
void PopulateRewards(BaseOrder& order, const CraftRecipeRecord& record, RecipeBuffManager& recipeBuffManager,
                     bool isTrustOrder);
/// For a trust order of a recipe that the player does not know.
void PopulateRewards(BaseOrder& order, Ptr<const CraftRecipe> recipe, RecipeBuffManager& recipeBuffManager);

/// The known recipes with their chances. Rather than stay empty, it drops the need for stock, and then the
/// reservations.
std::vector<WeightedRecipe> CreateWeightedList(int playerLevel, const RecipeInventory& recipeInventory,
                                               const Inventory& inventory, Ptr<const Alliance> alliance,
                                               const std::vector<Ptr<const Resource>>& recentlyCrafted,
                                               const std::vector<Ptr<const Resource>>& reservedResources,
                                               bool mustBeInInventory, const MissionContainer& missions);
/// The tickets for each time that the inventory could pay the costs.
int GetCanAffordModifier(const std::vector<ResourceAmount>& costs, const Inventory& inventory, int canAffordTickets);
/// Throws where `randomValue` × `totalTickets` falls on no entry, as 0 does.
Ref<CraftRecipeRecord> GetRandomizedRecipe(float totalTickets, const std::vector<WeightedRecipe>& weightedList,
                                           float randomValue);

/// Some known good that is not blacklisted is in stock.
bool CanCreateProposedOrder(const std::vector<Ref<CraftRecipeRecord>>& records, const Inventory& inventory,
                            const std::vector<Ptr<const Resource>>& blacklistedResources);
/// The number of goods that makes up a value at `randomPoint` of the level's range.
int GetBigOrderCostAmount(int playerLevel, float randomPoint, const CraftRecipeRecord& record, ItemQuality quality,
                          RecipeBuffManager& recipeBuffManager);

} // namespace OrderLogic

} // namespace Velmor
