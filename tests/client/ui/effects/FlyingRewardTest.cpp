/*
 * Tests the icons that fly to a target and the rewards that float up from one: how many are
 * launched, where they land, when callbacks run and what is left behind. The fixture loads the
 * managers and then makes a purse on a canvas to serve as the target. Each test launches rewards
 * through the manager, runs frames and looks at the icons in the world.
 */
#include "client/frame/time/FramerateManager.h"
#include "client/ui/effects/FloatingReward.h"
#include "client/ui/effects/FlyingReward.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "platform/ui/Image.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

class FlyingRewardTest : public ClientTest {
protected:
    FlyingRewardTest() {
        Load({"StateManager", "FramerateManager", "FlyingRewardManager"});
        Make(R"(<Canvas><Group name="Purse" size="100" anchor="bottom-left" at="50,150"/></Canvas>)");
        purse = Named("Purse")->GetTransform();
    }

    static int InFlight() { return FlyingRewardManager::Instance()->IconsInFlight(); }

    Vector2 LandingPlace(FlyingRewardOptions options) {
        bool landed = false;
        options.callback = [&] { landed = true; };
        FlyingRewardManager::ShowReward("gem", nullptr, 1, options);
        RunUntil([&] { return landed; });
        // Inactive icons are searched as well, because an icon that has landed may be switched off
        // already. Rounding lets places be compared exactly.
        return glm::round(Vector2(World::Find<FlyingReward>(Inactive::Include)->GetTransform()->Position()));
    }

    Handle<Transform> purse;
};

TEST_F(FlyingRewardTest, SmallAmountsFlyOneByOneAndLargeOnesAsAHandful) {
    // Each row gives an amount and the fewest and most icons for it. Up to 5 fly one by one, 6
    // already makes a handful of 3 or 4, and so does -1, while 0 and -2 launch nothing.
    for (const auto [amount, fewest, most] :
         {std::array{1, 1, 1}, {5, 5, 5}, {6, 3, 4}, {-1, 3, 4}, {0, 0, 0}, {-2, 0, 0}}) {
        FlyingRewardManager::ShowReward("gem", nullptr, amount);
        EXPECT_THAT(InFlight(), testing::AllOf(testing::Ge(fewest), testing::Le(most))) << amount;
        RunFrames(10);
        for (const Handle<FlyingReward>& icon : World::FindAll<FlyingReward>()) {
            EXPECT_TRUE(icon->Require<Image>()->IsShown());
        }
        RunSeconds(2);
    }
    // Five is the largest flight above, so finding five icons in total shows that later flights
    // reuse earlier ones.
    EXPECT_EQ(World::FindAll<FlyingReward>(Inactive::Include).size(), 5);
}

TEST_F(FlyingRewardTest, TheFirstIconHitsAndTheLastFinishes) {
    std::vector<int> stillFlying;
    // Both callbacks note how many icons are in flight. Of 4, the first landing leaves 3 and the
    // finish 0, and having just two entries shows that each callback ran once.
    const auto note = [&] { stillFlying.push_back(InFlight()); };
    FlyingRewardManager::ShowReward("gem", nullptr, 4,
                                    {.target = purse, .callback = note, .allRewardsFinishedCallback = note});
    RunUntil([&] { return !stillFlying.empty(); });
    EXPECT_GT(purse->LocalScale().x, 1);
    EXPECT_EQ(FramerateManager::OverridenFramerate(), 60);
    RunSeconds(2);
    EXPECT_THAT(stillFlying, testing::ElementsAre(3, 0));
    EXPECT_EQ(purse->LocalScale().x, 1);
    EXPECT_EQ(FramerateManager::OverridenFramerate(), 0);
}

TEST_F(FlyingRewardTest, WithNoTargetOrOneThatStaysHiddenTheyFlyToTheCorner) {
    const Vector2 corner = LandingPlace({.waitForTargetToBeActive = true});
    EXPECT_GT(corner.x, 900);
    EXPECT_GT(corner.y, 1700);
    purse->Owner()->SetActive(false);
    // The purse is 100 wide with its corner at 50,150, so its middle is at 100,200. A hidden
    // target is still flown to, unless the options ask to wait for it; then the icon ends up in
    // the corner.
    EXPECT_EQ(LandingPlace({.target = purse}), Vector2(100, 200));
    EXPECT_EQ(LandingPlace({.target = purse, .waitForTargetToBeActive = true}), corner);

    FlyingRewardManager::ShowReward("gem", nullptr, 2, {.target = purse});
    purse->Owner()->Destroy();
    RunSeconds(2);
    EXPECT_EQ(InFlight(), 0);
}

TEST_F(FlyingRewardTest, AFloatingRewardRisesAndIsDestroyedEvenWithoutASprite) {
    FlyingRewardManager::ShowFloatingReward(purse, AssetReference(), "+1");
    FlyingRewardManager::ShowFloatingReward(purse, "gem", "+5");
    RunSeconds(1);
    ASSERT_EQ(World::FindAll<FloatingReward>().size(), 1);
    EXPECT_GT(World::Find<FloatingReward>()->GetTransform()->Position().y, 300);
    RunSeconds(4);
    EXPECT_FALSE(World::Find<FloatingReward>());
}

} // namespace
} // namespace Velmor
