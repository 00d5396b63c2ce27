#include <cmath>
#include <set>

#include "client/characters/inventory/ProposeInventoryMenuItemDisplay.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/HaggleEnergyDisplay.h"
#include "client/shop/customers/ShopPlayerAvatarMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/FloorObjectGrids.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/nav/NavObstacle.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

/// The real game in its shop, with the customers that each test puts in the queue. No others are asked for.
class CustomerDirectorTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        MissionContainer& missions = *MissionSaveData::Instance().MissionContainer;
        for (const char* name : {"first_merge", "customers_come"}) {
            const Ptr<const MissionDescription> mission = MissionDescription::GetInstanceOrDefaultByString(name);
            missions.completedMissions[mission->Id] = mission;
        }
        CraftLogic::UnlockRecipe(CraftRecipe::GetInstanceOrDefaultByString("mint_tonic"),
                                 *CraftSaveData::Instance().recipeInventory, missions);
        Customers().timeSinceLastCustomer = TimeWrapper::UtcNow().AddDays(1);
    }

    void EnterShop() {
        TapOn("ShopButton");
        RunUntil(
            [] { return SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE && !SceneLoader::IsShowing(); });
        AwaitInput();
        RunFrames(5);
    }

    static CustomerManager& Customers() { return *SaveData<CustomerSaveData>::Instance().customerManager; }
    static CustomerManagerMB& Director() { return *World::Find<CustomerManagerMB>(); }
    static ShopGrid& Grid() { return *SaveData<ShopGridSaveData>::Instance().ShopGrid; }

    static Ref<BaseCustomer> Waiting(int customerId) {
        const Ref<BaseCustomer> customer = MakeRef<BaseCustomer>();
        customer->customerId = customerId;
        const Ref<QuickOrder> order = MakeRef<QuickOrder>();
        order->cost = CraftedItemAmount(Amount(Resource::GetInstanceOrDefaultByString("mint_tonic")->Id, 1));
        customer->orders.push_back(order);
        Customers().activeCustomers.push_back(customer);
        return customer;
    }

    /// A customer who had entered before, and stands at the counter at once.
    static Ref<BaseCustomer> Entered(int customerId) {
        const Ref<BaseCustomer> customer = Waiting(customerId);
        ClientCustomerSaveData::Instance().CreateOrUpdateCustomer(*customer, true)->SetHasEntered(true);
        return customer;
    }

    /// The player knows the character.
    static Ref<UnlockedTrustCharacter> Meet(Ptr<const TrustCharacterData> character) {
        UnlockedTrustCharacters& characters = TrustCharacterSaveData::Instance().unlockedTrustCharacters;
        if (const Ref<UnlockedTrustCharacter> known = UnlockedTrustCharacter::Find(characters, character->Id)) {
            return known;
        }
        characters.push_back(MakeRef<UnlockedTrustCharacter>(character));
        return characters.back();
    }

    /// A trust order of the first trust order design, with three sub-orders.
    static Ref<ActiveTrustOrder> TrustOrder(DateTime finish, bool served) {
        const Ref<ActiveTrustOrder> order = MakeRef<ActiveTrustOrder>();
        order->trustOrderData = TrustOrderData::instances.Values().at(0);
        Meet(order->trustOrderData->trustCharacter);
        for (int i = 0; i < 3; ++i) {
            const Ref<ActiveSubTrustOrder> sub = MakeRef<ActiveSubTrustOrder>();
            sub->cost = CraftedItemAmount(Amount(Resource::GetInstanceOrDefaultByString("mint_tonic")->Id, 1));
            sub->orderComplete = served;
            order->subOrders.push_back(sub);
        }
        order->orderFinish = finish;
        return order;
    }

    /// The chain at its first level of another character than the first trust order's, one with a model.
    static Ref<ActiveStoryChain> StoryChain(bool served) {
        const Ptr<const TrustCharacterData> trusted = TrustOrderData::instances.Values().at(0)->trustCharacter;
        Ptr<const TrustCharacterData> teller;
        for (const Ptr<const TrustCharacterDataScriptable>& asset : TrustCharacterDataScriptable::Instances.Values()) {
            if (!teller && asset->m_baseData.Get() != trusted.Get() && asset->m_modelRef.IsValid()) {
                teller = Ptr<const TrustCharacterData>(asset->m_baseData.Get());
            }
        }
        const Ref<ActiveStoryChain> chain = MakeRef<ActiveStoryChain>();
        chain->storyChain = Meet(teller)->CurrentStoryChain();
        const Ref<ActiveSubStoryOrder> sub = MakeRef<ActiveSubStoryOrder>();
        sub->cost = CraftedItemAmount(Amount(Resource::GetInstanceOrDefaultByString("mint_tonic")->Id, 1));
        sub->orderComplete = served;
        chain->subOrders.push_back(sub);
        return chain;
    }

    /// Furniture of one tile, on the plan only.
    static void Cover(Point point) {
        const Ref<PlacedMainFloorShopObject> fern = PlacedShopObject::CreatePlaceable<PlacedMainFloorShopObject>(
            MainFloorShopObjectId("SO_PottedFern"), point, ShopOrientation::Up);
        Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects.push_back(fern);
    }

    static int MainFloorShopObjectId(std::string_view name) {
        return BaseData<ShopObjectData>::GetInstanceOrDefaultByString(name)->Id;
    }

    static bool Covered(Point point) {
        return std::ranges::any_of(Grid().mainFloorShopObjectGrid->placedMainFloorShopObjects,
                                   [&](const Ref<PlacedMainFloorShopObject>& placed) { return placed->Covers(point); });
    }

    /// Inside the floor plan of a switched-on obstacle of another object: furniture, or a customer who stands.
    static bool InsideAnObstacle(Vector3 position, const Handle<SceneObject>& walker) {
        for (const Handle<NavObstacle>& obstacle : World::FindAll<NavObstacle>()) {
            bool own = false;
            for (Handle<Transform> above = obstacle->GetTransform(); above; above = above->Parent()) {
                own = own || above->Owner() == walker;
            }
            if (!obstacle->IsActiveAndEnabled() || own) {
                continue;
            }
            const Box& box = obstacle->Bounds();
            const glm::mat4 toLocal = glm::inverse(obstacle->GetTransform()->LocalToWorld());
            const Vector3 local = Vector3(toLocal * glm::vec4(position, 1));
            const Vector3 offset = glm::abs(local - box.center);
            // The agent's own radius keeps its middle this far out of the box.
            if (offset.x < box.size.x * 0.5f - 0.05f && offset.z < box.size.z * 0.5f - 0.05f) {
                return true;
            }
        }
        return false;
    }

    static std::vector<Handle<BaseCustomerMB>> Regulars() {
        std::vector<Handle<BaseCustomerMB>> regulars;
        for (const Handle<CustomerMB>& customer : Director().CustomerMBs()) {
            if (const Handle<BaseCustomerMB> regular = As<BaseCustomerMB>(customer)) {
                regulars.push_back(regular);
            }
        }
        return regulars;
    }
};

