/*
 * Pins down the numbers of a recipe, such as cost, time and value under boosts and buffs, and the
 * ways by which recipes become known. Boosts belong to the recipe and come with its level, while
 * buffs belong to the player and run out with the clock. The tests therefore set the level by hand
 * or move the clock onto the expiry. Potion and Tome are known from the start, and other recipes
 * have to be learned first.
 */
#include "engine/data/liveops/BuffTypeData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "tests/support/engine/ShopkeeperTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using enum CraftBoostType;
using testing::ElementsAre;

using RecipesTest = ShopkeeperTest;

TEST_F(RecipesTest, EachLevelsBoostLowersTheCostUntilAnIngredientIsGone) {
    Learn(Elixir);
    // Iron costs 2. At level 1 the 1.9 counts as 1 and leaves 1; at level 2 another 1 brings it to
    // 0 and the ingredient drops out of the list; at level 3 it would fall below zero, which
    // throws.
    EditRecipe(Elixir).craftBoosts = {{DecreaseCost, 1.9F, Iron}, {DecreaseCost, 1, Iron}, {DecreaseCost, 1, Iron}};
    const auto costsAt = [&](int level) {
        Recipe(Elixir).craftLevel = level;
        return Select(Recipe(Elixir).GetCurrentResourceCost(), &ResourceAmount::ToString);
    };
    EXPECT_THAT(costsAt(1), ElementsAre("21,1", "12,1"));
    EXPECT_THAT(costsAt(2), ElementsAre("21,1"));
    EXPECT_THROW(costsAt(3), InvalidOperationException);
}

TEST_F(RecipesTest, BuffsBoostsAndDailyBuffsMultiplyIntoTheCraftTime) {
    const auto seconds = [&] { return Recipe(Potion).GetTimeToComplete(recipeBuffs()).TotalSeconds(); };
    EXPECT_EQ(seconds(), 600);

    const auto buff = MakeRef<CraftTimeBuff>();
    buff->craftTimeReductionPercent = 25;
    buff->buffExpiration = Start.AddMinutes(1);
    recipeBuffs().AddCraftTimeBuff(buff);
    EditRecipe(Potion).craftBoosts = {{DecreaseCompletionTime, 50}};
    ActivateDailyBuff({.FastCrafting = 50});
    // 600 * 0.75 * 0.5 * 0.5 is 112.5, and the half second is dropped.
    EXPECT_EQ(seconds(), 112);

    // A buff is over at the very moment of its expiry. What remains is 600 * 0.5 * 0.5 = 150, and
    // the completion time is 60 + 150 = 210 seconds after Start. The expired buff is moved to a
    // list of its own.
    clock.Set(buff->buffExpiration);
    EXPECT_EQ(seconds(), 150);
    EXPECT_EQ(Recipe(Potion).GetCompletionTime(recipeBuffs()), Start.AddSeconds(210));
    EXPECT_THAT(recipeBuffs().expiredCraftTimeBuffs, ElementsAre(buff));
}

TEST_F(RecipesTest, ASellBoostRaisesTheSilverButNotTheExperience) {
    const auto buff = MakeRef<RecipeValueBuff>();
    buff->bonusRecipeValuePercent = 50;
    buff->buffExpiration = Start.AddMinutes(1);
    recipeBuffs().AddRecipeValueBuff(buff);
    EditRecipe(Potion).craftBoosts = {{IncreaseSellValue, 25}};

    // The value of 20 becomes 30 with the buff and 37.5 with the boost, and rare quality doubles
    // it to 75. Had the boost raised the experience too, it would be 165 instead of 132.
    EXPECT_FLOAT_EQ(Recipe(Potion).GetGoldValue(ItemQuality::Rare, recipeBuffs()), 75);
    EXPECT_FLOAT_EQ(Recipe(Potion).GetExperienceValue(ItemQuality::Rare, recipeBuffs()), 132);
    clock.Set(buff->buffExpiration);
    EXPECT_FLOAT_EQ(Recipe(Potion).GetRecipeValue(recipeBuffs()), 20);
    EXPECT_THAT(recipeBuffs().expiredRecipeValueBuffs, ElementsAre(buff));
}

TEST_F(RecipesTest, TheRecentlyCraftedAreTheLatestThreeFilledUpInListOrder) {
    EXPECT_THAT(recipes().GetRecentlyCrafted(), ElementsAre(Good(Potion), Good(Tome)));
    Learn(Ring);
    Learn(Elixir);
    Recipe(Tome).previouslyCrafted = Start;
    Recipe(Elixir).previouslyCrafted = Start.AddSeconds(1);
    // The two with a craft time come first, latest in front. Potion fills the third place as the
    // earliest in the list without one, and Ring no longer fits.
    EXPECT_THAT(recipes().GetRecentlyCrafted(), ElementsAre(Good(Elixir), Good(Tome), Good(Potion)));
}

TEST_F(RecipesTest, UnlockingAnnouncesOnceAndLeavesTheMaterialMissionsToTheCaller) {
    const auto herbs = Watch(MissionType::UnlockAnyRecipeThatContainsMaterial, AlchemyHerbs);
    const auto iron = Watch(MissionType::UnlockAnyRecipeThatContainsMaterial, Iron);
    // Elixir uses no mage paper, so this mission must be missing from the returned ids.
    Watch(MissionType::UnlockAnyRecipeThatContainsMaterial, MagePaper);
    std::vector<Ref<CraftRecipeRecord>> announced;
    RecipeInventory::OnRecipeAdded.Add(&listener, [&](Ref<CraftRecipeRecord> added) { announced.push_back(added); });
    const auto unlock = [&] {
        return CraftLogic::UnlockRecipe(CraftRecipe::GetInstance(Elixir), recipes(), missions());
    };

    const auto [record, completed] = unlock();
    // Elixir is made of a potion and iron. The herbs count because the potion is made of them, so
    // materials are followed through crafted ingredients.
    EXPECT_THAT(completed, ElementsAre(herbs->MissionDescriptionId, iron->MissionDescriptionId));
    // The mission has reached its goal but is still held: claiming it is left to the caller.
    EXPECT_TRUE(missions().ContainsKey(herbs->MissionDescriptionId));

    EXPECT_THROW_WITH(unlock(), InvalidOperationException, "Recipe elixir_recipe already unlocked.");
    // Unlocking again throws, whereas learning a known recipe is harmless and announces nothing.
    Learn(Elixir);
    EXPECT_THAT(announced, ElementsAre(record));
    EXPECT_EQ(recipes().GetRecordsCount(), 3);
}

TEST_F(RecipesTest, TheRetroactivePassTeachesOneGenerationAndClaims) {
    // Two known recipes teach the same one, which must not end in the exception for a recipe
    // already unlocked.
    EditRecipe(Potion).craftBoosts = {{UnlockRecipe, 0, Ring}};
    EditRecipe(Tome).craftBoosts = {{UnlockRecipe, 0, Ring}};
    EditRecipe(Ring).craftBoosts = {{UnlockRecipe, 0, Elixir}};
    const auto iron = Watch(MissionType::UnlockAnyRecipeThatContainsMaterial, Iron);

    CraftLogic::RetroActiveUnlockCraftRecipes(recipes(), missions(), claim());
    EXPECT_TRUE(recipes().GetRecord(Ring));
    // Ring was learned during the pass, so its own boost is not followed in the same pass.
    EXPECT_FALSE(recipes().GetRecord(Elixir));
    EXPECT_TRUE(missions().IsMissionCompleted(iron->Description()));
}

} // namespace
} // namespace Velmor
