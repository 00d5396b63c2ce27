/*
 * Takes a trust order through its life: a regular is picked, the order is activated, its three
 * suborders are served, and it is finished or rejected. Whether a new one may start depends on the
 * tutorial's mission, the time window, the order still in the shop, the cooldown, the daily limit
 * and who came today; the state check reports one refusal at a time. Serving only takes goods,
 * while experience and trust are settled when the order ends. The helpers share one save and one
 * clock, so tests move time between calls.
 */
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/state/board/AreaRecords.h"
#include "tests/engine/trust/TrustTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using namespace CustomerLogic;
using enum ActivateTrustOrderValidationState;
using testing::ElementsAre;

class TrustOrderTest : public TrustTest {
protected:
    // Orders are unlocked as soon as this mission runs, under the tutorial's looser rules;
    // SkipTutorial claims it to bring in the normal ones.
    void StartTutorial() {
        EditOrders().trustOrderTutorialCompleteMissionId = Watch(MissionType::MergeOpenChest)->MissionDescriptionId;
    }

    void SkipTutorial() {
        StartTutorial();
        MissionReport(missions()).Complete(MissionType::MergeOpenChest).Claim(claim());
    }

    ActivateTrustOrderValidationState State() const {
        return GetTrustOrderActivateState(customers(), characters(), missions(), 0, clock.UtcNow(), 0);
    }

    std::vector<int> Available() const {
        return Select(GetAvailableTrustOrders(characters(), customers(), clock.UtcNow(), 0), &TrustOrderData::Id);
    }

    ActivatedTrustOrder Activate() const {
        return ActivateTrustOrderServer(customers(), characters(), {}, recipes(), recipeBuffs(), missions(), 0,
                                        clock.UtcNow(), 0);
    }

    /// Lets a regular in, with all that they ask for in stock.
    UnlockedTrustCharacter& Visit() {
        // Four potions are twice what is ordered, so serving them again would not fail for want of
        // goods. The tome and the ring are just enough. Either regular may come, since both order
        // the same.
        Give(Potion, 4);
        Give(Tome, 1);
        Give(Ring, 1);
        return Regular(Activate().order->trustOrderData->trustCharacter->Id);
    }

    bool Serve(int index) const { return CompleteTrustSubOrder(index, customers(), inventory(), missions(), claim()); }
    void Finish() const {
        FinishTrustOrder(customers(), inventory(), characters(), player(), missions(), claim(), levelUp());
    }
    void Reject() const {
        RejectTrustOrder(customers(), inventory(), characters(), player(), missions(), claim(), levelUp());
    }
};

TEST_F(TrustOrderTest, TheWindowFollowsTheOffsetAndTheBuffer) {
    const auto at = [](int hour, int minute) { return DateTime::Utc(2025, 3, 10, hour, minute); };
    EXPECT_EQ(GetCurrentTimeWindow(at(10, 30), 0, 0).index, 1);
    EXPECT_EQ(GetCurrentTimeWindow(at(10, 30), -3, 0).index, 0);
    // A window's end is exclusive: 16:00 already belongs to the one that ends at 24.
    EXPECT_EQ(GetCurrentTimeWindow(at(16, 0), 0, 0).window.HourEnd, 24);
    // Five minutes before the window's end is too late for a buffer of 600, and -1 stands for no
    // window.
    EXPECT_EQ(GetCurrentTimeWindow(at(15, 55), 0, 600).index, -1);

    EditOrders().TrustOrderTimeWindows = {{0, 24}, {8, 16}};
    EXPECT_EQ(GetCurrentTimeWindow(at(10, 30), 0, 0).index, 1);

    ResetTrustOrderState(customers(), at(0, 1));
    EXPECT_FALSE(ShouldResetTrustOrderState(customers(), at(23, 59), 0));
    // The shift of 60 carries 23:59 over midnight, so the reset made at 0:01 now belongs to the
    // day before.
    EXPECT_TRUE(ShouldResetTrustOrderState(customers(), at(23, 59), 60));
}

TEST_F(TrustOrderTest, OnlyARegularWhoCanGainTrustAtTheOrdersLevelComes) {
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"another level", [&] { Regular(Ada).trustLevel = 2; }},
        {"full trust", [&] { Regular(Ada).trustProgress = 100; }},
        {"a story", [&] { Regular(Ada).storyChainInProgress = true; }},
        {"came today", [&] { customers().previousTrustCharactersToday = {Ada}; }},
        {"waits for Bo", [&] { EditRegular(Ada).levelRequirements[0].levelDependencies = {{Bo, 2}}; }},
        {"top level", [&] { EditRegular(Ada).levelRequirements.clear(); }},
    };
    for (const auto& [name, arise] : obstacles) {
        // Undoes the previous obstacle in the customers' state, the design data and the regular,
        // so that the new one alone keeps Ada away. Bo stays available as the control.
        ResetTrustOrderState(customers(), Start);
        EditRegular(Ada).levelRequirements = {{100}, {200}};
        Regular(Ada) = UnlockedTrustCharacter(Regular(Ada).trustCharacter);
        ASSERT_THAT(Available(), ElementsAre(Ada, Bo));
        arise();
        EXPECT_THAT(Available(), ElementsAre(Bo)) << name;
    }
}

