/*
 * Drives the customer panel through its buttons and checks what happens to the customer, the
 * inventory and the haggle energy. The fixture starts a game with one regular customer of two
 * orders, selects that customer in the panel and records every outcome the panel reports. Tests
 * then add goods, press buttons by name and let game time run, because an action changes the state
 * at once but stays pending for a short while. Trust and story customers are put into the same
 * panel where their rules differ. A second fixture runs the panel against a local server to see
 * which calls are sent.
 */
#include "client/frame/save/ClientCustomerSaveData.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/crafting/CraftingMenu.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/customers/panel/LockedRecipePathWindow.h"
#include "client/shop/customers/panel/OrderTurnInQualityWarningWindow.h"
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/trust/TrustOrderData.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/server/LoopbackServer.h"

namespace Velmor {
namespace {

// The three flags of a reported outcome, copied so that a test can look at them after the callback
// has returned.
struct Outcome {
    bool finished = false;
    bool rejected = false;
    bool deselected = false;
};

/// A panel on a started game, for one regular customer who wants a mint tonic and then a sleep draught.
class CustomerPanelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        RecipeInventory& known = *CraftSaveData::Instance().recipeInventory;
        // The recipe of love_potion is left out on purpose: a later test needs a good that can be
        // held while its recipe is unknown.
        for (const char* recipe : {"mint_tonic", "sleep_draught", "herbal_tea"}) {
            known.AddCraftRecipeRecord(MakeRef<CraftRecipeRecord>(CraftRecipe::instances[recipe]));
        }
        // The energy and the time of its last calculation are set together, so that the stored
        // amount counts as current.
        haggle().haggleEnergy = 40;
        haggle().lastHaggleEnergyCalculation = TimeWrapper::UtcNow();
        m_state = MakeRef<BaseCustomer>();
        m_state->customerId = 7;
        // Tests rely on this order of the list: index 0 asks for 2 mint tonics, index 1 for 1
        // sleep draught, and completing or rejecting the first moves the index to 1.
        m_state->orders = {Order("mint_tonic", 2), Order("sleep_draught", 1)};
        customers().activeCustomers.push_back(m_state);

        m_panel = Make("<CustomerCanvas/>")->Require<CustomerCanvas>();
        // Setup comes before the first SelectCustomer, so the outcome callback is in place for
        // each action a test takes.
        m_panel->Setup(
            nullptr,
            [this](CustomerActionOutcome outcome, Handle<CustomerMB>) {
                outcomes.push_back({outcome.customerFinished, outcome.wasRejected, outcome.deselect});
            },
            [](int) {});
        m_customer = Make("<BaseCustomer/>")->Require<BaseCustomerMB>();
        m_customer->Owner()->SetActive(true);
        m_customer->SetCustomer(m_state, MakeRef<ClientCustomer>());
        m_customer->SetupCallbacks([](Handle<CustomerMB>) {}, [](int) {}, nullptr, nullptr);
        m_panel->SelectCustomer(m_customer, false);
        RunFrames();
    }

    // Returns the base type, although the object is a QuickOrder; a test that needs the derived
    // type casts it back.
    static Ref<BaseOrder> Order(const char* good, int count, ItemQuality quality = ItemQuality::Common) {
        const Ref<QuickOrder> order = MakeRef<QuickOrder>();
        order->cost = CraftedItemAmount(Resource::instances[good], count, quality);
        order->rewards = {CurrencyAmount(Resource::instances["silver"], 30)};
        return order;
    }

    static Inventory& inventory() { return *ResourceSaveData::Instance().inventory; }
    static HaggleManager& haggle() { return *CustomerSaveData::Instance().haggleManager; }
    static CustomerManager& customers() { return *CustomerSaveData::Instance().customerManager; }
    // Adds to what is already held. The panel reacts to the gain without a call to UpdateUI, as
    // the first test shows.
    static void Hold(const char* good, int count, ItemQuality quality = ItemQuality::Common) {
        inventory().AddResource(CraftedItemAmount(Resource::instances[good], count, quality));
    }

