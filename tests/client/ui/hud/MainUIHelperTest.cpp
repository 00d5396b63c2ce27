/*
 * Tests the HUD as the place where rewards arrive: which counter or button a resource flies to,
 * when a counter adds a gain, how rewards stack against windows and which information an item asks
 * for. The fixture starts a game, replaces the HUD with a bare one that has a bag button, and
 * keeps it in hud. The tests then act through the HUD, the reward manager or the window manager
 * and run frames before they look at the result.
 */
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/effects/FloatingReward.h"
#include "client/ui/effects/FlyingReward.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/windows/ExitGameWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class MainUIHelperTest : public GameTest {
protected:
    /// With a HUD of its own in place of the scene's, so that no feature answers it.
    MainUIHelperTest() {
        StartGame();
        if (MainUIHelper::Instance()) {
            // The old HUD has to be gone before the new one is made, or Instance could still
            // return it.
            MainUIHelper::Instance()->Owner()->DestroyNow();
        }
        Make(R"(<Hud><HudButton slot="bottomRight" name="Bag" icon="icon_gift" bind="m_inventoryButton"/></Hud>)");
        hud = MainUIHelper::Instance();
        RunFrames(2);
    }

    static Ptr<const Resource> ResourceNamed(std::string_view name) {
        return Resource::GetInstanceOrDefaultByString(name);
    }

    Handle<MainUIHelper> hud;
};

TEST_F(MainUIHelperTest, RewardsLandOnTheirCounterOrElseInTheBag) {
    // Silver belongs to the counter in m_goldDisplay, iron has no counter and falls back to the
    // bag button, and for a blueprint there is no place to fly to.
    EXPECT_EQ(hud->GetResourceTransform(ResourceNamed("silver")), hud->m_goldDisplay->Icon()->GetTransform());
    EXPECT_EQ(hud->GetResourceTransform(ResourceNamed("iron")), Named("Bag")->GetTransform());
    EXPECT_FALSE(hud->GetResourceTransform(ResourceNamed("blueprint")));

    // The smaller screen gives the HUD a scale of 0.5, so a bounce that wrote to the HUD's own
    // scale, or reset it to 1, would be noticed.
    host.Resize({540, 960});
    hud->BounceResourceTween(ResourceNamed("silver"));
    RunFrames(5);
    EXPECT_GT(hud->m_goldDisplay->GetTransform()->LocalScale().x, 1);
    hud->BounceResourceTween(ResourceNamed("gem"));
    EXPECT_FLOAT_EQ(hud->GetTransform()->LocalScale().x, 0.5f) << "the HUD itself still fits the screen";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(hud->m_goldDisplay->GetTransform()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(hud->m_gemDisplay->GetTransform()->LocalScale().x, 1);
}

TEST_F(MainUIHelperTest, AManualCounterCountsAGainOnceItsFirstIconHasLanded) {
    const Ptr<const Resource> gem = ResourceNamed("gem");
    // With this flag the counter does not follow the inventory by itself. After 0.6 seconds the 40
    // gems are in the save but not yet on the counter, and they appear there only once an icon has
    // landed.
    hud->m_gemDisplay->m_manualAddUpdate = true;
    const int before = hud->m_gemDisplay->CurrentAmount();
    ResourceSaveData::Instance().inventory->AddResource(ResourceAmount(gem, 40));
    FlyingRewardManager::ShowReward(*gem, nullptr, 40);
    RunSeconds(0.6);
    EXPECT_EQ(hud->m_gemDisplay->CurrentAmount(), before);
    RunSeconds(1.5);
    EXPECT_EQ(hud->m_gemDisplay->CurrentAmount(), before + 40);
}

TEST_F(MainUIHelperTest, ShowsThePlayersNameAsItIsWritten) {
    // The name looks like both a markup tag and a format placeholder, so it shows unchanged only
    // if it is neither parsed nor formatted.
    PlayerSettings::SetPlayerName("<b>{0}");
    RunFrames();
    EXPECT_TRUE(Shows("<b>{0}"));
}

TEST_F(MainUIHelperTest, ATapOnACounterGoesToTheVeilOfAWindow) {
    WindowManager::Show<ExitGameWindow>();
    RunSeconds(0.3);
    AwaitInput();
    Tap(MiddleOf("Silver"));
    // The closed window is the proof that the veil, and not the counter beneath it, took the tap.
    EXPECT_FALSE(WindowManager::IsShowing());
}

TEST_F(MainUIHelperTest, WhatRisesWhereItWasEarnedStaysUnderAWindowAndWhatFliesHomeDoesNot) {
    WindowManager::Show<ExitGameWindow>();
    RunSeconds(0.3);
    FlyingRewardManager::ShowFloatingReward(Named("Silver")->GetTransform(), "gem", "+5");
    FlyingRewardManager::ShowReward("gem", nullptr, 1);
    RunFrames(2);
    const int windows = Named("Layer")->Require<Canvas>()->SortOrder();
    EXPECT_LT(World::Find<FloatingReward>()->FindInParents<Canvas>()->SortOrder(), windows);
    EXPECT_GT(World::Find<FlyingReward>()->FindInParents<Canvas>()->SortOrder(), windows);
}

TEST_F(MainUIHelperTest, AnItemLeadsToItsChestOrToTheBookPageOfItsPresentForm) {
    std::vector<std::string> asked;
    hud->OnChestInfoWanted.Add(this, [&](auto chest) { asked.push_back("chest " + chest->Name); });
    hud->OnItemInfoWanted.Add(this, [&](auto item) { asked.push_back(item->Name); });
    const Ptr<const GridItemData> chest = GridItemData::GetInstanceOrDefaultByString("worldchest_1");
    // The same chest is asked for twice: by default it is reported as a chest, with false as an
    // item. The any_ item has to be resolved to another one first, and the test checks only that
    // the prefix is gone, not which item took its place.
    MainUIHelper::ShowGridItemInfo(chest);
    MainUIHelper::ShowGridItemInfo(chest, false);
    MainUIHelper::ShowGridItemInfo(GridItemData::GetInstanceOrDefaultByString("any_house_1"));
    EXPECT_THAT(asked,
                testing::ElementsAre("chest worldchest_1", "worldchest_1", testing::Not(testing::StartsWith("any_"))));
}

} // namespace
} // namespace Velmor
