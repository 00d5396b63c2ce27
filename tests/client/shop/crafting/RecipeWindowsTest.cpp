/*
 * Checks the windows around recipes: the progress bar and its markers, the crafting menu with its
 * workbench and material filters, and the windows that announce a new recipe or level. Progress is
 * tested on loose records, while the menu and the announcements use recipes that are really
 * learned. Some tests shorten a recipe's boosts in the shared design and put them back at the end.
 * Windows open and close over time, so the game runs on for a while between an action and its
 * check.
 */
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/crafting/CraftingMenu.h"
#include "client/shop/crafting/CraftingMenuItemDisplay.h"
#include "client/shop/crafting/CraftingProgressionWindow.h"
#include "client/shop/crafting/RecipeLevelUpWindow.h"
#include "client/shop/crafting/RecipeUnlockedWindow.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class RecipeWindowsTest : public GameTest {
protected:
    void SetUp() override {
        // New recipes are announced where the game's own announcements are shown.
        configuration.m_disableMissionPopups = false;
        StartGame();
    }

    static Ref<CraftRecipeRecord> Learn(std::string_view recipe) {
        return CraftLogic::UnlockRecipe(CraftRecipe::instances[recipe], *CraftSaveData::Instance().recipeInventory,
                                        ShopSave::Missions())
            .record;
    }

    // The record is made apart from the player's inventory, so a test can choose a level and count
    // freely without unlocking anything or causing an announcement.
    static Ref<CraftRecipeRecord> Record(std::string_view recipe, int level, int timesCrafted) {
        const Ref<CraftRecipeRecord> record = MakeRef<CraftRecipeRecord>(CraftRecipe::instances[recipe]);
        record->craftLevel = level;
        record->timesCrafted = timesCrafted;
        return record;
    }

    /// The design, for a test that changes a recipe's levels and puts them back.
    static CraftRecipe& Design(std::string_view recipe) {
        return const_cast<CraftRecipe&>(*CraftRecipe::instances[recipe]);
    }

    /// The categories of the recipes on the cards that the menu shows.
    static std::vector<CraftCategory> ShownCategories(CraftingMenu& menu) {
        std::vector<CraftCategory> shown;
        for (int index = 0; menu.DisplayIsShowing(index); ++index) {
            const auto& card = *Cast<CraftingMenuItemDisplay>(menu.GetDisplay(index));
            shown.push_back(card.Item()->CraftedResource()->CraftingCategory());
        }
        return shown;
    }
};

TEST_F(RecipeWindowsTest, TheBarFillsALevelsShareAndIsFullAtTheLastLevel) {
    // mint_tonic: five levels, needing 4, 10, 20 and 40 crafts.
    struct Case {
        int level;
        int timesCrafted;
        float fill;
    };
    // At level 1, 2 of 4 crafts are half a level, worth half of a sixth. At level 2, 9 crafts less
    // the 4 of level 1 are 5 of 10, again half, added to the 0.2 where that level begins. The last
    // level with all 74 crafts is full, and a level beyond it stays at 1.
    for (const Case& test :
         {Case{1, 0, 0}, Case{1, 2, 0.5f / 6}, Case{2, 9, 0.2f + 0.5f / 6}, Case{5, 74, 1}, Case{7, 80, 1}}) {
        EXPECT_NEAR(CraftingProgressionWindow::Progress(*Record("mint_tonic", test.level, test.timesCrafted)),
                    test.fill, 1e-5)
            << "level " << test.level << ", crafted " << test.timesCrafted;
    }
    CraftRecipe& recipe = Design("mint_tonic");
    const std::vector<CraftBoost> boosts = recipe.craftBoosts;
    // One boost fewer changes a level's share from a sixth to a fifth, so the same 2 of 4 crafts
    // now fill 0.5 / 5 = 0.1.
    recipe.craftBoosts.resize(4);
    EXPECT_NEAR(CraftingProgressionWindow::Progress(*Record("mint_tonic", 1, 2)), 0.1f, 1e-5);
    recipe.craftBoosts = boosts;
}

