/*
 * Checks how resource amounts are written as text and read back, and how crafting data yields
 * categories, ingredient lists, boosts and values. The fixture fills the shared design tables, and
 * the tests then look entries up by id, edit them in place or add new ones. Since recipes are
 * found through those tables, a changed or removed design shows in the lookups that follow it.
 */
#include "core/serial/Serializer.h"
#include "engine/data/resources/CraftData.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

using namespace TestResource;
using testing::ElementsAre;

class ResourceDataTest : public RulesTest {
protected:
    ResourceDataTest() { AddResourceDesign(); }
};

TEST_F(ResourceDataTest, AnAmountIsOneTextAndReadsAsTheKindOfItsResource) {
    // The quality becomes a third number when the amount has one: 250 silver is "1,250", while one
    // epic potion is "21,1,4".
    EXPECT_EQ(ToJson(std::vector{Amount(Silver, 250), Amount(Potion, 1, ItemQuality::Epic)}), R"(["1,250","21,1,4"])");
    EXPECT_EQ(ToJson(ResourceAmount(Resource::GetInstance(Potion), 2)), R"("21,2")");

    // Spaces around the numbers are dropped and a negative amount is kept. Iron's third number has
    // no effect: the result equals a plain -5 of iron.
    EXPECT_THAT(FromJson<std::vector<ResourceAmount>>(R"(["21,1,4", "21,1", " 12 , -5 ,3"])"),
                ElementsAre(Amount(Potion, 1, ItemQuality::Epic), Amount(Potion, 1), Amount(Iron, -5)));
    // Names are read in place of numbers here because of the authored option; without it,
    // "silver,1" is refused in the next test.
    EXPECT_EQ(FromJson<ResourceAmount>(R"("potion, 2, Rare")", {.authored = true}),
              Amount(Potion, 2, ItemQuality::Rare));
}

TEST_F(ResourceDataTest, ABrokenAmountFailsTheRead) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("1")", "can not parse string with 1 parameters into ResourceAmount"},
        {R"("1,1,2,3")", "can not parse string with 4 parameters into ResourceAmount"},
        {R"("99,1")", "was not found"},
        {R"("silver,1")", "not in the expected form"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THROW_WITH(FromJson<ResourceAmount>(text), JsonException, message);
    }
    // A potion without a quality is refused as a crafted item, and so is silver with a third
    // number.
    EXPECT_THROW(FromJson<CraftedItemAmount>(R"("21,1")"), JsonException);
    EXPECT_THROW(FromJson<CraftedItemAmount>(R"("1,1,1")"), JsonException);
    const Resource untyped(5, "odd", ResourceType::Unknown, ResourceSubType::None);
    EXPECT_THROW_WITH(ResourceExtensions::AsResourceCost(&untyped, 1), ArgumentNullException,
                      "Resource[5] - odd has unknown type, have you set the type in BaseData correctly?");
}

TEST_F(ResourceDataTest, TheCategoryIsThatOfTheFirstGroupOfFlags) {
    // When flags of several groups are set, the order of the groups decides: a spell that is also
    // a ring is Arcana, and ALL gives Alchemy.
    const std::pair<ResourceSubType, CraftCategory> cases[] = {
        {ResourceSubType::None, CraftCategory::NONE},
        {ResourceSubType::Spell | ResourceSubType::Ring, CraftCategory::Arcana},
        {ResourceSubType::Necklace, CraftCategory::Jewelry},
        {ResourceSubType::ALL, CraftCategory::Alchemy},
    };
    for (const auto& [subType, category] : cases) {
        EXPECT_EQ(Resource(1, "", ResourceType::CraftedItem, subType).CraftingCategory(), category);
    }
    EXPECT_EQ(ResourceExtensions::GetNextQuality(ItemQuality::Rare), ItemQuality::Epic);
    EXPECT_EQ(ResourceExtensions::GetNextQuality(ItemQuality::Epic), ItemQuality::None);
}

TEST_F(ResourceDataTest, ARecipeListsItsRawIngredientsAndItsBoostsByLevel) {
    CraftRecipe& elixir = Edit(CraftRecipe::GetInstance(Elixir));
    elixir.craftRecipeCosts = {Amount(Potion, 3), Amount(Iron, 0), Amount(AlchemyHerbs, 1)};
    // The potion gives way to its raw ingredient, and equal resources are not merged, so the herbs
    // stand twice. The iron entry of 0 stays here, but GetBaseResourceCost leaves it out.
    EXPECT_THAT(elixir.GetAllCostsRecursive(),
                ElementsAre(Amount(AlchemyHerbs, 4), Amount(Iron, 0), Amount(AlchemyHerbs, 1)));
    EXPECT_EQ(elixir.AllUniqueCosts().size(), 2U);
    EXPECT_THAT(Select(elixir.GetBaseResourceCost(), &ResourceAmount::ToString), ElementsAre("21,3", "11,1"));

    elixir.craftBoosts = {{CraftBoostType::DecreaseCost}, {CraftBoostType::NONE}, {CraftBoostType::IncreaseSellValue}};
    // A level unlocks that many entries from the front and NONE is not counted: level 2 covers
    // DecreaseCost and NONE, which gives 1. Levels below 0 or past the end are harmless.
    EXPECT_THAT(Select(std::array{-1, 0, 2, 5}, [&](int level) { return CountOf(elixir.CalculateCraftBoosts(level)); }),
                ElementsAre(0, 0, 1, 2));

    // A recipe that needs its own product would recurse without end, so it has to be detected.
    elixir.craftRecipeCosts = {Amount(Elixir, 1)};
    EXPECT_THROW_WITH(elixir.GetAllCostsRecursive(), InvalidOperationException, "among its own ingredients");
}

TEST_F(ResourceDataTest, TheLastRecipeForAGoodIsTheOneThatCraftsIt) {
    const Ptr<const Resource> ring = Resource::GetInstance(Ring);
    const CraftRecipe& later = AddDesign<CraftRecipe>(99, "later", [&](CraftRecipe& recipe) {
        recipe.craftedResource = ring;
        recipe.craftRecipeCosts = {Amount(Iron, 2)};
        recipe.completionTimeMinutes = 60;
    });
    EXPECT_EQ(CraftRecipe::GetCraftRecipeFromResourceCrafted(ring), &later);
    EXPECT_NEAR(later.GetBaseRecipeValue(), 32.28, 0.005);

    later.RemoveInstance();
    EXPECT_FALSE(CraftRecipe::GetCraftRecipeFromResourceCrafted(ring));
    EXPECT_THROW_WITH(CraftData::instance->GetQualityModifier(ItemQuality::None), IndexOutOfRangeException,
                      "Could not find Value with the Quality (None).");
}

} // namespace
} // namespace Velmor
