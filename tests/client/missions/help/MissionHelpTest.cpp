/*
 * Runs the mission help and checks where it leads: which window opens, which element is prompted
 * or which text is shown. Help fills the shared description, starts the finder, waits for the
 * mission's scene and gives prompts and windows time to come; the static helpers then read the
 * result from the window manager and the prompts in the world. The tests of coins and materials
 * call a single help method directly instead. For materials the board is first cleared and then
 * filled by hand, so that each case decides which step of the search is the first to find
 * something.
 */
#include "client/community/city/CitySceneInitializer.h"
#include "client/community/city/InvestmentBuildingMB.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/market/MergeMarketButton.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/help/MissionHelpFinder.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/menus/FurnitureShopItemDisplay.h"
#include "client/shop/menus/FurnitureShopMenu.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/pointer/WorldButton.h"
#include "client/ui/prompts/Prompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/items/GridCollectable.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

/// The help finder as the mission list calls it: it travels to the mission's scene and opens what it can.
class MissionHelpTest : public GameTest {
protected:
    // Adds the mint tonic's recipe to a newly started game, so that the crafting cases have a
    // recipe that the player owns.
    void SetUp() override {
        StartGame();
        CraftLogic::UnlockRecipe(CraftRecipe::GetInstanceOrDefaultByString("mint_tonic"),
                                 *CraftSaveData::Instance().recipeInventory,
                                 *MissionSaveData::Instance().MissionContainer);
    }

    /// Runs the help, follows it into its scene, and lets the prompts and windows come.
    void Help(MissionType type, int target, bool openMenu) {
        md.MissionType = type;
        md.TargetSpecifier = target;
        MissionHelpFinder::MissionHelp(md, true, openMenu);
        const MissionHelpFinder::SceneType scene = MissionHelpFinder::GetMissionScene(md);
        // The loader must be done and the current scene must be the mission's. A mission whose
        // scene is None has no place to compare with, so for it the end of loading is enough.
        RunUntil([scene] {
            return !SceneLoader::IsShowing() &&
                   (scene == MissionHelpFinder::SceneType::None || MissionHelpFinder::GetCurrentScene() == scene);
        });
        AwaitInput();
        // Prompts and windows come with a delay, and the tests read them right after this call.
        RunSeconds(1.5);
    }

    // An empty name stands for no window at all, which lets the tables of cases list it as an
    // expected result.
    static std::string CurrentWindow() {
        const Handle<Window> window = WindowManager::GetCurrentWindow();
        return window ? window->ClassName() : "";
    }

    /// The element of every prompt that is showing.
    static std::vector<Handle<Component>> Prompted() {
        std::vector<Handle<Component>> elements;
        for (const Handle<Prompt>& prompt : World::FindAll<Prompt>()) {
            // A prompt can still be found in the world when it is no longer alive or has no
            // element. Such prompts are left out, so the list may be shorter than the number of
            // prompts found.
            if (prompt->IsAlive() && prompt->GetPromptElement()) {
                elements.push_back(prompt->GetPromptElement());
            }
        }
        return elements;
    }

    // A null element counts as not prompted, so a lookup that failed cannot pass as a match.
    static bool IsPrompted(const Handle<Component>& element) { return element && Contains(Prompted(), element); }

    // Shared by Help and by the tests that ask the finder directly; the type and the target have
    // to be set before each use, as the values of the last call stay in it.
    MissionDescription md;
};

TEST_F(MissionHelpTest, CraftingHelpOpensTheMenuOrPromptsTheCraftButton) {
    const int tonic = Resource::GetInstanceOrDefaultByString("mint_tonic")->Id;
    Help(MissionType::CraftItem, tonic, true);
    EXPECT_EQ(CurrentWindow(), "CraftingMenu");
    // The menu is closed and given time to go. Otherwise the check after the second help could be
    // met by this same window.
    WindowManager::GetCurrentWindow()->Hide();
    RunSeconds(1);

    // Without opening, the craft button is prompted, and pressing the prompt aims the menu at the recipe.
    Help(MissionType::CraftItem, tonic, false);
    const Handle<CraftButton> craft = CraftButton::Current();
    ASSERT_TRUE(craft);
    ASSERT_TRUE(IsPrompted(craft->ShowCraftingButton()));
    TapOn("CraftButton");
    RunSeconds(1);
    EXPECT_EQ(CurrentWindow(), "CraftingMenu");
    // The recipe that the press aimed at is used up once the menu is open, so it does not stay
    // behind for a later press.
    EXPECT_FALSE(craft->m_targetRecipe);
}

