/*
 * Checks what watching an ad pays out and how it is recorded. One reward worth 15 is redeemed as
 * silver, energy or minutes, depending on the call, while item rewards arrive as bubbles on the
 * grid. The redemptions in a test share an AdsState that keeps, by ad id, the number of watches
 * and the last time, and the cooldown is judged from it.
 */
#include "engine/data/board/grid/GridData.h"
#include "engine/data/buyables/RelicPackData.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/state/board/ButterfliesState.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/House.h"
#include "engine/state/buyables/RelicPackState.h"
#include "tests/support/engine/BoardDesign.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

class AdsLogicTest : public SaveTest {
protected:
    AdsLogicTest() { reward.rewardValue = 15; }

    AdReward& reward = AddDesign<AdReward>(1, "ad");
    AdsState ads;
};

TEST_F(AdsLogicTest, EachWatchIsCountedAndStartsTheCooldown) {
    const Ref<ActiveMission> earn = Watch(MissionType::EarnResource, TestResource::Silver);
    EXPECT_TRUE(AdsLogic::CooldownHasPassedForAd(&reward, ads));
    AdsLogic::RedeemAdGold(&reward, ads, inventory(), missions(), claim());
    EXPECT_EQ(Held(TestResource::Silver), 15);
    EXPECT_EQ(earn->CurrentValue, 15);

    // The cooldown is one hour: a second short of it still blocks, the full 3600 seconds do not.
    // An ad with another id is unaffected.
    clock.Advance(TimeSpan::FromSeconds(3599));
    EXPECT_FALSE(AdsLogic::CooldownHasPassedForAd(&reward, ads));
    EXPECT_TRUE(AdsLogic::CooldownHasPassedForAd(&AddDesign<AdReward>(2, "other"), ads));
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(AdsLogic::CooldownHasPassedForAd(&reward, ads));

    EXPECT_EQ(AdsLogic::RedeemAdEnergy(&reward, ads, work())->timesWatched, 2);
    EXPECT_EQ(work().CurrentEnergy(), 115);
    // The watch is counted before the exception is thrown, so the total still rises to 3.
    EXPECT_THROW(AdsLogic::RedeemAdBuildTime(&reward, ads), NotImplementedException);
    EXPECT_EQ(ads.adRewardStates.At(1)->timesWatched, 3);
}

TEST_F(AdsLogicTest, ItemsArriveInABubbleAndAWrongChoiceIsNotCounted) {
    const Ptr<const GridItemData> seed = GridItemData::GetInstance(TestItem::Seed);
    ButterfliesState& butterflies = *grid().butterflies;
    butterflies.adButterfly = MakeRef<Butterfly>(-1, 0, std::vector<GridItemReward>{{seed, 1}}, Start.AddHours(1));
    // The butterfly carries a Seed, so asking for a Coin is refused without a count and the next
    // watch is the first.
    EXPECT_FALSE(AdsLogic::RedeemAdButterflyReward(TestItem::Coin, &reward, ads, butterflies, grid().bubbles));
    EXPECT_EQ(AdsLogic::RedeemAdButterflyReward(seed->Id, &reward, ads, butterflies, grid().bubbles)->timesWatched, 1);

    RelicPackData& pack = AddDesign<RelicPackData>(1, "relics");
    pack.rewards = {seed, seed};
    RelicPackState& offer = *save->trustCharacterSaveData->RelicPackState;
    offer.startTime = Start;
    AdsLogic::RedeemAdRelicPack(&reward, ads, offer, &pack, grid().bubbles);
    EXPECT_TRUE(offer.adOfferClaimed);
    // Index 1, because the butterfly's Seed already took the first bubble.
    EXPECT_EQ(grid().bubbles.at(1)->itemsInBubble, pack.rewards);
}

TEST_F(AdsLogicTest, ASpeedUpTakesItsMinutesOffTheTimer) {
    // The starter list must be edited before the restart, which puts the hut on the new grid.
    Edit(GridData::instance).starterGridItems = {{{0, 0}, TestItem::Hut}};
    StartAgain();
    House& hut = *Cast<House>(grid().DistinctGridItems().at(0));
    hut.hasStartedBuild = true;
    hut.buildCompletionTime = Start.AddMinutes(40);
    EXPECT_EQ(AdsLogic::RedeemAdSpeedup(hut, &reward, ads, work())->lastTimeWatched, Start);
    EXPECT_EQ(hut.CompleteTime(), Start.AddMinutes(25));
}

} // namespace
} // namespace Velmor
