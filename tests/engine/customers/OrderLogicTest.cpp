/*
 * Checks how an order is drawn, priced and served. Recipes get weights from stock, ingredients,
 * recent orders and missions, a sampling point picks one of them, and the order then receives a
 * quality and rewards. Serving it moves goods through the inventory, which in turn drives missions
 * and the player's level. Sampling points are passed in as numbers, so no test depends on chance.
 */
#include "engine/logic/customers/OrderLogic.h"
#include "tests/support/engine/ShopkeeperTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using enum ItemQuality;
using testing::ElementsAre;
using testing::Pair;

// The helpers fix the arguments that the tests do not vary, such as player level 1, and return
// just the part under test. They read the fixture's live state on each call, so goods, missions
// and customers must be set up first.
class OrderLogicTest : public ShopkeeperTest {
protected:
    using Goods = std::vector<Ptr<const Resource>>;

    /// The draw of a level 1 player, as pairs of good and weight.
    std::vector<std::pair<int, float>> Weights(bool inStock, const Goods& reserved = {}, const Goods& recent = {}) {
        return Select(
            OrderLogic::CreateWeightedList(1, recipes(), inventory(), nullptr, recent, reserved, inStock, missions()),
            [](const auto& entry) { return std::pair(entry.record->CraftedResource()->Id, entry.weight); });
    }

    // Builds a potion order and keeps only the quality it asks for. Without a target the choice is
    // left to the stock; the recent orders use up goods as customers' orders do.
    ItemQuality QualityAsked(std::optional<ItemQuality> target = {}, const std::vector<Ref<BaseOrder>>& recent = {}) {
        return OrderLogic::CreateQuickOrder(Recipe(Potion), customers(), inventory(), target, recipeBuffs(), recent)
            ->cost.quality;
    }

    // Passes no reserved goods and does not insist on stock, so any reservation that shows in the
    // result comes from customers().
    Ref<QuickOrder> Draw(float samplingPoint) {
        return OrderLogic::CreateRandomQuickOrder(1, customers(), recipes(), inventory(), nullptr, {}, recipeBuffs(),
                                                  {}, samplingPoint, false, missions());
    }
};

TEST_F(OrderLogicTest, AWeightAddsStockMeansHabitAndMissions) {
    EditRecipe(Potion).recipeTier = 2;
    Give(Potion, 3);
    Give(AlchemyHerbs, 11);
    Watch(MissionType::CraftItem, Potion);
    Watch(MissionType::CraftItem, 0);

    // The expected weights are exact binary fractions, so comparing floats for equality holds.
    // Tome stays at 1 in spite of the mission with id 0.
    EXPECT_THAT(Weights(false, {}, {Good(Potion)}), ElementsAre(Pair(Potion, 41.5), Pair(Tome, 1)));
    // A reservation scales the finished sum and not one part of it: 41.5 x 0.25 = 10.375.
    EXPECT_THAT(Weights(false, {Good(Potion)}, {Good(Potion)}), ElementsAre(Pair(Potion, 10.375), Pair(Tome, 1)));
}

TEST_F(OrderLogicTest, TheScarcestIngredientLimitsWhatThePlayerCanAfford) {
    Give(AlchemyHerbs, 20);
    Give(Iron, 7);
    // Herbs allow 20 / 4 = 5 crafts and iron 7 / 3 = 2, cut to a whole number. The smaller count
    // times the weight of 10 gives 20. A needed amount of 0 and an empty list both give 0, so
    // neither divides by zero nor counts as endlessly affordable.
    EXPECT_EQ(OrderLogic::GetCanAffordModifier({Amount(AlchemyHerbs, 4), Amount(Iron, 3)}, inventory(), 10), 20);
    EXPECT_EQ(OrderLogic::GetCanAffordModifier({Amount(Iron, 0)}, inventory(), 10), 0);
    EXPECT_EQ(OrderLogic::GetCanAffordModifier({}, inventory(), 10), 0);
}

TEST_F(OrderLogicTest, AnEmptyDrawDropsTheNeedForStockAndThenTheReservations) {
    // A factor of 0 removes reserved goods from the draw altogether, which is what can leave it
    // empty.
    EditOrders().trustStoryOrderReservedWeight = 0;
    Give(Potion, 1);
    EXPECT_THAT(Weights(true), ElementsAre(Pair(Potion, 6)));
    // Potion is reserved and Tome is not in stock, so the first pass finds nothing and the second
    // ignores stock. With both reserved, the third pass ignores the reservations too, and both
    // goods return at full weight.
    EXPECT_THAT(Weights(true, {Good(Potion)}), ElementsAre(Pair(Tome, 1)));
    EXPECT_THAT(Weights(true, {Good(Potion), Good(Tome)}), ElementsAre(Pair(Potion, 6), Pair(Tome, 1)));

    recipes().playerCraftRecipes.clear();
    EXPECT_THROW_WITH(Draw(0.5F), Exception, "No values have any weight above 0.");
}

TEST_F(OrderLogicTest, TheDrawAvoidsGoodsThatAStoryWaitsFor) {
    EXPECT_EQ(Draw(0.3F)->cost.resource, Good(Potion));

    customers().currentStoryChain = MakeRef<ActiveStoryChain>();
    customers().currentStoryChain->subOrders = {MakeRef<ActiveSubStoryOrder>()};
    customers().currentStoryChain->subOrders[0]->cost = CraftedItemAmount(Good(Potion), 1);
    // Taking a weight of 1 for each good, 0.3 x 2 = 0.6 falls within Potion's share. Reserved for
    // the story, Potion weighs 0.25, and 0.3 x 1.25 = 0.375 lies beyond it, in Tome's share.
    EXPECT_EQ(Draw(0.3F)->cost.resource, Good(Tome));
}