TEST_F(CustomerDirectorTest, WaitingCustomersComeInOneByOneToFreeTilesBeforeTheCounterEachWithAFaceOfTheirOwn) {
    for (int id = 1; id <= 5; ++id) {
        Waiting(id);
    }
    EnterShop();
    // A shop of 36 tiles holds 3 at once: half of that is 2, so one stands at the counter already and one walks in.
    ASSERT_EQ(Regulars().size(), 2u);
    EXPECT_EQ(std::ranges::count_if(Regulars(), [](const auto& customer) { return customer->IsWalking; }), 1);

    std::vector<float> walkIns{0};
    size_t present = Regulars().size();
    for (int frame = 0; frame < 60 * 240; frame += 5) {
        RunFrames(5);
        for (const Handle<BaseCustomerMB>& customer : Regulars()) {
            if (customer->IsWalking) {
                const Vector3 at = customer->GetTransform()->Position();
                ASSERT_FALSE(InsideAnObstacle(at, customer->Owner()))
                    << "A customer walked through something at " << at.x << "," << at.z << " in frame " << frame;
            }
        }
        if (Regulars().size() > present) {
            present = Regulars().size();
            walkIns.push_back(static_cast<float>(frame) / 60);
        }
    }
    ASSERT_EQ(Regulars().size(), 5u);
    ASSERT_EQ(walkIns.size(), 4u);
    for (size_t i = 1; i < walkIns.size(); ++i) {
        EXPECT_GE(walkIns[i] - walkIns[i - 1], 14.9f) << "Walk-ins are 15 to 60 seconds apart";
        EXPECT_LE(walkIns[i] - walkIns[i - 1], 60.5f);
    }
    std::set<std::pair<int, int>> tiles;
    std::set<int> faces;
    const Ref<const TileRegistry> registry = RoomModuleControllerMB::TileMBs();
    for (const Handle<BaseCustomerMB>& customer : Regulars()) {
        EXPECT_FALSE(customer->IsWalking);
        ASSERT_TRUE(customer->TilePoint());
        const Point tile = *customer->TilePoint();
        tiles.insert({tile.x, tile.y});
        faces.insert(customer->CharacterPresetIndex);
        ASSERT_TRUE(registry->contains(tile));
        EXPECT_FALSE(registry->at(tile)->IsDoorTile);
        EXPECT_FALSE(Covered(tile));
        EXPECT_LT(glm::distance(customer->GetTransform()->Position(), registry->at(tile)->GetTransform()->Position()),
                  0.25f);
        EXPECT_GE(tile.x, 9) << "Before the counter, or beside it";
        EXPECT_TRUE(customer->ModelController);
    }
    EXPECT_EQ(tiles.size(), 5u) << "Each has a tile of its own";
    EXPECT_EQ(faces.size(), 5u) << "Each has a face of its own";
}

