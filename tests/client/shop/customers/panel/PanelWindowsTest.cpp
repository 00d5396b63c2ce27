/*
 * Opens three windows of the customer panel directly, with no customer involved, and checks what
 * they list and what they hand back. The base fixture starts a game and turns amount displays into
 * text; the derived one lays a short chain of unlocks over the recipes and turns the steps of the
 * recipe path into text. Answers are gathered in vectors, so that a callback that ran twice shows
 * as clearly as one that did not run. Closing a window and handing back its answer can take time,
 * so the tests run a second after a tap, a choice or a Hide before they look.
 */
#include "client/characters/inventory/ProposeInventoryMenuItemDisplay.h"
#include "client/shop/customers/panel/LockedRecipePathWindow.h"
#include "client/shop/customers/panel/OrderTurnInQualityWarningWindow.h"
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class PanelWindowsTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    static Inventory& inventory() { return *ResourceSaveData::Instance().inventory; }
    static Ptr<const Resource> Good(std::string_view name) { return Resource::instances[std::string(name)]; }

    // Leaves out displays that are switched off, because the caller collects inactive ones as
    // well. An entry reads as quality, held and asked, such as "Uncommon 5/2".
    static std::vector<std::string> Shown(const std::vector<Handle<ResourceAmountDisplay>>& displays) {
        std::vector<std::string> texts;
        for (const Handle<ResourceAmountDisplay>& display : displays) {
            if (display->Owner()->IsActiveSelf()) {
                texts.push_back(Format("{0} {1}", display->GetItemQuality(), display->AmountText()->PlainText()));
            }
        }
        return texts;
    }
};

TEST_F(PanelWindowsTest, TheWarningListsThePiecesThatWouldPayAndAnswersOnce) {
    // One Common and five Uncommon against a cost of three Common: the Common piece is not enough,
    // so two better ones would have to go with it.
    inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 1, ItemQuality::Common));
    inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 5, ItemQuality::Uncommon));
    std::vector<bool> answers;
    const auto warning = Open<OrderTurnInQualityWarningWindow>([&](OrderTurnInQualityWarningWindow& window) {
        window.Setup(
            CraftedItemAmount(Good("mint_tonic"), 3, ItemQuality::Common), [&](bool yes) { answers.push_back(yes); },
            false);
    });
    ASSERT_TRUE(warning);
    const auto displays = warning->Owner()->FindAllInChildren<ResourceAmountDisplay>(Inactive::Include);
    // The first display is the cost itself: all six held of three asked.
    EXPECT_EQ(displays.front()->AmountText()->PlainText(), "6/3");
    // Held counts pieces of that quality or better, asked is the share taken from it. Common has 1
    // + 5 = 6 for the 1 taken, Uncommon has 5 for the 2 that remain of the three.
    EXPECT_THAT(Shown({displays.begin() + 1, displays.end()}), testing::ElementsAre("Common 6/1", "Uncommon 5/2"));

    TapOn("Yes");
    RunSeconds(1);
    EXPECT_THAT(answers, testing::ElementsAre(true));
    EXPECT_FALSE(WindowManager::GetExistingWindow<OrderTurnInQualityWarningWindow>(true));
}

TEST_F(PanelWindowsTest, TheWarningWaitsForEveryWindowWhenAskedAndSaysNoForWhatCannotBePaid) {
    // Just Rare pieces are added, so a Common cost can be paid but with something better than
    // asked.
    inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 2, ItemQuality::Rare));
    std::vector<bool> answers;
    Open<OrderTurnInQualityWarningWindow>([&](OrderTurnInQualityWarningWindow& window) {
        window.Setup(
            CraftedItemAmount(Good("mint_tonic"), 1, ItemQuality::Common), [&](bool yes) { answers.push_back(yes); },
            true);
    });
    Open<ProposeFromInventoryMenu>([](ProposeFromInventoryMenu& menu) { menu.SetItems({}); });
    // Called on the window itself, not by a tap, because the list was opened after it. The second
    // that follows gives an answer that did not wait the time to show up.
    WindowManager::GetExistingWindow<OrderTurnInQualityWarningWindow>(false)->OnYesButtonPressed();
    RunSeconds(1);
    EXPECT_TRUE(answers.empty()) << "The list is still open";
    WindowManager::GetExistingWindow<ProposeFromInventoryMenu>(true)->Hide();
    RunSeconds(1);
    EXPECT_THAT(answers, testing::ElementsAre(true));

    // Neither cost can be paid: three tonics are asked where two are held, and no sleep draught
    // was added.
    for (const auto& cost : {CraftedItemAmount(Good("mint_tonic"), 3, ItemQuality::Common),
                             CraftedItemAmount(Good("sleep_draught"), 1, ItemQuality::Common)}) {
        answers.clear();
        Open<OrderTurnInQualityWarningWindow>([&](OrderTurnInQualityWarningWindow& window) {
            window.Setup(cost, [&](bool yes) { answers.push_back(yes); }, false);
        });
        // No time is run after Open, so the "no" has to come while the window is being set up, and
        // the window must not stay.
        EXPECT_THAT(answers, testing::ElementsAre(false)) << cost.ToString();
        EXPECT_FALSE(WindowManager::GetExistingWindow<OrderTurnInQualityWarningWindow>(true));
    }
}