TEST_F(MissionHelpTest, ShopHelpLeadsToTheFurnitureShopOrToTheWorkbenchToUpgrade) {
    Help(MissionType::ShopUpgradeWorkbench, ShopObjectData::GetInstanceOrDefaultByString("SO_Cauldron_U1")->Id, true);
    const Handle<ShopGridManagerMB> grid = World::Find<ShopGridManagerMB>();
    ASSERT_TRUE(grid);
    const std::vector<Handle<Component>> prompted = Prompted();
    // The prompted elements come as plain components. The cast gives null for those that are no
    // placed furniture, and LogicPlaceable is tested before its id is read.
    const Handle<Component> bench = FirstOrDefault(prompted, [](const Handle<Component>& element) {
        const Handle<TilePlaceableMB> placed = Cast<TilePlaceableMB>(element);
        return placed && placed->LogicPlaceable && placed->LogicPlaceable->BasePlaceableId == 1;
    });
    ASSERT_TRUE(bench) << "the placed cauldron is prompted";

    // Furniture to buy is found in the furniture shop, which opens at it.
    Help(MissionType::ShopPurchaseFurniture, ShopObjectData::GetInstanceOrDefaultByString("SO_PottedFern")->Id, true);
    EXPECT_EQ(CurrentWindow(), "FurnitureShopMenu");
    // The grid was found after the first help, so this also relies on the second help staying in
    // that same shop scene.
    EXPECT_TRUE(grid->IsEditing());
}

TEST_F(MissionHelpTest, CityHelpOpensTheBuildingsInvestMenuOrPromptsItsButton) {
    Help(MissionType::EarnInvestTokens, static_cast<int>(InvestmentBuildingType::Bank), false);
    const Handle<CitySceneInitializer> city = World::Find<CitySceneInitializer>();
    ASSERT_TRUE(city);
    // The building is found by the same enum value that the mission carries as its target.
    const Handle<InvestmentBuildingMB> bank = FirstOrDefault(city->Buildings(), [](const auto& building) {
        return building->BuildingType() == InvestmentBuildingType::Bank;
    });
    ASSERT_TRUE(bank);
    EXPECT_TRUE(IsPrompted(bank->Button()));

    // The same building, but with menus allowed: the invest menu opens where the help above only
    // pointed at the button.
    Help(MissionType::CityReachInvestmentLevel, static_cast<int>(InvestmentBuildingType::Bank), true);
    EXPECT_EQ(CurrentWindow(), "InvestmentTabMenu");
}