    // Looks through inactive objects too, since tests ask about buttons that are hidden at that
    // moment. A name that matches nothing gives null, and the callers here use the result
    // directly, so the name must exist in the panel.
    Handle<CustomerCanvasButton> Group(std::string_view name) const {
        for (const auto& group : m_panel->Owner()->FindAllInChildren<CustomerCanvasButton>(Inactive::Include)) {
            if (group->Owner()->Name() == name) {
                return group;
            }
        }
        return nullptr;
    }
    /// The energy label of a button, or "" while it is hidden.
    std::string EnergyText(std::string_view name) const {
        const auto group = Group(name);
        return group->m_haggleEnergyTextParent->IsActiveSelf() ? group->m_haggleEnergyText->PlainText() : "";
    }
    // Clicks and then lets 0.2 seconds pass, which is enough for the pending action to go through.
    // Tests about what happens in between invoke the click themselves.
    void Press(std::string_view name) {
        Group(name)->m_button->OnClick().Invoke();
        RunSeconds(0.2);
    }

    Ref<BaseCustomer> m_state;
    Handle<CustomerCanvas> m_panel;
    Handle<BaseCustomerMB> m_customer;
    // Grows with each report and is not cleared, so tests read the last entry, after asserting
    // that there is one.
    std::vector<Outcome> outcomes;
};

TEST_F(CustomerPanelTest, TheButtonsShowTheEnergyOfEachActionByTheOrdersState) {
    const BaseOrder& order = *m_state->CurrentOrder();
    // The three numbers are taken while the reward is still unchanged, before the loop below
    // switches the state.
    const int complete = CustomerLogic::GetCompleteOrderHaggleEnergy(*m_state);
    const int discount = order.HaggleReceivedOnDiscount();
    const int surcharge = order.HaggleRemovedOnSurcharge();
    struct Row {
        // An empty string stands for a hidden energy label, as EnergyText returns it.
        RewardState state;
        std::string complete, discount, surcharge, reject;
    };
    for (const Row& row : {Row{RewardState::UNCHANGED, Format("+{0}", complete), Format("+{0}", discount),
                               Format("-{0}", surcharge), ""},
                           Row{RewardState::DISCOUNTED, Format("+{0}", complete + discount), "", "", ""},
                           Row{RewardState::SURCHARGED, Format("+{0}", complete), "", "", Format("+{0}", surcharge)}}) {
        // The state is written directly instead of pressing a button, so no energy moves between
        // the rows and the customer stays at the first order.
        m_state->rewardState = row.state;
        m_panel->UpdateUI(false);
        // The text can be read although the whole Complete button is hidden for want of goods:
        // EnergyText looks at the label's own active flag, not at that of the button above it.
        EXPECT_EQ(EnergyText("Complete"), row.complete) << Format("{0}", row.state);
        EXPECT_EQ(EnergyText("Discount"), row.discount) << Format("{0}", row.state);
        EXPECT_EQ(EnergyText("Surcharge"), row.surcharge) << Format("{0}", row.state);
        EXPECT_EQ(EnergyText("Reject"), row.reject) << Format("{0}", row.state);
    }
    EXPECT_FALSE(Group("Complete")->Owner()->IsActiveSelf()) << "Nothing held to pay with";
    Hold("mint_tonic", 2);
    EXPECT_TRUE(Group("Complete")->Owner()->IsActiveSelf()) << "A gain refreshes the panel";
}

TEST_F(CustomerPanelTest, TheProposedOrderIsTheBetterPayingAffordableOneButTheFirstIsTakenUntested) {
    // Makes an order for a single good with the given reward, so that the rows differ in just the
    // good and the pay.
    const auto order = [](const char* good, int reward) {
        const Ref<QuickOrder> made = Cast<QuickOrder>(Order(good, 1));
        made->rewards.front().amount = reward;
        return made;
    };
    Hold("sleep_draught", 3);
    Hold("herbal_tea", 3);
    // Taken from an order with a reward of 0 and used for one that pays 50, so the rows count on a
    // propose cost that is the same for both.
    const int cost = order("herbal_tea", 0)->HaggleRemovedOnPropose();
    struct Row {
        std::vector<Ref<QuickOrder>> proposable;
        int energy;
        const char* chosen;
    };
    // Mint tonic is not held, yet it is chosen when it comes first and nothing beats it. With an
    // energy of cost + 1 the herbal tea wins by 50 to 10; with exactly cost it does not, so the
    // energy must exceed the cost. At equal rewards of 50 the earlier order stays. A lone order is
    // taken without any check of the stock.
    for (const Row& row : {
             Row{{order("mint_tonic", 10), order("herbal_tea", 50)}, cost + 1, "herbal_tea"},
             Row{{order("mint_tonic", 10), order("herbal_tea", 50)}, cost, "mint_tonic"},
             Row{{order("herbal_tea", 50), order("sleep_draught", 50)}, 999, "herbal_tea"},
             Row{{order("mint_tonic", 10)}, 999, "mint_tonic"},
         }) {
        const Ref<BaseOrder> chosen =
            CustomerCanvas::ChooseProposeOrder(row.proposable, *m_state, customers(), inventory(), row.energy);
        EXPECT_EQ(chosen->cost.resource->Name, row.chosen) << row.energy;
    }
}

