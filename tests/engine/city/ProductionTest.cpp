/*
 * Checks timed production in an investment building: a factory that makes goods from nothing and a
 * refinery that uses up ingredients. The fixture writes its own numbers into the building's first
 * level, and the tests start a run, move the clock to one second before the end and then onto it,
 * and claim. Several checks compare the whole save as JSON, so a refused start must leave no trace
 * anywhere in it.
 */
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/ProductionSaveData.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

using namespace TestResource;

class Production : public SaveTest {
protected:
    static constexpr InvestmentBuildingType Works = InvestmentBuildingType::Academy;

    Production() {
        CityUpgrade& upgrade = Edit(InvestmentLevels::GetInstance(static_cast<int>(Works))).Levels[0].Reward;
        upgrade.AmountProduced = 3;
        upgrade.FactoryProducedResource = Iron;
        upgrade.FactoryCompletionTimeMinutes = 20;
        upgrade.RefineryTimeModifier = 0.5F;
        upgrade.UnlockedRefineryRecipes = {Potion};
    }

    ProductionSaveData& production() const { return *save->productionSaveData; }

    const Ptr<const CraftRecipe> potion = CraftRecipe::GetInstance(Potion);
};

TEST_F(Production, AFactoryKeepsOneWorkerUntilItsRunIsDone) {
    // Keeps the id, not the mission, because the progress is read after Reload and has to come
    // from the save of that moment.
    const int earned = Watch(MissionType::EarnResource, Iron)->MissionDescriptionId;
    production().StartFactory(Works, *save);
    clock.Advance(TimeSpan::FromSeconds(20 * 60 - 1));
    // A second start during the run must neither take another worker nor restart the clock. Had it
    // restarted at 1199 seconds, the claim one second later would fail.
    production().StartFactory(Works, *save);
    Reload();
    EXPECT_FALSE(production().ClaimFactory(Works, *save));
    EXPECT_EQ(work().GetCurrentActiveWorkers(), 1);

    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(production().ClaimFactory(Works, *save));
    EXPECT_FALSE(production().ClaimFactory(Works, *save));
    EXPECT_EQ(Held(Iron), 3);
    EXPECT_EQ(missions()[earned]->CurrentValue, 3);
    EXPECT_EQ(work().GetCurrentActiveWorkers(), 0);
}

TEST_F(Production, ARefineryTurnsIngredientsIntoGoods) {
    const auto spent = Watch(MissionType::SpendResource, AlchemyHerbs);
    Give(AlchemyHerbs, 5);
    production().StartRefinery(Works, potion, *save);
    EXPECT_EQ(Held(AlchemyHerbs), 1);
    EXPECT_EQ(spent->CurrentValue, 4);

    Reload();
    // The potion takes 600 seconds to craft, and the modifier of 0.5 makes that 300 here.
    clock.Advance(TimeSpan::FromSeconds(5 * 60 - 1));
    EXPECT_FALSE(production().ClaimRefinery(Works, *save));
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(production().ClaimRefinery(Works, *save), Amount(Potion, 3));
    EXPECT_EQ(Held(Potion), 3);
    EXPECT_FALSE(production().RefineryIsProducing(Works));
}

TEST_F(Production, ARefusedStartChangesNothing) {
    Give(AlchemyHerbs, 3);
    Give(Iron, 3);
    std::string before = JsonOf(save);
    production().StartRefinery(Works, potion, *save);
    // Ring is not in UnlockedRefineryRecipes, while the potion is but lacks one of its four herbs.
    production().StartRefinery(Works, CraftRecipe::GetInstance(Ring), *save);
    EXPECT_EQ(JsonOf(save), before);

    Give(AlchemyHerbs, 1);
    ClaimMissionRewardParameters parameters = claim();
    // With the fourth herb in hand, idle workers are all that is missing. They are kept busy until
    // an hour after Start, and the snapshot is taken again afterwards because this changes the
    // save.
    for (int idle = work().IdleWorkers(); idle > 0; --idle) {
        work().UseWorker(InvestmentBuildingType::Bank, Start.AddHours(1), missions(), parameters);
    }
    before = JsonOf(save);
    production().StartRefinery(Works, potion, *save);
    production().StartFactory(Works, *save);
    EXPECT_EQ(JsonOf(save), before);
}

} // namespace
} // namespace Velmor
