/*
 * Checks single customer objects without entering the shop: how they walk, think, take taps,
 * leave, show their cards and get their models. Customers are made from markup and given their
 * state and callbacks by hand, on a walkable floor that the fixture lays. The tests call a
 * customer's methods directly, let time pass, and read its flags, its position and which child
 * objects are switched on. Names in the markup double as paths for those lookups, and waits depend
 * on the speed and delays given there.
 */
#include "client/characters/models/CharacterModelController.h"
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/frame/state/StateManager.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "engine/data/resources/Resource.h"
#include "engine/state/customers/BaseOrder.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/engine/TestDesign.h"
#include "tests/support/measuring/ShopFloor.h"

namespace Velmor {
namespace {

// The order display in either kind of card is given these same parts. Each bind names the member
// that receives the part, so the two have to be renamed together.
constexpr const char* CardParts = R"(
  <Image name="Background" component="Button" bind="m_bgImage m_displayButton" size="1,1"/>
  <Group name="Expanded" bind="m_expandedElementsParent"/>
  <Image name="Icon" bind="m_costResourceImg" size="100"/>
  <Label name="Amount" bind="m_costAmountText"/>)";

/// A customer of the given kind, with its card, standing on the street before a room of 6 by 6 tiles.
std::string CustomerMarkup(std::string_view kind, std::string_view thinking) {
    // Any kind but BaseCustomerMB gets the trust card, whose order display sits one level deeper
    // and which comes without a thinking bubble. Both canvases are called Card, so one path finds
    // either.
    const bool regular = kind == "BaseCustomerMB";
    const std::string card =
        regular ? Format(R"(<Canvas name="Card" component="OrderDisplay" bind="m_orderDisplay">{0}</Canvas>
                         <Canvas name="Bubble" component="ThinkingDisplayBildbording" bind="m_thinkingDisplay"/>)",
                         CardParts)
                : Format(R"(<Canvas name="Card" component="TrustOrderDisplay" bind="m_trustOrderDisplay m_canvas">
                              <Group name="Current" component="OrderDisplay" bind="m_currentSubOrderDisplay">{0}</Group>
                            </Canvas>)",
                         CardParts);
    // {0} takes the component's name, {1} extra attributes such as the thinking delays, and {2}
    // the card. Speed 1 lets a walk be timed by its length.
    return Format(R"(<Object component="{0} NavAgent" m_navMeshAgent="@." m_navMeshObstacle="@Obstacle"
                             m_objectHolder="@Holder" m_modelControllerParent="@Holder/Model"
                             m_colliders="[@Holder]" {1} speed="1" position="0.75,0,-0.5">
                    <Object name="Obstacle" component="NavObstacle" center="0,0.5,0" size="0.3,1,0.3"/>
                    <Object name="Holder" component="Collider" center="0,0.8,0" size="0.4,1.6,0.4">
                      <Object name="Model"/>
                      {2}
                    </Object>
                  </Object>)",
                  kind, thinking, card);
}

class CustomerObjectsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // No shop is entered that would bring a floor, so one is laid here, and frames run before
        // the first customer is made.
        Navigation::Current().SetWalkableArea([](WalkableArea& area) { FillShopFloor(area, {}); });
        RunFrames();
        const auto good = std::ranges::find_if(Resource::instances.Values(), [](const Ptr<const Resource>& resource) {
            return resource->type == ResourceType::CraftedItem;
        });
        // A fatal failure in SetUp keeps the test body from running, and it returns before the end
        // of the list could be dereferenced.
        ASSERT_NE(good, Resource::instances.Values().end());
        m_goodId = (*good)->Id;
        // The event belongs to the class and not to one customer, so the count runs on from one
        // customer to the next within a test.
        CustomerMB::OnThinkingChanged->Add(m_listener.get(), [this] { ++m_thinkingEvents; });
    }

    // The state is not put into the game's queue. Its id is the same each time, so tests with
    // several customers tell them apart by handle.
    Ref<BaseCustomer> RegularState(int orders = 1) const {
        const Ref<BaseCustomer> state = MakeRef<BaseCustomer>();
        state->customerId = 1;
        for (int i = 0; i < orders; ++i) {
            const Ref<QuickOrder> order = MakeRef<QuickOrder>();
            order->cost = CraftedItemAmount(Amount(m_goodId, 1, ItemQuality::Common));
            state->orders.push_back(order);
        }
        return state;
    }

    // Only taps are recorded, in m_tapped. The thinking text goes into the markup as attributes,
    // which is how a test fixes the delays.
    Handle<BaseCustomerMB> MakeRegular(std::string_view thinking = "", int orders = 1) {
        const Handle<BaseCustomerMB> customer =
            Make(CustomerMarkup("BaseCustomerMB", thinking))->Require<BaseCustomerMB>();
        customer->SetCustomer(RegularState(orders), MakeRef<ClientCustomer>());
        customer->SetupCallbacks([this](Handle<CustomerMB> tapped) { m_tapped.push_back(tapped); }, [](int) {}, nullptr,
                                 nullptr);
        return customer;
    }

    // Reads the card's own switch, not whether its parents let it be seen.
    static bool CardShown(const Handle<CustomerMB>& customer) {
        return customer->GetTransform()->FindChild("Holder/Card")->Owner()->IsActiveSelf();
    }
    static Vector3 Where(const Handle<CustomerMB>& customer) { return customer->GetTransform()->Position(); }
    static float Across(Vector3 a, Vector3 b) { return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

    int m_goodId = 0;
    int m_thinkingEvents = 0;
    std::unique_ptr<Object> m_listener = std::make_unique<Object>();
    std::vector<Handle<CustomerMB>> m_tapped;
};