TEST_F(CustomerPanelTest, DiscountSurchargeRejectAndCompleteMoveTheEnergyAsTheyShould) {
    Hold("mint_tonic", 2);
    // Read before the discount, as the total after completion is compared with this value.
    const int start = haggle().CurrentHaggleEnergy();
    const int discount = m_state->CurrentOrder()->HaggleReceivedOnDiscount();
    const int complete = CustomerLogic::GetCompleteOrderHaggleEnergy(*m_state);
    Press("Discount");
    EXPECT_EQ(m_state->rewardState, RewardState::DISCOUNTED);
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), start) << "A discount pays out on completion";
    Press("Complete");
    // Completing pays both parts at once: the energy for the order and the discount's share that
    // was held back until now.
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), start + complete + discount);
    EXPECT_EQ(m_state->currentOrderIndex, 1);
    EXPECT_EQ(inventory().GetAmount(Resource::instances["mint_tonic"]), 0);

    RunSeconds(10);
    m_panel->SelectCustomer(m_customer, false);
    // Read after the ten seconds have run, so energy that changed during the wait does not disturb
    // the comparison.
    const int beforeSurcharge = haggle().CurrentHaggleEnergy();
    const int surcharge = m_state->CurrentOrder()->HaggleRemovedOnSurcharge();
    Press("Surcharge");
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), beforeSurcharge - surcharge);
    Press("Reject");
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), beforeSurcharge) << "A rejection gives the surcharge back";
    ASSERT_FALSE(outcomes.empty());
    // This was the second and last order, so rejecting it also finishes the customer.
    EXPECT_TRUE(outcomes.back().finished && outcomes.back().rejected);
}

TEST_F(CustomerPanelTest, ASecondTapWithinTheDeferralDoesNothing) {
    // The click is invoked directly, since Press would let the 0.2 seconds pass and end the wait
    // this test is about.
    Group("Discount")->m_button->OnClick().Invoke();
    EXPECT_TRUE(m_customer->WaitingToCallServer);
    Group("Reject")->m_button->OnClick().Invoke();
    // The rejection was ignored: had it been accepted, the index would be 1.
    EXPECT_EQ(m_state->currentOrderIndex, 0);
    RunSeconds(0.2);
    EXPECT_FALSE(m_customer->WaitingToCallServer);
    // The same click now works, and the index moves at once, without any frame being run.
    Group("Reject")->m_button->OnClick().Invoke();
    EXPECT_EQ(m_state->currentOrderIndex, 1);
}

TEST_F(CustomerPanelTest, QuickCraftOpensTheMenuAtTheCraftButtonsTargetAndUsesItUp) {
    Handle<Button> quickCraft;
    // Searches plain buttons by object name, including inactive ones, so that a hidden button
    // fails on the active check below.
    for (const Handle<Button>& button : m_panel->Owner()->FindAllInChildren<Button>(Inactive::Include)) {
        if (button->Owner()->Name() == "QuickCraft") {
            quickCraft = button;
        }
    }
    ASSERT_TRUE(quickCraft && quickCraft->Owner()->IsActiveSelf()) << "Nothing is held to pay the order.";
    CraftButton& craftButton = *CraftButton::Current();
    // A recipe other than the ordered mint tonic is set, and it must be gone once the menu has
    // opened.
    craftButton.m_targetRecipe = CraftRecipe::instances["herbal_tea"];
    quickCraft->OnClick().Invoke();
    RunSeconds(1);
    EXPECT_TRUE(WindowManager::GetExistingWindow<CraftingMenu>(true));
    EXPECT_FALSE(craftButton.m_targetRecipe);
}

