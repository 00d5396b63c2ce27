/*
 * Plays the shop's tutorial by pointer in a running game, from a save in which the board's part is
 * already done. There are two ways in. Restarting after the errands brings up the shipped
 * tutorial, with its cutscene first, for the full run and the resume test. Marking the shipped one
 * complete before loading the shop leaves room for small tutorials that a test builds and starts
 * by hand, each aimed at one unusual case. Results are read from the tutorial manager, the saves
 * and the list of logged complaints.
 */
#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/ShopTutorial.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Text.h"
#include "engine/data/missions/MissionType.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/missions/MissionLogic.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/save/TutorialSaveData.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

// Looked up through the save on each call, so no test keeps hold of a container across a restart.
MissionContainer& Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

bool IsDone(const char* mission) {
    return Missions().IsMissionCompleted(MissionDescription::GetInstanceOrDefaultByString(mission));
}

Vector2 CentreOf(const Button& button) {
    return button.GetRect()->ScreenRect().Center();
}

/// A new player who has finished the board's tutorial and the errands after it, up to the shop's.
class ShopTutorialTest : public GameTest {
protected:
    ShopTutorialTest() { tutorials = true; }

    static ShopTutorialManager& Manager() { return *ShopTutorialManager::Instance(); }
    static const ShopTutorial& Shipped() { return *ShopTutorial::All().at(0); }

    /// The first merge and the first chest, as the board reports them, paid as the board pays them.
    void FinishTheBoardErrands() {
        StartGame();
        TutorialSaveData& progress = TutorialSaveData::Instance();
        // The board's tutorials are entered as complete in the save instead of being played.
        for (const Ptr<const MergeMapTutorial> tutorial : MergeMapTutorial::All()) {
            progress.AddCompletedTutorial(tutorial->m_id);
        }
        PlayerSave& save = SaveManager::SaveInstance();
        // Each event's rewards are claimed before the next event is reported, so a mission that
        // opens through the first claim can still count the second.
        for (const MissionType type : {MissionType::MergeItem, MissionType::MergeOpenChest}) {
            MissionLogic::ClaimMissionRewards(Missions(), MissionLogic::UpdateAddMissions(Missions(), 1, type, 0),
                                              ClaimMissionRewardParameters(save));
        }
        // The tests lean on both facts: "open_chest" serves later as a mission already done, and
        // "customers_come" as one still to be earned.
        ASSERT_TRUE(IsDone("open_chest"));
        ASSERT_FALSE(IsDone("customers_come"));
    }

    /// Until the step waits for the player.
    void AwaitStep(int index) {
        // A step is ready when its upgrade button or its help text is up, with no cutscene playing
        // and the camera at rest. The camera matters because callers turn world positions into
        // screen points, which a moving view would make stale at once. The help text is judged by
        // its parent object, not by the label itself.
        RunUntil(
            [index] {
                return ShopTutorialManager::HasActiveTutorial() && Manager().StepIndex() == index &&
                       !CutsceneManager::IsPlaying() && !TargetCamera::Instance()->IsMoving() &&
                       (Manager().m_fakeUpgradeParent->Owner()->IsActiveSelf() ||
                        Manager().m_helpText->GetTransform()->Parent()->Owner()->IsActiveSelf());
            },
            60);
        RunSeconds(0.5);
    }

    /// Taps through the welcome, line by line.
    void WatchTheCutscene() {
        // Either outcome ends the wait: if the tutorial is active and no cutscene plays, the loop
        // below has nothing to do.
        RunUntil([] { return CutsceneManager::IsPlaying() || ShopTutorialManager::HasActiveTutorial(); }, 30);
        // The limit of 40 taps keeps a cutscene that never ends from hanging the test; the
        // assertion after the loop then reports it.
        for (int taps = 0; CutsceneManager::IsPlaying() && taps < 40; ++taps) {
            RunSeconds(1);
            // Asked again because the cutscene may have ended during the second just run, and then
            // there may be no line button left to tap.
            if (CutsceneManager::IsPlaying()) {
                TapOn("NextLine");
            }
        }
        ASSERT_FALSE(CutsceneManager::IsPlaying());
    }

    // Finds the furniture by the id of its base design, so the first piece of that design is
    // returned, or a null handle when the shop has none.
    static Handle<TilePlaceableMB> Placed(const MainFloorShopObjectScriptable& design) {
        for (const Handle<TilePlaceableMB>& placed :
             World::Find<ShopGridManagerMB>()->TilePlaceableController()->TilePlaceableMBs()) {
            if (placed->LogicPlaceable->BasePlaceableId == design.GetBaseData()->Id) {
                return placed;
            }
        }
        return nullptr;
    }

