/*
 * Checks the board's side features against their rules: the discovery book, clouds and locked
 * areas, the merge market and its bubbles, and the energy tickets. Tests add their own designs to
 * the shared set, move the clock where time matters, call the logic once per case and read the
 * outcome from the returned value or the saved state. Many cases differ from a passing one in a
 * single condition, so a failure points to one rule.
 */
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/data/board/features/MergeMarketData.h"
#include "engine/data/board/features/WorkManagerData.h"
#include "engine/data/buyables/BoardBuyables.h"
#include "engine/logic/board/DiscoveryBookLogic.h"
#include "engine/logic/board/FreeEnergyScratchLogic.h"
#include "engine/logic/board/MergeMarketLogic.h"
#include "engine/state/board/AreaRecords.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "tests/engine/board/BoardTest.h"

namespace Velmor {
namespace {

using namespace TestItem;
using testing::ElementsAre;

class BoardFeaturesTest : public BoardTest {
protected:
    // Hours count from the start of the day and may pass 24, so At(31.5) is half past seven the
    // next morning.
    static DateTime At(double hour) { return Start.Date().AddHours(hour); }

    FreeEnergyScratchLogic::Tickets& tickets() const { return work().freeEnergyScratchStates; }
    // Moves the clock before asking, so calls within a test should go forward in time. A null
    // result means that no ticket was given.
    Ref<FreeEnergyScratchState> Scratch(double hour, std::string_view prize = "big", int box = 7) {
        clock.Set(At(hour));
        return FreeEnergyScratchLogic::GetRandomEnergyState(tickets(), prize, work(), box, missions(), claim());
    }
};

TEST_F(BoardFeaturesTest, TheBookLeavesOutWhatIsNoPartOfAListedChain) {
    DiscoveryBookData& settings = Edit(DiscoveryBookData::instance);
    settings.mergeTypeBlacklist = {"gold"};
    settings.gridItemBlacklist = {Pebble};
    // An item counts under its base item. Flower drops out with the blacklisted Pebble, while
    // Sprout is entered as Seed, which is why Seed appears once although both are passed in.
    Design(Flower).discoveryBookBaseItem = Pebble;
    Design(Sprout).discoveryBookBaseItem = Seed;

    DiscoveryBookLogic::TryDiscoverItems(
        Designs({Coin, Pebble, Flower, Boulder, Box, CottageFoundation, Hut, Sprout, Seed, Rock}), book(), false);
    EXPECT_THAT(book().discoveryBookDict.Keys(), ElementsAre(Seed, Rock));
    // Discovering a list skips unlisted items silently, but setting one directly throws.
    EXPECT_THROW_WITH(book().SetDiscovered(&Design(Coin)), ArgumentException, "Grid item coin is filtered");
}

TEST_F(BoardFeaturesTest, ADiscoveryPaysOnceAndOnlyWhenDiscovered) {
    const auto redeemed = Watch(MissionType::RedeemDiscoveredItem, Seed);
    const auto redeem = [&] {
        DiscoveryBookLogic::RedeemDiscoveredItem(&Design(Seed), book(), inventory(), missions(), claim());
    };

    EXPECT_THROW_WITH(redeem(), ArgumentException, "Can't set undiscovered item seed as redeemed");
    book().SetDiscovered(&Design(Seed));
    redeem();
    // The second attempt throws before it pays, so the Silver stays at 10. The mission also stands
    // at 10, the amount paid, and not at 1 for one redemption.
    EXPECT_THROW_WITH(redeem(), InvalidOperationException, "must be in state 'Discovered'");
    EXPECT_EQ(Held(TestResource::Silver), 10);
    EXPECT_EQ(redeemed->CurrentValue, 10);
}

TEST_F(BoardFeaturesTest, ACloudNeedsItsTurnALevelAndTrust) {
    CloudArea& area = AddDesign<CloudArea>(900, "cloud");
    area.playerLevel = 3;
    area.trustCharacterId = 900;
    area.trustCharacterLevel = 2;
    const auto cloud = MakeRef<CloudAreaRecord>(true, &area);
    const auto neighbour = MakeRef<UnlockedTrustCharacter>(&AddDesign<TrustCharacterData>(900, "neighbour"));

    // Each refusal lacks one thing: the character is unknown, then its trust level is too low,
    // then the player is at level 2 instead of 3. Reaching a level exactly is enough.
    EXPECT_FALSE(cloud->CanUnlock({}, 3));
    EXPECT_FALSE(cloud->CanUnlock({neighbour}, 3));
    neighbour->trustLevel = 2;
    EXPECT_FALSE(cloud->CanUnlock({neighbour}, 2));
    EXPECT_TRUE(cloud->CanUnlock({neighbour}, 3));
    EXPECT_FALSE(CloudAreaRecord(false, &area).CanUnlock({neighbour}, 3));
    // At most one cloud may be open at a time, so two accessible records are an error and not a
    // choice of the first.
    EXPECT_THROW(CloudAreaRecord::GetCurrentCloudRecord({cloud, cloud}), InvalidOperationException);
}

TEST_F(BoardFeaturesTest, ALockedAreaNeedsItsTurnItsOwnBuyableAndThePrice) {
    LockedAreaBuyable& price = AddDesign<LockedAreaBuyable>(900, "meadow");
    price.baseCost = Amount(TestResource::ExpansionOrb, 3);
    LockedAreaBuyable& other = AddDesign<LockedAreaBuyable>(901, "marsh");
    other.baseCost = Amount(TestResource::ExpansionOrb, 1);
    LockedArea& area = AddDesign<LockedArea>(900, "meadow");
    area.buyable = &price;
    const auto canBuy = [&](bool accessible, const LockedAreaBuyable& buyable) {
        return LockedAreaRecord(accessible, &area).CanUnlockWithBuyable(inventory(), &buyable, buyables());
    };

    Give(TestResource::ExpansionOrb, 2);
    EXPECT_FALSE(canBuy(true, price));
    Give(TestResource::ExpansionOrb, 1);
    EXPECT_TRUE(canBuy(true, price));
    EXPECT_FALSE(canBuy(false, price));
    // The player holds 3 orbs and this buyable costs only 1, so the refusal comes from its not
    // being the area's own.
    EXPECT_FALSE(canBuy(true, other));
}

TEST_F(BoardFeaturesTest, TheMarketExpiresAtTheNextRefreshAfterNow) {
    // The refreshes fall at 2, 8, 14 and 20. A clock that stands exactly on one gets the following
    // one, so 14 leads to 20, and 23 runs over midnight to 26.
    for (const auto [now, expiry] : {std::pair(9.5, 14.), {5, 8}, {14, 20}, {2, 8}, {1, 2}, {23, 26}}) {
        clock.Set(At(now));
        EXPECT_EQ(MergeMarketLogic::GetExpireTime(), At(expiry)) << now;
    }
    EXPECT_FALSE(MergeMarketLogic::CanUpdateExpireTime(Start, Start));
}

TEST_F(BoardFeaturesTest, TheMarketOffersEachOpenBuyableOfTheHighestStageOnce) {
    using Place = MergeMarketContainer::MergeMarketSubContainer;
    MergeMarketBuyable& seeds = AddDesign<MergeMarketBuyable>(900, "seeds");
    seeds.maxPurchasesInMarket = 3;
    const MergeMarketBuyable& later = AddDesign<MergeMarketBuyable>(901, "later");
    Place& open = AddDesign<Place>(1, "open");
    // The first entry has by far the larger number, 1000 against 1, but its mission is open, so it
    // must not be offered.
    open.mergeMarketBuyables = {{&later, Milestone(false), 1000}, {&seeds, Milestone(true), 1}};
    Place& closed = AddDesign<Place>(2, "closed");
    closed.mergeMarketBuyables = {{&later, Milestone(false), 1}};

    auto& stages = Edit(MergeMarketData::instance).containers;
    // The reached stages are the first and the third. The third has to win although the second is
    // not reached, so the search cannot stop at the first gap.
    for (const bool reached : {true, false, true, false}) {
        MergeMarketContainer& stage = AddDesign<MergeMarketContainer>(CountOf(stages) + 1, "stage");
        stage.requiredMission = Milestone(reached);
        stages.push_back(&stage);
    }
    // Only this stage has places. The closed one adds nothing, and the open one, listed twice,
    // must still yield a single record.
    Edit(stages[2]).subContainers = {&closed, &open, &open};

    MergeMarketLogic::UpdateCurrentBuyableContainerOnServer(*save);
    const MergeMarketState& market = *save->mergeMarketSaveData->MergeMarketState;
    ASSERT_EQ(market.mergeMarketRecords.size(), 1u);
    EXPECT_EQ(market.mergeMarketRecords[0]->buyable, &seeds);
    EXPECT_EQ(market.mergeMarketRecords[0]->amountLeft, 3);
    // The clock has not been moved here, and Start lies between the refreshes at 8 and 14.
    EXPECT_EQ(market.expireTime, At(14));
}

TEST_F(BoardFeaturesTest, PurchasesGatherInOneNewBubble) {
    MergeMarketBuyable& seeds = AddDesign<MergeMarketBuyable>(900, "seeds");
    seeds.gridItemData = &Design(Seed);
    seeds.amountOfGridItems = 2;
    // A bubble that is already there must be left alone. Its Id of 7 also makes the next one 8.
    AddBubble({Coin})->BubbleId = 7;

    const Ref<GridItemBubble> bubble = MergeMarketLogic::RedeemReward(&seeds, grid().bubbles);
    // Passing the bubble back in adds to it, so two purchases of 2 seeds give 4 in one bubble.
    // Without it, the first call made a new one.
    MergeMarketLogic::RedeemReward(&seeds, grid().bubbles, bubble);
    EXPECT_THAT(Select(grid().bubbles, &GridItemBubble::BubbleId), ElementsAre(7, 8));
    EXPECT_THAT(Ids(bubble->itemsInBubble), ElementsAre(Seed, Seed, Seed, Seed));
}

TEST_F(BoardFeaturesTest, TicketsPayTheFirstPrizeUntilTheMissionIsDone) {
    const auto used = Watch(MissionType::UseFreeScratchTicket);
    AddDesign<FreeEnergyScratchData>(2, "big").energyAmount = 60;
    // Box numbers out of range, 100 and -1, give no ticket, so the third call at the same hour
    // still succeeds.
    EXPECT_FALSE(Scratch(12, "big", 100));
    EXPECT_FALSE(Scratch(12, "big", -1));
    EXPECT_TRUE(Scratch(12));
    EXPECT_EQ(work().CurrentEnergy(), 125);
    EXPECT_FALSE(Scratch(18));

    Edit(WorkManagerData::instance).firstFreeEnergyMissionRequirement = Milestone(true);
    // An unknown prize throws without using up the ticket: the next call at the same hour
    // succeeds, and the mission counts 2 uses, not 3.
    EXPECT_THROW(Scratch(19, "unknown"), Exception);
    EXPECT_TRUE(Scratch(19));
    // Now the named prize is paid in full: 125 and 60 make 185.
    EXPECT_EQ(work().CurrentEnergy(), 185);
    EXPECT_EQ(used->CurrentValue, 2);
}

TEST_F(BoardFeaturesTest, TheTicketsDayTurnsAtEight) {
    using enum TrackingStatus;
    Scratch(13);
    // Half past seven still belongs to the day before, so both tickets stay. At 14 a new day has
    // begun, and the old tickets remain in the list, marked as DELETED, beside the new one.
    Scratch(24 + 7.5);
    EXPECT_THAT(Select(tickets(), &FreeEnergyScratchState::isDirty), ElementsAre(ADDED, ADDED));
    Scratch(24 + 14);
    EXPECT_THAT(Select(tickets(), &FreeEnergyScratchState::isDirty), ElementsAre(DELETED, DELETED, ADDED));
}

TEST_F(BoardFeaturesTest, TheOldScheduleGivesTheRunningOrNextInterval) {
    FreeEnergyScratchScheduleData schedule;
    schedule.timeIntervals = {{At(8), At(12)}, {At(18), At(20)}};
    // The intervals lie on the first day and the question on the second, so only the time of day
    // counts. The end, 12, still allows activation, yet it has no interval index.
    EXPECT_TRUE(schedule.IsActivationPossibleForData(At(24 + 12)));
    EXPECT_EQ(schedule.GetIndexForTimeIntervalWithDateTime(At(12)), -1);

    // At 9 the first interval is running. At exactly 8 it does not count as begun, so the answer
    // is already the second, as it is in the gap at 14. At 21 the index stays at 1 and the
    // schedule is over.
    for (const auto [hour, index, over] : {std::tuple(9, 0, false), {8, 1, false}, {14, 1, false}, {21, 1, true}}) {
        clock.Set(At(24 + hour));
        EXPECT_EQ(schedule.GetLastTimeIntervalIndex(), index) << hour;
        EXPECT_EQ(schedule.IsLastIndexOver(), over) << hour;
    }
}

} // namespace
} // namespace Velmor