TEST_F(CustomerPanelTest, ProposingFromStockReplacesTheOrderAndSpendsItsCost) {
    // The Rare quality marks the good: the order set up before asked for Common, so finding Rare
    // later shows that the new order came from the stock.
    Hold("herbal_tea", 1, ItemQuality::Rare);
    m_panel->UpdateUI(false);
    const int start = haggle().CurrentHaggleEnergy();
    Group("Propose")->m_alternateButton->OnClick().Invoke();
    RunSeconds(1);
    const auto menu = WindowManager::GetExistingWindow<ProposeFromInventoryMenu>(true);
    ASSERT_TRUE(menu);
    menu->Owner()->FindInChildren<ProposeInventoryMenuItemDisplay>()->OnButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(m_state->CurrentOrder()->cost.resource, Resource::instances["herbal_tea"]);
    EXPECT_EQ(m_state->CurrentOrder()->cost.quality, ItemQuality::Rare);
    // Just a drop is checked here; the exact cost is left open.
    EXPECT_LT(haggle().CurrentHaggleEnergy(), start);
}

TEST_F(CustomerPanelTest, AChatWinsOrLosesTheChatEnergyOnceAndOnlyAfterTheAnswer) {
    const int start = haggle().CurrentHaggleEnergy();
    Press("Chat");
    RunSeconds(1);
    EXPECT_TRUE(m_state->hasChatted);
    // The chat may be won or lost, so the test compares the size of the change and accepts either
    // sign. A second chat would show up as a different size or as a button that can still be
    // pressed.
    EXPECT_EQ(std::abs(haggle().CurrentHaggleEnergy() - start), HaggleData::instance->ChatHaggleEnergy);
    EXPECT_FALSE(Group("Chat")->m_button->IsInteractable());
}

TEST_F(CustomerPanelTest, FinerGoodsAskFirstAndAYesForACustomerWhoLeftServesNobody) {
    // Exactly the quality and number asked for, so the order is served without a question.
    Hold("mint_tonic", 2, ItemQuality::Common);
    Press("Complete");
    EXPECT_FALSE(WindowManager::GetExistingWindow<OrderTurnInQualityWarningWindow>(true))
        << "Enough of the asked quality";
    EXPECT_EQ(m_state->currentOrderIndex, 1);

    RunSeconds(10);
    m_panel->SelectCustomer(m_customer, false);
    // The order asks for Common and the customer can be served with Epic alone, which brings up
    // the warning.
    Hold("sleep_draught", 1, ItemQuality::Epic);
    Press("Complete");
    RunSeconds(1);
    const auto warning = WindowManager::GetExistingWindow<OrderTurnInQualityWarningWindow>(true);
    ASSERT_TRUE(warning);
    // Takes the customer out of the panel while the question is still open; the yes that follows
    // must then serve nobody and leave the draught in stock.
    m_panel->SelectCustomer(nullptr, false);
    warning->OnYesButtonPressed();
    RunSeconds(1);
    EXPECT_EQ(m_state->currentOrderIndex, 1) << "The panel was closed before the answer";
    EXPECT_EQ(inventory().GetAmount(Resource::instances["sleep_draught"]), 1);
}

TEST_F(CustomerPanelTest, ADoubleTapOnATrustSubOrderPaysItOnce) {
    const Ref<ActiveTrustOrder> trust = MakeRef<ActiveTrustOrder>();
    for (const char* good : {"mint_tonic", "sleep_draught"}) {
        const Ref<ActiveSubTrustOrder> sub = MakeRef<ActiveSubTrustOrder>();
        sub->cost = CraftedItemAmount(Resource::instances[good], 1, ItemQuality::Common);
        trust->subOrders.push_back(sub);
    }
    trust->hasEntered = true;
    trust->trustOrderData = TrustOrderData::instances.Values().front();
    customers().currentTrustOrder = trust;
    // Two tonics are held although the sub-order needs one: with a single tonic a second payment
    // would fail for lack of goods, and the test would not notice a tap that counted twice.
    Hold("mint_tonic", 2);
    const auto neighbour = Make("<TrustCustomer/>")->Require<TrustCustomerMB>();
    neighbour->Owner()->SetActive(true);
    neighbour->SetCustomer(trust, MakeRef<ClientCustomer>());
    neighbour->SetupCallbacks([](Handle<CustomerMB>) {}, [](int) {}, nullptr, nullptr);
    m_panel->SelectCustomer(neighbour, false);
    RunFrames();

    // Both clicks are invoked directly, with no time between them, so the second falls into the
    // wait of the first.
    Group("Complete")->m_button->OnClick().Invoke();
    Group("Complete")->m_button->OnClick().Invoke();
    RunSeconds(1);
    EXPECT_TRUE(trust->subOrders.at(0)->orderComplete);
    EXPECT_EQ(inventory().GetAmount(Resource::instances["mint_tonic"]), 1);
    // The second tap has to be dropped quietly, not end in a complaint.
    EXPECT_THAT(complaints, testing::IsEmpty());
    ASSERT_FALSE(outcomes.empty());
    EXPECT_FALSE(outcomes.back().finished) << "One sub-order is left";
}