TEST_F(PanelWindowsTest, TheProposeListHasOneEntryPerHeldQualityAndHandsBackOneChoice) {
    // Added out of order on purpose of the expectation below: the rows come with mint_tonic before
    // sleep_draught and Uncommon before Epic, whatever came first into the inventory. The two
    // Uncommon tonics share one row.
    inventory().AddResource(CraftedItemAmount(Good("sleep_draught"), 1, ItemQuality::Uncommon));
    inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 1, ItemQuality::Epic));
    inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 2, ItemQuality::Uncommon));
    std::vector<std::pair<Ptr<const Resource>, ItemQuality>> choices;
    const auto menu = Open<ProposeFromInventoryMenu>([&](ProposeFromInventoryMenu& window) {
        window.SetItems([&](Ptr<const Resource> good, ItemQuality quality) { choices.emplace_back(good, quality); });
    });
    std::vector<std::string> rows;
    for (const auto& row : menu->Owner()->FindAllInChildren<ProposeInventoryMenuItemDisplay>()) {
        rows.push_back(Format("{0} {1}", row->Item().first->resource->Name, row->Item().second));
    }
    EXPECT_THAT(rows, testing::ElementsAre("mint_tonic Uncommon", "mint_tonic Epic", "sleep_draught Uncommon"));

    // Index 1 is the Epic tonic, by the order of rows just checked.
    const auto epic = menu->Owner()->FindAllInChildren<ProposeInventoryMenuItemDisplay>().at(1);
    epic->OnButtonClicked();
    // A second click with no time run in between must not hand back a second choice.
    epic->OnButtonClicked();
    RunSeconds(1);
    // Ends the test here if the count is wrong, since front() on an empty vector is undefined.
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices.front(), std::pair(Good("mint_tonic"), ItemQuality::Epic));
    EXPECT_FALSE(WindowManager::GetExistingWindow<ProposeFromInventoryMenu>(true));
}

/// The shipped recipes with their own unlocks taken out and these laid over them: mint_tonic at level 2 unlocks
/// sleep_draught, which at level 3 unlocks love_potion.
class LockedRecipePathTest : public PanelWindowsTest {
protected:
    void SetUp() override {
        // Has to come first: the recipes changed below belong to the started game.
        PanelWindowsTest::SetUp();
        for (const Ptr<const CraftRecipe>& recipe : CraftRecipe::instances) {
            for (CraftBoost& boost : const_cast<CraftRecipe&>(*recipe).craftBoosts) {
                if (boost.boostType == CraftBoostType::UnlockRecipe) {
                    // The entry is blanked and not erased, because its position in the list stands
                    // for the recipe level; erasing would shift the later boosts down a level.
                    boost = {CraftBoostType::NONE, 0, 0};
                }
            }
        }
        Unlocks("mint_tonic", 2, "sleep_draught");
        Unlocks("sleep_draught", 3, "love_potion");
        Know({"mint_tonic"});
    }

    // Writes into the shared recipe itself, not into a copy. Levels count from 1 and the list from
    // 0, so level 2 goes to entry 1, replacing the boost there. A level beyond the recipe's list
    // throws through at().
    static void Unlocks(std::string_view recipe, int level, std::string_view unlocked) {
        auto& design = const_cast<CraftRecipe&>(*CraftRecipe::instances[std::string(recipe)]);
        design.craftBoosts.at(level - 1) = {CraftBoostType::UnlockRecipe, 0,
                                            CraftRecipe::instances[std::string(unlocked)]->Id};
    }