TEST_F(CustomerObjectsTest, AWalkWaitsAtTheStartWithItsCardHiddenThenFollowsItsWaypointsAndStandsAsAnObstacle) {
    const Handle<BaseCustomerMB> customer = MakeRegular();
    customer->SetOrderDisplayActive(true);
    ASSERT_TRUE(CardShown(customer));
    int completions = 0;
    const Vector3 street(-1.0f, 0, -0.5f);
    const Vector3 door(1.25f, 0, 0.25f);
    const Vector3 tile(1.75f, 0, 2.25f);
    // The last argument is a delay of one second. The waits of 0.9 and then 0.3 seconds look just
    // before and just after it runs out.
    customer->Move(street, {door, tile}, [&] { ++completions; }, false, 1);
    EXPECT_FALSE(CardShown(customer));
    RunSeconds(0.9);
    EXPECT_LT(Across(Where(customer), street), 0.01f) << "It stands at the start for the delay";
    EXPECT_FALSE(customer->IsWalking);
    RunSeconds(0.3);
    EXPECT_TRUE(customer->IsWalking);
    // Agent and obstacle take turns: with both on, the walker would have its own box in its way.
    EXPECT_TRUE(customer->Find<NavAgent>()->IsEnabled());
    EXPECT_FALSE(customer->GetTransform()->FindChild("Obstacle")->Owner()->Require<NavObstacle>()->IsEnabled());
    // The way is about 2.4 to the door and 2.1 on to the tile, some 4.4 seconds at speed 1. The
    // rest of the eight leaves room for starting, turning and slowing down.
    RunSeconds(8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(customer->IsWalking);
    EXPECT_FALSE(customer->ShouldBeWalking);
    EXPECT_LT(Across(Where(customer), tile), 0.2f);
    EXPECT_FALSE(customer->Find<NavAgent>()->IsEnabled());
    EXPECT_TRUE(customer->GetTransform()->FindChild("Obstacle")->Owner()->Require<NavObstacle>()->IsEnabled());
    customer->SetOrderDisplayActive(true);
    EXPECT_TRUE(CardShown(customer)) << "Standing, it may show its card again";
}

TEST_F(CustomerObjectsTest, MoveInstantDuringAWalkEndsItOnTheNewGoalAndRunsTheWalksCompletionOnce) {
    const Handle<BaseCustomerMB> customer = MakeRegular();
    int walkCompletions = 0;
    int instantCompletions = 0;
    customer->Move({-1.0f, 0, -0.5f}, {{1.25f, 0, 0.25f}, {1.75f, 0, 2.25f}}, [&] { ++walkCompletions; });
    RunSeconds(0.5);
    ASSERT_TRUE(customer->IsWalking);
    const Vector3 goal(2.25f, 0, 1.25f);
    // The walk under way takes over the new goal: its own completion runs, and the one passed here
    // is dropped. Whoever moves a walking customer must not count on this callback.
    customer->MoveInstant(goal, [&] { ++instantCompletions; });
    RunFrames();
    EXPECT_LT(Across(Where(customer), goal), 0.01f);
    EXPECT_FALSE(customer->IsWalking);
    // The further wait shows that the old walk neither resumes nor reports a second time.
    RunSeconds(2);
    EXPECT_EQ(walkCompletions, 1);
    EXPECT_EQ(instantCompletions, 0);
    EXPECT_LT(Across(Where(customer), goal), 0.01f);

    customer->MoveInstant({0.25f, 0, 0.25f}, [&] { ++instantCompletions; });
    EXPECT_EQ(instantCompletions, 1) << "Standing, it is put there and told at once";

    // The start is skipped too, and the completion runs within the call, so no frame has to pass
    // before the checks.
    customer->Move({0, 0, 0}, {{2.75f, 0, 2.75f}}, [&] { ++walkCompletions; }, true);
    EXPECT_LT(Across(Where(customer), {2.75f, 0, 2.75f}), 0.01f) << "A forced walk is instant";
    EXPECT_EQ(walkCompletions, 2);
}

TEST_F(CustomerObjectsTest, ThinkingHidesTheCardForItsTimeAndRaisesTheEventOnlyOnChange) {
    // Equal minimum and maximum fix the delay instead of leaving it to a draw: zero here, one
    // second for the slow customer.
    const Handle<BaseCustomerMB> quick = MakeRegular(R"(m_thinkingDelaySecondsMin="0" m_thinkingDelaySecondsMax="0")");
    quick->SetThinking();
    EXPECT_FALSE(quick->IsThinking());
    EXPECT_TRUE(CardShown(quick)) << "No thinking time shows the card at once";
    EXPECT_EQ(m_thinkingEvents, 0);

    const Handle<BaseCustomerMB> slow = MakeRegular(R"(m_thinkingDelaySecondsMin="1" m_thinkingDelaySecondsMax="1")");
    slow->SetThinking();
    EXPECT_TRUE(slow->IsThinking());
    EXPECT_EQ(m_thinkingEvents, 1);
    EXPECT_FALSE(CardShown(slow));
    EXPECT_TRUE(slow->GetTransform()->FindChild("Holder/Bubble")->Owner()->IsActiveSelf());
    // 0.8 seconds fall short of the delay of one, and 1.2 in all are past it. Start and end raise
    // the event once each, which makes two.
    RunSeconds(0.8);
    EXPECT_TRUE(slow->IsThinking());
    RunSeconds(0.4);
    EXPECT_FALSE(slow->IsThinking());
    EXPECT_EQ(m_thinkingEvents, 2);
    EXPECT_TRUE(CardShown(slow));
    EXPECT_FALSE(slow->GetTransform()->FindChild("Holder/Bubble")->Owner()->IsActiveSelf());
}

TEST_F(CustomerObjectsTest, TapsReachTheDirectorOnlyFromAStandingCustomerOutsideEditMode) {
    const Handle<BaseCustomerMB> customer =
        MakeRegular(R"(m_thinkingDelaySecondsMin="5" m_thinkingDelaySecondsMax="5")");
    customer->ClickActionCallback();
    // One accepted tap proves first that the callback is wired; without it, an unchanged count at
    // the end would mean nothing.
    ASSERT_EQ(m_tapped.size(), 1u);
    EXPECT_EQ(m_tapped[0], Handle<CustomerMB>(customer));

    StateManager::AddState("ShopGridManagerMB");
    customer->ClickActionCallback();
    // The state has to go right after its tap, or it would swallow the following ones as well.
    StateManager::RemoveState("ShopGridManagerMB");
    customer->WaitingToCallServer = true;
    customer->ClickActionCallback();
    customer->WaitingToCallServer = false;
    customer->SetThinking();
    customer->ClickActionCallback();
    RunFrames();
    EXPECT_TRUE(Shows("Hush, they're still making up their mind."));
    customer->IsWalking = true;
    customer->ClickActionCallback();
    customer->IsWalking = false;
    EXPECT_EQ(m_tapped.size(), 1u) << "Edit mode, a pending action, thinking and walking take no taps";
}

TEST_F(CustomerObjectsTest, ACustomerWithoutAnOrderOrFinishedGoesByItselfAfterItsTimeout) {
    const Handle<BaseCustomerMB> served = MakeRegular();
    // The only order has index 0, so an index of 1 points past the end and no order is current.
    served->CustomerState->currentOrderIndex = 1;
    const Handle<BaseCustomerMB> finished = MakeRegular();
    finished->MarkAsFinished(true);
    // This customer still has an open order and serves as the control: time alone must not send
    // anyone off.
    const Handle<BaseCustomerMB> waiting = MakeRegular();
    // The checks close in on the timeout: not marked at 7.3 seconds, marked at 7.7, gone at 8.3.
    // Marking and destroying are separate steps, and a handle turns false only with the second.
    RunSeconds(7.3);
    EXPECT_FALSE(served->MarkedForDestruction);
    RunSeconds(0.4);
    EXPECT_TRUE(served->MarkedForDestruction);
    EXPECT_TRUE(finished->MarkedForDestruction);
    RunSeconds(0.6);
    EXPECT_FALSE(served);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(waiting->MarkedForDestruction);
}

TEST_F(CustomerObjectsTest, ATrustCardStaysWhileAnAnswerIsAwaitedWhereARegularCardHides) {
    const Handle<BaseCustomerMB> regular = MakeRegular();
    const Handle<TrustCustomerMB> trust = Make(CustomerMarkup("TrustCustomerMB", ""))->Require<TrustCustomerMB>();
    const Ref<ActiveTrustOrder> order = MakeRef<ActiveTrustOrder>();
    const Ref<ActiveSubTrustOrder> sub = MakeRef<ActiveSubTrustOrder>();
    sub->cost = CraftedItemAmount(Amount(m_goodId, 1, ItemQuality::Common));
    order->subOrders.push_back(sub);
    trust->SetCustomer(order, nullptr);
    trust->SetupCallbacks([](Handle<CustomerMB>) {}, [](int) {}, nullptr, nullptr);
    for (const Handle<CustomerMB>& customer : {Handle<CustomerMB>(regular), Handle<CustomerMB>(trust)}) {
        // The flag goes up before the card is asked for, so the request itself has to take it into
        // account.
        customer->WaitingToCallServer = true;
        customer->SetOrderDisplayActive(true);
    }
    EXPECT_FALSE(CardShown(regular));
    EXPECT_TRUE(CardShown(trust));

    // The answer is still awaited here, so the selection alone takes the trust card away and
    // brings it back.
    regular->MarkSelected(false, true);
    trust->MarkSelected(false, true);
    EXPECT_FALSE(CardShown(trust)) << "Another customer is selected";
    EXPECT_FALSE(trust->CanShowDisplay);
    trust->MarkSelected(true, true);
    EXPECT_TRUE(CardShown(trust));
}

TEST_F(CustomerObjectsTest, AModelThatCannotBeMadeLeavesNoControllerAndOneThatCanIsAnimatedForTheShop) {
    const Handle<BaseCustomerMB> customer = MakeRegular();
    std::vector<Handle<CharacterModelController>> heard;
    // The callback records a null model too. A failure that never called back would therefore show
    // as a missing entry and not pass for a null one.
    customer->SetCharacter("NoSuchModel", nullptr,
                           [&](Handle<CharacterModelController> model) { heard.push_back(model); });
    RunFrames(3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0]);
    EXPECT_FALSE(customer->ModelController);

    // The same customer is used again, since one failed model must not block a later one.
    customer->SetCharacter("Customer_ModelController", nullptr,
                           [&](Handle<CharacterModelController> model) { heard.push_back(model); });
    RunFrames(3);
    ASSERT_EQ(heard.size(), 2u);
    ASSERT_TRUE(heard[1]);
    EXPECT_EQ(customer->ModelController, heard[1]);
    EXPECT_EQ(customer->CharacterModelRef, AssetReference("Customer_ModelController"));
    // The model has to hang below the object that the markup names as m_modelControllerParent.
    EXPECT_EQ(heard[1]->GetTransform()->Parent(), customer->GetTransform()->FindChild("Holder/Model"));
}

} // namespace
} // namespace Velmor
