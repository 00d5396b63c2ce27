/*
 * Exercises crafting from the check before a start to the collected goods, and the purchase of
 * further craft slots. A start exists twice: the server rolls the outcome and pays, while the
 * client first predicts, then applies the server's answer, and both must end with the same save.
 * Random results are pinned by chances that add up to certainty, or measured over many crafts. The
 * tests share one save with a first-tier workbench and forty herbs, enough for ten potions at four
 * herbs each.
 */
#include <map>

#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/shop/ShopContainerData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/craft/UnlockCraftSlotLogic.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "tests/support/engine/ShopkeeperTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using enum CraftBoostType;

class CraftLogicTest : public ShopkeeperTest {
protected:
    CraftLogicTest() {
        MainFloorShopObject& cauldron = AddDesign<MainFloorShopObject>(701, "test_cauldron");
        cauldron.FurnitureType = FurnitureType::WorkbenchAlchemy;
        cauldron.startLevel = 1;
        furniture().cauldron = MakeRef<UpgradableShopObject>(&cauldron);
        Give(AlchemyHerbs, 40);
    }

    FurnitureInventory& furniture() const { return *save->shopGridSaveData->furnitureInventory; }
    std::vector<Ref<CraftSlot>>& slots() const { return save->craftSaveData->craftSlots; }
    // Looks the slot up through save on each call, so it follows when a test puts another save in
    // place. A reference kept from before would still point into the old one.
    CraftSlot& slot() const { return *slots().at(0); }

    // The result tells whether the ingredients were given back, not whether the craft started; a
    // start that is not allowed throws.
    bool StartOnServer(int recipeId = Potion) {
        return CraftLogic::StartCraftServer(Recipe(recipeId), slot(), recipeBuffs(), furniture(), missions(), claim(),
                                            &alliance());
    }

    // Returns the costs that the prediction assumed. StartCraftItemClient needs them later, when
    // the answer of the server is applied.
    std::vector<ResourceAmount> Predict(int recipeId = Potion) {
        return CraftLogic::StartCraftItemClient_Predict(Recipe(recipeId), slot(), furniture(), missions(), claim());
    }

    bool CanBuySlot(bool premium) const {
        return UnlockCraftSlotLogic::CanUnlockNextCraftSlot(premium, slots(), player(), inventory());
    }
};

TEST_F(CraftLogicTest, AStartNeedsASlotTheIngredientsAndTheWorkbenchTier) {
    const auto canStart = [&](int recipeId, Ptr<const CraftSlot> into) {
        return CraftLogic::CanStartCraftItem(Recipe(recipeId), into, inventory(), furniture());
    };
    EXPECT_TRUE(canStart(Potion, &slot()));
    EXPECT_FALSE(canStart(Potion, nullptr));

    Learn(Elixir);
    Give(Iron, 2);
    // A rare potion serves as the ingredient just as a common one would, so the tier is the sole
    // obstacle until the upgrade below.
    Give(Potion, 1, ItemQuality::Rare);
    const std::string before = JsonOf(save);
    EXPECT_FALSE(canStart(Elixir, &slot()));
    EXPECT_THROW_WITH(StartOnServer(Elixir), InvalidOperationException,
                      "Could not craft recipe elixir_recipe, workbench tier is 1 but recipe requires tier 2.");
    // The prediction refuses as the server does, and neither may have taken anything before it
    // throws, which the JSON comparison shows.
    EXPECT_THROW(Predict(Elixir), InvalidOperationException);
    EXPECT_EQ(JsonOf(save), before);

    furniture().cauldron->upgradeLevel = 2;
    EXPECT_TRUE(canStart(Elixir, &slot()));
    StartOnServer(Elixir);
    EXPECT_FALSE(canStart(Elixir, &slot()));
}

TEST_F(CraftLogicTest, AStartIsRefusedForTheFirstReasonInTheOrderThatAPlayerIsTold) {
    using enum CraftLogic::StartCraftRefusal;
    const auto check = [&](int recipeId, const std::vector<ResourceAmount>& promised = {}) {
        return CraftLogic::CheckStartCraftItem(Recipe(recipeId), promised, slots(), inventory(), furniture());
    };
    EXPECT_EQ(check(Potion), None);
    Learn(Elixir);
    EXPECT_EQ(check(Elixir), WorkbenchTooLow) << "The workbench is told of before the iron that is missing too.";

    const int herbs = inventory().GetAmount(Resource::GetInstance(AlchemyHerbs));
    const int cost = Recipe(Potion).GetCurrentResourceCost().at(0).amount;
    // Of 40 herbs, 36 promised leave exactly the 4 that the potion costs. One more promised leaves
    // 3, and the start is refused.
    EXPECT_EQ(check(Potion, {Amount(AlchemyHerbs, herbs - cost)}), None);
    EXPECT_EQ(check(Potion, {Amount(AlchemyHerbs, herbs - cost + 1)}), MissingIngredients)
        << "Herbs promised to crafts in flight are not there to spend.";

    // A slot counts as taken through its amount alone, so no real craft is needed to fill it.
    for (const Ref<CraftSlot>& each : slots()) {
        each->amount = 1;
    }
    EXPECT_EQ(check(Potion), NoEmptySlot);
    // One slot is freed again so that the lack of storage is what remains to refuse the start.
    slots().back()->amount = 0;
    // No container, and no room in the shop itself.
    inventory().resourceLimitContainer->SetMaxAmount(FurnitureType::ContainerAlchemy,
                                                     -ShopContainerData::instance->AlchemyBaseCapacity);
    EXPECT_EQ(check(Potion), NoStorage);
}