TEST_F(MissionHelpTest, HelpWhoseTargetNamesNothingDoesNothingOrSaysToWait) {
    struct Case {
        MissionType type;
        int target;
        /// What is on top afterwards: the city greets a first visit with its menu, and a workbench that does not exist
        /// is still looked for in the furniture shop.
        const char* window;
    };
    // A material that no recipe of the player's uses, a building that the city does not have, a workbench that does not
    // exist, a trust character that does not exist.
    const int unused = Resource::GetInstanceOrDefaultByString("blueprint")->Id;
    for (const Case& nothing : std::initializer_list<Case>{
             {MissionType::CraftUsingMaterial, unused, ""},
             {MissionType::CraftUsingMaterial, 0, ""},
             {MissionType::CityReachInvestmentLevel, 999, "CityMenu"},
             {MissionType::EarnInvestTokens, static_cast<int>(InvestmentBuildingType::None), ""},
             {MissionType::ShopUpgradeWorkbench, 999999, "FurnitureShopMenu"},
             {MissionType::TrustLevelReached, 999999, ""},
         }) {
        // The whole of Help stands inside the check, so an exception during the scene change or
        // the wait afterwards is caught too, not just one from the finder's first call.
        EXPECT_NO_THROW(Help(nothing.type, nothing.target, true)) << static_cast<int>(nothing.type);
        EXPECT_EQ(CurrentWindow(), nothing.window) << static_cast<int>(nothing.type);
        // A window left open would be taken for the next case's result. The third case, for
        // example, ends with CityMenu on top, while the fourth expects no window.
        if (const Handle<Window> window = WindowManager::GetCurrentWindow()) {
            window->Hide();
            RunSeconds(1);
        }
    }
    // A trust character who is not in the shop is waited for.
    Help(MissionType::TrustOrderComplete, TrustCharacterData::instances["Clip_TCD"]->Id, true);
    EXPECT_TRUE(Shows(TooltipLocalizations::WaitForCustomers()));
}

// Asks only whether there is a help and runs none, so no scene changes. The answer can depend on
// the target and not just on the type: spending silver is helped, spending mint tonic is not.
TEST_F(MissionHelpTest, HelpIsOfferedOnlyWhereItLeadsSomewhere) {
    const auto id = [](const char* name) { return Resource::GetInstanceOrDefaultByString(name)->Id; };
    const struct {
        MissionType type;
        int target;
        bool offered;
    } cases[] = {
        {MissionType::MergeItem, 0, true},
        {MissionType::CraftItem, id("mint_tonic"), true},
        {MissionType::SpendResource, id("silver"), true},
        {MissionType::SpendResource, id("blueprint"), true},
        {MissionType::SpendResource, id("mint_tonic"), false},
        {MissionType::EarnResource, id("silver"), true},
        {MissionType::EarnResource, id("iron"), true},
        {MissionType::EarnResource, id("mint_tonic"), false},
        {MissionType::MergeMansionMaxLevel, 0, false},
        {MissionType::UnlockAnyRecipeThatContainsMaterial, id("mint_tonic"), false},
        {MissionType::TrustStartStoryOrder, 0, false},
    };
    for (const auto& [type, target, offered] : cases) {
        md.MissionType = type;
        md.TargetSpecifier = target;
        // The message names the target as well as the type, because SpendResource and EarnResource
        // each stand in the table three times with differing answers.
        EXPECT_EQ(MissionHelpFinder::HasImplementedHelpMethod(md), offered) << EnumName(type) << " " << target;
    }
}

TEST_F(MissionHelpTest, GoldHelpPointsAtACoinToCollectBeforeAnyMerge) {
    // The board's coins pay silver.
    const Handle<GridItemMB> coin = FirstOrDefault(GridItemManager::Instance()->GridItemMBs(), [](const auto& view) {
        const auto collectable = dynamic_cast<const GridCollectable*>(view->m_gridItem.Get());
        return collectable && !view->IsLocked() && collectable->RewardResource()->Name == "silver";
    });
    ASSERT_TRUE(coin) << "a new board has a coin to pick up";
    MissionHelpFinder::HelpWithCollectGoldInMergeMap(false);
    RunSeconds(1.5);
    const std::vector<Handle<Prompt>> prompts = World::FindAll<Prompt>();
    // Exactly one prompt is required, since the checks below look at the first one only.
    ASSERT_EQ(prompts.size(), 1U);
    const Component* const element = prompts.front()->GetPromptElement().Get();
    // A board item is prompted through its controller, not through its view. Both sides are
    // therefore compared as Component pointers to get from the prompted element back to the item.
    const Handle<GridItemMB> pointed = FirstOrDefault(
        GridItemManager::Instance()->GridItemMBs(),
        [&](const auto& view) { return static_cast<const Component*>(view->m_controller.Get()) == element; });
    ASSERT_TRUE(pointed) << "a board item is pointed at";
    // The item pointed at need not be the coin found above; any item will do that pays silver.
    const auto collectable = dynamic_cast<const GridCollectable*>(pointed->m_gridItem.Get());
    ASSERT_TRUE(collectable) << pointed->m_gridItem->componentData->Name;
    EXPECT_EQ(collectable->RewardResource()->Name, "silver");
    // The extra text is what tells a merge prompt from a plain tap; the material cases below use
    // the same sign.
    EXPECT_EQ(prompts.front()->ExtraInfo(), "") << "a tap to collect, not a merge";
}

