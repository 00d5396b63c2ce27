#include <cmath>
#include <set>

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
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/craft/CraftLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/shop/FloorObjectGrids.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "engine/state/shop/ShopGrid.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/nav/NavObstacle.h"
#include "platform/scene/World.h"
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
        EXPECT_LE(std::abs(tile.y - 2), 5) << "Before the counter";
        EXPECT_TRUE(customer->ModelController);
    }
    EXPECT_EQ(tiles.size(), 5u) << "Each has a tile of its own";
    EXPECT_EQ(faces.size(), 5u) << "Each has a face of its own";
}

TEST_F(CustomerDirectorTest, TheAvatarStandsBehindTheCounterAndNamedCustomersBesideIt) {
    EnterShop();
    // The counter stands at 8,2 facing the street, which lies towards -y.
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 0), Point(1, 2));
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 1), Point(2, -1));
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 2), Point(-1, -2));
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 3), Point(-2, 1));
    EXPECT_EQ(Director().PlayerAvatarPoints(), (std::vector<Point>{{8, 3}, {7, 3}}));
    for (int draw = 0; draw < 20; ++draw) {
        const auto [point, tile] = Director().GetFreeTileForNamedCharacterAtShopCounter();
        ASSERT_TRUE(tile);
        EXPECT_EQ(point.y, 3) << "The row behind the counter";
        EXPECT_NE(point, Point(8, 3));
        EXPECT_NE(point, Point(7, 3));
    }
    for (int draw = 0; draw < 20; ++draw) {
        const auto [point, tile] = Director().GetFreeTileAtShopCounter();
        ASSERT_TRUE(tile);
        EXPECT_TRUE(point.y == 1 || point.y == 2) << "In front of the counter or beside it";
        EXPECT_LE(std::abs(point.x - 8), 2);
        EXPECT_FALSE(Covered(point));
    }

    // With both places behind it and the counter's row taken, the avatar goes to the nearest free tile on the floor.
    for (const Point point : {Point{8, 3}, Point{7, 3}, Point{7, 2}, Point{6, 2}, Point{9, 3}, Point{6, 3}, Point{8, 1},
                              Point{9, 1}, Point{9, 2}}) {
        if (!Covered(point)) {
            Cover(point);
        }
    }
    Director().UpdatePlayerAvatarPosition();
    ASSERT_EQ(Director().PlayerAvatarPoints().size(), 1u);
    const Point chosen = Director().PlayerAvatarPoints()[0];
    const Vector3 counter = RoomModuleControllerMB::TileMBs()->at({8, 2})->GetTransform()->Position();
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

} // namespace
} // namespace Velmor