TEST_F(CraftLogicTest, APredictionHoldsTheSlotAndCountsTheCraftButPaysNothing) {
    const auto used = Watch(MissionType::CraftUsingMaterial, AlchemyHerbs);
    Predict();

    // The far end of time marks a craft whose real completion time is still to come from the
    // server. The slot is already taken, so a second prediction goes to the next one.
    EXPECT_EQ(slot().completionTime, TimeWrapper::MaxValue);
    EXPECT_EQ(CraftSlot::GetEmptyCraftSlot(slots()), slots().at(1));
    EXPECT_EQ(Recipe(Potion).timesCrafted, 1);
    // Progress counts the herbs used, four for one potion, and not the crafts.
    EXPECT_EQ(used->CurrentValue, 4);
    EXPECT_EQ(Held(AlchemyHerbs), 40);
}

TEST_F(CraftLogicTest, PredictionAndAnswerLeaveTheSaveThatTheServerHas) {
    EditRecipe(Potion).RareCraftChance = 0.5F;
    // Half the crafts are free and, from level 3, half are doubled, so the ten rounds meet
    // different outcomes. The level rises on the way, which brings the cheaper cost in from level
    // 2.
    EditRecipe(Potion).craftBoosts = {{FreeCraftChance, 50}, {DecreaseCost, 1, AlchemyHerbs}, {DoubleCraftChance, 50}};
    // A goal of 10 is passed by the third craft, since even two at full price count only 8. The
    // mission is therefore completed within the loop, on both sides.
    Watch(MissionType::SpendResource, AlchemyHerbs, 10);
    for (int craft = 0; craft < 10; ++craft) {
        // The copy has to be taken before the server acts, so that both sides begin from the same
        // state. The client's save is then carried into the next round, where any difference would
        // be found too.
        const Ref<PlayerSave> client = CopyOf(save);
        const bool refunded = StartOnServer();
        // A copy by value, because slot() will name the client's slot once save is replaced.
        const CraftSlot answer = slot();
        const std::string onServer = JsonOf(save);

        save = client;
        const std::vector<ResourceAmount> costs = Predict();
        CraftLogic::StartCraftItemClient(Recipe(Potion), slot(), answer.completionTime, Start, answer.itemQuality,
                                         answer.amount, refunded, furniture(), inventory(), costs);
        ASSERT_EQ(JsonOf(save), onServer) << "craft " << craft;
    }
}

TEST_F(CraftLogicTest, AFreeCraftKeepsTheMaterialsAndStillCountsAsSpending) {
    // The two free chances add up, 60 and 40 to 100, which makes the free craft certain. Level 3
    // is needed for all three boosts to apply, as a recipe has one boost for each level.
    EditRecipe(Potion).craftBoosts = {{FreeCraftChance, 60}, {FreeCraftChance, 40}, {DoubleCraftChance, 100}};
    Recipe(Potion).craftLevel = 3;
    const auto spent = Watch(MissionType::SpendResource, AlchemyHerbs);
    int refunded = 0;
    // The materials come back through a refund that is announced, so a listener sees 4 herbs
    // although the stock ends where it began.
    inventory().GetRecord(Good(AlchemyHerbs))->OnResourceRefunded.Add(&listener, [&](auto&, int n) { refunded += n; });

    EXPECT_TRUE(StartOnServer());
    EXPECT_EQ(Held(AlchemyHerbs), 40);
    EXPECT_EQ(refunded, 4);
    EXPECT_EQ(spent->CurrentValue, 4);
    EXPECT_EQ(slot().amount, 2);
    EXPECT_EQ(slot().completionTime, Start.AddMinutes(10));
}

