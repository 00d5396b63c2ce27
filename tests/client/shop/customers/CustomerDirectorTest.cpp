/*
 * Drives the shop's customer director through the running game and checks what it leaves in the
 * scene and in the save data. A test writes its situation into the save data, before EnterShop
 * where the director is to meet it on entry, then lets game time pass with RunFrames or RunSeconds
 * and reads the result. Director and customer handles are of use only while the shop stands,
 * whereas orders and trust progress live on in the save data. Many waits are chosen against a
 * deadline or cooldown set in the same test, so the two have to be changed together.
 */
#include "tests/client/shop/customers/CustomerDirectorTest.h"

#include <set>

#include "client/shop/customers/HaggleEnergyDisplay.h"
#include "client/shop/customers/ShopPlayerAvatarMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/shop/modules/RoomModuleControllerMB.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/state/customers/HaggleManager.h"
#include "platform/ui/UiRect.h"

namespace Velmor {
namespace {

TEST_F(CustomerDirectorTest, WaitingCustomersComeInOneByOneToFreeTilesBeforeTheCounterEachWithAFaceOfTheirOwn) {
    for (int id = 1; id <= 5; ++id) {
        Waiting(id);
    }
    EnterShop();
    // A shop of 36 tiles holds 3 at once: half of that is 2, so one stands at the counter already and one walks in.
    ASSERT_EQ(Regulars().size(), 2u);
    EXPECT_EQ(std::ranges::count_if(Regulars(), [](const auto& customer) { return customer->IsWalking; }), 1);

    // The entry counts as a walk-in at second 0, so the first later one is held to the same
    // spacing. Two customers are there from the start and three follow, which makes four entries
    // and three gaps.
    std::vector<float> walkIns{0};
    size_t present = Regulars().size();
    // 14400 frames are 240 seconds at 60 frames a second. Three gaps of at most 60 seconds take
    // 180 of them, and the rest is time for the last customer to reach its tile.
    for (int frame = 0; frame < 60 * 240; frame += 5) {
        RunFrames(5);
        for (const Handle<BaseCustomerMB>& customer : Regulars()) {
            if (customer->IsWalking) {
                const Vector3 at = customer->GetTransform()->Position();
                ASSERT_FALSE(InsideAnObstacle(at, customer->Owner()))
                    << "A customer walked through something at " << at.x << "," << at.z << " in frame " << frame;
            }
        }
        // The loop's frame number dates from before the five frames ran, so a walk-in is noted up
        // to 0.08 seconds early. The limits of 14.9 and 60.5 seconds below leave room for that.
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
        // Owning a tile on the plan does not prove arrival, so the position in the scene is
        // compared with it as well.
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
            // Rectangles overlap only if they do so in both directions. The comparisons are
            // strict, so cards that just touch pass: spans of 0 to 100 and 100 to 200 fail at 100
            // < 100.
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
    // Customers at the counter stand on x 9 or 10 with y from 2 to 4, less 9,3 and 9,4, which the
    // counter takes. With 10,4 and 9,2 covered, just 10,2 and 10,3 stay free, one for each
    // customer.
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
    // Each quarter turn takes (x, y) to (y, -x): (1, 2) becomes (2, -1), then (-1, -2), then (-2,
    // 1).
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 1), Point(2, -1));
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 2), Point(-1, -2));
    EXPECT_EQ(CustomerManagerMB::GetTranslated({1, 2}, 3), Point(-2, 1));
    EXPECT_EQ(Director().PlayerAvatarPoints(), (std::vector<Point>{{8, 4}, {8, 3}}));
    // The draw is repeated because a single one could name a right tile by chance.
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
    // Cover only adds to the plan, so the avatar's points have to be worked out again before they
    // are read.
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
    // The smallest distance was found above without the director's help. Distances are compared
    // rather than tiles, so a tile that ties for nearest passes too.
    EXPECT_FLOAT_EQ(glm::distance(Vector2(at.x, at.z), Vector2(counter.x, counter.z)), nearest)
        << "Nearness is over the floor, in x and depth";
}

TEST_F(CustomerDirectorTest, WithEveryTileCoveredACustomerHasNoTileAndStandsAtTheDoor) {
    EnterShop();
    // Tiles under existing furniture are skipped so that no second piece lands on them. The door
    // tile is covered like the others, which leaves no free tile in the registry.
    for (const auto& [point, tile] : *RoomModuleControllerMB::TileMBs()) {
        if (!Covered(point)) {
            Cover(point);
        }
    }
    const auto [point, tile] = Director().GetFreeTileAtShopCounter();
    EXPECT_FALSE(tile);
    Waiting(1);
    // The customer joined the queue after the entry, so the spawn is asked for here rather than
    // left to the next walk-in.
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
    // Selecting previous first means that the last expectation holds only if the selection really
    // moved.
    Director().SelectCustomer(previous, false);
    // Over the floor, far is 2 away from this point and near about 0.56, from 0.5 in x and 0.25 in
    // depth. Measured in x and height, far would be 0 away and near 0.5, and the wrong customer
    // would win.
    Director().SelectClosestCustomer(previous, Vector3(4.5f, 0, 0.5f));
    EXPECT_EQ(Director().GetCustomerCanvas()->CustomerMB(), Handle<CustomerMB>(near));
}

