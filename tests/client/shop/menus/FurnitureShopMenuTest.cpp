#include "client/frame/input/EventSystemController.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/menus/FurnitureShopItemDisplay.h"
#include "client/shop/menus/FurnitureShopMenu.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

using State = FurnitureShopItemDisplay::DisplayState;

Ptr<const ShopObjectBuyable> Offer(std::string_view name) {
    return Cast<ShopObjectBuyable>(Buyable::instances[name]);
}

FurnitureInventory& Owned() {
    return *SaveData<ShopGridSaveData>::Instance().furnitureInventory;
}

State StateOf(std::string_view offer) {
    int inInventory = 0;
    return FurnitureShopItemDisplay::StateOf(*Offer(offer), inInventory);
}

/// The real game, in its shop, with coins to spend.
class FurnitureShopMenuTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        GoToShop();
        ResourceSaveData::Instance().inventory->AddResource(ResourceAmount(Resource::instances["silver"], 5000));
    }

    static TilePlaceableControllerMB& Furniture() {
        return *World::Find<ShopGridManagerMB>()->TilePlaceableController();
    }

    void OpenShop() {
        Furniture().ShowFurnitureShopInternal(nullptr);
        RunSeconds(1);
    }

    void Choose(std::string_view offer) {
        TapOn(Format("FurnitureShopCard {0}", Offer(offer)->shopObjectData->ToString()));
        RunSeconds(1);
    }
};

TEST_F(FurnitureShopMenuTest, AnOwnedPieceOfAHiddenObjectCanStillBePlaced) {
    // A hidden object is not for sale, but a piece of it that the player owns and has not placed waits all the same.
    auto& bench = const_cast<ShopObjectData&>(*Offer("buy_SO_Bench")->shopObjectData);
    const ShopState shown = std::exchange(bench.startState, ShopState::Hidden);
    EXPECT_EQ(StateOf("buy_SO_Bench"), State::Hidden);
    Owned().AddFurniture(bench.Id);
    EXPECT_EQ(StateOf("buy_SO_Bench"), State::InInventory);
    OpenShop();
    TapOn("Decorations");
    RunSeconds(1);
    Choose("buy_SO_Bench");
    EXPECT_TRUE(Furniture().CurrentPlaceableMB());
    EXPECT_FALSE(Furniture().IsBuying());
    bench.startState = shown;
}

TEST_F(FurnitureShopMenuTest, LevelLocksFollowTheCopiesBoughtAndTheDisplayHearsOneLevelUp) {
    // The herb cabinet asks for level 6 for the first copy.
    EXPECT_EQ(StateOf("buy_SO_HerbCabinet_U1"), State::PlayerLevelLocked);
    OpenShop();
    EXPECT_TRUE(Shows("Unlocks at level 6"));
    Choose("buy_SO_HerbCabinet_U1");
    EXPECT_TRUE(Shows("level 6"));
    EXPECT_FALSE(Furniture().IsBuying());

    // Shown again, the entries are filled again; a level-up then unlocks them where they stand.
    TapOn("CloseButton");
    RunSeconds(1);
    OpenShop();
    PlayerData::Instance().playerLevel = 6;
    PlayerData::OnLevelUp.Raise(6);
    RunFrames(2);
    EXPECT_FALSE(Shows("Unlocks at level 6"));
    EXPECT_EQ(StateOf("buy_SO_HerbCabinet_U1"), State::Open);
}

TEST_F(FurnitureShopMenuTest, OneChoiceSubscribesOnceAndOnePressBuysOnce) {
    OpenShop();
    TapOn("Decorations");
    RunSeconds(1);
    Choose("buy_SO_Bench");
    ASSERT_TRUE(Furniture().IsBuying());
    // Opening the shop again while the piece waits for buy ends the buy state, and choosing again subscribes anew.
    OpenShop();
    EXPECT_FALSE(Furniture().IsBuying());
    TapOn("Decorations");
    RunSeconds(1);
    Choose("buy_SO_Bench");
    ASSERT_TRUE(Furniture().IsBuying());
    const int benchId = Offer("buy_SO_Bench")->shopObjectData->Id;
    const int before = Owned().BoughtCount(Offer("buy_SO_Bench")->shopObjectData);
    Furniture().BuyCurrent();
    RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
    RunSeconds(1);
    EXPECT_EQ(Owned().BoughtCount(Offer("buy_SO_Bench")->shopObjectData), before + 1) << benchId;
}

TEST_F(FurnitureShopMenuTest, APieceLetGoWhileItsPurchaseIsOutIsKeptInTheInventory) {
    OpenShop();
    TapOn("Decorations");
    RunSeconds(1);
    Choose("buy_SO_Bench");
    const Ptr<const ShopObjectData> bench = Offer("buy_SO_Bench")->shopObjectData;
    Furniture().BuyCurrent();
    EXPECT_TRUE(EventSystemController::DisableTimerActive()) << "Input waits for the answer.";
    // The back key in the middle of the purchase.
    Furniture().CancelBuy();
    RunUntil([] { return !ValidationRequestCallbackHandler::Instance()->OnGoingRequests(); });
    RunSeconds(1);
    EXPECT_EQ(Owned().BoughtCount(bench), 1);
    EXPECT_EQ(Owned().PlacedCount(bench), 0);
    EXPECT_FALSE(EventSystemController::DisableTimerActive());
    EXPECT_FALSE(Furniture().CurrentPlaceableMB());
}

} // namespace
} // namespace Velmor