TEST_F(CustomerDirectorTest, TheCardsOfCustomersCloseTogetherStackRatherThanOverlap) {
    for (int id = 1; id <= 4; ++id) {
        Entered(id);
    }
    EnterShop();
    RunSeconds(3);
    std::vector<Rect> faces;
    for (const Handle<BaseCustomerMB>& customer : Regulars()) {
        if (customer->CardShows()) {
            faces.push_back(customer->CardFace()->ScreenRect());
        }
    }
    ASSERT_GE(faces.size(), 3u);
    for (size_t a = 0; a < faces.size(); ++a) {
        for (size_t b = a + 1; b < faces.size(); ++b) {
            const bool overlap = faces[a].x < faces[b].XMax() && faces[b].x < faces[a].XMax() &&
                                 faces[a].y < faces[b].YMax() && faces[b].y < faces[a].YMax();
            EXPECT_FALSE(overlap) << "Cards " << a << " and " << b;
        }
    }
}

TEST_F(CustomerDirectorTest, ACustomerWalksOntoARugToItsTile) {
    // A rug over two of the tiles before the counter, and the other two covered: both customers stand on the rug.
    Grid().carpetGrid->placedCarpets.push_back(PlacedShopObject::CreatePlaceable<PlacedCarpetShopObject>(
        BaseData<ShopObjectData>::GetInstanceOrDefaultByString("SO_RagRug")->Id, Point(10, 2), ShopOrientation::Up));
    Cover({10, 4});
    Cover({9, 2});
    Waiting(1);
    Waiting(2);
    EnterShop();
    RunSeconds(20);
    ASSERT_EQ(Regulars().size(), 2u);
    for (const Handle<BaseCustomerMB>& customer : Regulars()) {
        ASSERT_TRUE(customer->TilePoint());
        const Point tile = *customer->TilePoint();
        EXPECT_TRUE(Grid().carpetGrid->GetCarpetOnTile(tile)) << tile.x << "," << tile.y;
        EXPECT_FALSE(customer->IsWalking);
        EXPECT_LT(glm::distance(customer->GetTransform()->Position(),
                                RoomModuleControllerMB::TileMBs()->at(tile)->GetTransform()->Position()),
                  0.25f)
            << "Reached " << tile.x << "," << tile.y;
    }
}

TEST_F(CustomerDirectorTest, TheAvatarStandsBehindTheCounterAndNamedCustomersBesideIt) {
    EnterShop();
    // The counter stands on 9,4 and 9,3 facing +x: the player's side is x = 8, the customers' x = 10.
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 0), Point(1, 2));
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 1), Point(2, -1));
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 2), Point(-1, -2));
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 3), Point(-2, 1));
    EXPECT_EQ(Director().PlayerAvatarPoints(), (std::vector<Point>{{8, 4}, {8, 3}}));
    for (int draw = 0; draw < 20; ++draw) {
        const auto [point, tile] = Director().GetFreeTileForNamedCharacterAtShopCounter();
        ASSERT_TRUE(tile);
        EXPECT_EQ(point, Point(8, 2))
            << "The one free tile of the row behind the counter, where the mage's desk ends it";
    }
    for (int draw = 0; draw < 20; ++draw) {
        const auto [point, tile] = Director().GetFreeTileAtShopCounter();
        ASSERT_TRUE(tile);
        EXPECT_TRUE(point.x == 10 || point.x == 9) << "In front of the counter or beside it";
        EXPECT_GE(point.y, 2);
        EXPECT_LE(point.y, 4);
        EXPECT_FALSE(Covered(point));
    }

    // With both places behind it taken, and the rest of the counter's row and of the row behind covered already, the
    // avatar goes to the nearest free tile on the floor.
    Cover({8, 4});
    Cover({8, 3});
    Director().UpdatePlayerAvatarPosition();
    ASSERT_EQ(Director().PlayerAvatarPoints().size(), 1u);
    const Point chosen = Director().PlayerAvatarPoints()[0];
    const Vector3 counter =
        World::Find<ShopGridManagerMB>()->TilePlaceableController()->ShopCounterObject()->GetTransform()->Position();
    float nearest = 1e9f;
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        if (!Covered(point) && !tile->IsDoorTile) {
            const Vector3 at = tile->GetTransform()->Position();
            nearest = std::min(nearest, glm::distance(Vector2(at.x, at.z), Vector2(counter.x, counter.z)));
        }
    }
    const Vector3 at = RoomModuleControllerMB::TileMBs()->at(chosen)->GetTransform()->Position();
    EXPECT_FLOAT_EQ(glm::distance(Vector2(at.x, at.z), Vector2(counter.x, counter.z)), nearest)
        << "Nearness is over the floor, in x and depth";
}

