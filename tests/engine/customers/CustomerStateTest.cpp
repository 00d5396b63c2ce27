/*
 * Checks how customers arrive, keep their orders through a save, and how haggle energy is spent
 * and regained. The three suites are one fixture under different names. Time passes only where a
 * test moves the clock or hands a moment to the call, so the intervals and rates below can be
 * checked to the exact second. Settings are changed through EditOrders or by writing the state's
 * fields directly, before the call whose result depends on them.
 */
#include "engine/data/customers/CustomerData.h"
#include "engine/data/liveops/BuffTypeData.h"
#include "engine/state/resources/EnergyBuff.h"
#include "tests/support/engine/ShopkeeperTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using testing::ElementsAre;
using testing::Pair;

using CustomerSettingsTest = ShopkeeperTest;
using CustomerQueueTest = ShopkeeperTest;
using HaggleEnergyTest = ShopkeeperTest;

// A row takes levels up to and including its threshold: 5 is still tier 1, while 6 is tier 2.
// Level 99 and level -1 both end in the last row, so a negative level gets tier 3 and not the
// lowest tier.
TEST_F(CustomerSettingsTest, ARowCoversUpToItsThresholdAndTheLastRowTheRest) {
    const OrderData& orders = *OrderData::instance;
    for (const auto [level, tier] : {std::pair{0, 1}, {5, 1}, {6, 2}, {20, 3}, {99, 3}, {-1, 3}}) {
        EXPECT_EQ(orders.GetTier(level), tier) << level;
    }
    EXPECT_THAT(orders.GetBigOrderAmountRange(99), Pair(400, 800));

    // With {0, 1} as the only row, nothing catches the rest any more, and -1 throws where it gave
    // 3 above. A CustomerData made by default has no row for 12 and fails the same way.
    EditOrders().playertier = {{0, 1}};
    EXPECT_THROW_WITH(orders.GetTier(-1), IndexOutOfRangeException, "Could not find Tier with the level (-1).");
    EXPECT_THROW_WITH(CustomerData().GetMaxCustomer(12), IndexOutOfRangeException,
                      "Could not find customerAmount with the floorTiles (12).");
}

TEST_F(CustomerSettingsTest, TheBufferNarrowsATimeWindowAtBothEnds) {
    const auto within = [](int hour, int minute, float buffer) {
        return TrustOrderTimeWindow{8, 12}.WithinTimeWindow(DateTime::Utc(2025, 3, 10, hour, minute), buffer);
    };
    // The buffer is in seconds, and the plain window includes 8:00 but excludes 12:00. A buffer of
    // 120 moves the ends to 8:02 and 11:58, so 8:02 passes while 8:01 and 11:59 fail.
    EXPECT_TRUE(within(8, 0, 0) && within(11, 59, 0) && within(8, 2, 120));
    EXPECT_FALSE(within(7, 59, 0) || within(12, 0, 0) || within(8, 1, 120) || within(11, 59, 120));
}

TEST_F(CustomerSettingsTest, AShorterDayScalesTheTimeOfDay) {
    // A day of 720 minutes gives a factor of 1440 / 720 = 2, so 6 hours scale to 12 and unscale
    // back to 6.
    EditOrders().trustOrderMinutesPerDay = 720;
    EXPECT_EQ(OrderData::ScaledTime(TimeSpan::FromHours(6)), TimeSpan::FromHours(12));
    EXPECT_EQ(OrderData::UnscaledTime(TimeSpan::FromHours(12)), TimeSpan::FromHours(6));
    // A day of zero minutes has no finite factor. The result saturates at the largest tick count
    // instead of throwing or wrapping round.
    EditOrders().trustOrderMinutesPerDay = 0;
    EXPECT_EQ(OrderData::ScaledTime(TimeSpan::FromHours(6)).Ticks(), INT64_MAX);
}

TEST_F(CustomerQueueTest, OneComesForEachIntervalAsFarAsThereIsRoom) {
    // No time of a last customer has been set yet, so the full room of 5 is due at once.
    EXPECT_EQ(customers().CustomersQueued(100, Start), 5);

    // Despite its name, this field holds a moment and not a span. The interval is 7.8 seconds, so
    // the second customer is due at 15.6 and not a millisecond sooner. A moment before the last
    // arrival gives 0, not a negative count.
    customers().timeSinceLastCustomer = Start;
    EXPECT_EQ(customers().NextCustomerTime(), Start.AddSeconds(7.8));
    EXPECT_EQ(customers().CustomersQueued(100, Start.AddSeconds(15.599)), 1);
    EXPECT_EQ(customers().CustomersQueued(100, Start.AddSeconds(15.6)), 2);
    EXPECT_EQ(customers().CustomersQueued(100, Start.AddHours(-1)), 0);

    // An interval of zero fills the room, 3 for a size of 50, without dividing by it. Once five
    // customers are inside, the result is 3 - 5 = -2, so callers must cope with a negative number.
    customers().minutesBetweenCustomers = 0;
    EXPECT_EQ(customers().CustomersQueued(50, Start.AddSeconds(1)), 3);
    for (int id = 1; id <= 5; ++id) {
        Enter(id, {});
    }
    EXPECT_EQ(customers().CustomersQueued(50, Start.AddSeconds(1)), -2);
}

