#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/time/DateTime.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class Alliance;
class CraftRecipeRecord;
class CraftSlot;
class FurnitureInventory;
class Inventory;
class MissionContainer;
class RecipeBuffManager;
class RecipeInventory;
struct ClaimMissionRewardParameters;

/// Turning materials into goods, and learning recipes. The client predicts a start, so that the slot is busy at once;
/// the server rolls the outcome; the client then pays and takes that outcome over.
namespace CraftLogic {

struct PredictedCraft {
    /// What the craft will cost once the server has answered.
    std::vector<ResourceAmount> resourceCosts;
    std::vector<int> completedMissionIds;
};

struct UnlockedRecipe {
    Ref<CraftRecipeRecord> record;
    /// For the caller to claim.
    std::vector<int> completedMissionIds;
};

/// Why a craft cannot start now. The values are in the order in which a start is tested, which is the order in which
/// a player is told.
enum class StartCraftRefusal { None, WorkbenchTooLow, MissingIngredients, NoEmptySlot, NoStorage };
BOOST_DESCRIBE_ENUM(StartCraftRefusal, None, WorkbenchTooLow, MissingIngredients, NoEmptySlot, NoStorage)

/// The record's current cost added to `promised`, the costs of crafts whose answers are still out.
std::vector<ResourceAmount> CombinedCost(const CraftRecipeRecord& record, const std::vector<ResourceAmount>& promised);
/// The first reason why the record's recipe cannot start in one of `slots` now: the workbench's tier, the ingredients
/// once `promised` is spent, an empty slot, and storage for the good's category.
StartCraftRefusal CheckStartCraftItem(const CraftRecipeRecord& record, const std::vector<ResourceAmount>& promised,
                                      const std::vector<Ref<CraftSlot>>& slots, const Inventory& inventory,
                                      const FurnitureInventory& furnitureInventory);
/// Tests the workbench and the ingredients, but not that the slot is empty.
bool CanStartCraftItem(const CraftRecipeRecord& record, Ptr<const CraftSlot> craftSlot, const Inventory& inventory,
                       const FurnitureInventory& furnitureInventory);
bool HasIngredientsForRecipe(const CraftRecipeRecord& record, const Inventory& inventory);

// The three forms of a start throw if the workbench is too low for the recipe.

/// Occupies the slot, and counts the craft for missions and the recipe's level. Returns the costs, which are not paid
/// yet, for `StartCraftItemClient`.
std::vector<ResourceAmount> StartCraftItemClient_Predict(CraftRecipeRecord& record, CraftSlot& craftSlot,
                                                         const FurnitureInventory& furnitureInventory,
                                                         MissionContainer& missions,
                                                         const ClaimMissionRewardParameters& claimParameters);
void StartCraftItemClient(CraftRecipeRecord& record, CraftSlot& craftSlot, DateTime completionTime,
                          DateTime previouslyCrafted, ItemQuality randomedQuality, int amount, bool refundCost,
                          const FurnitureInventory& furnitureInventory, Inventory& inventory,
                          const std::vector<ResourceAmount>& resourceCosts);
/// Returns whether the craft came free. The rest of the outcome is in the slot and the record.
bool StartCraftServer(CraftRecipeRecord& record, CraftSlot& craftSlot, RecipeBuffManager& recipeBuffManager,
                      const FurnitureInventory& furnitureInventory, MissionContainer& missions,
                      const ClaimMissionRewardParameters& claimParameters, Ptr<const Alliance> alliance);

// The cores of the three, which neither test the workbench, set times nor claim.
PredictedCraft _startCraftItem_ClientPredict(CraftRecipeRecord& record, CraftSlot& craftSlot, Inventory& inventory,
                                             RecipeInventory& recipeInventory, MissionContainer& missions);
void _startCraftItem_ClientSync(const std::vector<ResourceAmount>& resourceCosts, bool refundCost, CraftSlot& craftSlot,
                                Inventory& inventory, ItemQuality randomedQuality, int amount);
/// Both at once, for a server that claims on its own. Returns the missions that it completed.
std::vector<int> _startCraftItem_Server(CraftRecipeRecord& record, bool refundCost, CraftSlot& craftSlot,
                                        Inventory& inventory, RecipeInventory& recipeInventory,
                                        ItemQuality randomedQuality, int amount, MissionContainer& missions);

/// Counts a craft. A level that it reaches pays a blueprint and may teach recipes. Returns the missions that it
/// completed.
std::vector<int> IncreaseCraftRecipeXP(CraftRecipeRecord& record, Inventory& inventory,
                                       RecipeInventory& recipeInventory, MissionContainer& missions);

/// Collects the goods. The caller tests that they are ready and that there is room for them. A slot that is set
/// aside (`CraftSlot::Fault`) holds nothing that can be collected: it stays as it is, and nothing is paid.
void CompleteCraftItem(CraftSlot& craftSlot, Inventory& inventory, MissionContainer& missions,
                       const ClaimMissionRewardParameters& claimParameters);
void SpeedUpCraft(CraftSlot& craftSlot);

/// Throws if the player has a recipe for that good already.
UnlockedRecipe UnlockRecipe(Ptr<const CraftRecipe> recipe, RecipeInventory& recipeInventory,
                            MissionContainer& missions);
/// Teaches those that the player does not know yet. Returns the missions that it completed.
std::vector<int> UnlockNewRecipes(const std::vector<Ptr<const CraftRecipe>>& recipes, RecipeInventory& recipeInventory,
                                  MissionContainer& missions);
/// Teaches the recipes that the levels of the known ones should have taught.
void RetroActiveUnlockCraftRecipes(RecipeInventory& recipeInventory, MissionContainer& missions,
                                   const ClaimMissionRewardParameters& claimParameters);

} // namespace CraftLogic

} // namespace Velmor