TEST_F(CustomerDirectorTest, WithEveryTileCoveredACustomerHasNoTileAndStandsAtTheDoor) {
    EnterShop();
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        if (!Covered(point)) {
            Cover(point);
        }
    }
    const auto [point, tile] = Director().GetFreeTileAtShopCounter();
    EXPECT_FALSE(tile);
    Waiting(1);
    Director().SpawnActiveBaseCustomers();
    RunSeconds(8);
    ASSERT_EQ(Regulars().size(), 1u);
    EXPECT_FALSE(Regulars()[0]->TilePoint());
    EXPECT_FALSE(Regulars()[0]->IsWalking);
    EXPECT_LT(glm::distance(Regulars()[0]->GetTransform()->Position(), Vector3(4.25f, 0, 0.1f)), 0.3f);
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(CustomerDirectorTest, TheClosestCustomerIsFoundOverTheFloorNotByHeight) {
    for (int id = 1; id <= 3; ++id) {
        Entered(id);
    }
    EnterShop();
    RunSeconds(2);
    ASSERT_EQ(Regulars().size(), 3u);
    const Handle<BaseCustomerMB> far = Regulars()[0];
    const Handle<BaseCustomerMB> near = Regulars()[1];
    const Handle<BaseCustomerMB> previous = Regulars()[2];
    // Level with the origin in x but far behind it, against one step aside.
    far->MoveInstant({4.5f, 0, 2.5f}, {});
    near->MoveInstant({5.0f, 0, 0.75f}, {});
    Director().SelectCustomer(previous, false);
    Director().SelectClosestCustomer(previous, Vector3(4.5f, 0, 0.5f));
    EXPECT_EQ(Director().GetCustomerCanvas()->CustomerMB(), Handle<CustomerMB>(near));
}

/// The customers' model is made into an object without a controller.
class BrokenModelTest : public CustomerDirectorTest {
protected:
    void SetUp() override {
        AddTemplate("Customer_ModelController", "<Object/>");
        CustomerDirectorTest::SetUp();
    }
};