TEST_F(MissionHelpTest, SilverMissionsAreHelpedInTheShop) {
    // Silver is spent on furniture: the furniture shop opens at the first decoration, on the decorations' tab.
    const int silver = Resource::GetInstanceOrDefaultByString("silver")->Id;
    Help(MissionType::SpendResource, silver, true);
    const Handle<FurnitureShopMenu> shop = Cast<FurnitureShopMenu>(WindowManager::GetCurrentWindow());
    ASSERT_TRUE(shop);
    // A card knows only the data of its piece, while the category belongs to the asset. The asset
    // is found by comparing its data with the piece's, and a piece without an asset gets the
    // default category.
    const auto categoryOf = [](const Ptr<const ShopObjectData>& piece) {
        const Ptr<const IShopObjectDataScriptable> asset = FirstOrDefault(
            IShopObjectDataScriptable::Instances.Values(),
            [&](const Ptr<const IShopObjectDataScriptable>& each) { return each->GetShopObjectData() == piece; });
        return asset ? asset->GetCatergory() : FurnitureShopCategories{};
    };
    const std::vector<Handle<FurnitureShopItemDisplay>> cards = World::FindAll<FurnitureShopItemDisplay>();
    // With no cards the loop below would pass without having checked anything.
    ASSERT_FALSE(cards.empty());
    for (const Handle<FurnitureShopItemDisplay>& card : cards) {
        EXPECT_EQ(categoryOf(card->Item()->shopObjectData), FurnitureShopCategories::Decorations)
            << card->Item()->shopObjectData->Name;
    }
    // The card pointed at is one that silver can buy.
    const Handle<FurnitureShopItemDisplay> pointed =
        FirstOrDefault(cards, [](const Handle<FurnitureShopItemDisplay>& card) { return IsPrompted(card->m_button); });
    ASSERT_TRUE(pointed);
    // Being pointed at is not enough: the piece must not start out hidden and its card must be
    // open, or the player would be led to something that cannot be bought yet.
    EXPECT_NE(pointed->Item()->shopObjectData->startState, ShopState::Hidden) << pointed->Item()->shopObjectData->Name;
    EXPECT_EQ(pointed->LockedState(), FurnitureShopItemDisplay::DisplayState::Open);
    // Closed before the next help, which then starts without a window on top.
    shop->Hide();
    RunSeconds(1);

    // Silver is earned at the counter: a regular customer is pointed at, or the player is told that more are coming.
    Help(MissionType::EarnResource, silver, true);
    // Whether a customer stands in the shop at this moment is not set by the test, so a prompt on
    // one and the text about waiting are both accepted.
    const bool customerPrompted = Any(
        Prompted(), [](const Handle<Component>& element) { return static_cast<bool>(Cast<BaseCustomerMB>(element)); });
    EXPECT_TRUE(customerPrompted || Shows(TooltipLocalizations::WaitForCustomers()));
}

/// The help for a material to collect, on a board of the real game's designs that holds only what a case puts there.
/// No harvestable of the designs shares a merge type with a collectable, and every item of a collectable's merge type
/// is itself one that gives the material; a plant and a tree pass for orbs here so that the steps between are reached.
class MissionHelpMaterialTest : public MissionHelpTest {
protected:
    // The game is started first, then two designs get the merge type of the orbs: from here on
    // herb_m1 and tree_1 count as expansionorb on the board.
    void SetUp() override {
        MissionHelpTest::SetUp();
        for (const char* disguised : {"herb_m1", "tree_1"}) {
            // The designs are shared by the whole program and handed out as const. Writing to them
            // reaches beyond this test, which is why each change is noted for TearDown to undo.
            GridItemData& design = const_cast<GridItemData&>(*GridItemData::instances[disguised]);
            // The exchange sets the new merge type and returns the old one, so a single step both
            // changes the design and records what it was.
            m_mergeTypes.emplace_back(&design, std::exchange(design.mergeType, "expansionorb"));
        }
    }