    /// In the shop, with the shipped tutorial out of the way of the one that a test starts.
    void EnterTheShopWithItsTutorialDone() {
        FinishTheBoardErrands();
        // Has to come before the scene loads, so that the shop already finds its own tutorial
        // complete on entry.
        TutorialSaveData::Instance().AddCompletedTutorial(Shipped().m_id);
        SceneLoader::LoadScene(AssetReference(SceneLoader::SHOP_SCENE));
        RunUntil([] { return SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE && !SceneLoader::IsShowing(); },
                 30);
        RunSeconds(1);
    }

    void EnterShop() {
        // Goes through a restart instead of a scene change, so the game itself must choose the
        // shop as its first scene, and progress has to come back from the save.
        RestartGame();
        RunUntil([] { return SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE && !SceneLoader::IsShowing(); },
                 30);
    }
};

TEST_F(ShopTutorialTest, EveryShippedStepIsPlayedByPointerInTheStarterShopUpToTheFirstSale) {
    FinishTheBoardErrands();
    // Off the board the first visit comes next, and the game starts in the shop.
    EnterShop();
    const ShopTutorial& tutorial = Shipped();
    // Counted before anything is sold, to compare at the end: with 3 tonics here, one sale must
    // leave 2. At least one is needed, or the customer could not be served.
    const int tonics = ResourceSaveData::Instance().inventory->GetAmount(Resource::instances["mint_tonic"]);
    ASSERT_GT(tonics, 0);
    WatchTheCutscene();
    for (int i = 0; i < std::ssize(tutorial.m_steps); ++i) {
        SCOPED_TRACE(Format("step {0}", i));
        const ShopTutorialStep& step = tutorial.m_steps[i];
        AwaitStep(i);
        ASSERT_EQ(Join(complaints, "\n"), "");
        if (step.m_fakeUpgradeObject) {
            const Handle<TilePlaceableMB> placed = Placed(*step.m_fakeUpgradeObject);
            ASSERT_TRUE(placed) << "the starter shop has no " << step.m_fakeUpgradeObject->Name();
            ASSERT_TRUE(Manager().FakeObjectFor(step.m_fakeUpgradeObject));
            EXPECT_FALSE(placed->Colliders().front()->IsEnabled());
            // Pressing the button and letting go beside it changes nothing.
            Press(CentreOf(*Manager().m_fakeUpgradeButton));
            RunSeconds(0.2);
            // The release lands 400 screen units away from the button's centre, so the press must
            // not count as a click.
            Lift(CentreOf(*Manager().m_fakeUpgradeButton) + Vector2(0, 400));
            RunSeconds(1);
            ASSERT_TRUE(Manager().m_fakeUpgradeParent->Owner()->IsActiveSelf());
            Tap(CentreOf(*Manager().m_fakeUpgradeButton));
            RunUntil([&] { return !Manager().FakeObjectFor(step.m_fakeUpgradeObject); });
            EXPECT_FALSE(Manager().m_fakeUpgradeParent->Owner()->IsActiveSelf());
        }
        if (step.m_finishOrder) {
            // The customer has to exist and have stopped walking, since the tap is aimed at where
            // it stands.
            RunUntil([] { return Manager().TutorialCustomer() && !Manager().TutorialCustomer()->IsWalking; }, 60);
            // Waits for the same step once more, because the camera may have moved while the
            // customer walked in.
            AwaitStep(i);
            const Handle<BaseCustomerMB> customer = Manager().TutorialCustomer();
            ASSERT_TRUE(customer);
            // Aims 0.3 units above the customer's origin, so that the tap meets the figure and not
            // the point it stands on.
            Tap(Camera::Main()->WorldToScreen(customer->GetTransform()->Position() + Vector3(0, 0.3f, 0)));
            RunUntil([] { return Manager().m_customerSellParent->Owner()->IsActiveSelf(); });
            // The camera may move again when the sale is offered, so the button is tapped after it
            // has come to rest.
            RunUntil([] { return !TargetCamera::Instance()->IsMoving(); });
            Tap(CentreOf(*Manager().m_customerSellButton));
            // The manager gives up its customer once the order is over, which ends the step's
            // pointer work.
            RunUntil([] { return !Manager().TutorialCustomer(); }, 30);
        }
    }
    RunUntil([] { return !ShopTutorialManager::HasActiveTutorial(); }, 30);
    EXPECT_TRUE(TutorialSaveData::Instance().HasCompletedTutorial(tutorial.m_id));
    // The tonic is sold, and from now on customers come by themselves.
    EXPECT_EQ(ResourceSaveData::Instance().inventory->GetAmount(Resource::instances["mint_tonic"]), tonics - 1);
    EXPECT_TRUE(IsDone("customers_come"));
    EXPECT_EQ(Join(complaints, "\n"), "");
}

