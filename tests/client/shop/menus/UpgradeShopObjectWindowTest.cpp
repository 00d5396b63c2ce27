/*
 * Opens the upgrade window on pieces standing in the shop and checks the upgrade's effect on the
 * saved record, on the piece's view and on the window itself. The record and the view live apart:
 * the record keeps its identity and its level changes, while a grander look replaces the view and
 * leaves old handles to it empty. Requests are answered later, so a test presses a button, may act
 * in between, and then calls AwaitAnswers before it checks results.
 */
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/shop/menus/UpgradeShopObjectWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/world/Camera.h"
#include "tests/client/shop/ShopFloorTest.h"

namespace Velmor {
namespace {

/// The real game, in its shop, with a player who may upgrade the workbenches.
class UpgradeShopObjectWindowTest : public ShopFloorTest {
protected:
    // The base fixture has to set up first, since the level and the coins are written into the
    // player's data of the running game.
    void SetUp() override {
        ShopFloorTest::SetUp();
        PlayerData::Instance().playerLevel = 20;
        Give(5000);
    }

    static void Give(int silver) {
        ResourceSaveData::Instance().inventory->AddResource(ResourceAmount(Resource::instances["silver"], silver));
    }

    // Finds the inventory's record through the piece's logical placement, so the view must be
    // alive and show a main floor object. The returned reference stays usable after the view is
    // replaced.
    static Ref<UpgradableShopObject> RecordOf(const Handle<TilePlaceableMB>& view) {
        return SaveData<ShopGridSaveData>::Instance().furnitureInventory->GetUpgradableShopObject(
            *Cast<PlacedMainFloorShopObject>(view->LogicPlaceable.Get()));
    }

    // The view is looked up on each call, because an earlier upgrade may have replaced it. The
    // result is empty if the window did not open.
    Handle<UpgradeShopObjectWindow> Open(std::string_view designName) {
        const Handle<TilePlaceableMB> view = ViewOf(designName);
        UpgradeShopObjectWindow::Open(Handle(&Furniture()), view, RecordOf(view));
        RunSeconds(1);
        return WindowManager::GetExistingWindow<UpgradeShopObjectWindow>(true);
    }

    // The extra second lets the game act on the last answer, such as closing the window or
    // swapping the view.
    void AwaitAnswers() {
        RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
        RunSeconds(1);
    }
};

TEST_F(UpgradeShopObjectWindowTest, AnUpgradeForCoinsRaisesTheLevelAndGrandsTheLook) {
    const Handle<TilePlaceableMB> before = ViewOf("SO_Cauldron_U1");
    const Ref<UpgradableShopObject> cauldron = RecordOf(before);
    ASSERT_EQ(cauldron->upgradeLevel, 1);
    Open("SO_Cauldron_U1");
    TapOn("UpgradeForSilver");
    AwaitAnswers();
    EXPECT_EQ(cauldron->upgradeLevel, 2);
    EXPECT_FALSE(WindowManager::GetExistingWindow<UpgradeShopObjectWindow>(true));
    // Level 2 brings the grander look, so the piece has a new view.
    EXPECT_FALSE(before);
    // The old handle is empty, yet the same design name finds a piece again: the view was replaced
    // and not merely removed.
    EXPECT_TRUE(ViewOf("SO_Cauldron_U1"));
}

TEST_F(UpgradeShopObjectWindowTest, ThePreviewIsDrawnOnlyWhileTheWindowShows) {
    const auto previewCamera = [] {
        // Inactive objects are searched too, so the camera is found whether or not its object is
        // switched on.
        for (const Handle<Camera>& camera : World::FindAll<Camera>(Inactive::Include)) {
            if (camera->Owner()->Name() == "PreviewCamera") {
                return camera;
            }
        }
        return Handle<Camera>();
    };
    const Handle<UpgradeShopObjectWindow> window = Open("SO_Cauldron_U1");
    ASSERT_TRUE(window);
    const Handle<Camera> camera = previewCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(camera->TargetTexture());
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->TargetTexture()->Size(), PixelSize(256, 256));
    window->Hide();
    RunSeconds(1);
    // The same camera outlives the hiding; it is switched off and lets go of its texture.
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(camera->TargetTexture());
    // Shown again, it draws into a texture of its own.
    Open("SO_Cauldron_U1");
    EXPECT_TRUE(camera->TargetTexture());
    EXPECT_TRUE(camera->IsEnabled());
}

TEST_F(UpgradeShopObjectWindowTest, AMissingOfferHasNoButton) {
    auto& cauldron = const_cast<MainFloorShopObject&>(*RecordOf(ViewOf("SO_Cauldron_U1"))->mainFloorShopObject);
    // The gem offer is taken out before the window opens, so the window is filled without it. The
    // checks below use EXPECT, which carries on after a failure, so the line that puts the offer
    // back is still reached.
    const Ptr<const ShopObjectUpgradeBuyable> gems = std::exchange(cauldron.upgradeBuyableGem, nullptr);
    Open("SO_Cauldron_U1");
    EXPECT_FALSE(Named("UpgradeForGems")->IsActiveInHierarchy());
    EXPECT_TRUE(Named("UpgradeForSilver")->IsActiveInHierarchy());
    cauldron.upgradeBuyableGem = gems;
}

TEST_F(UpgradeShopObjectWindowTest, ARefusedUpgradeLeavesTheNextOneFree) {
    const Handle<UpgradeShopObjectWindow> window = Open("SO_Cauldron_U1");
    // The server finds the coins gone, and refuses.
    ResourceSaveData::Instance().inventory->RemoveResource(
        ResourceAmount(Resource::instances["silver"],
                       ResourceSaveData::Instance().inventory->GetAmount(Resource::instances["silver"])));
    // The coins vanish only after the window has opened with enough of them, and the handler is
    // called directly, so the request goes out and the refusal comes with the answer.
    window->GoldButtonClicked();
    EXPECT_TRUE(UpgradeShopObjectWindow::ClientIsUpgrading());
    AwaitAnswers();
    // The flag is static and so shared by every upgrade window; left set after a refusal, it would
    // outlast this one.
    EXPECT_FALSE(UpgradeShopObjectWindow::ClientIsUpgrading());
}

TEST_F(UpgradeShopObjectWindowTest, AnArrowPressedWhileAnUpgradeIsOutLeavesTheOtherPieceAlone) {
    const Handle<TilePlaceableMB> cauldron = ViewOf("SO_Cauldron_U1");
    const Handle<UpgradeShopObjectWindow> window = Open("SO_Cauldron_U1");
    window->GoldButtonClicked();
    // Both arrows are pressed with no frame run in between, so the window has moved from the
    // cauldron to the desk before the answer is dealt with.
    window->NextClicked();
    window->NextClicked();
    const Handle<TilePlaceableMB> shown = ViewOf("SO_MageDesk_U1");
    const Ref<UpgradableShopObject> desk = RecordOf(shown);
    AwaitAnswers();
    // The cauldron's view has to be looked up anew, as the handle taken at the start is empty by
    // now.
    EXPECT_EQ(RecordOf(ViewOf("SO_Cauldron_U1"))->upgradeLevel, 2);
    EXPECT_FALSE(cauldron) << "The cauldron that was sent has its grander look.";
    EXPECT_EQ(desk->upgradeLevel, 1);
    EXPECT_TRUE(shown) << "The desk that the arrows showed is left as it was.";
}

} // namespace
} // namespace Velmor