TEST_F(RecipeWindowsTest, AReusedProgressionWindowPlacesEveryMarkerAndHidesTheSurplus) {
    const Handle<CraftingProgressionWindow> window = Open<CraftingProgressionWindow>(
        [](CraftingProgressionWindow& opened) { opened.SetUp(Record("mint_tonic", 1, 0)); });
    ASSERT_TRUE(window);
    // The markers stand between levels, so there is one fewer than there are boosts: five boosts
    // give four.
    ASSERT_EQ(window->RewardDisplays().size(), 4U);
    window->Hide();
    RunSeconds(1);

    CraftRecipe& recipe = Design("herbal_tea");
    const std::vector<CraftBoost> boosts = recipe.craftBoosts;
    // Three boosts need two markers, fewer than the four that the window keeps from its first use.
    recipe.craftBoosts.resize(3);
    const Handle<CraftingProgressionWindow> again = Open<CraftingProgressionWindow>(
        [](CraftingProgressionWindow& opened) { opened.SetUp(Record("herbal_tea", 1, 0)); });
    ASSERT_EQ(again, window) << "The window is kept and used again.";
    const auto& markers = window->RewardDisplays();
    ASSERT_EQ(markers.size(), 4U);
    const float width = Cast<UiRect>(markers.at(0)->GetTransform())->ParentRect()->Size().x;
    // The markers divide the parent's width evenly: at a width of 600 they stand at 200 and 400.
    // Half a unit is allowed for rounding.
    EXPECT_NEAR(Cast<UiRect>(markers.at(0)->GetTransform())->AnchoredPosition().x, width / 3, 0.5f);
    EXPECT_NEAR(Cast<UiRect>(markers.at(1)->GetTransform())->AnchoredPosition().x, width * 2 / 3, 0.5f);
    EXPECT_TRUE(markers.at(1)->Owner()->IsActiveSelf());
    // The surplus markers are switched off, not removed, which is why the list still has four.
    // Left active, they would show levels that this recipe lacks.
    EXPECT_FALSE(markers.at(2)->Owner()->IsActiveSelf());
    EXPECT_FALSE(markers.at(3)->Owner()->IsActiveSelf());
    recipe.craftBoosts = boosts;
}

TEST_F(RecipeWindowsTest, TheMenuOpensAtATargetsWorkbenchAndLaterAtTheLastChoice) {
    Learn("mint_tonic");
    Learn("garden_diary");
    CraftButton& button = *CraftButton::Current();
    // The target is a recipe of the Arcana workbench. The list below has a single entry although
    // two recipes are known, so the tonic has been filtered out.
    button.m_targetRecipe = CraftRecipe::instances["garden_diary"];
    button.ShowCraftingMenu();
    RunSeconds(1);
    Handle<CraftingMenu> menu = WindowManager::GetExistingWindow<CraftingMenu>(true);
    ASSERT_TRUE(menu);
    EXPECT_EQ(ShownCategories(*menu), std::vector{CraftCategory::Arcana});
    EXPECT_FALSE(button.m_targetRecipe) << "The target is used once.";
    menu->Hide();
    RunSeconds(1);

    // No target is set this time. Arcana alone can come only from the remembered workbench, since
    // an unfiltered menu would show the tonic too.
    button.ShowCraftingMenu();
    RunSeconds(1);
    menu = WindowManager::GetExistingWindow<CraftingMenu>(true);
    ASSERT_TRUE(menu);
    EXPECT_EQ(ShownCategories(*menu), std::vector{CraftCategory::Arcana}) << "The last workbench is remembered.";
}