TEST_F(BrokenModelTest, AModelThatCannotBeMadeDropsItsCustomer) {
    Waiting(1);
    EnterShop();
    for (int second = 0; second < 5; ++second) {
        RunSeconds(1);
        EXPECT_TRUE(Regulars().empty()) << "A customer without a model is never shown, nor dressed";
        // Each try is dropped before the next: they do not pile up.
        EXPECT_LE(World::FindAll<BaseCustomerMB>().size(), 1u);
    }
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(CustomerDirectorTest, ATimedOutTrustCustomerIsFinishedOnceHoweverOftenItIsTapped) {
    const Ref<ActiveTrustOrder> order = TrustOrder(TimeWrapper::UtcNow().AddSeconds(20), false);
    order->subOrders[0]->orderComplete = true;
    Customers().currentTrustOrder = order;
    ClientCustomerSaveData::Instance()
        .CreateOrUpdateCharacterCustomer(*order->trustOrderData->trustCharacter, true, false)
        ->SetHasEntered(true);
    EnterShop();
    RunSeconds(2);
    ASSERT_EQ(Director().TrustCustomerMBs().size(), 1u);
    const Handle<TrustCustomerMB> trust = Director().TrustCustomerMBs()[0];
    RunSeconds(25);
    ASSERT_EQ(Director().TrustCustomerMBs().size(), 1u) << "Nobody sends it out before it is tapped";
    Director().CustomerClicked(trust);
    Director().CustomerClicked(trust);
    Director().CustomerClicked(trust);
    RunFrames(30);
    EXPECT_EQ(std::ranges::count(Director().RemovedMBs(), Handle<CustomerMB>(trust)), 1)
        << "One finish, answered once, sends it out once";
    RunSeconds(3);
    EXPECT_FALSE(Customers().currentTrustOrder) << "The order was finished";
    EXPECT_TRUE(Director().TrustCustomerMBs().empty());
    EXPECT_FALSE(Director().GetCustomerCanvas()->CustomerMB()) << "Nothing was selected";
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(CustomerDirectorTest, AChainServedInFullButNeverFinishedIsFinishedAtTheNextVisit) {
    Customers().currentStoryChain = StoryChain(true);
    Customers().currentTrustOrder = TrustOrder(TimeWrapper::UtcNow().AddHours(2), true);
    EnterShop();
    RunSeconds(3);
    EXPECT_FALSE(Customers().currentStoryChain);
    EXPECT_FALSE(Customers().currentTrustOrder);
    EXPECT_TRUE(Director().StoryCustomerMBs().empty());
    EXPECT_TRUE(Director().TrustCustomerMBs().empty());
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(CustomerDirectorTest, NamedCustomersHeldBackByTheCooldownBothComeOnceItIsOver) {
    Customers().currentTrustOrder = TrustOrder(TimeWrapper::UtcNow().AddHours(2), false);
    Customers().currentStoryChain = StoryChain(false);
    // The story customer had entered already: it stands in the shop at once.
    const Ref<ActiveStoryChain>& chain = Customers().currentStoryChain;
    ClientCustomerSaveData::Instance()
        .CreateOrUpdateCharacterCustomer(*chain->storyChain->trustCharacter, true, false)
        ->SetHasEntered(true);
    CustomerManagerMB::SetNextTrustCustomerTime(TimeWrapper::UtcNow().AddSeconds(30));
    EnterShop();
    RunSeconds(2);
    EXPECT_EQ(Director().StoryCustomerMBs().size(), 1u);
    EXPECT_TRUE(Director().TrustCustomerMBs().empty());
    EXPECT_TRUE(Director().HasUnspawnedTrustCustomer()) << "The story customer does not strand the trust customer";
    RunSeconds(45);
    EXPECT_EQ(Director().TrustCustomerMBs().size(), 1u);

    // A story customer held back alike comes on the tick too, not only at the next visit.
    Customers().currentStoryChain = StoryChain(false);
    CustomerManagerMB::SetNextTrustCustomerTime(TimeWrapper::UtcNow().AddSeconds(30));
    Director().RemoveOldStoryCustomer();
    Director().AddStoryCustomer(Customers().currentStoryChain, true);
    RunSeconds(2);
    EXPECT_TRUE(Director().StoryCustomerMBs().empty());
    RunSeconds(45);
    EXPECT_EQ(Director().StoryCustomerMBs().size(), 1u);
}

TEST_F(CustomerDirectorTest, AnAnswerAfterTheShopWasLeftStillPaysOut) {
    const Ref<ActiveTrustOrder> order = TrustOrder(TimeWrapper::UtcNow().AddSeconds(4), false);
    order->subOrders[0]->orderComplete = true;
    Customers().currentTrustOrder = order;
    ClientCustomerSaveData::Instance()
        .CreateOrUpdateCharacterCustomer(*order->trustOrderData->trustCharacter, true, false)
        ->SetHasEntered(true);
    EnterShop();
    RunSeconds(2);
    ASSERT_EQ(Director().TrustCustomerMBs().size(), 1u);
    RunSeconds(3);
    const Ref<UnlockedTrustCharacter> character = Meet(order->trustOrderData->trustCharacter);
    const int progress = character->trustProgress;
    Director().CustomerAction(true, false, false, false, Director().TrustCustomerMBs()[0]);
    // The shop goes before the answer is read.
    Director().Owner()->DestroyNow();
    RunSeconds(2);
    EXPECT_FALSE(Customers().currentTrustOrder) << "The finish was applied";
    EXPECT_GT(character->trustProgress, progress) << "The served sub-order earned trust";
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(CustomerDirectorTest, TheHaggleCounterHoldsARiseUntilItsIconsLandButShowsADropAtOnce) {
    EnterShop();
    HaggleManager& haggle = *SaveData<CustomerSaveData>::Instance().haggleManager;
    haggle.AddHaggleEnergy(30 - haggle.CurrentHaggleEnergy());
    RunSeconds(1.5);
    ASSERT_TRUE(Shows("30/60"));
    ASSERT_TRUE(HaggleEnergyDisplay::OnHud());

    HaggleEnergyDisplay::HoldOnHud();
    haggle.AddHaggleEnergy(10);
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("30/60")) << "The rise waits";
    haggle.AddHaggleEnergy(-5);
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("35/60")) << "A drop shows at once, and with it the energy as it is";

    HaggleEnergyDisplay::HoldOnHud();
    haggle.AddHaggleEnergy(10);
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("35/60"));
    HaggleEnergyDisplay::OnHud()->UpdateUIManually();
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("45/60"));
    EXPECT_FALSE(HaggleEnergyDisplay::OnHud()->m_temporaryManualAdd);
}

