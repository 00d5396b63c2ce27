/*
 * Moves a test clock through an offer's cycle: open for 24 hours, closed until hour 72 is over,
 * then open again. The first ShowOffer stamps the start time that the availability checks measure
 * from, and a later call starts a new cycle once the refresh has passed. The ad and the purchase
 * use the pack up separately, and its rewards arrive in the list of bubbles.
 */
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/buyables/RelicPackData.h"
#include "engine/logic/trust/RelicPacksLogic.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/buyables/RelicPackState.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

using namespace RelicPacksLogic;

class RelicPacksTest : public RulesTest {
protected:
    RelicPacksTest() {
        pack.hoursAvailable = 24;
        pack.hoursRefresh = 72;
    }

    RelicPackData pack;
    RelicPackState state;
    std::vector<Ref<GridItemBubble>> bubbles;
};

TEST_F(RelicPacksTest, TheOfferClosesAfterItsHoursAndReopensAfterTheRefresh) {
    EXPECT_TRUE(IsAdAvailable(state, &pack));
    EXPECT_FALSE(HasBeenShowCurrentOffer(state, &pack));
    EXPECT_TRUE(ShowOffer(state, &pack));
    EXPECT_EQ(RefreshTimeLeft(state, &pack), Start.AddHours(72));

    for (const int hours : {0, 23, 24, 72}) {
        clock.Set(Start.AddHours(hours));
        EXPECT_EQ(IsAdAvailable(state, &pack), hours < 24) << hours;
        EXPECT_EQ(IsPurchaseAvailable(state, &pack), hours < 24) << hours;
        // The time left is not cut off at zero: at hour 72 it is 24 - 72 = -48 hours.
        EXPECT_EQ(AvailableTimeLeft(state, &pack).timeLeft, TimeSpan::FromHours(24 - hours));
        EXPECT_FALSE(ShowOffer(state, &pack)) << hours;
    }
    // Hour 72 itself still belongs to the old cycle, so one more second is needed.
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(IsAdAvailable(state, &pack));
    EXPECT_TRUE(ShowOffer(state, &pack));
    EXPECT_EQ(state.startTime, clock.UtcNow());
}

TEST_F(RelicPacksTest, EachWayToTakeThePackIsUsedUpUntilTheNextCycle) {
    ShowOffer(state, &pack);
    // The pack has no rewards here, so claiming adds no bubble.
    GiveAdReward(state, &pack, bubbles);
    EXPECT_TRUE(bubbles.empty());
    EXPECT_FALSE(IsAdAvailable(state, &pack));
    EXPECT_TRUE(IsPurchaseAvailable(state, &pack));
    state.purchaseOfferClaimed = true;
    EXPECT_FALSE(IsPurchaseAvailable(state, &pack));

    clock.Advance(TimeSpan::FromHours(73));
    ShowOffer(state, &pack);
    EXPECT_TRUE(IsAdAvailable(state, &pack) && IsPurchaseAvailable(state, &pack));
}

TEST_F(RelicPacksTest, TheItemsArriveInOneNewBubble) {
    const GridItemData relic;
    pack.rewards = {&relic, &relic};
    // The new id is one above the highest, 4 + 1 = 5, and not one above the last bubble's 1.
    bubbles = {GridItemBubble::InstantiateNew(4, {}), GridItemBubble::InstantiateNew(1, {})};

    GiveAdReward(state, &pack, bubbles);
    EXPECT_EQ(bubbles.at(2)->BubbleId, 5);
    EXPECT_EQ(bubbles.at(2)->itemsInBubble, pack.rewards);
}

} // namespace
} // namespace Velmor