TEST_F(OrderLogicTest, AnOrderAsksForTheBestQualityThatIsNotReserved) {
    // With no potion held, even an explicit target falls back to Common.
    EXPECT_EQ(QualityAsked(Epic), Common);

    Give(Potion, 2, Epic);
    Give(Potion, 1, Uncommon);
    // One of the two Epic potions is now spoken for. The next lines use up the other and then the
    // Uncommon one through recent orders, until only Common is left to ask for.
    Enter(1, {OrderFor(Potion, Epic)});
    EXPECT_EQ(QualityAsked(), Epic);
    EXPECT_EQ(QualityAsked({}, {OrderFor(Potion, Epic)}), Uncommon);
    EXPECT_EQ(QualityAsked({}, {OrderFor(Potion, Epic), OrderFor(Potion, Uncommon)}), Common);
    // No Rare potion is held, but a free Epic one can serve the order, so the target stands.
    EXPECT_EQ(QualityAsked(Rare), Rare);
}

TEST_F(OrderLogicTest, RewardsAreCutToWholeNumbersBeforeTheyAreMultiplied) {
    recipeBuffs().baseRecipeValueMultiplier = 0.235F;
    QuickOrder order(CraftedItemAmount(Good(Potion), 3, Common), {});

    OrderLogic::PopulateRewards(order, Recipe(Potion), recipeBuffs(), false);
    // Twelve silver is 3 x 4: the price of one potion is cut to 4 before the count applies. A
    // price of 4.7, for example, would give 14 if it were cut last.
    EXPECT_THAT(order.rewards, ElementsAre(Amount(Experience, 10), Amount(Silver, 12)));
    OrderLogic::PopulateRewards(order, CraftRecipe::GetInstance(Potion), recipeBuffs());
    // Populating the same order again replaces its rewards and does not add to them; this overload
    // grants experience only.
    EXPECT_THAT(order.rewards, ElementsAre(Amount(Experience, 15)));
}

TEST_F(OrderLogicTest, BetterGoodsServeAnOrderAndWorseOnesDoNot) {
    Give(Potion, 1, Rare);
    EXPECT_TRUE(OrderLogic::CanCompleteOrder(*OrderFor(Potion, Uncommon), inventory()));
    EXPECT_FALSE(OrderLogic::CanCompleteOrder(*OrderFor(Potion, Epic), inventory()));

    // The Rare potion covers the cost, so the refusal comes from the reward: a stock of a million
    // iron has no room for one more.
    Give(Iron, 1'000'000);
    EXPECT_FALSE(OrderLogic::CanCompleteOrder(QuickOrder(OrderFor(Potion)->cost, {Amount(Iron, 1)}), inventory()));
}

TEST_F(OrderLogicTest, ServingPaysLevelsUpAndClaimsEveryMissionOnce) {
    const auto spent = Watch(MissionType::SpendResource, Potion);
    const auto earned = Watch(MissionType::EarnResource, 0, 1);
    const auto levelled = Watch(MissionType::PlayerLevelReached, 0, 2);
    const auto served = Watch(MissionType::OrderComplete, Potion, 1);
    Give(Potion, 1, Epic);

    OrderLogic::CompleteOrder(*OrderFor(Potion, Epic), inventory(), missions(), player(), claim(), levelUp());
    EXPECT_EQ(Held(Potion), 0);
    EXPECT_EQ(Held(Silver), 100);
    EXPECT_EQ(Held(Experience), 220);
    // The gain jumps past level 2, and the mission that asks for level 2 must still count as
    // reached.
    EXPECT_EQ(player().playerLevel, 3);
    // This mission is checked by its count because it is not among those that the order completes.
    EXPECT_EQ(spent->CurrentValue, 1);
    for (const auto& mission : {earned, levelled, served}) {
        EXPECT_TRUE(missions().IsMissionCompleted(mission->Description()));
    }
}

TEST_F(OrderLogicTest, ATicketFallsOnTheEntryThatEndsAtOrAfterIt) {
    // The weights end at 2, 5 and 10, and the total passed in has to match their sum. Ticket 0.2 x
    // 10 = 2 is the last one of the first entry, and 0.5 x 10 = 5 the last of the second. A
    // sampling point of 0 belongs to no entry and throws.
    const std::vector<OrderLogic::WeightedRecipe> list{
        {2, MakeRef<CraftRecipeRecord>()}, {3, MakeRef<CraftRecipeRecord>()}, {5, MakeRef<CraftRecipeRecord>()}};
    EXPECT_EQ(OrderLogic::GetRandomizedRecipe(10, list, 0.2F), list[0].record);
    EXPECT_EQ(OrderLogic::GetRandomizedRecipe(10, list, 0.5F), list[1].record);
    EXPECT_THROW_WITH(OrderLogic::GetRandomizedRecipe(10, list, 0), ArgumentOutOfRangeException,
                      "Could not find a a random recipe with random value 0 for totalTickets 10");
}

TEST_F(OrderLogicTest, ABigOrderAsksForGoodsWorthAPointOfTheLevelsRange) {
    // The point 0.5 lies midway in the range of the level and 1 at its upper end.
    EXPECT_EQ(OrderLogic::GetBigOrderCostAmount(1, 0.5F, Recipe(Potion), Common, recipeBuffs()), 7);
    EXPECT_EQ(OrderLogic::GetBigOrderCostAmount(6, 1, Recipe(Potion), Rare, recipeBuffs()), 20);
}

} // namespace
} // namespace Velmor