TEST_F(TrustOrderTest, ADayOfVisitsMeetsEachRefusalInTurn) {
    EXPECT_EQ(State(), OrdersNotUnlocked);
    SkipTutorial();
    EXPECT_TRUE(CanActivateTrustOrder(customers(), characters(), missions(), 0, Start, 0));
    EXPECT_EQ(Activate().resetTime, Start);
    // The window is already used, and that is reported ahead of the order still active.
    EXPECT_EQ(State(), TimeWindow);

    // The order ran out after one hour but occupies the shop until it is finished. The 30 minutes
    // of cooldown count from the finish here, as it comes later than the order's end.
    clock.Advance(TimeSpan::FromHours(4));
    EXPECT_EQ(State(), TrustOrderActive);
    Finish();
    clock.Advance(TimeSpan::FromMinutes(29));
    EXPECT_EQ(State(), TrustOrderCooldown);
    clock.Advance(TimeSpan::FromMinutes(1));
    EditOrders().dailyTrustOrders = 1;
    EXPECT_EQ(State(), MaxDailyOrdersExceeded);
    EditOrders().dailyTrustOrders = 2;
    EXPECT_EQ(State(), Valid);

    // The day's first activation reset the state and returned the time of it; MinValue tells that
    // this one made no reset.
    EXPECT_EQ(Activate().resetTime, TimeWrapper::MinValue);
    Reject();
    // Both regulars have come today, which is reported before the used window and the cooldown.
    EXPECT_EQ(State(), NoAvailableOrders);
    EXPECT_THROW_WITH(Activate(), Exception, "No values have any weight above 0.");

    clock.Set(Start.Date().AddDays(1));
    EXPECT_EQ(State(), Valid);
    EXPECT_EQ(Activate().timeWindowIndex, 0);
    // The new day's reset empties the list, and a visitor is noted on arrival, not at the finish.
    EXPECT_EQ(customers().previousTrustCharactersToday.size(), 1U);
}

TEST_F(TrustOrderTest, TheTutorialsVisitorsIgnoreWindowsAndNeverLeave) {
    StartTutorial();
    Activate();
    clock.Advance(TimeSpan::FromHours(3));
    EXPECT_FALSE(CanFinishTrustOrder(customers()));
    Reject();
    // Valid straight after a rejection, where the normal rules would impose the cooldown.
    EXPECT_EQ(State(), Valid);
}

TEST_F(TrustOrderTest, TheRegularThatTheCloudWaitsForComesFirstAndElseLowLevelsMoreOften) {
    Regular(Bo).trustLevel = 2;
    // Bo's order has to move up too, or none would match level 2.
    Edit(TrustOrderData::GetInstance(Bo)).trustLevel = 2;
    CloudArea& cloud = AddDesign<CloudArea>(701, "bos_cloud");
    cloud.trustCharacterId = Bo;
    const auto shareOfBo = [&](bool cloudAccessible) {
        const std::vector clouds{MakeRef<CloudAreaRecord>(cloudAccessible, &cloud)};
        int visits = 0;
        for (int draw = 0; draw < 2000; ++draw) {
            visits += SelectTrustOrder(customers(), characters(), clouds, Start, 0)->Id == Bo ? 1 : 0;
        }
        return visits / 2000.0;
    };
    EXPECT_EQ(shareOfBo(true), 1);
    // A share of 0.4 means that Bo at level 2 weighs 2 against Ada's 3 at level 1. Over 2000
    // random draws the standard deviation is about 0.011, so the tolerance spans more than three
    // of them.
    EXPECT_NEAR(shareOfBo(false), 0.4, 0.04);
}

TEST_F(TrustOrderTest, TheClientTakesOverTheServersOrderWithItsRewards) {
    SkipTutorial();
    // Copied before the activation, so the client has to reach the server's state through its own
    // call alone.
    const Ref<PlayerSave> client = CopyOf(save);
    const auto [order, resetTime, window] = Activate();
    EXPECT_EQ(order->orderFinish, Start.AddHours(1));
    EXPECT_THAT(Select(order->subOrders, [](const auto& sub) { return sub->cost.ToString(); }),
                ElementsAre("21,2,1", "23,1,1", "24,1,1"));
    EXPECT_THAT(order->SubOrder(0)->rewards, ElementsAre(Amount(Experience, 66)));
    EXPECT_THAT(order->SubOrder(2)->rewards, ElementsAre(Amount(Experience, 99)));

    ActivateTrustOrderClient(DeepCopy(order, JsonDefaultSettings::GetDefaultSettings()),
                             *client->customerSaveData->customerManager, {}, 0, resetTime, window);
    EXPECT_EQ(JsonOf(client), JsonOf(save));
}

