/*
 * Runs a craft from its start to the collected goods, and teaches recipes as crafted ones gain
 * levels. A start has two halves: the prediction fills the slot, counts the craft and claims
 * missions, and the sync then pays and writes the real amount, quality and times. StartCraftServer
 * rolls the outcome and runs both halves in a row, while a client runs them before and after the
 * server's answer. Inner steps return completed mission ids, which the outer calls claim. Costs
 * are read before the craft is counted, since counting can raise the recipe's level.
 */
#include "engine/logic/craft/CraftLogic.h"

#include <ranges>

#include "core/Format.h"
#include "engine/base/EngineMath.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/resources/CraftData.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "engine/state/shop/FurnitureInventory.h"

namespace Velmor::CraftLogic {
namespace {

int WorkbenchTier(const CraftRecipeRecord& record, const FurnitureInventory& furnitureInventory) {
    return furnitureInventory.GetWorkbenchTier(FurnitureInventory::GetResourceWorkbenchType(record.CraftedResource()));
}

// Each start calls this before it changes anything, so a throw leaves the slot, the record and the
// inventory as they were. A tier equal to the recipe's is enough.
void RequireWorkbench(const CraftRecipeRecord& record, const FurnitureInventory& furnitureInventory) {
    const int tier = WorkbenchTier(record, furnitureInventory);
    if (tier < record.craftRecipe->recipeTier) {
        throw InvalidOperationException(
            Format("Could not craft recipe {0}, workbench tier is {1} but recipe requires tier {2}.",
                   record.craftRecipe->Name, tier, record.craftRecipe->recipeTier));
    }
}

ItemQuality RollQuality(const CraftRecipeRecord& record, const MissionContainer& missions,
                        Ptr<const Alliance> alliance) {
    const Ptr<const MissionDescription> blockingMission = CraftData::instance->qualityChanceBlockingMission;
    // While a blocking mission is configured and not completed, every craft is Common and nothing
    // is rolled. Past this point the alliance is dereferenced, so the caller has to pass one.
    if (blockingMission && !missions.IsMissionCompleted(blockingMission)) {
        return ItemQuality::Common;
    }
    const CraftRecipe& recipe = *record.craftRecipe;
    const CityUpgrade& academy = alliance->CurrentUpgrade(InvestmentBuildingType::Academy);
    // The general boost counts for each of the three higher qualities, on top of the one for that
    // quality. With a general boost of 2 and a Rare boost of 3, Rare gets 5, and Uncommon without
    // a boost of its own gets 2.
    const auto boost = [&](CraftBoostType ofQuality) {
        return record.GetCurrentBoostValue(CraftBoostType::IncreaseQualityChance) +
               record.GetCurrentBoostValue(ofQuality);
    };
    return EngineMath::RandomTieredRoll(std::vector<std::pair<ItemQuality, float>>{
        {ItemQuality::Common, 1},
        {ItemQuality::Uncommon,
         recipe.UncommonCraftChance + academy.BonusUncommonCraftChance + boost(CraftBoostType::IncreaseUncommon)},
        {ItemQuality::Rare,
         recipe.RareCraftChance + academy.BonusRareCraftChance + boost(CraftBoostType::IncreaseRare)},
        {ItemQuality::Epic,
         recipe.EpicCraftChance + academy.BonusEpicCraftChance + boost(CraftBoostType::IncreaseEpic)},
    });
}

bool RollBoost(const CraftRecipeRecord& record, CraftBoostType percentChance) {
    // The boost is held in percent and the roll takes a fraction: 25 becomes 0.25.
    return EngineMath::RandomRoll(record.GetCurrentBoostValue(percentChance) / 100);
}

/// Puts the good in the slot, and counts the craft. A free craft counts as spending too.
MissionIds BeginCraft(CraftRecipeRecord& record, const std::vector<ResourceAmount>& costs, CraftSlot& craftSlot,
                      Inventory& inventory, RecipeInventory& recipeInventory, MissionContainer& missions) {
    MissionReport report(missions);
    for (const ResourceAmount& cost : costs) {
        // Spent takes no inventory, unlike the Spend used elsewhere: it only reports the cost.
        // Removing the materials is the work of _startCraftItem_ClientSync.
        report.Spent(cost).Add(cost.amount, MissionType::CraftUsingMaterial, cost.resource->Id);
    }
    craftSlot.craftedResource = record.CraftedResource();
    // Counting the craft may raise the recipe's level and complete further missions, so those ids
    // join the ones from the materials.
    return report.Include(IncreaseCraftRecipeXP(record, inventory, recipeInventory, missions)).Completed();
}

bool ShouldLevelUp(const CraftRecipeRecord& record) {
    const CraftRecipe& recipe = *record.craftRecipe;
    if (record.craftLevel >= recipe.MaxLevel()) {
        return false;
    }
    // The list holds the crafts needed for each single step, so the threshold is the sum of the
    // first craftLevel entries. With steps 5, 10 and 20, a recipe at level 2 goes up once
    // timesCrafted reaches 15. At level 0 the sum is empty and the first craft is enough. The max
    // keeps a negative level away from take, which requires a count of at least 0, and the steps
    // are widened to 64 bits before they are summed.
    const auto steps = recipe.craftsNeededToLevelups | std::views::take(std::max(record.craftLevel, 0));
    return record.timesCrafted >= Sum(steps, [](int crafts) { return int64_t{crafts}; });
}

void UnlockUnknownRecipes(const std::vector<CraftBoost>& unlockBoosts, RecipeInventory& recipeInventory,
                          MissionContainer& missions, MissionReport& report) {
    for (const CraftBoost& boost : unlockBoosts) {
        // A recipe that already has a record is skipped, so running the same boosts again teaches
        // nothing new.
        if (!recipeInventory.GetRecord(boost.boostIdentifier)) {
            const Ptr<const CraftRecipe> recipe = CraftRecipe::GetInstance(boost.boostIdentifier);
            report.Include(UnlockRecipe(recipe, recipeInventory, missions).completedMissionIds);
        }
    }
}

} // namespace

std::vector<ResourceAmount> CombinedCost(const CraftRecipeRecord& record, const std::vector<ResourceAmount>& promised) {
    std::vector<ResourceAmount> combined = record.GetCurrentResourceCost();
    for (const ResourceAmount& cost : promised) {
        // Amounts of one resource are merged into one entry, so that the stock is compared with
        // the total. A cost of 3 iron with 2 iron and 4 cloth promised becomes 5 iron and 4 cloth;
        // left apart, 3 and 2 could each pass against a stock of 4.
        const auto same =
            std::ranges::find_if(combined, [&](const ResourceAmount& each) { return each.resource == cost.resource; });
        if (same != combined.end()) {
            same->amount += cost.amount;
        } else {
            combined.push_back(cost);
        }
    }
    return combined;
}

StartCraftRefusal CheckStartCraftItem(const CraftRecipeRecord& record, const std::vector<ResourceAmount>& promised,
                                      const std::vector<Ref<CraftSlot>>& slots, const Inventory& inventory,
                                      const FurnitureInventory& furnitureInventory) {
    if (WorkbenchTier(record, furnitureInventory) < record.craftRecipe->recipeTier) {
        return StartCraftRefusal::WorkbenchTooLow;
    }
    if (!inventory.CanRemoveResource(CombinedCost(record, promised))) {
        return StartCraftRefusal::MissingIngredients;
    }
    if (!CraftSlot::GetEmptyCraftSlot(slots)) {
        return StartCraftRefusal::NoEmptySlot;
    }
    // This looks at the largest amount that the category can hold, not at the room left in it, so
    // a store that is merely full does not prevent a start.
    if (inventory.resourceLimitContainer->GetMaxAmount(record.CraftedResource()->CraftingCategory()) <= 0) {
        return StartCraftRefusal::NoStorage;
    }
    return StartCraftRefusal::None;
}

bool CanStartCraftItem(const CraftRecipeRecord& record, Ptr<const CraftSlot> craftSlot, const Inventory& inventory,
                       const FurnitureInventory& furnitureInventory) {
    // A null slot gives false. Promised costs and storage are not considered here, unlike in
    // CheckStartCraftItem.
    return craftSlot && WorkbenchTier(record, furnitureInventory) >= record.craftRecipe->recipeTier &&
           HasIngredientsForRecipe(record, inventory);
}

bool HasIngredientsForRecipe(const CraftRecipeRecord& record, const Inventory& inventory) {
    return inventory.CanRemoveResource(record.GetCurrentResourceCost());
}

std::vector<ResourceAmount> StartCraftItemClient_Predict(CraftRecipeRecord& record, CraftSlot& craftSlot,
                                                         const FurnitureInventory& furnitureInventory,
                                                         MissionContainer& missions,
                                                         const ClaimMissionRewardParameters& claimParameters) {
    RequireWorkbench(record, furnitureInventory);
    const PredictedCraft predicted = _startCraftItem_ClientPredict(record, craftSlot, *claimParameters.inventory,
                                                                   *claimParameters.recipeInventory, missions);
    // The finish is unknown until the server answers, so the latest possible time keeps the slot
    // from looking finished. StartCraftItemClient replaces it, and also the local
    // previouslyCrafted below.
    craftSlot.completionTime = TimeWrapper::MaxValue;
    record.previouslyCrafted = TimeWrapper::UtcNow();
    MissionReport(missions).Include(predicted.completedMissionIds).Claim(claimParameters);
    return predicted.resourceCosts;
}

PredictedCraft _startCraftItem_ClientPredict(CraftRecipeRecord& record, CraftSlot& craftSlot, Inventory& inventory,
                                             RecipeInventory& recipeInventory, MissionContainer& missions) {
    // The costs are copied before BeginCraft, which may raise the level. The player pays the price
    // that applied when the craft was started.
    const std::vector<ResourceAmount> costs = record.GetCurrentResourceCost();
    // One Common item stands in for the outcome until the sync writes the rolled amount and
    // quality.
    craftSlot.amount = 1;
    craftSlot.itemQuality = ItemQuality::Common;
    return {costs, BeginCraft(record, costs, craftSlot, inventory, recipeInventory, missions)};
}

void StartCraftItemClient(CraftRecipeRecord& record, CraftSlot& craftSlot, DateTime completionTime,
                          DateTime previouslyCrafted, ItemQuality randomedQuality, int amount, bool refundCost,
                          const FurnitureInventory& furnitureInventory, Inventory& inventory,
                          const std::vector<ResourceAmount>& resourceCosts) {
    RequireWorkbench(record, furnitureInventory);
    // The costs come from the prediction and are not worked out again, because the record may have
    // gained a level since then.
    _startCraftItem_ClientSync(resourceCosts, refundCost, craftSlot, inventory, randomedQuality, amount);
    craftSlot.completionTime = completionTime;
    record.previouslyCrafted = previouslyCrafted;
}

void _startCraftItem_ClientSync(const std::vector<ResourceAmount>& resourceCosts, bool refundCost, CraftSlot& craftSlot,
                                Inventory& inventory, ItemQuality randomedQuality, int amount) {
    for (const ResourceAmount& cost : resourceCosts) {
        // The prediction has removed nothing from the inventory, so a free craft differs by not
        // reaching RemoveResource. The costs were already counted for missions in either case.
        if (refundCost) {
            inventory.InvokeRefundResource(cost);
        } else {
            inventory.RemoveResource(cost);
        }
    }
    craftSlot.amount = amount;
    craftSlot.itemQuality = randomedQuality;
}

bool StartCraftServer(CraftRecipeRecord& record, CraftSlot& craftSlot, RecipeBuffManager& recipeBuffManager,
                      const FurnitureInventory& furnitureInventory, MissionContainer& missions,
                      const ClaimMissionRewardParameters& claimParameters, Ptr<const Alliance> alliance) {
    RequireWorkbench(record, furnitureInventory);
    // All three rolls come before the prediction, which counts the craft, may raise the recipe's
    // level and claims missions. They therefore use the boosts and the mission state from before
    // this craft.
    const ItemQuality quality = RollQuality(record, missions, alliance);
    const bool refundCost = RollBoost(record, CraftBoostType::FreeCraftChance);
    const int amount = RollBoost(record, CraftBoostType::DoubleCraftChance) ? CraftSlot::MaxCraftAmount : 1;

    // In the client's order, which claims before it pays: a reward must meet a full store on both sides or on neither.
    const std::vector<ResourceAmount> costs =
        StartCraftItemClient_Predict(record, craftSlot, furnitureInventory, missions, claimParameters);
    // GetCompletionTime is asked after the prediction, so it sees the record with this craft and
    // any level it gained.
    StartCraftItemClient(record, craftSlot, record.GetCompletionTime(recipeBuffManager), TimeWrapper::UtcNow(), quality,
                         amount, refundCost, furnitureInventory, *claimParameters.inventory, costs);
    return refundCost;
}

std::vector<int> _startCraftItem_Server(CraftRecipeRecord& record, bool refundCost, CraftSlot& craftSlot,
                                        Inventory& inventory, RecipeInventory& recipeInventory,
                                        ItemQuality randomedQuality, int amount, MissionContainer& missions) {
    // Read before BeginCraft for the same reason as in the prediction, but here the payment comes
    // before the craft is counted. The caller sets the slot's completion time.
    const std::vector<ResourceAmount> costs = record.GetCurrentResourceCost();
    _startCraftItem_ClientSync(costs, refundCost, craftSlot, inventory, randomedQuality, amount);
    return BeginCraft(record, costs, craftSlot, inventory, recipeInventory, missions);
}

std::vector<int> IncreaseCraftRecipeXP(CraftRecipeRecord& record, Inventory& inventory,
                                       RecipeInventory& recipeInventory, MissionContainer& missions) {
    record.timesCrafted = SaturatingAdd(record.timesCrafted, 1);
    // The craft is counted first, so the one that reaches the threshold brings the level itself. A
    // call raises the level by one at most, even if the count would be enough for several.
    if (!ShouldLevelUp(record)) {
        return {};
    }
    MissionReport report(missions);
    report.Earn(inventory, ResourceAmount(Resource::instances[ResourceNames::Blueprint], 1));

    // The boosts are taken before and after the level goes up, and only the difference is
    // unlocked. If the old level had A and the new one has A and B, only B is taught. Taking the
    // first list after the increment would leave no difference.
    const std::vector<CraftBoost> earlier = record.CurrentCraftBoosts(CraftBoostType::UnlockRecipe);
    ++record.craftLevel;
    const std::vector<CraftBoost> gained = Where(record.CurrentCraftBoosts(CraftBoostType::UnlockRecipe),
                                                 [&](const CraftBoost& boost) { return !Contains(earlier, boost); });
    UnlockUnknownRecipes(gained, recipeInventory, missions, report);
    return report.Completed();
}

void CompleteCraftItem(CraftSlot& craftSlot, Inventory& inventory, MissionContainer& missions,
                       const ClaimMissionRewardParameters& claimParameters) {
    if (craftSlot.Fault()) {
        return;
    }
    // The goods are copied out of the slot because ClearCraftSlot runs before the mission counts
    // that still need them. Claiming comes last, when the slot is already free.
    const CraftedItemAmount goods(craftSlot.craftedResource, craftSlot.amount, craftSlot.itemQuality);
    MissionReport report(missions);
    report.Earn(inventory, goods);
    craftSlot.ClearCraftSlot();
    // Missions count items and not crafts, so a slot that holds 2 goods adds 2 to both the item's
    // and its category's mission.
    report.Add(goods.amount, MissionType::CraftItem, goods.resource->Id)
        .Add(goods.amount, MissionType::CraftCategory, static_cast<int>(goods.resource->CraftingCategory()))
        .Claim(claimParameters);
}

void SpeedUpCraft(CraftSlot& craftSlot) {
    // Only the time changes: collecting still goes through CompleteCraftItem, and no price is
    // taken here.
    craftSlot.completionTime = TimeWrapper::UtcNow();
}

UnlockedRecipe UnlockRecipe(Ptr<const CraftRecipe> recipe, RecipeInventory& recipeInventory,
                            MissionContainer& missions) {
    // The test is by the crafted good, not by the recipe, and it runs before the record is added,
    // so a throw leaves the recipe inventory unchanged.
    if (recipeInventory.GetRecordByCraftedResource(recipe->craftedResource)) {
        throw InvalidOperationException(Format("Recipe {0} already unlocked.", recipe->Name));
    }
    const auto record = MakeRef<CraftRecipeRecord>(recipe);
    recipeInventory.AddCraftRecipeRecord(record);

    MissionReport report(missions);
    // The costs are walked without duplicates, so each material is reported once for a recipe.
    for (const Ptr<const Resource> material : recipe->AllUniqueCosts()) {
        report.Complete(MissionType::UnlockAnyRecipeThatContainsMaterial, material->Id);
    }
    return {record, report.Completed()};
}

std::vector<int> UnlockNewRecipes(const std::vector<Ptr<const CraftRecipe>>& recipes, RecipeInventory& recipeInventory,
                                  MissionContainer& missions) {
    MissionReport report(missions);
    for (const Ptr<const CraftRecipe> recipe : recipes) {
        // The test is made anew for each entry, so a recipe listed twice is unlocked the first
        // time and skipped the second.
        if (!recipeInventory.GetRecord(recipe)) {
            report.Include(UnlockRecipe(recipe, recipeInventory, missions).completedMissionIds);
        }
    }
    return report.Completed();
}

void RetroActiveUnlockCraftRecipes(RecipeInventory& recipeInventory, MissionContainer& missions,
                                   const ClaimMissionRewardParameters& claimParameters) {
    MissionReport report(missions);
    // This is a copy because UnlockRecipe adds records to the inventory while the loop runs, and
    // growing the vector itself would invalidate its iterators. Recipes taught here are not walked
    // in the same call.
    const std::vector<Ref<CraftRecipeRecord>> knownAtStart = recipeInventory.playerCraftRecipes;
    for (const Ref<CraftRecipeRecord>& record : knownAtStart) {
        UnlockUnknownRecipes(record->CurrentCraftBoosts(CraftBoostType::UnlockRecipe), recipeInventory, missions,
                             report);
    }
    report.Claim(claimParameters);
}

} // namespace Velmor::CraftLogic
