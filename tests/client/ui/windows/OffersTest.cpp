/*
 * Checks how buyables are put on offer: in a window with one or two price buttons, on a page of
 * cards, and by the start flow that opens such windows without being asked. Start() has to come
 * first in a test, since it adds the templates before it starts the game. The flow tests then go
 * through OnOffer(), which makes sure that the "Ready" state is present, lets time pass and reads
 * what the open Stall holds. Between those calls they buy, close, restart or load a scene, so the
 * saved purchases and the clock carry over from one step to the next.
 */
#include "client/designdata/format/AssetNames.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/windows/WindowManager.h"
#include "client/ui/windows/buyables/BuyableTab.h"
#include "client/ui/windows/buyables/BuyableWindow.h"
#include "client/ui/windows/startflow/StartFlowManager.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

Ptr<const Buyable> Offer(std::string_view name) {
    return GetAsset<IBuyableScriptable>(name)->Buyable();
}

/// Gives its wares away.
struct Stall final : BuyableWindow<Buyable> {
    static void Describe(Type<Stall>& type) { type.Base<BuyableWindow<>>(); }

    // Reports success at once, with no payment in between, so a tap on a price button leads
    // straight to the opener's callback and the closing of the window.
    void PurchaseBuyableButton(Ptr<const Velmor::Buyable> buyable) override { AfterPurchaseLogicSuccess(buyable); }
};

struct StallCard final : BuyableDisplay<Buyable, IBuyableScriptable> {
    static void Describe(Type<StallCard>& type) { type.Base<BuyableDisplay<>>(); }

    void AfterSetup() override {}
    void ResourceBuyButtonClicked() override {}
};

struct StallPage final : BuyableTab<Buyable, IBuyableScriptable> {
    static void Describe(Type<StallPage>& type) { type.Base<BuyableTab<>>(); }

    bool IsUnlocked() const override { return true; }
    // With soldOut at null, any real buyable passes. The page test sets it between two calls of
    // Show() to make one card drop out.
    bool CanDisplayBuyable(Ptr<const Buyable> buyable) const override { return buyable != soldOut; }
    void BeforeLogicCallback(Display& /*display*/) override {}
    void AfterLogicCallback(Display& /*display*/) override {}

    Ptr<const Buyable> soldOut;
};

class OffersTest : public GameTest {
protected:
    void Start(std::string_view flowSettings = "", std::string_view configs = "") {
        // The result is dropped: the call makes the class known under the name that the markup
        // below gives as its component.
        TypeOf<Stall>();
        AddTemplate("Stall", R"(
            <Dialog component="Stall">
              <Label bind="m_descriptionText"/>
              <PriceButton slot="footer" name="Main" bind="m_resourceBuyButton"/>
              <PriceButton slot="footer" name="Other" bind="m_secondaryBuyButton"/>
            </Dialog>)");
        // {0} takes extra attributes for the manager and {1} the list of configs. Without configs
        // the step has nothing to offer. The state filter names "Ready", which is why OnOffer()
        // adds that state.
        AddTemplate("StartFlowManager", Format(R"(
            <StartFlowManager {0}>
              <m_stateValidator><m_stateFilters><Item m_states="[Ready]"/></m_stateFilters></m_stateValidator>
              <StartFlowBuyableStep bind="m_steps"><m_buyableConfigs>{1}</m_buyableConfigs></StartFlowBuyableStep>
            </StartFlowManager>)",
                                               flowSettings, configs));
        StartGame();
        // Adds the exact price of this offer to the inventory. It happens on each Start(), so also
        // after a restart.
        ResourceSaveData::Instance().inventory->AddResource(Offer("speed_up_gem_buyable")->baseCost);
    }

    void Settle() {
        RunSeconds(0.4);
        AwaitInput();
    }

    /// The name of what the open window offers, after the flow has had a chance to start.
    std::string OnOffer() {
        // The check lets a test call this several times in one run without adding the state twice.
        if (!StateManager::HasState("Ready")) {
            StateManager::AddState("Ready");
        }
        Settle();
        // With true, a window that exists but is inactive does not count, so a Stall that was
        // closed and kept reads as no offer.
        const Handle<Stall> stall = WindowManager::GetExistingWindow<Stall>(true);
        return stall ? stall->Buyable()->Name : "";
    }

    static int PriceOn(std::string_view button) {
        return Named(button)->FindInChildren<ResourceCostDisplay>()->Cost().amount;
    }
};

TEST_F(OffersTest, EachButtonBuysItsOwnOfferAndTheOpenerHearsBeforeTheWindowCloses) {
    Start();
    // No buyable is set here. The window is still there after 0.3 seconds and has closed itself by
    // 0.7.
    WindowManager::Show<Stall>();
    RunSeconds(0.3);
    EXPECT_TRUE(WindowManager::IsShowing());
    RunSeconds(0.4);
    EXPECT_FALSE(WindowManager::IsShowing()) << "it has nothing to offer";

    std::vector<std::string> bought;
    WindowManager::Show<Stall>([&](Stall& stall) {
        // The first offer goes to the Main button and the second to Other. The callback checks
        // IsShowing() itself, because after the tap the window is already closed and the order
        // could no longer be seen.
        stall.SetupWithBuyable(Offer("energy_for_silver"), Offer("speed_up_gem_buyable"), [&](auto buyable) {
            EXPECT_TRUE(WindowManager::IsShowing());
            bought.push_back(buyable->Name);
        });
    });
    Settle();
    EXPECT_EQ(PriceOn("Main"), Offer("energy_for_silver")->baseCost.amount);
    EXPECT_EQ(PriceOn("Other"), Offer("speed_up_gem_buyable")->baseCost.amount);
    TapOn("Other");
    EXPECT_THAT(bought, ElementsAre("speed_up_gem_buyable"));
    EXPECT_FALSE(WindowManager::IsShowing());

    // With a single offer there is nothing for the second button, so it must be switched off.
    WindowManager::Show<Stall>([](Stall& stall) { stall.SetupWithBuyable(Offer("gull_rock")); });
    EXPECT_FALSE(Named("Other")->IsActiveSelf());
}