/// The customers' model is made into an object without a controller.
class BrokenModelTest : public CustomerDirectorTest {
protected:
    // The template goes in before the base SetUp starts the game, so that no customer can get a
    // working model first. Its object has no components, hence no model controller.
    void SetUp() override {
        AddTemplate("Customer_ModelController", "<Object/>");
        CustomerDirectorTest::SetUp();
    }
};

TEST_F(BrokenModelTest, AModelThatCannotBeMadeDropsItsCustomer) {
    Waiting(1);
    EnterShop();
    // The check is repeated each second because the director may try again. One customer object
    // may exist for a try still under way, but Regulars has to stay empty throughout.
    for (int second = 0; second < 5; ++second) {
        RunSeconds(1);
        EXPECT_TRUE(Regulars().empty()) << "A customer without a model is never shown, nor dressed";
        // Each try is dropped before the next: they do not pile up.
        EXPECT_LE(World::FindAll<BaseCustomerMB>().size(), 1u);
    }
    EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(CustomerDirectorTest, ATimedOutTrustCustomerIsFinishedOnceHoweverOftenItIsTapped) {
    // The deadline is 20 seconds off and the two waits below add up to 27, so the first look finds
    // the order running and the second finds it timed out.
    const Ref<ActiveTrustOrder> order = EnteredTrustOrder(TimeWrapper::UtcNow().AddSeconds(20));
    EnterShop();
    RunSeconds(2);
    ASSERT_EQ(Director().TrustCustomerMBs().size(), 1u);
    const Handle<TrustCustomerMB> trust = Director().TrustCustomerMBs()[0];
    RunSeconds(25);
    ASSERT_EQ(Director().TrustCustomerMBs().size(), 1u) << "Nobody sends it out before it is tapped";
    // No frame runs between the three taps, so the second and third meet a customer whose finish
    // is already under way.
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
    // The message is evaluated only when the expectation fails, so front() is not reached with an
    // empty list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(CustomerDirectorTest, AChainServedInFullButNeverFinishedIsFinishedAtTheNextVisit) {
    // All sub-orders are complete, yet both orders still sit in their current slots. The trust
    // order's deadline is two hours off, so it can only be finished for being served, not for
    // running out of time.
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
    // Only the story character is marked as having entered. The trust character still has to walk
    // in and so falls under the cooldown set next.
    HadEntered(*chain->storyChain->trustCharacter);
    CustomerManagerMB::SetNextTrustCustomerTime(TimeWrapper::UtcNow().AddSeconds(30));
    EnterShop();
    RunSeconds(2);
    EXPECT_EQ(Director().StoryCustomerMBs().size(), 1u);
    EXPECT_TRUE(Director().TrustCustomerMBs().empty());
    EXPECT_TRUE(Director().HasUnspawnedTrustCustomer()) << "The story customer does not strand the trust customer";
    // About 47 seconds have then passed against a cooldown of 30. Nothing here asks for a spawn,
    // so the director has to notice by itself.
    RunSeconds(45);
    EXPECT_EQ(Director().TrustCustomerMBs().size(), 1u);

    // A story customer held back alike comes on the tick too, not only at the next visit.
    Customers().currentStoryChain = StoryChain(false);
    CustomerManagerMB::SetNextTrustCustomerTime(TimeWrapper::UtcNow().AddSeconds(30));
    // The earlier story customer still stands in the shop. It goes first, so that the empty list
    // below shows the new one being held back.
    Director().RemoveOldStoryCustomer();
    Director().AddStoryCustomer(Customers().currentStoryChain, true);
    RunSeconds(2);
    EXPECT_TRUE(Director().StoryCustomerMBs().empty());
    RunSeconds(45);
    EXPECT_EQ(Director().StoryCustomerMBs().size(), 1u);
}

TEST_F(CustomerDirectorTest, AnAnswerAfterTheShopWasLeftStillPaysOut) {
    const Ref<ActiveTrustOrder> order = EnteredTrustOrder(TimeWrapper::UtcNow().AddSeconds(4));
    EnterShop();
    RunSeconds(2);
    ASSERT_EQ(Director().TrustCustomerMBs().size(), 1u);
    // Two and three seconds make five, one past the deadline, so the finish below is for an order
    // that has timed out.
    RunSeconds(3);
    // TrustOrder has met this character already, so Meet returns the object that the payout
    // changes, not a second one. Its progress is read before the finish for comparison.
    const Ref<UnlockedTrustCharacter> character = Meet(order->trustOrderData->trustCharacter);
    const int progress = character->trustProgress;
    Director().CustomerAction({.customerFinished = true}, Director().TrustCustomerMBs()[0]);
    // The shop goes before the answer is read.
    Director().Owner()->DestroyNow();
    // From here on Director() has no manager to find, so the checks go to the save data instead.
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
    // The held rise already counts in the energy: 30 + 10 - 5 is 35. A display that merely took 5
    // off the number it showed would read 25.
    haggle.AddHaggleEnergy(-5);
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("35/60")) << "A drop shows at once, and with it the energy as it is";

    HaggleEnergyDisplay::HoldOnHud();
    haggle.AddHaggleEnergy(10);
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("35/60"));
    // The manual update releases the held rise, so 35 + 10 now shows as 45 and the hold flag is
    // down again.
    HaggleEnergyDisplay::OnHud()->UpdateUIManually();
    RunSeconds(1.5);
    EXPECT_TRUE(Shows("45/60"));
    EXPECT_FALSE(HaggleEnergyDisplay::OnHud()->m_temporaryManualAdd);
}

} // namespace
} // namespace Velmor