TEST_F(CustomerPanelTest, AGoodOfAnUnknownRecipeLeadsANeighbourToItsPathButStillSellsToATrustOne) {
    // The good is held, but its recipe is not known.
    Hold("love_potion", 1);
    // Takes either kind of sub-order, so the trust and the story customer ask for exactly the same
    // good and differ in nothing but their type.
    const auto sub = [](auto made) {
        made->cost = CraftedItemAmount(Resource::instances["love_potion"], 1, ItemQuality::Common);
        return made;
    };
    const Ref<ActiveTrustOrder> trust = MakeRef<ActiveTrustOrder>();
    trust->trustOrderData = TrustOrderData::instances.Values().front();
    trust->subOrders = {sub(MakeRef<ActiveSubTrustOrder>())};
    customers().currentTrustOrder = trust;
    const Ref<ActiveStoryChain> story = MakeRef<ActiveStoryChain>();
    story->subOrders = {sub(MakeRef<ActiveSubStoryOrder>())};
    customers().currentStoryChain = story;

    // Works for both neighbour types. Selecting the second one replaces the first in the panel, so
    // the checks after each call belong to the customer shown last.
    const auto show = [this](auto neighbour) {
        neighbour->Owner()->SetActive(true);
        neighbour->SetupCallbacks([](Handle<CustomerMB>) {}, [](int) {}, nullptr, nullptr);
        m_panel->SelectCustomer(neighbour, false);
        RunFrames();
    };
    const auto trusted = Make("<TrustCustomer/>")->Require<TrustCustomerMB>();
    trusted->SetCustomer(trust, MakeRef<ClientCustomer>());
    show(trusted);
    EXPECT_TRUE(Group("Complete")->Owner()->IsActiveSelf());
    EXPECT_FALSE(Group("LockedPath")->Owner()->IsActiveSelf());
    // The button is present but cannot be pressed, unlike for the story customer below, where it
    // is hidden altogether.
    EXPECT_FALSE(Group("Reject")->m_button->IsInteractable()) << "Before the first trust order is done";

    const auto teller = Make("<StoryCustomer/>")->Require<StoryCustomerMB>();
    teller->SetCustomer(story, MakeRef<ClientCustomer>());
    show(teller);
    EXPECT_FALSE(Group("Complete")->Owner()->IsActiveSelf());
    EXPECT_TRUE(Group("LockedPath")->Owner()->IsActiveSelf());
    EXPECT_FALSE(Group("Reject")->Owner()->IsActiveSelf());
    Group("LockedPath")->m_button->OnClick().Invoke();
    RunSeconds(1);
    EXPECT_TRUE(WindowManager::GetExistingWindow<LockedRecipePathWindow>(true));
}

/// The same, against a server.
class OnlineCustomerPanelTest : public CustomerPanelTest {
protected:
    // The server address must be in the configuration before the base set-up runs, because that is
    // where the game is started.
    void SetUp() override {
        configuration.UseLocalServer(server.Address());
        server.ServeThisRun();
        CustomerPanelTest::SetUp();
    }

    // Counts exact matches of the path, so a call that was sent twice is seen as 2.
    long Sent(std::string_view path) const { return std::ranges::count(server.Paths(), std::string(path)); }

    // The base class is constructed before this member, so the configuration can already be read
    // here.
    LoopbackServer server{configuration.m_engineVersion};
};

TEST_F(OnlineCustomerPanelTest, AnActionOfTheLastMomentIsSentAlthoughThePanelGoes) {
    // The answer is queued before the click, so it is ready whenever the call arrives.
    server.AnswerNext(WireAnswer::Ok(R"({"status": "OK"})"), "Customer/DiscountOrder");
    Group("Discount")->m_button->OnClick().Invoke();
    ASSERT_EQ(m_state->rewardState, RewardState::DISCOUNTED);
    // Destroyed without running a frame after the click, so the call is still waiting at this
    // point. The state has already changed, so losing the call would leave the server behind the
    // game.
    m_panel->Owner()->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Sent("Customer/DiscountOrder"), 1);
    // The flag sits on the customer, which outlives the panel; if it stayed set, further taps for
    // this customer would be ignored.
    EXPECT_FALSE(m_customer->WaitingToCallServer);
}

} // namespace
} // namespace Velmor