    // Puts the merge types back before the base class ends the game, because the list holds plain
    // pointers to the designs and does not keep them alive.
    void TearDown() override {
        for (const auto& [design, mergeType] : m_mergeTypes) {
            design->mergeType = mergeType;
        }
        MissionHelpTest::TearDown();
    }

    // Removes what the new game or the case before has left, both items and prompts. Items on
    // locked tiles stay, so the board is not bare afterwards; the cases rely on the help passing
    // those over.
    void ClearOpenTiles() {
        for (const Ref<GridItem>& item : ItemsOn(Board::Items())) {
            if (!Board::IsLocked(item->MainGridTile())) {
                // The item's state and its view go separately: the first call takes it off the
                // board's data, the second removes what the scene shows for it.
                item->TakeOff(Board::Items());
                GridItemManager::Instance()->DestroyGridItemMB(item);
            }
        }
        // PromptedName expects exactly one prompt, so one left from the case before would spoil
        // the next result.
        for (const Handle<Prompt>& prompt : World::FindAll<Prompt>()) {
            PromptManager::DeactivatePrompt(prompt);
        }
        RunFrames();
    }

    // Creates an item of the named design and puts it on the board at the point. A design may
    // cover several tiles, so the point must leave room for all of them; value() fails where no
    // tiles were found.
    void Put(const std::string& name, Point point) {
        const Ptr<const GridItemData> design = GridItemData::instances[name];
        const auto tiles = GridTile::GetTile(point)->TryGetMultiTilesByOffset(design->GetDefaultPositionOffset());
        const Ref<GridItem> item = design->InstantiateNew(Board::Items(), tiles.value(), Board::Missions(), nullptr);
        // Each item gets an id of its own: the first is 60001, the next 60002. The counter runs on
        // when the board is cleared, so no id comes twice within a test.
        item->Id = ++m_lastId;
        item->PutOn(Board::Items());
        RunFrames(2);
    }

    /// The board item whose controller is prompted, by its design's name, or "market" for the HUD's market button.
    static std::string PromptedName() {
        const std::vector<Handle<Component>> prompted = Prompted();
        // Any other number is returned as text, for example "0 prompts" or "2 prompts", so that a
        // failed comparison tells at once how many there were.
        if (prompted.size() != 1) {
            return Format("{0} prompts", prompted.size());
        }
        const Handle<MainUIHelper> hud = MainUIHelper::Instance();
        if (hud &&
            prompted.front() == Handle<Component>(hud->m_mergeMarketButton->Require<MergeMarketButton>()->m_button)) {
            return "market";
        }
        // Goes from the prompted controller back to the view that owns it. An element of neither
        // kind gives "something else", a text that no case expects.
        const Handle<GridItemMB> view =
            FirstOrDefault(GridItemManager::Instance()->GridItemMBs(), [&](const Handle<GridItemMB>& each) {
                return static_cast<const Component*>(each->m_controller.Get()) == prompted.front().Get();
            });
        return view ? view->m_gridItem->componentData->Name : "something else";
    }

private:
    std::vector<std::pair<GridItemData*, std::string>> m_mergeTypes;
    int64_t m_lastId = 60'000;
};

