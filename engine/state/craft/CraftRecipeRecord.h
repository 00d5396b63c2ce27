#pragma once

#include <vector>

#include "core/time/DateTime.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/state/base/EntityState.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class RecipeBuffManager;

/// A recipe that the player knows. Crafting it raises its level, and each level adds a boost to what it costs, how long
/// it takes or what the good is worth.
class CraftRecipeRecord final : public EntityState<> {
public:
    static void Describe(Type<CraftRecipeRecord>& type);

    CraftRecipeRecord() = default;
    explicit CraftRecipeRecord(Ptr<const CraftRecipe> craftRecipe) : craftRecipe(craftRecipe) {}

    Ptr<const Resource> CraftedResource() const { return craftRecipe->craftedResource; }

    std::vector<CraftBoost> CurrentCraftBoosts() const;
    std::vector<CraftBoost> CurrentCraftBoosts(CraftBoostType boostType) const;
    /// The sum over the current boosts of that type.
    float GetCurrentBoostValue(CraftBoostType boostType) const;
    /// The ingredients, less what the boosts take off.
    std::vector<ResourceAmount> GetCurrentResourceCost() const;

    float GetBoostCraftTimeMultipler() const;
    float GetBoostSellValueMultipler() const;
    float GetDailyLiveOpsSpeed(const RecipeBuffManager& buffs) const;

    // These ask the buff manager for a multiplier, which makes it put aside the buffs that have run out.
    /// In whole seconds.
    TimeSpan GetTimeToComplete(RecipeBuffManager& buffs) const;
    DateTime GetCompletionTime(RecipeBuffManager& buffs) const;
    float GetRecipeValue(RecipeBuffManager& buffs) const;
    float GetGoldValue(ItemQuality quality, RecipeBuffManager& buffs) const;
    float GetExperienceValue(ItemQuality quality, RecipeBuffManager& buffs) const;

    Ptr<const CraftRecipe> craftRecipe;
    int craftLevel = 1;
    int timesCrafted = 0;
    /// When the last craft started.
    DateTime previouslyCrafted;

private:
    /// The sum over the current boosts of that type, each read as a percentage.
    float BoostShare(CraftBoostType boostType) const;
};

} // namespace Velmor
