/*
 * Works out what a known recipe costs, how long it takes and what its good is worth. Boosts are
 * not stored but calculated from craftLevel on each call, then picked by type and summed. The sums
 * become factors, below 1 for time and above 1 for value, which are multiplied with those of the
 * buff manager. Gold and experience both start from GetRecipeValue. craftRecipe must be set first,
 * as the default constructor leaves it empty.
 */
#include "engine/state/craft/CraftRecipeRecord.h"

#include "core/Lists.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/resources/CraftData.h"
#include "engine/state/craft/RecipeBuffManager.h"
#include "engine/state/liveops/DailyLiveOpsState.h"

namespace Velmor {
namespace {

constexpr float ExperiencePerValue = 2.2F;

void DecreaseCost(std::vector<ResourceAmount>& costs, const CraftBoost& boost) {
    const Ptr<const Resource> ingredient = Resource::GetInstance(boost.boostIdentifier);
    // Taken by reference, so that the subtraction below changes the list itself.
    ResourceAmount& cost = First(costs, [&](const ResourceAmount& each) { return each.resource == ingredient; });
    cost.amount = ToInt(int64_t{cost.amount} - ToInt(boost.boostValue));
    // An ingredient brought down to nothing leaves the list, so it is not asked for with an amount
    // of 0. This has to come last, as erasing moves the elements and `cost` would no longer refer
    // to the same one.
    std::erase_if(costs, [](const ResourceAmount& each) { return each.amount <= 0; });
}

} // namespace

void CraftRecipeRecord::Describe(Type<CraftRecipeRecord>& type) {
    type.Base<EntityState>()
        .Field("craftRecipe", &CraftRecipeRecord::craftRecipe)
        .Field("craftLevel", &CraftRecipeRecord::craftLevel)
        .Field("timesCrafted", &CraftRecipeRecord::timesCrafted)
        .Field("previouslyCrafted", &CraftRecipeRecord::previouslyCrafted);
}

std::vector<CraftBoost> CraftRecipeRecord::CurrentCraftBoosts() const {
    return craftRecipe->CalculateCraftBoosts(craftLevel);
}

std::vector<CraftBoost> CraftRecipeRecord::CurrentCraftBoosts(CraftBoostType boostType) const {
    return Where(CurrentCraftBoosts(), [&](const CraftBoost& boost) { return boost.boostType == boostType; });
}

float CraftRecipeRecord::GetCurrentBoostValue(CraftBoostType boostType) const {
    return Sum(CurrentCraftBoosts(boostType), &CraftBoost::boostValue);
}

float CraftRecipeRecord::BoostShare(CraftBoostType boostType) const {
    // Boosts of 10 and 15 add up to 0.1 + 0.15 = 0.25.
    return Sum(CurrentCraftBoosts(boostType), [](const CraftBoost& boost) { return boost.boostValue / 100; });
}

std::vector<ResourceAmount> CraftRecipeRecord::GetCurrentResourceCost() const {
    // The boosts are taken off a local copy, so the recipe's base cost stays as it is for later
    // calls.
    std::vector<ResourceAmount> costs = craftRecipe->GetBaseResourceCost();
    for (const CraftBoost& boost : CurrentCraftBoosts(CraftBoostType::DecreaseCost)) {
        DecreaseCost(costs, boost);
    }
    return costs;
}

float CraftRecipeRecord::GetBoostCraftTimeMultipler() const {
    return 1 - BoostShare(CraftBoostType::DecreaseCompletionTime);
}

float CraftRecipeRecord::GetBoostSellValueMultipler() const {
    return 1 + BoostShare(CraftBoostType::IncreaseSellValue);
}

float CraftRecipeRecord::GetDailyLiveOpsSpeed(const RecipeBuffManager& buffs) const {
    // Buffs are added to each other before they are taken from 1: two of 20 and 30 leave 0.5,
    // where multiplying them would leave 0.56.
    return 1 - Sum(buffs.dailyLiveOpsState->ActiveBuffs(), [](const Ref<DailyBuffState>& buff) {
               return buff->DailyBuffData()->buffTypeData.FastCrafting / 100;
           });
}

TimeSpan CraftRecipeRecord::GetTimeToComplete(RecipeBuffManager& buffs) const {
    // The factors multiply: 8 minutes with a buff multiplier of 1, a boost factor of 0.75 and a
    // live ops factor of 0.5 make 3 minutes, or 180 seconds.
    const float minutes = craftRecipe->completionTimeMinutes * buffs.GetCraftTimeMultiplier() *
                          GetBoostCraftTimeMultipler() * GetDailyLiveOpsSpeed(buffs);
    return TimeSpan::FromSeconds(ToInt(minutes * 60));
}

DateTime CraftRecipeRecord::GetCompletionTime(RecipeBuffManager& buffs) const {
    // Counted from the moment of the call, so a caller that needs a fixed end has to keep the
    // result.
    return TimeWrapper::UtcNow() + GetTimeToComplete(buffs);
}

float CraftRecipeRecord::GetRecipeValue(RecipeBuffManager& buffs) const {
    return craftRecipe->GetBaseRecipeValue() * buffs.GetRecipeValueMultiplier();
}

float CraftRecipeRecord::GetGoldValue(ItemQuality quality, RecipeBuffManager& buffs) const {
    // A recipe value of 100, a sell boost of 20 percent and a quality modifier of 1.5 give 100 *
    // 1.2 * 1.5 = 180.
    return GetRecipeValue(buffs) * GetBoostSellValueMultipler() * CraftData::instance->GetQualityModifier(quality);
}

float CraftRecipeRecord::GetExperienceValue(ItemQuality quality, RecipeBuffManager& buffs) const {
    // The sell value boost is left out, so it raises gold but not experience. A value of 100 at a
    // quality modifier of 1 gives 220.
    return GetRecipeValue(buffs) * ExperiencePerValue * CraftData::instance->GetQualityModifier(quality);
}

} // namespace Velmor
