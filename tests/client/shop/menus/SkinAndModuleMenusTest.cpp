/*
 * Drives the skin menu, the room module menu and the skin and floor tile purchase windows by taps
 * in a started game, then checks what is listed, what can be chosen and what a purchase changes.
 * Callbacks handed to Setup record choices and purchases in locals of the test. Held and Give work
 * on the inventory in the save data, so they are used after StartGame. ShopSkinPurchaseTest adds a
 * loopback server whose answers are queued in advance and can be held back, which lets two taps
 * fall within one request.
 */
#include "client/designdata/shop/ShopLayoutScriptables.h"
#include "client/designdata/shop/ShopSkinScriptables.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/shop/menus/FloorTileBuyableWindow.h"
#include "client/shop/menus/ShopModuleMenu.h"
#include "client/shop/menus/ShopSkinBuyableWindow.h"
#include "client/shop/menus/ShopSkinMenu.h"
#include "client/shop/menus/ShopSkinMenuDisplay.h"
#include "client/ui/windows/WindowManager.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/ModuleGrid.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

constexpr const char* SkinPurchasePath = "BuyableSystem/PurchaseShopSkinBuyable";

Inventory& Purse() {
    return *ResourceSaveData::Instance().inventory;
}

int64_t Held(const char* resource) {
    return Purse().GetAmount(Resource::instances[resource]);
}

// Adds to what the player already holds. The floor tile test later compares the total with the
// amount given, so it relies on a new game holding no floor tiles.
void Give(const char* resource, int amount) {
    Purse().AddResource(ResourceAmount(Resource::instances[resource], amount));
}

class ShopMenusTest : public GameTest {
protected:
    // Gives windows time to open, close or refill before the test looks at them. The double tap
    // test leaves it out between its taps, so that the second comes at once.
    void Settle() { RunSeconds(1); }

    /// The names of the entries on display, in order.
    static std::vector<std::string> Entries(std::string_view prefix) {
        std::vector<std::string> names;
        for (const Handle<Transform>& each : Named("Items")->GetTransform()->Children()) {
            const Handle<SceneObject> entry = each->Owner();
            // Inactive children are not on display and are skipped. The prefix includes its
            // trailing space, so "ShopSkinCard floor_planks" yields "floor_planks"; sibling order
            // is kept, which lets callers check the sorting.
            if (entry->IsActiveInHierarchy() && entry->Name().starts_with(prefix)) {
                names.push_back(entry->Name().substr(prefix.size()));
            }
        }
        return names;
    }
};

TEST_F(ShopMenusTest, SkinsAreFilteredByKindAndOnlyThoseWithinReachCanBeChosen) {
    StartGame();
    std::vector<std::string> chosen;
    WindowManager::Show<ShopSkinMenu>([&](ShopSkinMenu& menu) {
        menu.Setup([&](Ptr<const IShopSkinScriptable> skin) { chosen.push_back(skin->Name()); });
    });
    Settle();

    // Floors come first, from the least prestige up; the defaults are owned and cost nothing.
    const std::vector<std::string> floors = Entries("ShopSkinCard ");
    // all_of holds for an empty list and front() needs an element, so an empty menu has to stop
    // the test here.
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.front(), "floor_planks");
    EXPECT_TRUE(std::ranges::all_of(floors, [](const std::string& name) { return name.starts_with("floor_"); }));
    EXPECT_EQ(ShopSkinMenuDisplay::StateOf(*ShopSkinData::instances["floor_planks"]),
              ShopSkinMenuDisplay::DisplayState::Purchased);
    EXPECT_EQ(ShopSkinMenuDisplay::StateOf(*ShopSkinData::instances["wall_plaster"]),
              ShopSkinMenuDisplay::DisplayState::Purchased);
    EXPECT_EQ(ShopSkinMenuDisplay::StateOf(*ShopSkinData::instances["floor_walnut"]),
              ShopSkinMenuDisplay::DisplayState::AvailableForPurchase);

    // The mosaic waits for the carpenter's second level, which a new alliance lacks, and the tiles for level 4.
    EXPECT_EQ(ShopSkinMenuDisplay::StateOf(*ShopSkinData::instances["floor_mosaic"]),
              ShopSkinMenuDisplay::DisplayState::CarpenterLevelLock);
    EXPECT_TRUE(Shows("Unlocks at level 4"));
    // A locked entry must do nothing: the callback stays silent and the menu stays open, whereas a
    // permitted choice further down closes it.
    TapOn("ShopSkinCard floor_tiles");
    Settle();
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(WindowManager::GetCurrentWindow()->WindowKey(), "ShopSkinMenu");

    // The tabs show only their icons.
    Named("Filters")->GetTransform()->Children().at(1)->Owner()->SetName("WallpaperTab");
    // The tab was picked by its position, index 1, and given a name only so that it can be tapped.
    // If the order of the filters changes, that index has to follow.
    TapOn("WallpaperTab");
    Settle();
    const std::vector<std::string> walls = Entries("ShopSkinCard ");
    EXPECT_TRUE(std::ranges::all_of(walls, [](const std::string& name) { return name.starts_with("wall_"); }));
    TapOn("ShopSkinCard wall_panels");
    Settle();
    // Exactly one name is expected, so this covers both the earlier tap on the locked tiles and a
    // choice reported twice. It also proves that the wall list was not empty, which all_of alone
    // would accept.
    EXPECT_EQ(chosen, std::vector<std::string>{"wall_panels"});
    EXPECT_FALSE(WindowManager::GetExistingWindow<ShopSkinMenu>(true));
}