TEST_F(CustomerQueueTest, IncompleteOrdersLeaveOutWhatIsServed) {
    const Ref<BaseCustomer> customer = Enter(1, {OrderFor(Potion), OrderFor(Tome)});
    // Index 1 means that orders[0] has been served. Customers' orders come first in the result,
    // followed by the open sub-orders of the story chain.
    customer->currentOrderIndex = 1;
    const auto chain = customers().currentStoryChain = MakeRef<ActiveStoryChain>();
    chain->subOrders = {MakeRef<ActiveSubStoryOrder>(), MakeRef<ActiveSubStoryOrder>()};
    chain->subOrders[0]->orderComplete = true;
    EXPECT_THAT(customers().GetAllIncompleteBaseOrders(), ElementsAre(customer->orders[1], chain->subOrders[1]));

    // Past the end of its two orders the customer merely has no current order, but collecting the
    // incomplete ones throws.
    customer->currentOrderIndex = 3;
    EXPECT_FALSE(customer->CurrentOrder());
    EXPECT_THROW(customers().GetAllIncompleteBaseOrders(), ArgumentOutOfRangeException);
}

TEST_F(CustomerQueueTest, CustomersSurviveARestartWithTheirOrders) {
    Enter(4, {OrderFor(Potion, ItemQuality::Rare)})->rewardState = RewardState::SURCHARGED;
    // The save names the concrete class of the order, which tells the reader what kind of object
    // to build.
    EXPECT_THAT(JsonOf(save),
                testing::HasSubstr("Velmor.KettlewickEngine.State.Shop.Order.QuickOrder, KettlewickEngine"));
    Reload();

    const BaseCustomer& customer = *customers().activeCustomers.at(0);
    EXPECT_EQ(customer.rewardState, RewardState::SURCHARGED);
    EXPECT_EQ(customer.CurrentOrder()->cost, Amount(Potion, 1, ItemQuality::Rare));
    EXPECT_THAT(customer.CurrentOrder()->rewards, ElementsAre(Amount(Experience, 88), Amount(Silver, 40)));
    EXPECT_TRUE(recipes().GetRecord(Tome));
}

TEST_F(HaggleEnergyTest, APriceIsAThirdOfTheValueRoundedUp) {
    EXPECT_EQ(BaseOrder::HaggleCalculation(Good(Iron), 1), 4);
    EXPECT_EQ(BaseOrder::HaggleCalculation(Good(Potion), 1), 10);
    // Rounding up does not turn a count of zero into a price of 1.
    EXPECT_EQ(BaseOrder::HaggleCalculation(Good(Potion), 0), 0);
}

TEST_F(HaggleEnergyTest, GrowsWithTimeAndDailyBuffsUpToTheMaximum) {
    haggle().UseHaggleEnergy(90);
    clock.Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 12);
    ActivateDailyBuff({.ExtraHaggleEnergyPerMinute = 1.5F});
    // Reading the energy stores nothing: the clock has not moved since the last read, yet the buff
    // counts for the whole five minutes. The figures fit a base rate of 0.5 a minute: 2.5 is cut
    // to 2 for 12, then 5 x (0.5 + 1.5) = 10 makes 20.
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 20);
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 100);
}

TEST_F(HaggleEnergyTest, NeitherAClockSetBackNorAnAgeOfProductionDrainsIt) {
    haggle().UseHaggleEnergy(50);
    clock.Advance(TimeSpan::FromHours(-1));
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 50);

    // So long a span at 100 a minute exceeds an int. Production is held at INT_MAX, and adding it
    // to the 50 in store must not overflow before the cap of 100 applies.
    haggle().lastHaggleEnergyCalculation = TimeWrapper::MinValue;
    clock.Set(Start);
    ActivateDailyBuff({.ExtraHaggleEnergyPerMinute = 100});
    EXPECT_EQ(haggle().GetCurrentHaggleEnergyProduced(), INT_MAX);
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 100);
}

TEST_F(HaggleEnergyTest, ASurplusStaysUntilItIsUsed) {
    haggle().haggleEnergy = 120;
    clock.Advance(TimeSpan::FromHours(1));
    // The cap limits growth only, so an hour of production neither adds to 120 nor cuts it to 100.
    // The room left for a gain is then 100 - 120 = -20, a negative figure.
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 120);
    EXPECT_EQ(haggle().DiscountGainedEnergy(*OrderFor(Potion)), -20);
    // The use is taken from the full 120, which leaves 90 and not 70. The gain of 50 is then
    // capped at 100.
    haggle().UseHaggleEnergy(30);
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 90);
    haggle().AddHaggleEnergy(50);
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 100);
}

TEST_F(HaggleEnergyTest, AChangeExpiresBuffsFirstAndReportsTheAmountAskedFor) {
    haggle().haggleEnergy = 20;
    const auto over = MakeRef<HaggleEnergyBuff>();
    const auto running = MakeRef<HaggleEnergyBuff>();
    // A buff that ends at the present moment already counts as over; one second more keeps it
    // running.
    over->buffExpiration = Start;
    running->buffExpiration = Start.AddSeconds(1);
    haggle().AddEnergyBuff(over);
    haggle().AddEnergyBuff(running);
    std::vector<std::pair<int, int>> heard;
    HaggleManager::HaggleEnergyChangedEvent.Add(&listener, [&](int now, int by) { heard.emplace_back(now, by); });

    EXPECT_THAT(haggle().UseHaggleEnergy(50), ElementsAre(over));
    EXPECT_THAT(haggle().haggleEnergyBuffs, ElementsAre(running));
    // Dropping the expired buff announces the unchanged 20 with a change of 0. The use then
    // reports the 50 asked for, as a positive number, although only 20 could be taken.
    EXPECT_THAT(heard, ElementsAre(Pair(20, 0), Pair(0, 50)));
}

} // namespace
} // namespace Velmor
