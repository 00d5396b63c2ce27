/*
 * Turns recipe data into figures the game can use: the ingredients of a good, the boosts reached
 * at a level and a balance value. Registration keeps two stores in step, the general instance
 * registry of the base class and a static index from crafted resource to recipe. That index
 * answers the lookup by resource and also drives the expansion of crafted ingredients, so the
 * recipes of such ingredients must be registered before costs are expanded. The cost methods read
 * the recipe and return new lists.
 */
#include "engine/data/resources/CraftRecipe.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftData.h"

namespace Velmor {
namespace {

// Works in double and narrows only the result. By the rules of `std::pow`, a base of 0 gives 0 for
// a positive exponent, but 1 for an exponent of 0.
float Power(double base, double exponent) {
    return static_cast<float>(std::pow(base, exponent));
}

/// `depth` counts the recipes above this one. More of them than there are recipes means a circle.
void AppendRawCosts(const CraftRecipe& recipe, int depth, std::vector<ResourceAmount>& costs) {
    // With two recipes that need each other, the calls run at depths 0, 1 and 2, and the one at
    // depth 3 throws. A chain without a circle stays below the count, so it is never refused.
    if (depth > CraftRecipe::instances.Count()) {
        throw InvalidOperationException(Format("{0} is among its own ingredients", recipe));
    }
    for (const ResourceAmount& cost : recipe.craftRecipeCosts) {
        if (cost.resource->type == ResourceType::CraftedItem) {
            // Only the ingredient's own recipe is passed down, not the amount needed of it: two
            // units of a part that takes 3 iron add an entry of 3 iron, not 6.
            AppendRawCosts(*CraftRecipe::resourceIndexedCraftRecipies[*cost.resource], depth + 1, costs);
        } else {
            costs.push_back(cost);
        }
    }
}

} // namespace

void CraftBoost::Describe(Type<CraftBoost>& type) {
    type.Field("boostType", &CraftBoost::boostType)
        .Field("boostValue", &CraftBoost::boostValue)
        .Field("boostIdentifier", &CraftBoost::boostIdentifier);
}

void CraftRecipe::Describe(Type<CraftRecipe>& type) {
    type.Base<BaseData<>>()
        .Namespace("Velmor.KettlewickEngine.Data.Shop.Craft")
        .Field("craftsNeededToLevelups", &CraftRecipe::craftsNeededToLevelups)
        .Field("recipeTier", &CraftRecipe::recipeTier)
        .Field("UncommonCraftChance", &CraftRecipe::UncommonCraftChance)
        .Field("RareCraftChance", &CraftRecipe::RareCraftChance)
        .Field("EpicCraftChance", &CraftRecipe::EpicCraftChance)
        .Field("autoUnlock", &CraftRecipe::autoUnlock)
        .Field("completionTimeMinutes", &CraftRecipe::completionTimeMinutes)
        .Field("craftedResource", &CraftRecipe::craftedResource)
        .Field("craftBoosts", &CraftRecipe::craftBoosts)
        .Field("craftRecipeCosts", &CraftRecipe::craftRecipeCosts);
}

Ptr<const CraftRecipe> CraftRecipe::GetCraftRecipeFromResourceCrafted(Ptr<const Resource> resource) {
    // The resource is dereferenced for its identifier, so it must not be null. The lookup yields a
    // handle to the stored pointer, hence the second dereference.
    const auto entry = resourceIndexedCraftRecipies.TryGetValue(Identifier(*resource));
    return entry ? *entry : nullptr;
}

// The object is const because only the static stores change. `craftedResource` must be set by now,
// since it is the key of the index.
void CraftRecipe::AddToBaseData(const FailCallback& failCallback) const {
    BaseData<CraftRecipe>::AddToBaseData(failCallback);
    resourceIndexedCraftRecipies.Add(*craftedResource, this);
}

void CraftRecipe::RemoveInstance() const {
    // Uses the key given at registration, so `craftedResource` must not change while the recipe is
    // registered, or the old entry would stay behind.
    resourceIndexedCraftRecipies.Remove(*craftedResource);
    BaseData<CraftRecipe>::RemoveInstance();
}

void CraftRecipe::ClearInstances() const {
    BaseData<CraftRecipe>::ClearInstances();
    // Empties the index for all recipes, not just this one, to match the cleared registry.
    // Otherwise lookups would still find recipes that are no longer registered.
    resourceIndexedCraftRecipies.Clear();
}

// Each entry is one step between levels, so three entries give four levels and an empty list gives
// 1.
int CraftRecipe::MaxLevel() const {
    return CountOf(craftsNeededToLevelups) + 1;
}

std::vector<CraftBoost> CraftRecipe::CalculateCraftBoosts(int level) const {
    // Level 2 takes entries 0 and 1. The clamp turns a negative level into an empty range and a
    // level past the end into the whole list; `first` has undefined behaviour for a count beyond
    // the span.
    const auto reached = std::span(craftBoosts).first(static_cast<size_t>(std::clamp(level, 0, CountOf(craftBoosts))));
    return Where(reached, [](const CraftBoost& boost) { return boost.boostType != CraftBoostType::NONE; });
}

std::vector<ResourceAmount> CraftRecipe::GetBaseResourceCost() const {
    std::vector<ResourceAmount> costs;
    for (const ResourceAmount& cost : craftRecipeCosts) {
        // Entries of zero or less are dropped here, whereas GetAllCostsRecursive keeps them.
        if (cost.amount > 0) {
            costs.emplace_back(cost.resource, cost.amount);
        }
    }
    return costs;
}

std::vector<ResourceAmount> CraftRecipe::GetAllCostsRecursive() const {
    std::vector<ResourceAmount> costs;
    AppendRawCosts(*this, 0, costs);
    return costs;
}

std::vector<Ptr<const Resource>> CraftRecipe::AllUniqueCosts() const {
    std::vector<Ptr<const Resource>> resources;
    for (const ResourceAmount& cost : GetAllCostsRecursive()) {
        // A linear search keeps the resources in the order in which the expansion first meets
        // them.
        if (!Contains(resources, cost.resource)) {
            resources.push_back(cost.resource);
        }
    }
    return resources;
}

// Multiplies the worth of the direct ingredients by three powers. Costs of 3 units worth 10 and 2
// units worth 5 give a worth of 40 and 5 pieces; if all three exponents were 0, the result would
// be 40. Tier 1 leaves the value unchanged whatever its exponent.
float CraftRecipe::GetBaseRecipeValue() const {
    const CraftData& settings = *CraftData::instance;
    const int pieces = Sum(craftRecipeCosts, &ResourceAmount::amount);
    const float worth = Sum(craftRecipeCosts, [](const ResourceAmount& cost) {
        // The product is formed in 64 bits, as value times amount could overflow an int before the
        // conversion to float.
        return static_cast<float>(int64_t{cost.resource->value} * cost.amount);
    });
    return worth * Power(pieces, settings.AmountConstant) * Power(recipeTier, settings.TierConstant) *
           Power(completionTimeMinutes, settings.TimeConstant);
}

} // namespace Velmor