TEST_F(CraftLogicTest, QualitiesAreRolledFromTheTopWithRecipeAcademyAndBoosts) {
    CraftRecipe& recipe = EditRecipe(Potion);
    // Without a cost the same recipe can be started thousands of times, far beyond what the herbs
    // would allow.
    recipe.craftRecipeCosts.clear();
    recipe.craftBoosts = {{IncreaseQualityChance, 0.1F}, {IncreaseRare, 0.1F}};
    recipe.UncommonCraftChance = 0.1F;
    Recipe(Potion).craftLevel = 3;
    const int academy = static_cast<int>(InvestmentBuildingType::Academy);
    Edit(InvestmentLevels::GetInstance(academy)).Levels.at(0).Reward.BonusUncommonCraftChance = 0.1F;

    constexpr int Crafts = 4000;
    std::map<ItemQuality, double> share;
    for (int craft = 0; craft < Crafts; ++craft) {
        StartOnServer();
        share[slot().itemQuality] += 1.0 / Crafts;
    }
    // The rolls go from epic down, and a lower one happens only if those above failed. Epic has
    // 0.1 from the general boost. Rare has 0.1 + 0.1 from both boosts, reached in 0.9 of the
    // crafts: 0.18. Uncommon has 0.1 each from recipe, academy and general boost, reached in 0.9 *
    // 0.8: 0.216. The tolerance is more than three standard deviations for 4000 crafts.
    EXPECT_NEAR(share[ItemQuality::Epic], 0.1, 0.025);
    EXPECT_NEAR(share[ItemQuality::Rare], 0.9 * 0.2, 0.025);
    EXPECT_NEAR(share[ItemQuality::Uncommon], 0.9 * 0.8 * 0.3, 0.025);
}

TEST_F(CraftLogicTest, EveryCraftIsCommonUntilTheBlockingMissionIsCompleted) {
    EditRecipe(Potion).EpicCraftChance = 1;
    Edit(CraftData::instance).qualityChanceBlockingMission =
        Watch(MissionType::CraftUsingMaterial, 0, 4)->Description();
    // This craft uses four herbs and so completes the mission itself, yet stays common: the
    // quality is settled before the progress counts. The next one gets the certain epic.
    StartOnServer();
    EXPECT_EQ(slot().itemQuality, ItemQuality::Common);
    StartOnServer();
    EXPECT_EQ(slot().itemQuality, ItemQuality::Epic);
}

TEST_F(CraftLogicTest, EachRecipeLevelPaysABlueprintAndTeachesWhatIsNew) {
    // One boost for each level, in order. Elixir belongs to level 1, where the recipe begins, so
    // levelling up does not teach it. Tome at level 2 is known already and must do no harm, and
    // Ring at level 3 is new.
    EditRecipe(Potion).craftBoosts = {{UnlockRecipe, 0, Elixir}, {UnlockRecipe, 0, Tome}, {UnlockRecipe, 0, Ring}};
    const auto iron = Watch(MissionType::UnlockAnyRecipeThatContainsMaterial, Iron);
    const auto earned = Watch(MissionType::EarnResource, Blueprint);

    std::vector<int> levels;
    for (int craft = 0; craft < 7; ++craft) {
        StartOnServer();
        levels.push_back(Recipe(Potion).craftLevel);
    }
    EXPECT_THAT(levels, testing::ElementsAre(1, 2, 2, 2, 3, 3, 3));
    // Two level-ups, to 2 and to 3, pay one blueprint each.
    EXPECT_EQ(Held(Blueprint), 2);
    EXPECT_EQ(earned->CurrentValue, 2);
    EXPECT_TRUE(recipes().GetRecord(Ring));
    EXPECT_FALSE(recipes().GetRecord(Elixir));
    // Ring must be what completed this, since Elixir, which needs iron as well, was not learned.
    EXPECT_TRUE(missions().IsMissionCompleted(iron->Description()));
}

TEST_F(CraftLogicTest, CollectingEmptiesTheSlotAndCountsEveryPiece) {
    EditRecipe(Potion).RareCraftChance = 1;
    EditRecipe(Potion).craftBoosts = {{DoubleCraftChance, 100}};
    const auto crafted = Watch(MissionType::CraftItem, Potion);
    const auto alchemy = Watch(MissionType::CraftCategory, static_cast<int>(CraftCategory::Alchemy));
    StartOnServer();
    // Finishes the craft at the current time, so it can be collected without moving the clock.
    slot().SpeedUp(nullptr, work());
    EXPECT_EQ(slot().CompleteTime(), Start);

    CraftLogic::CompleteCraftItem(slot(), inventory(), missions(), claim());
    // Doubling gives two pieces of the same quality, and both missions count pieces, not crafts.
    EXPECT_EQ(inventory().GetRecord<CraftedItemRecord>(Good(Potion))->Rare, 2);
    EXPECT_EQ(crafted->CurrentValue, 2);
    EXPECT_EQ(alchemy->CurrentValue, 2);
    EXPECT_TRUE(slot().Empty());
    EXPECT_EQ(slot().completionTime, TimeWrapper::MinValue);
}