/// What the player holds.
struct Purse {
    int silver = 0;
    int tonics = 0;
    int energy = 0;
    /// Of all trust characters together.
    int trustLevels = 0;
};

class PanelQuitTest;

/// One action of the customer panel: the customer it is for, how it is done, and what it leaves in the save.
struct PanelAction {
    std::string name;
    /// Puts the customer in the save, with what else the action needs.
    std::function<void()> arrange;
    /// Selects the customer and acts; returns what the player holds once the action has gone through.
    std::function<Purse(PanelQuitTest& test, const Purse& before)> act;
    /// The customer's state once the action has gone through, in the shop or before it is entered; `answered` is
    /// false when the action changes the save only with its answer, and the game was quit before that came.
    std::function<void(const Purse& before, bool inShop, bool answered)> check;
    /// Chance decides how a chat ends; `check` looks at the energy then.
    bool energyKnown = true;
    /// Nothing changes before the answer.
    bool waitsForAnswer = false;
};

void PrintTo(const PanelAction& action, std::ostream* out) {
    *out << action.name;
}

enum class QuitAt { AnswerOut, AfterAnswer };

void PrintTo(QuitAt at, std::ostream* out) {
    *out << (at == QuitAt::AnswerOut ? "while its answer is out" : "after its answer");
}

/// The shop with the one customer that an action is for, and a mint tonic in the player's hands.
class PanelQuitTest : public CustomerDirectorTest, public testing::WithParamInterface<std::tuple<PanelAction, QuitAt>> {
public:
    static Inventory& Held() { return *ResourceSaveData::Instance().inventory; }
    static HaggleManager& Haggle() { return *SaveData<CustomerSaveData>::Instance().haggleManager; }
    static Ptr<const Resource> Good(const char* name) { return Resource::GetInstanceOrDefaultByString(name); }
    static CustomerManager& State() { return Customers(); }
    static Purse Now() {
        int levels = 0;
        for (const Ref<UnlockedTrustCharacter>& character :
             TrustCharacterSaveData::Instance().unlockedTrustCharacters) {
            levels += character->trustLevel;
        }
        return {.silver = Held().GetAmount(Good("silver")),
                .tonics = Held().GetAmount(Good("mint_tonic")),
                .energy = Haggle().CurrentHaggleEnergy(),
                .trustLevels = levels};
    }

    /// A regular customer who had entered, and wants a mint tonic for 30 silver, then a sleep draught.
    static void ArrangeRegular() {
        const Ref<BaseCustomer> customer = MakeRef<BaseCustomer>();
        customer->customerId = 7;
        for (const char* good : {"mint_tonic", "sleep_draught"}) {
            const Ref<QuickOrder> order = MakeRef<QuickOrder>();
            order->cost = CraftedItemAmount(Amount(Good(good)->Id, 1));
            order->rewards = {CurrencyAmount(Good("silver"), 30)};
            customer->orders.push_back(order);
        }
        Customers().activeCustomers.push_back(customer);
        ClientCustomerSaveData::Instance().CreateOrUpdateCustomer(*customer, true)->SetHasEntered(true);
    }
    static Ref<BaseCustomer> Regular() {
        for (const Ref<BaseCustomer>& customer : Customers().activeCustomers) {
            if (customer->customerId == 7) {
                return customer;
            }
        }
        return nullptr;
    }
    /// A trust order of three sub-orders, and its character who had entered.
    static void ArrangeTrust() {
        Customers().currentTrustOrder = TrustOrder(TimeWrapper::UtcNow().AddHours(2), false);
        ClientCustomerSaveData::Instance()
            .CreateOrUpdateCharacterCustomer(*Customers().currentTrustOrder->trustOrderData->trustCharacter, true,
                                             false)
            ->SetHasEntered(true);
    }
    /// A story chain of one sub-order, and its character who had entered.
    static void ArrangeStory() {
        Customers().currentStoryChain = StoryChain(false);
        ClientCustomerSaveData::Instance()
            .CreateOrUpdateCharacterCustomer(*Customers().currentStoryChain->storyChain->trustCharacter, true, false)
            ->SetHasEntered(true);
    }

    static Handle<CustomerCanvasButton> PanelButton(std::string_view name) {
        for (const auto& group :
             Director().GetCustomerCanvas()->Owner()->FindAllInChildren<CustomerCanvasButton>(Inactive::Include)) {
            if (group->Owner()->Name() == name) {
                return group;
            }
        }
        throw InvalidOperationException("The panel has no button " + std::string(name));
    }
    static void Press(std::string_view name) { PanelButton(name)->m_button->OnClick().Invoke(); }