TEST_F(RecipeWindowsTest, TheMaterialStripNarrowsTheCardsAndASecondTapWidensThemAgain) {
    Learn("mint_tonic");
    Learn("garden_diary");
    Learn("sleep_draught");
    CraftButton::Current()->ShowCraftingMenu();
    RunSeconds(1);
    const Handle<CraftingMenu> menu = WindowManager::GetExistingWindow<CraftingMenu>(true);
    ASSERT_TRUE(menu);
    // Without a target or an earlier choice the menu shows all three recipes, the full number that
    // the last check must find again.
    ASSERT_EQ(ShownCategories(*menu).size(), 3U);
    TapOn("CraftingMaterialEntry");
    RunSeconds(0.5);
    // The test does not choose which entry is tapped, so it takes the chosen resource from the
    // menu and compares everything below with that.
    ASSERT_TRUE(menu->FilterResource());
    // The mark lies under the chosen entry's picture and count, which are drawn after it.
    const Handle<ResourceRecordDisplay> chosen =
        FirstOrDefault(World::FindAll<ResourceRecordDisplay>(), [&](const Handle<ResourceRecordDisplay>& entry) {
            return entry->TargetedResource() == menu->FilterResource();
        });
    ASSERT_TRUE(chosen);
    const Handle<Transform> mark = chosen->GetTransform()->FindChild("Chosen");
    ASSERT_TRUE(mark);
    EXPECT_LT(mark->SiblingIndex(), chosen->Icon()->GetTransform()->SiblingIndex());
    // A card may stay only if the chosen material is among its current costs, whatever else the
    // recipe needs.
    for (int index = 0; menu->DisplayIsShowing(index); ++index) {
        const auto costs = Cast<CraftingMenuItemDisplay>(menu->GetDisplay(index))->Item()->GetCurrentResourceCost();
        EXPECT_TRUE(std::ranges::any_of(
            costs, [&](const ResourceAmount& cost) { return cost.resource == menu->FilterResource(); }));
    }
    TapOn("CraftingMaterialEntry");
    RunSeconds(0.5);
    EXPECT_FALSE(menu->FilterResource());
    EXPECT_EQ(ShownCategories(*menu).size(), 3U);
}

TEST_F(RecipeWindowsTest, TheLevelAndUnlockWindowsIgnoreTheBackKeyUntilTheyMayClose) {
    const Ref<CraftRecipeRecord> record = Learn("mint_tonic");
    // Announcements are queued, so the window is awaited for up to five seconds instead of being
    // expected at once.
    RunUntil([] { return WindowManager::GetExistingWindow<RecipeUnlockedWindow>(true) != nullptr; }, 5);
    const Handle<RecipeUnlockedWindow> unlocked = WindowManager::GetExistingWindow<RecipeUnlockedWindow>(true);
    ASSERT_TRUE(unlocked) << "Learning a recipe announces it.";
    RunSeconds(1);
    EXPECT_TRUE(unlocked->ContinueShown());
    // Closed before the next window is queued, so that the level window is tested alone.
    TapOn("Continue");
    RunSeconds(1);

    record->craftLevel = 2;
    RecipeLevelUpWindow::QueueRecipeLevelUp(record);
    RunUntil([] { return WindowManager::GetExistingWindow<RecipeLevelUpWindow>(true) != nullptr; }, 5);
    const Handle<RecipeLevelUpWindow> levelUp = WindowManager::GetExistingWindow<RecipeLevelUpWindow>(true);
    ASSERT_TRUE(levelUp);
    // Pressed as soon as the window is found, while it still refuses to close. About a second
    // later the same key closes it, so the refusal is a matter of time and the key itself works.
    PressKey(HostKey::Back);
    RunSeconds(0.1);
    EXPECT_TRUE(WindowManager::GetExistingWindow<RecipeLevelUpWindow>(true)) << "Too early to close.";
    RunSeconds(1);
    PressKey(HostKey::Back);
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetExistingWindow<RecipeLevelUpWindow>(true));
}

} // namespace
} // namespace Velmor