    // Replaces the known recipes instead of adding to them, so a test names the whole set it
    // wants. Init comes last, when the list is complete.
    static void Know(std::initializer_list<std::string_view> recipes) {
        RecipeInventory& known = *CraftSaveData::Instance().recipeInventory;
        known.playerCraftRecipes.clear();
        for (const std::string_view recipe : recipes) {
            known.playerCraftRecipes.push_back(MakeRef<CraftRecipeRecord>(CraftRecipe::instances[std::string(recipe)]));
        }
        known.Init();
    }

    // The amount is built before the window opens and captured by value, so the setup function
    // does not depend on `good` staying alive.
    Handle<LockedRecipePathWindow> OpenFor(std::string_view good) {
        return Open<LockedRecipePathWindow>(
            [amount = CraftedItemAmount(Good(good), 1)](LockedRecipePathWindow& window) { window.Setup(amount); });
    }

    // Searches inactive parts too, because a step may have its level or arrow switched off and
    // Steps has to read that state. The result is null when no part has the name, and Steps uses
    // it untested, so a step needs all four names it asks for.
    template <class T>
    static Handle<T> Part(const LockedRecipePathDisplay& step, std::string_view name) {
        for (const Handle<T>& part : step.Owner()->FindAllInChildren<T>(Inactive::Include)) {
            if (part->Owner()->Name() == name) {
                return part;
            }
        }
        return nullptr;
    }

    /// Each step as "name | level | colour | arrow".
    static std::vector<std::string> Steps(const LockedRecipePathWindow& window) {
        std::vector<std::string> steps;
        // A hidden level is written as "-", and a picture of any colour but white as "black".
        for (const auto& step : window.Owner()->FindAllInChildren<LockedRecipePathDisplay>()) {
            const Handle<Label> level = Part<Label>(*step, "Level");
            steps.push_back(Format("{0} | {1} | {2} | {3}", Part<Label>(*step, "Name")->PlainText(),
                                   level->Owner()->IsActiveSelf() ? level->PlainText() : "-",
                                   Part<Image>(*step, "Picture")->GetColor() == Color::White ? "white" : "black",
                                   Part<Image>(*step, "Arrow")->Owner()->IsActiveSelf() ? "arrow" : "end"));
        }
        return steps;
    }
};

TEST_F(LockedRecipePathTest, TheChainRunsFromAKnownRecipeToTheWantedOne) {
    const auto window = OpenFor("love_potion");
    ASSERT_TRUE(window);
    // The known recipe and the wanted one are white, the unknown one between them black. The level
    // stands with the recipe that does the unlocking, so the last step has neither level nor
    // arrow.
    EXPECT_THAT(Steps(*window), testing::ElementsAre("Mint Tonic | unlocks at level 2 | white | arrow",
                                                     "Sleep Draught | unlocks at level 3 | black | arrow",
                                                     "Love Potion | - | white | end"));
    window->Hide();
    RunSeconds(1);
    // Inactive steps are included in the search, so hiding must remove the steps and not just
    // switch them off.
    EXPECT_TRUE(window->Owner()->FindAllInChildren<LockedRecipePathDisplay>(Inactive::Include).empty());

    // With the sleep draught known as well, the path starts at the known recipe nearest to the
    // goal and the mint tonic drops out.
    Know({"mint_tonic", "sleep_draught"});
    EXPECT_THAT(
        Steps(*OpenFor("love_potion")),
        testing::ElementsAre("Sleep Draught | unlocks at level 3 | white | arrow", "Love Potion | - | white | end"));
}

TEST_F(LockedRecipePathTest, ARingOfUnlocksEndsAndAKnownRecipeOnlySaysSo) {
    // Closes a ring: sleep_draught unlocks love_potion, which now unlocks sleep_draught again. The
    // search back from love_potion has to end at mint_tonic with the same three steps as without
    // the ring.
    Unlocks("love_potion", 2, "sleep_draught");
    const auto window = OpenFor("love_potion");
    ASSERT_TRUE(window);
    EXPECT_EQ(Steps(*window).size(), 3u);

    window->Hide();
    RunSeconds(1);
    // SetUp made mint_tonic known, so there is no path to show: no window may remain, and the
    // message goes to the global tooltip.
    OpenFor("mint_tonic");
    EXPECT_FALSE(WindowManager::GetExistingWindow<LockedRecipePathWindow>(true));
    EXPECT_THAT(TooltipManager::Instance()->m_globalTooltip->Message(), testing::HasSubstr("Can be crafted now!"));
}

} // namespace
} // namespace Velmor