TEST_F(TrustOrderTest, ASlotWithoutAFittingRecipeIsAnError) {
    TrustOrderData& data = Edit(TrustOrderData::GetInstance(Ada));
    data.firstSubOrderSlot[0].craftTier = 2;
    data.secondSubOrderSlot.clear();
    EXPECT_THROW(CreateActiveSubTrustOrderServer(&data, 0, recipes(), recipeBuffs()), ArgumentOutOfRangeException);
    EXPECT_THROW(CreateActiveSubTrustOrderServer(&data, 1, recipes(), recipeBuffs()), ArgumentOutOfRangeException);
    // Asking for a fourth slot gives an empty result and does not throw.
    EXPECT_FALSE(data.GetSubOrderList(3));
}

TEST_F(TrustOrderTest, AFullOrderPaysAtItsEndAndCountsForMissions) {
    SkipTutorial();
    const auto completed = Watch(MissionType::TrustOrderComplete, 0, 1);
    const auto spent = Watch(MissionType::SpendResource, Potion);
    const UnlockedTrustCharacter& visitor = Visit();
    EXPECT_FALSE(Serve(2));
    EXPECT_FALSE(Serve(0));
    // One suborder is open and the hour is not over, so finishing is refused.
    EXPECT_THROW_WITH(Finish(), ArgumentException, "Can not consume trust order!");
    EXPECT_TRUE(Serve(1));
    EXPECT_EQ(Held(Experience), 0);

    Finish();
    EXPECT_EQ(Held(Experience), 66 + 132 + 99);
    EXPECT_EQ(visitor.trustProgress, 50);
    EXPECT_EQ(spent->CurrentValue, 2);
    EXPECT_TRUE(missions().IsMissionCompleted(completed->Description()));
    EXPECT_FALSE(customers().currentTrustOrder);
}

TEST_F(TrustOrderTest, ASubOrderTakesItsGoodsOnlyOnce) {
    Visit();
    Serve(0);
    EXPECT_THROW_WITH(Serve(0), InvalidOperationException, "Can not complete specified SubOrder!");
    EXPECT_EQ(Held(Potion), 2);

    inventory().RemoveResource(Amount(Tome, 1));
    EXPECT_THROW_WITH(Serve(1), InvalidOperationException, "Can not complete specified SubOrder!");
    EXPECT_THROW(Serve(3), ArgumentOutOfRangeException);
    EXPECT_THROW(Serve(-1), ArgumentOutOfRangeException);
}

TEST_F(TrustOrderTest, AnOrderThatTimesOutKeepsWhatWasServed) {
    SkipTutorial();
    const auto completed = Watch(MissionType::TrustOrderComplete);
    const UnlockedTrustCharacter& visitor = Visit();
    Serve(0);
    clock.Advance(TimeSpan::FromHours(1));
    // Serving still works at exactly one hour; a second later it is refused, and so is rejecting,
    // which leaves only Finish.
    Serve(2);
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_THROW_WITH(Serve(1), InvalidOperationException, "customer should have left the shop!");
    EXPECT_THROW_WITH(Reject(), ArgumentException, "Can not reject trust order!");

    Finish();
    EXPECT_EQ(Held(Experience), 66 + 99);
    EXPECT_EQ(visitor.trustProgress, 25);
    EXPECT_EQ(completed->CurrentValue, 0);
    // The finish comes after the order's end, so the timer is set to now.
    EXPECT_EQ(customers().nextTrustCustomerTimer, clock.UtcNow());
}

TEST_F(TrustOrderTest, ARejectionStartsTheCooldownWhenTheRegularWouldHaveLeft) {
    SkipTutorial();
    const UnlockedTrustCharacter& visitor = Visit();
    Serve(1);

    // The chain is indexed by the number of suborders served, so one served reads entry 1. With a
    // single entry that throws before experience is paid, and the order stays for the second
    // Reject to end.
    EditOrders().trustOrderTokenChain = {0};
    EXPECT_THROW(Reject(), ArgumentOutOfRangeException);
    EXPECT_EQ(Held(Experience), 0);

    EditOrders().trustOrderTokenChain = {0, 10};
    Reject();
    EXPECT_EQ(visitor.trustProgress, 10);
    // The clock has not moved, yet the timer is set to the order's end, so an early rejection does
    // not bring the next regular sooner.
    EXPECT_EQ(customers().nextTrustCustomerTimer, Start.AddHours(1));
}

} // namespace
} // namespace Velmor
