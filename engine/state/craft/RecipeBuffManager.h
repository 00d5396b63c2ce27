#pragma once

#include <vector>

#include "engine/state/base/Buff.h"

namespace Velmor {

class DailyLiveOpsState;

/// Shortens every craft for a while.
class CraftTimeBuff final : public Buff {
public:
    static void Describe(Type<CraftTimeBuff>& type);

    float CraftTimeReduction() const { return craftTimeReductionPercent * 0.01F; }

    float craftTimeReductionPercent = 0;
};

/// Makes every crafted good worth more for a while.
class RecipeValueBuff final : public Buff {
public:
    static void Describe(Type<RecipeValueBuff>& type);

    float BonusRecipeValue() const { return bonusRecipeValuePercent * 0.01F; }

    float bonusRecipeValuePercent = 0;
};

/// The buffs that apply to all recipes.
class RecipeBuffManager final : public SingletonState {
public:
    static void Describe(Type<RecipeBuffManager>& type);

    // Each first moves the buffs that have run out to their expired list.
    float GetCraftTimeMultiplier();
    float GetRecipeValueMultiplier();

    // Each removes the buffs that have run out, and returns them.
    std::vector<Ref<CraftTimeBuff>> ExpireCraftTimeBuffs();
    std::vector<Ref<RecipeValueBuff>> ExpireRecipeValueBuffs();

    void AddCraftTimeBuff(Ref<CraftTimeBuff> buff);
    void AddRecipeValueBuff(Ref<RecipeValueBuff> buff);
    void MapDailyLiveOpsState(Ref<DailyLiveOpsState> state) { dailyLiveOpsState = std::move(state); }

    /// The factors before any buff.
    float baseTimeReduction = 1;
    float baseRecipeValueMultiplier = 1;
    std::vector<Ref<RecipeValueBuff>> recipeValueBuffs;
    std::vector<Ref<CraftTimeBuff>> craftTimeBuffs;
    /// The client empties these two after each craft that it has sent.
    std::vector<Ref<RecipeValueBuff>> expiredRecipeValueBuffs;
    std::vector<Ref<CraftTimeBuff>> expiredCraftTimeBuffs;
    Ref<DailyLiveOpsState> dailyLiveOpsState;
};

} // namespace Velmor
