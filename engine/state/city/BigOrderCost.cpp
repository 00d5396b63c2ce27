/*
 * Draws at random what one big order costs. A cash group gives a fixed amount of silver; otherwise
 * a definer is drawn, then a tier, then a recipe of that tier. The point that picks the tier also
 * sets the amount, in reverse. Fits alone decides which recipes belong to a definer, both when
 * definers are sifted and when a tier is drawn.
 */
#include "engine/state/city/BigOrderCost.h"

#include "engine/base/EngineMath.h"
#include "engine/base/Sequences.h"
#include "engine/data/city/BatchOrdersData.h"
#include "engine/data/resources/CraftRecipe.h"

namespace Velmor {
namespace {

using Recipes = std::vector<Ptr<const CraftRecipe>>;

/// After this many tiers without a recipe, any recipe of the definer will do.
constexpr int MaxTierDraws = 100;

bool Fits(const CraftRecipe& recipe, const AllianceBigOrderDefiner& definer) {
    // Without a subcategory the definer names one recipe by its id, and the tier limits are not
    // looked at.
    if (definer.craftSubcategory == ResourceSubType::None) {
        return recipe.Id == definer.CraftRecipeId();
    }
    const bool ofKind = definer.craftSubcategory == ResourceSubType::ALL ||
                        HasFlag(definer.craftSubcategory, recipe.craftedResource->subType);
    // A maxCraftTier of 0 means no upper limit: craftTier 3 with 0 takes tier 3 and up, with 5 it
    // takes tiers 3 to 5.
    return ofKind && recipe.recipeTier >= definer.craftTier &&
           (definer.maxCraftTier == 0 || recipe.recipeTier <= definer.maxCraftTier);
}

Recipes RecipesOf(const AllianceBigOrderDefiner& definer) {
    return Where(CraftRecipe::instances, [&](Ptr<const CraftRecipe> recipe) { return Fits(*recipe, definer); });
}

struct TierDraw {
    Recipes recipes;
    /// Where the tier lies in the definer's range, from 0 to 1.
    float point = 0;
};

// Needs a definer that at least one recipe fits, since the highest tier may be read from the list
// of fitting recipes.
TierDraw DrawTier(const AllianceBigOrderDefiner& definer) {
    const Recipes fitting = RecipesOf(definer);
    if (definer.craftSubcategory == ResourceSubType::None) {
        // There is no tier to choose here, so the point serves only to vary the amount.
        return {fitting, EngineMath::RandomSamplingPoint()};
    }

    const int topTier =
        definer.maxCraftTier != 0 ? definer.maxCraftTier : MaxBy(fitting, &CraftRecipe::recipeTier)->recipeTier;
    float point = 0;
    // A tier within the range may have no recipe. With recipes of tiers 2 and 4 only, a draw of 3
    // finds nothing and is repeated with a new point, so that the point returned matches the tier
    // found.
    for (int draw = 0; draw < MaxTierDraws; ++draw) {
        point = EngineMath::RandomSamplingPoint();
        const int tier =
            EngineMath::LerpRounded(static_cast<float>(definer.craftTier), static_cast<float>(topTier), point);
        Recipes ofTier = Where(fitting, [&](Ptr<const CraftRecipe> recipe) { return recipe->recipeTier == tier; });
        if (!ofTier.empty()) {
            return {std::move(ofTier), point};
        }
    }
    return {fitting, point};
}

} // namespace

std::optional<ResourceAmount> DrawBigOrderCost(const BatchOrdersData& group) {
    if (group.cashOrders) {
        return ResourceAmount(Resource::instances[ResourceNames::Silver], group.cashPerOrder);
    }

    // Definers without a fitting recipe are dropped before the draw, because DrawTier cannot work
    // with them.
    const auto definers = Where(group.bigOrderDefiners, [](auto definer) { return !RecipesOf(*definer).empty(); });
    if (definers.empty()) {
        return std::nullopt;
    }
    const AllianceBigOrderDefiner& definer = *GetByIndexedSample(definers, EngineMath::RandomSamplingPoint());
    const TierDraw tier = DrawTier(definer);
    // With tiers 1 to 5 and amounts 10 to 30, a point of 0.25 gives tier 2 and, at 1 - 0.25 =
    // 0.75, an amount of 25.
    const int amount = EngineMath::LerpRounded(static_cast<float>(definer.minAmount),
                                               static_cast<float>(definer.maxAmount), 1 - tier.point);
    const Ptr<const CraftRecipe> recipe = GetByIndexedSample(tier.recipes, EngineMath::RandomSamplingPoint());
    return CraftedItemAmount(recipe->craftedResource, amount, group.itemQuality);
}

} // namespace Velmor