TEST_F(OffersTest, APageHidesTheCardsThatItNoLongerNeeds) {
    TypeOf<StallCard>();
    TypeOf<StallPage>();
    Start();
    const Handle<StallPage> page = Make(R"(
        <Canvas component="StallPage" m_displayParent="@." m_buyableScriptables="[reed_shore, star_hill]">
          <TabButton bind="m_tabButton" icon="gem"/>
          <Tile component="StallCard" bind="m_displayTemplate" active="false"><PriceButton bind="m_resourceBuyButton"/></Tile>
        </Canvas>)")
                                       ->Require<StallPage>();
    // The search does not ask for inactive objects, so the tile that serves as template, authored
    // with active="false", and the cards that the page has put away are left out.
    const auto cards = [&] { return Select(page->FindAllInChildren<StallCard>(), &StallCard::Buyable); };
    page->Show();
    EXPECT_THAT(cards(), ElementsAre(Offer("reed_shore"), Offer("star_hill")));
    // Show() fills the page anew: reed_shore is now refused by CanDisplayBuyable(), so star_hill
    // moves up and one of the two cards is left over.
    page->soldOut = Offer("reed_shore");
    page->Show();
    EXPECT_THAT(cards(), ElementsAre(Offer("star_hill")));
}

using StartFlowTest = OffersTest;

// The order counts, both of the configs and of the buyables within one. On a new game star_hill is
// barred by its mission, so the first config falls through to speed_up_gem_buyable; then come
// reed_shore and gull_rock.
constexpr const char* ThreeConfigs = R"(
    <Item><m_stepBuyables>
      <Item m_windowRef="Stall" m_buyableScriptable="star_hill" m_requiredMission="first_merge"/>
      <Item m_windowRef="Stall" m_buyableScriptable="speed_up_gem_buyable" m_consumableCooldownDaysAfterPurchase="3"/>
    </m_stepBuyables></Item>
    <Item><m_stepBuyables><Item m_windowRef="Stall" m_buyableScriptable="reed_shore"/></m_stepBuyables></Item>
    <Item><m_stepBuyables><Item m_windowRef="Stall" m_buyableScriptable="gull_rock"/></m_stepBuyables></Item>)";

TEST_F(StartFlowTest, OffersWhatMakesSenseOnceADay) {
    Start("", ThreeConfigs);
    EXPECT_TRUE(StartFlowManager::WaitingToRunStartFlow());
    // Something already bought is not offered again, so the second config yields nothing and the
    // flow goes from speed_up_gem_buyable straight to gull_rock.
    BuyableSaveData::Instance().buyableContainer->AddNonConsumablePurchased(Offer("reed_shore"));
    EXPECT_EQ(OnOffer(), "speed_up_gem_buyable");
    // This purchase also starts the cooldown of three days that the last return below depends on.
    TapOn("Main");
    EXPECT_EQ(OnOffer(), "gull_rock");
    EXPECT_TRUE(StartFlowManager::IsRunningStartFlow()) << "through all those changes of state";
    WindowManager::HideCurrent();
    EXPECT_TRUE(StartFlowManager::HasBeenShownStartFlow());

    // The game was first started at noon.
    const std::pair<double, const char*> returns[] = {{11, ""}, {2, "gull_rock"}, {48, "speed_up_gem_buyable"}};
    for (const auto& [hoursAway, firstOffer] : returns) {
        QuitGame();
        clock.Advance(TimeSpan::FromHours(hoursAway));
        Start("", ThreeConfigs);
        EXPECT_EQ(OnOffer(), firstOffer) << hoursAway;
    }
}

TEST_F(StartFlowTest, WaitsForItsMissionAndEndsWithTheScene) {
    // Here the manager itself requires the mission, so the flow does not even count as waiting
    // while first_merge is open.
    Start(R"(m_requiredMission="first_merge")", ThreeConfigs);
    EXPECT_EQ(OnOffer(), "");
    EXPECT_FALSE(StartFlowManager::WaitingToRunStartFlow());

    const auto mission = Cast<MissionDescription>(GetAsset<MissionDescriptionScriptable>("first_merge")->GetBaseData());
    // Completing the mission meets two conditions at once, that of the flow and that of star_hill,
    // which therefore comes before speed_up_gem_buyable. No restart is needed.
    MissionSaveData::Instance().MissionContainer->AddCompletedMission(mission->Id, {}, {}, mission, false);
    EXPECT_EQ(OnOffer(), "star_hill");

    // The scene is loaded while star_hill is still on offer. OnOffer() makes sure of the "Ready"
    // state again, and even so the flow must not resume.
    SceneLoader::LoadScene(SceneLoader::CurrentSceneRef());
    EXPECT_EQ(OnOffer(), "");
    EXPECT_FALSE(StartFlowManager::IsRunningStartFlow());
}

} // namespace
} // namespace Velmor
