/*
 * These tests run the timed offers and their windows in a started game: the challenge pass, daily
 * treats, packs, the premium shop, gift codes and the Tailor's refinery. Most use a loopback
 * server that can fail, pause or replace an answer, and they then compare the client's state, the
 * visible text and the paths requested. The client and the server keep separate saves, so a
 * purchase test has to pay the same gems into both. Windows and flying icons need time, so checks
 * follow a stretch of frames or seconds, and some look on purpose at the moment in between.
 */
#include "client/community/city/ProductionMenu.h"
#include "client/community/liveops/ChallengePassManager.h"
#include "client/community/liveops/ChallengePassMenu.h"
#include "client/community/liveops/DailyLiveOps.h"
#include "client/community/liveops/PremiumShopMenu.h"
#include "client/community/liveops/RedeemCodeWindow.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/LoadingScreen.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/resources/ResourceExtensions.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ProductionSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/liveops/ChallengePassProgress.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

class OnlineLiveOpsTest : public GameTest {
protected:
    // The game is not started here, so that a test can first arrange how the server answers the
    // earliest requests.
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        server.ServeThisRun();
    }

    // Null as long as no pass is running, which the tests use as the sign that one has started or
    // ended.
    static Ref<ChallengePassProgress> Progress() { return ChallengePassSaveData::Instance().challengePassProgress; }

    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(OnlineLiveOpsTest, AFailedPollDoesNotStopTheNext) {
    // Queued before the game starts, so that it meets the very first poll.
    server.FailNext(ServerFailure::InternalError, "ChallengePass/GetRecentChallengePasses");
    StartGame();
    RunSeconds(3);
    EXPECT_FALSE(Progress());
    // The failure must also clear the polling flag; if it stayed set, the manager would still seem
    // busy when the next poll is due.
    EXPECT_FALSE(ChallengePassManager::Instance()->IsPolling());

    clock.Advance(TimeSpan::FromHours(6));
    RunSeconds(3);
    ASSERT_TRUE(Progress()) << "the second poll went out, and started the pass";
    EXPECT_EQ(Progress()->challengePassId, 1);
}

TEST_F(OnlineLiveOpsTest, TheManagerForgetsTheButtonOfASceneThatHasGone) {
    StartGame();
    RunUntil([] { return Progress() != nullptr; });
    const Handle<ChallengePassManager> manager = ChallengePassManager::Instance();
    // Shows that the first scene's button has registered itself; otherwise the empty callbacks
    // after the scene change would prove nothing.
    ASSERT_TRUE(manager->OnChallengePassActivated);

    SceneLoader::LoadScene(AssetReference(SceneLoader::CITY_SCENE));
    AwaitInput();
    EXPECT_FALSE(manager->OnChallengePassActivated);
    EXPECT_FALSE(manager->OnChallengePassDeactivated);
    // Ending the pass is what would call the deactivation callback. With the button's scene
    // unloaded, a callback still held here would reach into an object that no longer exists.
    manager->DeactivateChallengePass(Progress());
    RunSeconds(2);
    EXPECT_FALSE(Progress()) << "ending the pass in a scene without the button calls nothing that is gone";
}

TEST_F(OnlineLiveOpsTest, ThePassOpensForAPlayerWhoNeverHeldItsPrice) {
    StartGame();
    RunUntil([] { return Progress() != nullptr; });
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    const Ptr<const Resource> gem = Resource::instances["gem"];
    // Removing the record is not the same as an amount of zero: GetRecord now returns null, and
    // the window has to open without a record to watch.
    inventory.resourceRecords.Remove(*gem);
    ASSERT_FALSE(inventory.GetRecord(gem));

    TapOn("PassButton");
    RunSeconds(1);
    ASSERT_TRUE(WindowManager::GetExistingWindow<ChallengePassMenu>(true));
    EXPECT_FALSE(Named("BuyPremium")->IsActiveSelf());
    inventory.AddResource(ResourceExtensions::AsResourceCost(gem, 150));
    RunFrames(2);
    EXPECT_TRUE(Named("BuyPremium")->IsActiveSelf()) << "the first gems make a record, and the window hears of it";
    WindowManager::HideCurrent();
    RunSeconds(1);
    // The window is closed by now, so this change in the gems shows whether a closed window still
    // reacts to it. A failure there would add to the complaints, where only the login's line is
    // expected.
    inventory.RemoveResource(ResourceExtensions::AsResourceCost(gem, 150));
    RunFrames(2);
    EXPECT_EQ(complaints, std::vector<std::string>{"Anonymous login was used"}) << "and nothing else went wrong";
}