// For the orbs the boards shrink step by step. With orb, tree, herbs and mushroom present the orb
// is prompted; without the orb it is the tree, then the herbs as a merge, then the mushroom, and
// with nothing left the market button.
TEST_F(MissionHelpMaterialTest, EachStepIsTakenOnlyWhereTheOnesBeforeItFindNothing) {
    const struct {
        const char* step;
        const char* material; // none where the mission names no material
        // Holds, besides the expected item, some that later steps would choose, to show that the
        // search stops before it gets to them.
        std::vector<std::pair<const char*, Point>> board;
        const char* prompted;
        // True where the prompt has to carry extra text, the sign of a merge.
        bool merge;
    } cases[] = {
        {"a collectable of the material",
         "expansionorb",
         {{"expansionorb_1", {18, 17}},
          {"tree_1", {18, 19}},
          {"herb_m1", {14, 17}},
          {"herb_m1", {15, 17}},
          {"herb_m1", {16, 17}},
          {"mushroom_1", {14, 18}}},
         "expansionorb_1",
         false},
        {"any collectable, a currency's last",
         nullptr,
         {{"gold_1", {18, 17}}, {"iron_c1", {18, 19}}, {"herb_farm_1", {15, 14}}},
         "iron_c1",
         false},
        {"a farm where no material is named",
         nullptr,
         {{"tree_1", {18, 19}}, {"herb_farm_1", {15, 14}}},
         "herb_farm_1",
         false},
        {"without a farm, something that makes more", nullptr, {{"tree_1", {18, 19}}}, "tree_1", false},
        {"a harvestable of the material's merge type",
         "expansionorb",
         {{"tree_1", {18, 19}},
          {"herb_m1", {14, 17}},
          {"herb_m1", {15, 17}},
          {"herb_m1", {16, 17}},
          {"mushroom_1", {14, 18}}},
         "tree_1",
         false},
        {"a merge of the material's type",
         "expansionorb",
         {{"herb_m1", {14, 17}}, {"herb_m1", {15, 17}}, {"herb_m1", {16, 17}}, {"mushroom_1", {14, 18}}},
         "herb_m1",
         true},
        {"a harvest that yields the material", "expansionorb", {{"mushroom_1", {14, 18}}}, "mushroom_1", false},
        {"the market", "expansionorb", {}, "market", false},
        {"nothing on the board gives a material that no collectable does",
         "mint_tonic",
         {{"tree_1", {18, 19}}, {"mushroom_1", {14, 18}}},
         "tree_1",
         false},
    };
    for (const auto& [step, material, board, prompted, merge] : cases) {
        // Clearing at the start of a case, not at its end, also rids the first case of the items
        // that a new game brings.
        ClearOpenTiles();
        for (const auto& [name, point] : board) {
            Put(name, point);
        }
        md.MissionType = MissionType::MergeCollectMaterial;
        // A case without a material gets the target 0. These cases shrink as well: iron_c1 is
        // chosen over gold_1 and the farm, then the farm over the tree, and at last the tree
        // alone.
        md.TargetSpecifier = material ? Resource::GetInstanceOrDefaultByString(material)->Id : 0;
        MissionHelpFinder::HelpWithMergeCollectMaterial(md, false);
        RunSeconds(1.5);
        EXPECT_EQ(PromptedName(), prompted) << step;
        const std::vector<Handle<Prompt>> prompts = World::FindAll<Prompt>();
        // front() needs a prompt to be there; a wrong number is already reported by the name check
        // above.
        if (prompts.size() == 1) {
            // The two must be opposites: a merge has extra text, and a tap has none.
            EXPECT_EQ(prompts.front()->ExtraInfo().empty(), !merge) << step;
        }
    }
}

// The board is the same as in the market case above, but menus are allowed here, so the market's
// menu opens where that case had its button prompted.
TEST_F(MissionHelpMaterialTest, TheMarketOpensWhereTheHelpMayOpenAMenu) {
    ClearOpenTiles();
    md.MissionType = MissionType::MergeCollectMaterial;
    md.TargetSpecifier = Resource::GetInstanceOrDefaultByString("expansionorb")->Id;
    MissionHelpFinder::HelpWithMergeCollectMaterial(md, true);
    RunSeconds(1.5);
    EXPECT_EQ(CurrentWindow(), "MergeMarketMenu");
}

} // namespace
} // namespace Velmor