    /// Selects the one customer of that kind who stands in the shop.
    template <class Kind>
    void Select() {
        RunUntil([] {
            return std::ranges::any_of(Director().CustomerMBs(), [](const Handle<CustomerMB>& customer) {
                return As<Kind>(customer) && !customer->IsWalking;
            });
        });
        for (const Handle<CustomerMB>& customer : Director().CustomerMBs()) {
            if (As<Kind>(customer)) {
                Director().SelectCustomer(customer, false);
            }
        }
        RunSeconds(1);
        if (!As<Kind>(Director().GetCustomerCanvas()->CustomerMB())) {
            throw InvalidOperationException("The customer was not selected");
        }
    }
    using CustomerDirectorTest::RunSeconds;
};

const std::vector<PanelAction>& PanelActions() {
    using Test = PanelQuitTest;
    static const std::vector<PanelAction> actions{
        {.name = "Complete",
         .arrange = Test::ArrangeRegular,
         .act =
             [](Test& test, Purse before) {
                 test.Select<BaseCustomerMB>();
                 Test::Press("Complete");
                 before.silver += 30;
                 before.tonics -= 1;
                 before.energy += HaggleData::instance->CompleteOrderHaggleEnergy;
                 return before;
             },
         .check = [](const Purse&, bool, bool) { EXPECT_EQ(Test::Regular()->currentOrderIndex, 1); }},
        {.name = "ProposeFromInventory",
         .arrange =
             [] {
                 Test::ArrangeRegular();
                 CraftLogic::UnlockRecipe(CraftRecipe::GetInstanceOrDefaultByString("herbal_tea"),
                                          *CraftSaveData::Instance().recipeInventory,
                                          *MissionSaveData::Instance().MissionContainer);
                 Test::Held().AddResource(CraftedItemAmount(Test::Good("herbal_tea"), 1, ItemQuality::Rare));
             },
         .act =
             [](Test& test, const Purse& before) {
                 test.Select<BaseCustomerMB>();
                 Test::PanelButton("Propose")->m_alternateButton->OnClick().Invoke();
                 test.RunSeconds(1);
                 const auto menu = WindowManager::GetExistingWindow<ProposeFromInventoryMenu>(true);
                 if (!menu) {
                     throw InvalidOperationException("No goods to propose");
                 }
                 for (const auto& good : menu->Owner()->FindAllInChildren<ProposeInventoryMenuItemDisplay>()) {
                     if (good->Item().second == ItemQuality::Rare) {
                         good->OnButtonClicked();
                         break;
                     }
                 }
                 return before;
             },
         .check =
             [](const Purse& before, bool, bool) {
                 const Ref<BaseOrder> order = Test::Regular()->CurrentOrder();
                 EXPECT_EQ(order->cost.resource, Test::Good("herbal_tea"));
                 EXPECT_EQ(order->cost.quality, ItemQuality::Rare);
                 EXPECT_EQ(Test::Now().energy, before.energy - order->HaggleRemovedOnPropose()) << "Spent once";
             },
         .energyKnown = false},
        {.name = "Discount",
         .arrange = Test::ArrangeRegular,
         .act =
             [](Test& test, const Purse& before) {
                 test.Select<BaseCustomerMB>();
                 Test::Press("Discount");
                 return before;
             },
         .check =
             [](const Purse&, bool, bool) {
                 EXPECT_EQ(Test::Regular()->rewardState, RewardState::DISCOUNTED);
                 EXPECT_EQ(Test::Regular()->CurrentOrder()->rewards.at(0).amount,
                           static_cast<int>(30 * HaggleData::instance->DiscountRewardMultiplier))
                     << "Marked down once";
             }},
        {.name = "Surcharge",
         .arrange = Test::ArrangeRegular,
         .act =
             [](Test& test, Purse before) {
                 test.Select<BaseCustomerMB>();
                 before.energy -= Test::Regular()->CurrentOrder()->HaggleRemovedOnSurcharge();
                 Test::Press("Surcharge");
                 return before;
             },
         .check = [](const Purse&, bool, bool) { EXPECT_EQ(Test::Regular()->rewardState, RewardState::SURCHARGED); }},
        {.name = "Reject",
         .arrange = Test::ArrangeRegular,
         .act =
             [](Test& test, const Purse& before) {
                 test.Select<BaseCustomerMB>();
                 Test::Press("Reject");
                 return before;
             },
         .check = [](const Purse&, bool, bool) { EXPECT_EQ(Test::Regular()->currentOrderIndex, 1); }},
        {.name = "Chat",
         .arrange = Test::ArrangeRegular,
         .act =
             [](Test& test, const Purse& before) {
                 test.Select<BaseCustomerMB>();
                 Test::Press("Chat");
                 return before;
             },
         .check =
             [](const Purse& before, bool, bool answered) {
                 if (answered) {
                     EXPECT_TRUE(Test::Regular()->hasChatted);
                     EXPECT_EQ(std::abs(Test::Now().energy - before.energy), HaggleData::instance->ChatHaggleEnergy)
                         << "Won or lost once";
                 } else {
                     EXPECT_FALSE(Test::Regular()->hasChatted) << "The chat may be had again";
                     EXPECT_EQ(Test::Now().energy, before.energy);
                 }
             },
         .energyKnown = false,
         .waitsForAnswer = true},
        {.name = "TrustSubOrder",
         .arrange = Test::ArrangeTrust,
         .act =
             [](Test& test, Purse before) {
                 test.Select<TrustCustomerMB>();
                 Test::Press("Complete");
                 EXPECT_FALSE(Test::State().currentTrustOrder->subOrders.at(0)->orderComplete) << "Before the answer";
                 before.tonics -= 1;
                 return before;
             },
         .check =
             [](const Purse&, bool, bool) {
                 const Ref<ActiveTrustOrder>& order = Test::State().currentTrustOrder;
                 ASSERT_TRUE(order);
                 EXPECT_TRUE(order->subOrders.at(0)->orderComplete);
                 EXPECT_FALSE(order->subOrders.at(1)->orderComplete);
             }},
        {.name = "StorySubOrder",
         .arrange = Test::ArrangeStory,
         .act =
             [](Test& test, Purse before) {
                 test.Select<StoryCustomerMB>();
                 Test::Press("Complete");
                 EXPECT_FALSE(Test::State().currentStoryChain->subOrders.at(0)->orderComplete) << "Before the answer";
                 before.tonics -= 1;
                 return before;
             },
         .check =
             [](const Purse& before, bool inShop, bool) {
                 const Ref<ActiveStoryChain>& chain = Test::State().currentStoryChain;
                 // The chain's last sub-order was served: it is finished, at the latest when the shop opens again.
                 if (chain) {
                     EXPECT_FALSE(inShop) << "Finished when the shop opens";
                     EXPECT_TRUE(chain->subOrders.at(0)->orderComplete);
                     EXPECT_EQ(Test::Now().trustLevels, before.trustLevels);
                 } else {
                     EXPECT_EQ(Test::Now().trustLevels, before.trustLevels + 1) << "Raised once";
                 }
             }},
    };
    return actions;
}