TEST_F(OnlineLiveOpsTest, ThePassWindowGlidesToTheFirstRowLeftToTake) {
    StartGame();
    RunUntil([] { return Progress() != nullptr; });
    // The first four rows are reached and taken; the fifth is the first with something left.
    Progress()->currentLevel = 4;
    // The indexes start at 0 and the row names at 1, so these are rows 1 to 4, and the window
    // should head for "ChallengePassRow 5".
    for (int row = 0; row < 4; ++row) {
        Progress()->redeemedFreemium.at(row) = true;
    }

    TapOn("PassButton");
    RunFrames(3);
    ASSERT_TRUE(WindowManager::GetExistingWindow<ChallengePassMenu>(true));
    // The scroll view sits two levels above the row, and is reached from there by climbing.
    const Handle<ScrollView> view =
        Named("ChallengePassRow 1")->GetTransform()->Parent()->Parent()->Owner()->Require<ScrollView>();
    const Handle<UiRect> fifth = UiRect::Of(Named("ChallengePassRow 5")->GetTransform());
    // The vertical position is near 1 at the top of the list and falls as the list scrolls down,
    // so a target further down is a smaller number.
    const float target = view->PositionShowing(*fifth).y;
    ASSERT_LT(target, 0.9f) << "the fifth row lies below the first page";
    // Three frames after the tap the list must still be well above its target; a jump would
    // already have arrived.
    EXPECT_GT(view->NormalizedPosition().y, target + 0.1f) << "the list moves there, it does not jump";
    EXPECT_TRUE(EventSystemController::DisableTimerActive()) << "and no tap lands while it moves";

    RunSeconds(1);
    EXPECT_NEAR(view->NormalizedPosition().y, target, 0.01f);
    EXPECT_FALSE(EventSystemController::DisableTimerActive());
    EXPECT_NEAR(view->PositionShowing(*fifth).y, view->NormalizedPosition().y, 0.01f) << "the row is at the top";
}

TEST_F(OnlineLiveOpsTest, TheEnergyOfAFreeRowReachesTheCounterAsItsIconsLand) {
    StartGame();
    RunUntil([] { return Progress() != nullptr; });
    Progress()->currentLevel = 1;
    TapOn("PassButton");
    RunSeconds(1);
    // The starting point for the comparison: the counter is full before the reward is taken.
    ASSERT_TRUE(Shows("100/100"));

    TapOn("ChallengePassRow 1/Free");
    // Waits for the reward to be booked, so the 0.7 seconds that follow fall while the icons are
    // still in flight.
    RunUntil([] { return Progress()->redeemedFreemium.at(0); });
    RunSeconds(0.7);
    EXPECT_TRUE(Shows("100/100")) << "the row's energy is held back while it flies";
    RunSeconds(3);
    // The row's 10 energy goes on top of a full counter, so a reward may exceed the maximum of
    // 100.
    EXPECT_TRUE(Shows("110/100"));
}

TEST_F(OnlineLiveOpsTest, TheDaysTreatsComeWithTheirPopups) {
    StartGame();
    RunUntil([] { return DailyLiveOpsManagerMB::GetBuffStateWithLeastTimeLeftClient() != nullptr; });
    const Ref<DailyBuffState> latest = DailyLiveOpsManagerMB::GetBuffStateWithLeastTimeLeftClient();
    EXPECT_EQ(latest->DailyBuffData()->type, "TrustCharBonus") << "of the day's treats, the one that ends last";

    TapOn("TreatButton");
    RunSeconds(1);
    EXPECT_TRUE(WindowManager::GetExistingWindow<DailyLiveOpsPopup>(true));
    EXPECT_TRUE(Shows("Neighbours trust you 1 level sooner"));
}

TEST_F(OnlineLiveOpsTest, ASecondTapOnAPackWaitsForTheFirstPurchase) {
    StartGame();
    // The gems go into the server's save as well as the client's. With only one of them changed,
    // the two sides would disagree on whether the pack can be paid for.
    server.account.Edit([](PlayerSave& save) {
        save.resourceSaveData->inventory->AddResource(
            ResourceExtensions::AsResourceCost(Resource::instances["gem"], 100));
    });
    ResourceSaveData::Instance().inventory->AddResource(
        ResourceExtensions::AsResourceCost(Resource::instances["gem"], 100));
    TapOn("Silver");
    RunSeconds(1);
    // While the server is paused the first purchase stays unanswered, so the second tap falls
    // within it. Afterwards a single purchase request must have arrived.
    server.paused = true;
    TapOn("Buy");
    RunFrames(5);
    TapOn("Buy");
    RunFrames(5);
    server.paused = false;
    RunSeconds(2);
    EXPECT_EQ(std::ranges::count(server.Paths(), std::string("BuyableSystem/PurchaseResourceBuyable")), 1);
    EXPECT_EQ(ResourceSaveData::Instance().inventory->GetAmount(Resource::instances["gem"]), 80);
}

