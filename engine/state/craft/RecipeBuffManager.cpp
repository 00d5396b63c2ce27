/*
 * Keeps the timed buffs that apply to all recipes and folds them into two factors, one for craft
 * time and one for recipe value. Buffs come in through the add methods and stay in the active
 * lists until they run out. Asking for a factor first moves the expired ones to a second list, so
 * the getters change state.
 */
#include "engine/state/craft/RecipeBuffManager.h"

#include "core/Lists.h"
#include "core/Type.h"

namespace Velmor {

void CraftTimeBuff::Describe(Type<CraftTimeBuff>& type) {
    type.Base<Buff>().Field("craftTimeReductionPercent", &CraftTimeBuff::craftTimeReductionPercent);
}

void RecipeValueBuff::Describe(Type<RecipeValueBuff>& type) {
    type.Base<Buff>()
        .Field("bonusRecipeValuePercent", &RecipeValueBuff::bonusRecipeValuePercent)
        .Getter("BonusRecipeValue", &RecipeValueBuff::BonusRecipeValue);
}

void RecipeBuffManager::Describe(Type<RecipeBuffManager>& type) {
    type.Field("baseTimeReduction", &RecipeBuffManager::baseTimeReduction)
        .Field("baseRecipeValueMultiplier", &RecipeBuffManager::baseRecipeValueMultiplier)
        .Field("recipeValueBuffs", &RecipeBuffManager::recipeValueBuffs)
        .Field("craftTimeBuffs", &RecipeBuffManager::craftTimeBuffs)
        .Field("expiredRecipeValueBuffs", &RecipeBuffManager::expiredRecipeValueBuffs)
        .Field("expiredCraftTimeBuffs", &RecipeBuffManager::expiredCraftTimeBuffs);
}

float RecipeBuffManager::GetCraftTimeMultiplier() {
    // This must come before the sum, or buffs that have run out would still shorten the craft.
    Append(expiredCraftTimeBuffs, ExpireCraftTimeBuffs());
    // Reductions add up before they are subtracted: 20 and 30 percent on a base of 1 leave 0.5,
    // not 0.8 * 0.7 = 0.56.
    return baseTimeReduction - Sum(craftTimeBuffs, &CraftTimeBuff::CraftTimeReduction);
}

float RecipeBuffManager::GetRecipeValueMultiplier() {
    Append(expiredRecipeValueBuffs, ExpireRecipeValueBuffs());
    // Bonuses add up in the same way: 10 and 25 percent on a base of 1 give 1.35.
    return baseRecipeValueMultiplier + Sum(recipeValueBuffs, &RecipeValueBuff::BonusRecipeValue);
}

std::vector<Ref<CraftTimeBuff>> RecipeBuffManager::ExpireCraftTimeBuffs() {
    // Called directly, this hands the expired buffs to the caller alone; it is
    // GetCraftTimeMultiplier that records them in expiredCraftTimeBuffs.
    return TakeExpired(craftTimeBuffs);
}

std::vector<Ref<RecipeValueBuff>> RecipeBuffManager::ExpireRecipeValueBuffs() {
    return TakeExpired(recipeValueBuffs);
}

void RecipeBuffManager::AddCraftTimeBuff(Ref<CraftTimeBuff> buff) {
    craftTimeBuffs.push_back(std::move(buff));
}

void RecipeBuffManager::AddRecipeValueBuff(Ref<RecipeValueBuff> buff) {
    recipeValueBuffs.push_back(std::move(buff));
}

} // namespace Velmor
