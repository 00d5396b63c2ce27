/*
 * Checks when the general guides and tips appear, and that each steps back once it has been seen.
 * The fixture changes the shared settings after the game has started: it gives guides and tips
 * fresh identifiers, switches tips on and clears missions that would hold them back. The tests
 * then tap the board or call the settings directly, let a second pass for windows to open or
 * close, and look at the current window and at the board.
 */
#include "client/frame/save/ClientGuideSaveData.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/merge/energy/EnergyMenu.h"
#include "client/merge/energy/FreeEnergyScratchDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/missions/guide/GuidingTipWindow.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/missions/tutorials/ShopTutorial.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/state/board/items/GridItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/world/Camera.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

// Gives the screen point at which a tap hits this tile. It depends on where the camera stands at
// the call, so it should be asked for afresh before each tap.
Vector2 Over(Point point) {
    return Camera::Main()->WorldToScreen(GridTileManager::PointToVec3(point));
}

/// A player past the board's tutorial who has seen no guide and no tip yet.
class GeneralGuideSettingsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // Guides and tips under names that this player has never met.
        Settings().m_runOutOfMergeEnergyGuide.m_identifier = "unseen_energy_guide";
        Settings().m_lowestGoldCollectWarningTip.m_identifier = "unseen_coin_tip";
        Settings().m_threeMergeWarningTip.m_identifier = "unseen_merge_tip";
        PlayerSettings::SetTipsAndTricksEnabled(true);
        // The coin and merge tips wait for errands that these tests need not play.
        Settings().m_lowestGoldCollectWarningTip.m_blockingMission.clear();
        Settings().m_threeMergeWarningTip.m_blockingMission.clear();
    }

    static GeneralGuideSettings& Settings() { return *GeneralGuideSettings::Instance(); }
    // An empty tile and an item of another design both give false, so after a tap false means that
    // the coin has gone.
    static bool CoinAt(Point point) {
        const Ref<GridItem> item = Board::Items().GetOr(GridTile::GetTile(point));
        return item && item->componentData->Name == "gold_1";
    }
};

TEST_F(GeneralGuideSettingsTest, TheLowestCoinWarnsOnceADayAndStaysOnTheBoard) {
    ASSERT_TRUE(CoinAt({17, 19}));
    Tap(Over({17, 19}));
    RunSeconds(1);
    // The first tap is spent on the warning, and the coin stays where it is.
    EXPECT_TRUE(WindowManager::GetExistingWindow<GuidingTipWindow>(true));
    EXPECT_TRUE(CoinAt({17, 19}));
    WindowManager::HideCurrent();
    RunSeconds(1);
    // Once its window has been shown and closed, the tip counts as seen.
    EXPECT_FALSE(ClientGuideSaveData::Instance().ShouldShowTip(Settings().m_lowestGoldCollectWarningTip.m_identifier));

    // The same tap now finds no tip to show and collects the coin.
    Tap(Over({17, 19}));
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());
    EXPECT_FALSE(CoinAt({17, 19}));
}

TEST_F(GeneralGuideSettingsTest, WithTipsSwitchedOffACoinIsCollectedAtOnce) {
    PlayerSettings::SetTipsAndTricksEnabled(false);
    Tap(Over({17, 19}));
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());
    EXPECT_FALSE(CoinAt({17, 19}));
}

TEST_F(GeneralGuideSettingsTest, RunningOutOfEnergyOpensTheEnergyMenuOnceWithItsFreeEnergyPrompted) {
    // Not before its errand is done, and then it has not been used up.
    Settings().m_runOutOfMergeEnergyGuide.m_blockingMission = "first_merge";
    GeneralGuideSettings::RunOutOfEnergy();
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());

    // Only the mission is lifted, and the identifier stays the same. That the menu opens now shows
    // that the blocked call did not mark the guide as seen.
    Settings().m_runOutOfMergeEnergyGuide.m_blockingMission.clear();
    GeneralGuideSettings::RunOutOfEnergy();
    RunSeconds(1);
    const Handle<EnergyMenu> menu = WindowManager::GetExistingWindow<EnergyMenu>(true);
    ASSERT_TRUE(menu);
    // The prompt has to point at the button of the free energy inside the menu, not just at the
    // menu.
    EXPECT_TRUE(PromptManager::IsButtonCurrentBlockButton(menu->m_freeEnergyScratchDisplay->m_button));
    PromptManager::ClearBlockButton();
    WindowManager::HideCurrent();
    RunSeconds(1);

    // The guide was used up by the call before, so running out of energy again opens nothing.
    GeneralGuideSettings::RunOutOfEnergy();
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetCurrentWindow());
}

TEST_F(GeneralGuideSettingsTest, TheMergeTipShowsTheItemAndWhatItBecomesAndNothingPastTheEndOfAChain) {
    GeneralGuideSettings::TipAboutThreeMerges(GridItemData::instances["herb_m1"]);
    RunSeconds(1);
    const Handle<GuidingTipWindow> window = WindowManager::GetExistingWindow<GuidingTipWindow>(true);
    ASSERT_TRUE(window);
    // The window serves several tips, and for this one the text on merging five is shown while the
    // one on greater rewards is not.
    EXPECT_TRUE(window->m_fiveMergeText->Owner()->IsActiveInHierarchy());
    EXPECT_FALSE(window->m_greaterRewardsText->Owner()->IsActiveInHierarchy());
    const Handle<Image> next = window->m_mergeTipObject->m_mergedItemImage.at(0);
    EXPECT_TRUE(next->Owner()->IsActiveSelf());

    const Ptr<const GridItemData> herb = GridItemData::instances["herb_m1"];
    // The highest rank of the herb's chain has nothing to become, so the picture of the next item,
    // active a moment ago, must be switched off.
    window->m_mergeTipObject->SetupWithGridItem(*GridItemData::GetGridItemDataMaxRank(herb->mergeType));
    EXPECT_FALSE(next->Owner()->IsActiveSelf());
}

TEST_F(GeneralGuideSettingsTest, NoTipShowsWhileTheShopTutorialRuns) {
    SceneLoader::LoadScene(AssetReference(SceneLoader::SHOP_SCENE));
    // Waits until the shop is the current scene and the loader no longer shows, for at most 30
    // seconds.
    RunUntil([] { return SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE && !SceneLoader::IsShowing(); },
             30);
    ShopTutorialManager::Instance()->StartTutorialManual(ShopTutorial::All().at(0), true);
    RunUntil([] { return ShopTutorialManager::HasActiveTutorial(); }, 10);
    // The wait above also ends when its time is up, so the tutorial has to be checked for.
    ASSERT_TRUE(ShopTutorialManager::HasActiveTutorial());
    // The board's own tutorial must not be running, or it could be what holds the tip back.
    ASSERT_FALSE(MergeMapTutorialManager::HasActiveTutorial());
    const GuidingTip& tip = Settings().m_threeMergeWarningTip;
    // The tip is still due for this player, so the refusal below cannot come from its having been
    // seen.
    ASSERT_TRUE(ClientGuideSaveData::Instance().ShouldShowTip(tip.m_identifier));

    // A refused tip is reported by the return value, and no window follows later either.
    EXPECT_FALSE(Settings().ShowTip(tip, nullptr, GridItemData::instances["herb_m1"]));
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetExistingWindow<GuidingTipWindow>(true));
}

} // namespace
} // namespace Velmor