TEST_F(OnlineLiveOpsTest, APackInAWindowOfItsOwnShowsItsArtAndIsBought) {
    StartGame();
    const auto gems = ResourceExtensions::AsResourceCost(Resource::instances["gem"], 100);
    server.account.Edit([&](PlayerSave& save) { save.resourceSaveData->inventory->AddResource(gems); });
    ResourceSaveData::Instance().inventory->AddResource(gems);
    const auto show = [this](const char* name) {
        // The setup lambda holds the offer by value, so it does not depend on this function's
        // locals when the window runs it.
        WindowManager::Show<ResourceBuyableWindow>(
            [offer = Buyable::instances[name]](ResourceBuyableWindow& window) { window.SetupWithBuyable(offer); });
        RunSeconds(1);
    };

    show("supply_crate");
    EXPECT_TRUE(Shows("50")) << "the first of its three rewards";
    EXPECT_EQ(Named("EnergyRefill")->Require<Label>()->Text(), "<sprite name=energy> 20");
    EXPECT_EQ(Named("Artwork")->GetTransform()->ChildCount(), 1);
    WindowManager::HideCurrent();
    RunSeconds(1);

    show("silver_purse");
    EXPECT_FALSE(Named("EnergyRefill")->IsActiveSelf()) << "a pack without energy says nothing of it";
    EXPECT_EQ(Named("Artwork")->GetTransform()->ChildCount(), 1) << "the last pack's picture has gone";
    // Taken just before the purchase, so the check adds the pack's 500 to whatever the player
    // already had.
    const int silver = ResourceSaveData::Instance().inventory->GetAmount(Resource::instances["silver"]);
    TapOn("Buy");
    RunSeconds(3);
    EXPECT_EQ(std::ranges::count(server.Paths(), std::string("BuyableSystem/PurchaseResourceBuyable")), 1);
    EXPECT_EQ(ResourceSaveData::Instance().inventory->GetAmount(Resource::instances["gem"]), 80);
    EXPECT_EQ(ResourceSaveData::Instance().inventory->GetAmount(Resource::instances["silver"]), silver + 500);
    EXPECT_FALSE(WindowManager::GetExistingWindow<ResourceBuyableWindow>(true)) << "bought, it closes";
}

using PremiumShopTest = GameTest;