TEST_P(PanelQuitTest, QuittingWhileTheAnswerIsOutOrAfterItPaysOnceAndLosesNothing) {
    const auto& [action, quitAt] = GetParam();
    Held().AddResource(CraftedItemAmount(Good("mint_tonic"), 1, ItemQuality::Common));
    action.arrange();
    Haggle().haggleEnergy = 40;
    Haggle().lastHaggleEnergyCalculation = TimeWrapper::UtcNow();
    // What is arranged is in the files before the shop opens.
    RestartGame();
    EnterShop();
    const Purse before = Now();
    const Purse expected = action.act(*this, before);
    if (quitAt == QuitAt::AfterAnswer) {
        RunSeconds(2);
    } else {
        for (const Handle<CustomerMB>& customer : Director().CustomerMBs()) {
            if (As<BaseCustomerMB>(customer)) {
                ASSERT_TRUE(customer->WaitingToCallServer) << "The request has not gone yet";
            }
        }
    }
    RestartGame();
    for (const bool inShop : {false, true}) {
        SCOPED_TRACE(inShop ? "In the shop again" : "Started again");
        if (inShop) {
            EnterShop();
            RunSeconds(2);
        }
        const Purse now = Now();
        EXPECT_EQ(now.silver, expected.silver) << "Paid once";
        EXPECT_EQ(now.tonics, expected.tonics) << "Taken once";
        if (action.energyKnown) {
            EXPECT_EQ(now.energy, expected.energy);
        }
        action.check(before, inShop, quitAt == QuitAt::AfterAnswer || !action.waitsForAnswer);
    }
    EXPECT_TRUE(TakeExceptions().empty());
}

INSTANTIATE_TEST_SUITE_P(EachAction, PanelQuitTest,
                         testing::Combine(testing::ValuesIn(PanelActions()),
                                          testing::Values(QuitAt::AnswerOut, QuitAt::AfterAnswer)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name +
                                    (std::get<1>(info.param) == QuitAt::AnswerOut ? "WhileOut" : "After");
                         });

} // namespace
} // namespace Velmor