TEST_F(CraftLogicTest, ASlotOfGoodsThatNoCraftMakesIsKeptAsItCameAndCollectsNothing) {
    struct Case {
        std::string name;
        int good;
        ItemQuality quality;
        int amount;
        std::string fault;
    };
    const Case cases[] = {
        {"an unknown good", 9999, ItemQuality::Common, 1, "craftedResource names 9999, which this game does not know"},
        {"a material", AlchemyHerbs, ItemQuality::Common, 1, "names alchemyherbs, which no recipe crafts"},
        {"a quality beyond epic", Potion, static_cast<ItemQuality>(99), 1, "itemQuality is 99, which is no"},
        {"three goods", Potion, ItemQuality::Rare, 3, "amount is 3, outside 1 to 2"},
        {"countless goods", Potion, ItemQuality::Rare, INT32_MAX, "amount is 2147483647, outside 1 to 2"},
        {"fewer than none", Potion, ItemQuality::Rare, -5, "amount is -5, outside 1 to 2"},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        StartAgain();
        slot().craftedResource = Resource::GetInstanceOrEmpty(given.good);
        slot().itemQuality = given.quality;
        slot().amount = given.amount;
        // The time is already past, so an unfinished craft cannot be the reason that nothing is
        // collected.
        slot().completionTime = Start - TimeSpan::FromMinutes(1);
        // A sound slot at the highest allowed amount stands beside the faulty one, to show that a
        // fault in one does not keep the other from being collected.
        slots().at(1)->craftedResource = Good(Potion);
        slots().at(1)->itemQuality = ItemQuality::Epic;
        slots().at(1)->amount = CraftSlot::MaxCraftAmount;
        slots().at(1)->completionTime = Start - TimeSpan::FromMinutes(1);
        Reload();
        // Taken after the reload, so it holds what loading made of the bad values. Collecting must
        // leave even those as they are, and must not throw.
        const std::string asRead = JsonOf(save);
        ASSERT_TRUE(slot().Fault());
        EXPECT_THAT(*slot().Fault(), testing::HasSubstr(given.fault));
        EXPECT_FALSE(slots().at(1)->Fault());

        CraftLogic::CompleteCraftItem(slot(), inventory(), missions(), claim());
        EXPECT_EQ(JsonOf(save), asRead) << "Nothing is collected, and the slot stays as it came.";
        // The list holds just the faulty slot, otherwise another one could be returned and hide
        // that this one counts as taken.
        EXPECT_FALSE(CraftSlot::GetEmptyCraftSlot({slots().at(0)})) << "No craft starts in it.";
        CraftLogic::CompleteCraftItem(*slots().at(1), inventory(), missions(), claim());
        EXPECT_EQ(inventory().GetRecord<CraftedItemRecord>(Good(Potion))->Epic, 2);
    }
    StartAgain();
    EXPECT_FALSE(slot().Fault()) << "An empty slot holds nothing to check.";
}

TEST_F(CraftLogicTest, OnlyThePremiumCostSkipsTheLevelForASlot) {
    Give(Silver, 500);
    // 500 silver does not help while the level is too low, and the premium way asks for gems, of
    // which there are none.
    EXPECT_FALSE(CanBuySlot(false) || CanBuySlot(true));
    Give(Gem, 20);
    EXPECT_TRUE(CanBuySlot(true));
    player().playerLevel = 2;
    EXPECT_TRUE(CanBuySlot(false));
}

TEST_F(CraftLogicTest, BuyingTheLastSlotPaysAndLeavesNoneToBuy) {
    Give(Gem, 50);
    const auto bought = Watch(MissionType::PurchaseCraftSlot);
    const auto spent = Watch(MissionType::SpendResource, Gem);
    // The client must be handed the slot that the server made, and an empty reference is refused
    // before any gems are taken: the balance below is 50 - 20 = 30.
    EXPECT_THROW(
        UnlockCraftSlotLogic::UnlockNextCraftSlotClient(true, slots(), player(), inventory(), missions(), claim(), {}),
        ArgumentNullException);

    const auto [newSlot, cost] =
        UnlockCraftSlotLogic::UnlockNextCraftSlotServer(true, slots(), player(), inventory(), missions(), claim());
    EXPECT_EQ(slots().at(2), newSlot);
    EXPECT_EQ(cost, Amount(Gem, 20));
    EXPECT_EQ(Held(Gem), 30);
    EXPECT_EQ(spent->CurrentValue, 20);
    EXPECT_TRUE(missions().IsMissionCompleted(bought->Description()));
    // The 30 gems left would pay for another, so it is the number of slots that says no.
    EXPECT_FALSE(CanBuySlot(true));

    // One slot more than can be bought is a state that the check reports by throwing, not by
    // answering false.
    slots().push_back(MakeRef<CraftSlot>());
    EXPECT_THROW(CanBuySlot(true), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Velmor