TEST_F(ShopTutorialTest, AGameQuitAfterTheUpgradeResumesAtTheCustomerWithTheFurnitureShown) {
    FinishTheBoardErrands();
    EnterShop();
    WatchTheCutscene();
    AwaitStep(0);
    Tap(CentreOf(*Manager().m_fakeUpgradeButton));
    // The index moves to 1 only after the upgrade step is over, so the restart falls between the
    // two steps.
    RunUntil([] { return Manager().StepIndex() == 1; }, 30);
    EnterShop();
    RunUntil([] { return ShopTutorialManager::HasActiveTutorial(); }, 30);
    EXPECT_EQ(Manager().StepIndex(), 1);
    EXPECT_FALSE(CutsceneManager::IsPlaying());
    const Ptr<const MainFloorShopObjectScriptable> upgraded = Shipped().m_steps[0].m_fakeUpgradeObject;
    EXPECT_FALSE(Manager().FakeObjectFor(upgraded));
    EXPECT_EQ(Join(complaints, "\n"), "");
}

TEST_F(ShopTutorialTest, AStepPassedOverByItsMissionLeavesTheRealFurnitureUp) {
    EnterTheShopWithItsTutorialDone();
    const Ptr<const MainFloorShopObjectScriptable> design = Shipped().m_steps[0].m_fakeUpgradeObject;
    const Ref<ShopTutorial> tutorial = MakeRef<ShopTutorial>();
    tutorial->m_id = "passed_over";
    // The reference points into the step list and would dangle if another step were added, so the
    // step is filled in before anything else happens to the list.
    ShopTutorialStep& step = tutorial->m_steps.emplace_back();
    step.m_fakeUpgradeObject = design;
    step.m_fakeStartShopObject = Shipped().m_steps[0].m_fakeStartShopObject;
    // This mission was completed in the fixture's errands, so the step is passed over as soon as
    // the tutorial reaches it.
    step.m_blockingMission = GetAsset<MissionDescriptionScriptable>("open_chest");
    ShopTutorialManager::Instance()->StartTutorialManual(tutorial, true);
    // With its single step passed over, the tutorial completes without any input.
    RunUntil([&] { return TutorialSaveData::Instance().HasCompletedTutorial("passed_over"); }, 30);
    RunSeconds(1);
    EXPECT_FALSE(Manager().FakeObjectFor(design));
    EXPECT_TRUE(Placed(*design)->Colliders().front()->IsEnabled());
}

TEST_F(ShopTutorialTest, AStandInThatCannotBeLoadedLeavesTheUpgradeToTheRealFurniture) {
    EnterTheShopWithItsTutorialDone();
    const Ptr<const MainFloorShopObjectScriptable> design = Shipped().m_steps[0].m_fakeUpgradeObject;
    const Ref<ShopTutorial> tutorial = MakeRef<ShopTutorial>();
    tutorial->m_id = "no_stand_in";
    ShopTutorialStep& step = tutorial->m_steps.emplace_back();
    step.m_fakeUpgradeObject = design;
    step.m_fakeStartShopObject = AssetReference("NoSuchStandIn");
    ShopTutorialManager::Instance()->StartTutorialManual(tutorial, true);
    RunUntil([] { return Manager().m_fakeUpgradeParent->Owner()->IsActiveSelf(); }, 30);
    EXPECT_FALSE(Manager().FakeObjectFor(design));
    // Shown as it is, and its own to tap.
    EXPECT_TRUE(Placed(*design)->Colliders().front()->IsEnabled());
    Tap(CentreOf(*Manager().m_fakeUpgradeButton));
    RunUntil([] { return TutorialSaveData::Instance().HasCompletedTutorial("no_stand_in"); }, 30);
    // The failed load is told, and nothing else.
    ASSERT_FALSE(complaints.empty());
    for (const std::string& complaint : complaints) {
        EXPECT_NE(complaint.find("NoSuchStandIn"), std::string::npos) << complaint;
    }
}

TEST_F(ShopTutorialTest, AnAnnouncementThatIsNeverShownHoldsTheTutorialOnlyAWhile) {
    EnterTheShopWithItsTutorialDone();
    const Ref<ShopTutorial> tutorial = MakeRef<ShopTutorial>();
    tutorial->m_id = "unannounced";
    // A hidden errand gets no new-mission screen.
    tutorial->m_steps.emplace_back().m_newMissionToDisplay = GetAsset<MissionDescriptionScriptable>("customers_come");
    // An empty second step, so that the tutorial has somewhere to go after the announcement is
    // given up.
    tutorial->m_steps.emplace_back();
    ShopTutorialManager::Instance()->StartTutorialManual(tutorial, true);
    RunSeconds(3);
    // Still at the first step after three seconds, which shows that the announcement is really
    // waited for and not skipped at once.
    EXPECT_EQ(Manager().StepIndex(), 0);
    // The wait must then end by itself, since no input is sent and no screen appears that could be
    // closed.
    RunUntil([] { return TutorialSaveData::Instance().HasCompletedTutorial("unannounced"); }, 10);
    EXPECT_FALSE(WindowManager::IsShowing());
    EXPECT_EQ(Join(complaints, "\n"), "");
}

} // namespace
} // namespace Velmor
