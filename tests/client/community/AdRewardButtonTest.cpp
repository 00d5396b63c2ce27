/*
 * Taps an ad button and follows the wait, the reward and the shared cooldown count. The fixture
 * builds the button on a canvas and counts its reward callbacks, and WatchVideo brings a test to
 * the moment when the loading screen is up but no reward has come. The online fixture adds a
 * loopback server that can refuse.
 */
#include "client/community/AdRewardButton.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/frame/scenes/LoadingScreen.h"
#include "client/frame/scenes/SceneLoader.h"
#include "engine/protocol/BaseResponse.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

bool IsWaiting() {
    return LoadingScreen::Instance()->Owner()->IsActiveSelf();
}

class AdRewardButtonTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Make(R"(<Canvas order="50"><AdButton name="Offer"/></Canvas>)");
        button = Named("Offer")->Require<AdRewardButton>();
        // The callback captures the fixture and not the button, so the counter can still rise
        // after the button is destroyed.
        button->Setup(AdRewardScriptable::Instances["energy_adreward"]->m_baseData,
                      [this](AdRewardButton&, const BaseResponse&) { ++rewards; });
        button->UpdateUI();
    }

    void WatchVideo() {
        TapOn("Offer");
        RunUntil(IsWaiting);
    }

    Handle<AdRewardButton> button;
    int rewards = 0;
};

TEST_F(AdRewardButtonTest, RewardsOnceAfterTheServerHasConfirmed) {
    WatchVideo();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(button->Require<Button>()->IsInteractable());

    RunSeconds(10);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IsWaiting());
}

// The count drops as soon as the button is gone, while the reward arrives later.
TEST_F(AdRewardButtonTest, AButtonThatGoesGivesTheSharedCountBackAndStillRewards) {
    WatchVideo();
    EXPECT_EQ(AdRewardButton::AdsCooldownCount(), 1);

    button->Owner()->Destroy();
    RunFrames(2);
    EXPECT_EQ(AdRewardButton::AdsCooldownCount(), 0);
    RunSeconds(4);
    EXPECT_EQ(rewards, 1);
}

class OnlineAdRewardButtonTest : public AdRewardButtonTest {
protected:
    // The server must be ready before the base SetUp, which starts the game.
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        server.ServeThisRun();
        AdRewardButtonTest::SetUp();
    }

    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(OnlineAdRewardButtonTest, ARefusalEndsTheWaitWithoutAReward) {
    // The recovery's change of scene would otherwise hide the screen for the button.
    SceneLoader::OnStartSceneChangePermanent->Remove(LoadingScreen::Hide);
    server.FailNext(ResponseStatus::VALIDATIONERROR, "Ads/RedeemAd");
    WatchVideo();

    RunUntil([] { return !IsWaiting(); });
    EXPECT_EQ(rewards, 0);
}

} // namespace
} // namespace Velmor