TEST_F(ShopMenusTest, ModulesAreListedInTheirOrderWithoutTheStarterRoom) {
    StartGame();
    std::vector<std::string> chosen;
    WindowManager::Show<ShopModuleMenu>([&](ShopModuleMenu& menu) {
        menu.Setup([&](Ptr<const RoomModuleScriptable> module) { chosen.push_back(module->Name()); });
    });
    Settle();
    const std::vector<std::string> listed = Entries("ShopModuleCard ");
    // The whole list is compared, so a module added to the data, a changed order or the starter
    // room turning up fails here.
    EXPECT_EQ(listed, (std::vector<std::string>{"nook", "alcove", "passage", "corner_room", "back_room", "t_room",
                                                "long_hall", "wing"}));
    TapOn("ShopModuleCard back_room");
    Settle();
    EXPECT_EQ(chosen, std::vector<std::string>{"back_room"});
}

TEST_F(ShopMenusTest, EachFloorTilePackIsHeldToTheShopsLargestSize) {
    StartGame();
    Give("silver", 5000);
    Give("gem", 500);
    // Four more tiles fit, but not the twelve of the second pack.
    const int room = 240 - CountOf(ShopGridSaveData::Instance().ShopGrid->moduleGrid->availableTiles) - 8;
    // Tiles laid and tiles held now add up to 232. The silver pack's 4 make 236, which fits; the
    // other pack's 12 would make 244, past 240. Counting the laid tiles keeps this true if the
    // starting shop changes size.
    Give("floortile", room);
    WindowManager::Show<ShopModuleMenu>([](ShopModuleMenu& menu) { menu.Setup({}); });
    Settle();
    TapOn("BuyTiles");
    Settle();
    EXPECT_TRUE(Shows("Your shop can't grow past 240 floor tiles yet."));

    EXPECT_FALSE(Named("BuyForGems")->Require<Button>()->IsInteractable());
    EXPECT_TRUE(Named("BuyForSilver")->Require<Button>()->IsInteractable());
    // The tap on the disabled button is checked on both sides of the trade: no gems leave and no
    // tiles arrive.
    const int64_t gems = Held("gem");
    TapOn("BuyForGems");
    Settle();
    EXPECT_EQ(Held("gem"), gems);
    EXPECT_EQ(Held("floortile"), room);

    TapOn("BuyForSilver");
    RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
    Settle();
    EXPECT_EQ(Held("floortile"), room + 4);
    // After the purchase the tile window is gone and the module menu beneath it is the current
    // window again.
    EXPECT_EQ(WindowManager::GetCurrentWindow()->WindowKey(), "ShopModuleMenu");
}

class ShopSkinPurchaseTest : public ShopMenusTest {
protected:
    // StartGame is left to the test, because the server address has to be in the configuration
    // before the game starts.
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        configuration.m_slowResponseTime = 60;
        server.ServeThisRun();
    }

    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(ShopSkinPurchaseTest, ADoubleTapBuysTheSkinOnce) {
    StartGame();
    Give("silver", 1000);
    const Ptr<const ShopSkinData> walnut = ShopSkinData::instances["floor_walnut"];
    // Two good answers are queued although one request is expected. A second request would then
    // succeed as well and show up in the counts below, instead of failing for want of an answer.
    for (int answer = 0; answer < 2; ++answer) {
        const auto receipt = MakeRef<PurchaseBuyableServerResponse>(ResponseStatus::OK, walnut->buyable->Id);
        server.AnswerNext(WireAnswer::Ok(ToJson(receipt, JsonDefaultSettings::GetDefaultSettings())), SkinPurchasePath);
    }
    int bought = 0;
    WindowManager::Show<ShopSkinBuyableWindow>(
        [&](ShopSkinBuyableWindow& window) { window.Setup(walnut, [&] { ++bought; }); });
    Settle();
    // Taken after the window has settled and before the first tap, so the differences below come
    // from the purchase alone.
    const int64_t silver = Held("silver");
    const int prestige = PlayerData::Instance().prestigeExperience;

    // While the server is paused the first request stays unanswered, so the second tap surely
    // meets a purchase still under way.
    server.paused = true;
    TapOn("Buy");
    TapOn("Buy");
    Settle();
    server.paused = false;
    RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
    Settle();

    // One purchase is checked at each stage: one request sent, one callback, 250 silver taken
    // rather than 500, the prestige granted once, and the skin recorded as owned.
    EXPECT_EQ(CountOf(Where(server.received, [](const auto& request) { return request.path == SkinPurchasePath; })), 1);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Held("silver"), silver - 250);
    EXPECT_EQ(PlayerData::Instance().prestigeExperience, prestige + walnut->rewardedPrestige);
    EXPECT_TRUE(BuyableSaveData::Instance().buyableContainer->NonConsumableHasBeenPurchased(walnut->buyable));
}

} // namespace
} // namespace Velmor