TEST_F(PremiumShopTest, AShortageOfGemsOrGoldOpensTheShopAtItsPageAndBuysNothing) {
    StartGame();
    // Built by hand with nothing but a name, which is enough for the shortage to find its page.
    Resource gold;
    gold.Name = "gold";
    const Inventory& inventory = *ResourceSaveData::Instance().inventory;
    const int64_t gems = inventory.GetAmount(Resource::instances["gem"]);
    // ASSERT_TRUE returns from the function it stands in, so this lambda has to return void, and a
    // failure ends only the lambda and not the test.
    const auto expectShopAt = [](const char* page) {
        const Handle<PremiumShopMenu> shop = WindowManager::GetExistingWindow<PremiumShopMenu>(true);
        ASSERT_TRUE(shop) << page;
        ASSERT_TRUE(shop->CurrentTab()) << page;
        EXPECT_EQ(shop->CurrentTab()->Owner()->Name(), page);
        EXPECT_TRUE(shop->CurrentTab()->Owner()->IsActiveInHierarchy()) << page;
    };
    // A shortage of these resources opens no window at all; only gems and gold lead to the shop.
    for (const char* lacking : {"silver", "iron"}) {
        GuideHelper::NotEnoughResource(Resource::instances[lacking], 99'999);
        RunSeconds(1);
        EXPECT_FALSE(WindowManager::GetCurrentWindow()) << lacking;
    }
    GuideHelper::NotEnoughResource(Resource::instances["gem"], 99'999);
    RunSeconds(1);
    expectShopAt("GemTab");
    // With the shop open, a shortage turns its page rather than opening a second shop over it.
    GuideHelper::NotEnoughResource(&gold, 99'999);
    RunSeconds(1);
    expectShopAt("GoldTab");
    // Hiding one window must leave none, which shows that the second shortage did not stack
    // another shop on the first.
    WindowManager::GetCurrentWindow()->Hide();
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());
    EXPECT_EQ(inventory.GetAmount(Resource::instances["gem"]), gems);
}

// The answer holds one gift, so one that fails its checks is a code that did not work: the player hears so, nothing is
// paid, and no save is fetched again.
TEST_F(OnlineLiveOpsTest, ACodeWhoseGiftFailsItsChecksIsToldAsARefusal) {
    StartGame();
    RunSeconds(2);
    const Inventory& inventory = *ResourceSaveData::Instance().inventory;
    const Ptr<const Resource> gem = Resource::instances["gem"];
    const int gems = inventory.GetAmount(gem);
    // Clears what starting the game requested, so the list of paths at the end holds only what the
    // code's claim caused.
    server.received.clear();
    // Doubled braces stand for single ones in Format, and {0} becomes the gem's ID. The gift is an
    // amount of -1000, which the client must reject although the answer itself arrives as a
    // success.
    server.AnswerNext(
        WireAnswer::Ok(Format(R"({{"status":2,"redeemCodeAmountData":{{"resourceAmounts":["{0},-1000"]}}}})", gem->Id)),
        "RedeemCode/ClaimRedeemCode");
    WindowManager::Show<RedeemCodeWindow>();
    RunSeconds(1);
    TapOn("Confirm");
    RunSeconds(1);

    EXPECT_TRUE(Shows(NonGameplayLocalizations::SomethingWentWrong()));
    EXPECT_FALSE(WindowManager::GetExistingWindow<RedeemCodeWindow>(true));
    EXPECT_EQ(inventory.GetAmount(gem), gems);
    // Leaves time for a save to be fetched, so that the single path below shows that none was.
    RunSeconds(3);
    EXPECT_THAT(server.Paths(), testing::ElementsAre("RedeemCode/ClaimRedeemCode"));
}

using DailyTreatTest = GameTest;

TEST_F(DailyTreatTest, ATreatOfAKindThatTheGameDoesNotKnowHasNothingToShow) {
    StartGame();
    Make(R"(<Canvas order="50"><DailyBuff_FastCrafting name="Content"/></Canvas>)");
    const Handle<DailyLiveOpTemplate> content = Named("Content")->Require<DailyLiveOpTemplate>();
    DailyBuffData strange;
    strange.type = "MoonlightDance";
    // Setup returns false for an unknown type, so the caller can tell that there is nothing to
    // show.
    EXPECT_FALSE(content->Setup(strange));
    DailyBuffData crafting;
    crafting.type = "FastCrafting";
    // The value is a percentage and goes into the text as it stands: 25 reads as "25% less time".
    crafting.buffTypeData.FastCrafting = 25;
    EXPECT_TRUE(content->Setup(crafting));
    RunFrames(2);
    EXPECT_TRUE(Shows("Crafting takes 25% less time"));
}

class TailorTest : public GameTest {
protected:
    // The building is chosen in the setup lambda as the window opens; only then can the refinery's
    // tab be tapped.
    void SetUp() override {
        StartGame();
        WindowManager::Show<ProductionMenu>([](ProductionMenu& menu) { menu.Setup(InvestmentBuildingType::Tailor); });
        RunSeconds(1);
        TapOn("RefineryTab");
        RunSeconds(1);
    }
    // Asks the save and not the window, so a production that started without any message would
    // still be noticed.
    static bool Producing() {
        return ProductionSaveData::Instance().RefineryIsProducing(InvestmentBuildingType::Tailor);
    }
};

TEST_F(TailorTest, NoWordOfAStartWhenTheRuleRefusedIt) {
    ASSERT_FALSE(Named("SendWorker")->Require<Button>()->IsInteractable()) << "a new player has no herbs to spare";
    // Calls the handler directly, past the disabled button, so that the rule behind it has to
    // refuse by itself.
    Named("Refinery")->Require<RefineryTab>()->SendWorkerButtonClicked();
    RunFrames(2);
    EXPECT_FALSE(Producing());
    EXPECT_FALSE(Shows("Started production"));
}

TEST_F(TailorTest, ALevelWithoutRecipesShowsNoneAndSendsNoWorker) {
    // The level tables are shared by the whole process, so the recipes taken out here must be put
    // back before the test ends, or later tests would find a level without any.
    auto& level = const_cast<InvestmentLevel&>(*(*InvestmentLevels::instances[8])[0]);
    const std::vector<int> recipes = std::exchange(level.Reward.UnlockedRefineryRecipes, {});
    const Handle<RefineryTab> tab = Named("Refinery")->Require<RefineryTab>();
    // The window is closed and shown again so that it is set up from the changed level.
    WindowManager::HideCurrent();
    RunSeconds(1);
    WindowManager::Show<ProductionMenu>([](ProductionMenu& menu) { menu.Setup(InvestmentBuildingType::Tailor); });
    RunSeconds(1);
    TapOn("RefineryTab");
    RunSeconds(1);
    EXPECT_FALSE(tab->SelectedDisplay());
    EXPECT_FALSE(Named("SendWorker")->Require<Button>()->IsInteractable());
    tab->SendWorkerButtonClicked();
    EXPECT_FALSE(Producing());
    // The checks above are EXPECT and not ASSERT, so a failed one does not return early and skip
    // this restoring step.
    level.Reward.UnlockedRefineryRecipes = recipes;
    EXPECT_TRUE(complaints.empty());
}

} // namespace
} // namespace Velmor
