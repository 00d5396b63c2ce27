/*
 * Carries out one action of the customer panel, restarts the game either before the answer has
 * come or two seconds later, and checks that the save shows the action's effect a single time. An
 * action is a row of functions: one puts the customer in the save, one performs the action and
 * returns the holdings expected from it, one checks the customer afterwards. The test restarts
 * once before the action, so that the shop works from loaded data, and once after it. Holdings and
 * customer are then compared twice, before the shop is entered and again inside it, because
 * entering may finish what the quit cut short but must not pay a second time.
 */
#include <cmath>

#include "client/characters/inventory/ProposeInventoryMenuItemDisplay.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/controls/Button.h"
#include "tests/client/shop/customers/CustomerDirectorTest.h"

namespace Velmor {
namespace {

/// What the player holds.
struct Purse {
    int silver = 0;
    int tonics = 0;
    int energy = 0;
    /// Of all trust characters together.
    int trustLevels = 0;
};

// Declared ahead because the two types need each other: an action's functions take the test, and
// the test's parameter type contains the action.
class PanelQuitTest;

/// One action of the customer panel: the customer it is for, how it is done, and what it leaves in the save.
struct PanelAction {
    // Becomes part of the generated test name, so it must be unique in the table and keep to
    // letters, digits and underscores, which is what GoogleTest accepts there.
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

// GoogleTest finds this overload by argument lookup when it reports a parameter; without it a
// failing case would be described by the raw bytes of the struct.
void PrintTo(const PanelAction& action, std::ostream* out) {
    *out << action.name;
}

// AnswerOut restarts as soon as `act` returns, with no game time run since its last click.
// AfterAnswer runs two more seconds first.
enum class QuitAt { AnswerOut, AfterAnswer };

void PrintTo(QuitAt at, std::ostream* out) {
    *out << (at == QuitAt::AnswerOut ? "while its answer is out" : "after its answer");
}

/// The shop with the one customer that an action is for, and a mint tonic in the player's hands.
class PanelQuitTest : public CustomerDirectorTest, public testing::WithParamInterface<std::tuple<PanelAction, QuitAt>> {
public:
    // This and the accessors below look the object up on each call. Nothing is kept across
    // RestartGame, so a check made after it reads the save as it is then.
    static Inventory& Held() { return *ResourceSaveData::Instance().inventory; }
    static HaggleManager& Haggle() { return *SaveData<CustomerSaveData>::Instance().haggleManager; }
    static Ptr<const Resource> Good(const char* name) { return Resource::GetInstanceOrDefaultByString(name); }
    // Hands the base fixture's Customers() to the lambdas of the table, which are not members of
    // this class.
    static CustomerManager& State() { return Customers(); }
    // Takes a snapshot by value, so `before` keeps its numbers while the game goes on. Trust
    // levels are summed over the unlocked characters, so a row can expect "one more" without
    // knowing which character was raised.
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
        // The id 7 is the key by which Regular() finds this customer again after a restart; change
        // both together.
        const Ref<BaseCustomer> customer = MakeRef<BaseCustomer>();
        customer->customerId = 7;
        // Two orders, so that serving or rejecting the first leaves the customer active with
        // currentOrderIndex at 1. An index of 2 would show that the step was taken twice.
        for (const char* good : {"mint_tonic", "sleep_draught"}) {
            const Ref<QuickOrder> order = MakeRef<QuickOrder>();
            order->cost = CraftedItemAmount(Amount(Good(good)->Id, 1));
            // The rows for Complete and Discount count on this 30.
            order->rewards = {CurrencyAmount(Good("silver"), 30)};
            customer->orders.push_back(order);
        }
        Customers().activeCustomers.push_back(customer);
        ClientCustomerSaveData::Instance().CreateOrUpdateCustomer(*customer, true)->SetHasEntered(true);
    }
    // Searches anew on each call, since the object from before a restart is not the one in use
    // after it. The result is null once no active customer has the id, and the checks use it
    // without a test, so a row built on it must leave the customer in the list.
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
        // Has to follow the assignment above, because the character is read from the new order.
        HadEntered(*Customers().currentTrustOrder->trustOrderData->trustCharacter);
    }
    /// A story chain of one sub-order, and its character who had entered.
    static void ArrangeStory() {
        Customers().currentStoryChain = StoryChain(false);
        HadEntered(*Customers().currentStoryChain->storyChain->trustCharacter);
    }

    /// Serves the first sub-order of the character of that kind with the tonic held; its order is marked served only
    /// by the answer.
    template <class Kind, class Order>
    Purse CompleteFirstSubOrder(const Order& order, Purse before) {
        // `Kind` picks the customer in the shop and `order` is a function that returns the
        // matching order, so the order is read after the press and not when the helper is called.
        // The tonic is the single change to the expected holdings: silver and energy are to stay
        // as they were, and the order's own state is left to the row's check.
        Select<Kind>();
        Press("Complete");
        EXPECT_FALSE(order()->subOrders.at(0)->orderComplete) << "Before the answer";
        before.tonics -= 1;
        return before;
    }

    // Looks through hidden buttons too, and throws for an unknown name, so that a renamed button
    // stops the test with its name instead of ending in a null handle.
    static Handle<CustomerCanvasButton> PanelButton(std::string_view name) {
        for (const auto& group :
             Director().GetCustomerCanvas()->Owner()->FindAllInChildren<CustomerCanvasButton>(Inactive::Include)) {
            if (group->Owner()->Name() == name) {
                return group;
            }
        }
        throw InvalidOperationException("The panel has no button " + std::string(name));
    }
    // Goes to the main button of the group. The proposal needs the alternate one and therefore
    // uses PanelButton directly.
    static void Press(std::string_view name) { PanelButton(name)->m_button->OnClick().Invoke(); }

    /// Selects the one customer of that kind who stands in the shop.
    template <class Kind>
    void Select() {
        // Waits until such a customer has stopped walking; the selection below is made once and
        // not repeated.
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
        // Gives the panel a second to take up the selection. The test after it throws instead of
        // recording a failure, because the presses that follow would otherwise go to a panel
        // without the right customer.
        RunSeconds(1);
        if (!As<Kind>(Director().GetCustomerCanvas()->CustomerMB())) {
            throw InvalidOperationException("The customer was not selected");
        }
    }
    using CustomerDirectorTest::RunSeconds;
};

// Built on first use, so it does not depend on the order in which globals are set up. The rows
// hold nothing but names, flags and functions; game data such as HaggleData::instance is read
// inside the lambdas, when a game is running.
const std::vector<PanelAction>& PanelActions() {
    using Test = PanelQuitTest;
    static const std::vector<PanelAction> actions{
        {.name = "Complete",
         .arrange = Test::ArrangeRegular,
         .act =
             [](Test& test, Purse before) {
                 test.Select<BaseCustomerMB>();
                 Test::Press("Complete");
                 // The gain is written out from the arranged order, 30 silver for one tonic, and
                 // not read back from the game, so a payment that came twice would show as 60.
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
                 // Rare is the mark by which `act` finds this piece in the list; the tonic that
                 // the test adds is Common.
                 Test::Held().AddResource(CraftedItemAmount(Test::Good("herbal_tea"), 1, ItemQuality::Rare));
             },
         .act =
             [](Test& test, const Purse& before) {
                 test.Select<BaseCustomerMB>();
                 // The alternate button opens the list of held goods, which is looked for a second
                 // later.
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
                 // Silver and tonics must not move. The energy is left to the check, which reads
                 // its price from the order as it stands after the proposal.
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
                 // The product is cut to a whole number, as the cast shows. With a multiplier of
                 // 0.5, say, 30 becomes 15, and a second markdown would give 7.
                 EXPECT_EQ(Test::Regular()->CurrentOrder()->rewards.at(0).amount,
                           static_cast<int>(30 * HaggleData::instance->DiscountRewardMultiplier))
                     << "Marked down once";
             }},
        {.name = "Surcharge",
         .arrange = Test::ArrangeRegular,
         .act =
             [](Test& test, Purse before) {
                 test.Select<BaseCustomerMB>();
                 // Read before the press, so the figure is the one for the order as the player
                 // sees it when pressing.
                 before.energy -= Test::Regular()->CurrentOrder()->HaggleRemovedOnSurcharge();
                 Test::Press("Surcharge");
                 return before;
             },
         .check = [](const Purse&, bool, bool) { EXPECT_EQ(Test::Regular()->rewardState, RewardState::SURCHARGED); }},
        {.name = "Reject",
         .arrange = Test::ArrangeRegular,
         .act =
             [](Test& test, const Purse& before) {
                 // Rejecting is expected to cost nothing: the holdings stay as they were and the
                 // customer moves on to the second order.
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
                     // A chat may go either way, so the distance is compared, not the sign. If the
                     // stake were 10, a start of 40 may end at 50 or 30, while a stake counted
                     // twice the same way would be 20 off.
                     EXPECT_EQ(std::abs(Test::Now().energy - before.energy), HaggleData::instance->ChatHaggleEnergy)
                         << "Won or lost once";
                 } else {
                     // The request was lost with the quit, so neither the flag nor the energy may
                     // have changed.
                     EXPECT_FALSE(Test::Regular()->hasChatted) << "The chat may be had again";
                     EXPECT_EQ(Test::Now().energy, before.energy);
                 }
             },
         .energyKnown = false,
         .waitsForAnswer = true},
        {.name = "TrustSubOrder",
         .arrange = Test::ArrangeTrust,
         .act =
             [](Test& test, const Purse& before) {
                 return test.CompleteFirstSubOrder<TrustCustomerMB>([] { return Test::State().currentTrustOrder; },
                                                                    before);
             },
         .check =
             [](const Purse&, bool, bool) {
                 const Ref<ActiveTrustOrder>& order = Test::State().currentTrustOrder;
                 // Stops this check before the order is used through a null reference.
                 ASSERT_TRUE(order);
                 EXPECT_TRUE(order->subOrders.at(0)->orderComplete);
                 // Guards against a repeated request that would go on to mark the next sub-order.
                 EXPECT_FALSE(order->subOrders.at(1)->orderComplete);
             }},
        {.name = "StorySubOrder",
         .arrange = Test::ArrangeStory,
         .act =
             [](Test& test, const Purse& before) {
                 return test.CompleteFirstSubOrder<StoryCustomerMB>([] { return Test::State().currentStoryChain; },
                                                                    before);
             },
         .check =
             [](const Purse& before, bool inShop, bool) {
                 // Two states are right before the shop is entered: the chain is still there with
                 // its sub-order served and the trust level not yet raised, or it is gone and the
                 // level is one higher. Inside the shop the second is the one accepted, so the
                 // level has to rise exactly once on either path.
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
    // The amount and the time of its last calculation are set together, so that the 40 counts from
    // now.
    Haggle().haggleEnergy = 40;
    Haggle().lastHaggleEnergyCalculation = TimeWrapper::UtcNow();
    // What is arranged is in the files before the shop opens.
    RestartGame();
    EnterShop();
    // Taken inside the shop, after the restart, so that anything entering does to the holdings is
    // not put down to the action.
    const Purse before = Now();
    const Purse expected = action.act(*this, before);
    if (quitAt == QuitAt::AfterAnswer) {
        RunSeconds(2);
    } else {
        // Makes sure that the quit really comes ahead of the answer; otherwise this case would
        // repeat AfterAnswer. The trust and story rows make the like test in
        // CompleteFirstSubOrder.
        for (const Handle<CustomerMB>& customer : Director().CustomerMBs()) {
            if (As<BaseCustomerMB>(customer)) {
                ASSERT_TRUE(customer->WaitingToCallServer) << "The request has not gone yet";
            }
        }
    }
    RestartGame();
    // The order matters: the first pass sees the save before the shop has run again, the second
    // what entering the shop has made of it.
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
        // `answered` is false just for a row that waits for its answer and was quit before it,
        // which here is Chat with AnswerOut.
        action.check(before, inShop, quitAt == QuitAt::AfterAnswer || !action.waitsForAnswer);
    }
    // Lets an error that none of the comparisons above notice fail the case.
    EXPECT_TRUE(TakeExceptions().empty());
}

// Pairs the eight actions with both moments of quitting, which gives sixteen cases.
INSTANTIATE_TEST_SUITE_P(EachAction, PanelQuitTest,
                         testing::Combine(testing::ValuesIn(PanelActions()),
                                          testing::Values(QuitAt::AnswerOut, QuitAt::AfterAnswer)),
                         [](const auto& info) {
                             // Joins the action and the moment without spaces, as in
                             // "ChatWhileOut" or "ChatAfter", because the PrintTo texts would not
                             // be valid in a test name.
                             return std::get<0>(info.param).name +
                                    (std::get<1>(info.param) == QuitAt::AnswerOut ? "WhileOut" : "After");
                         });

} // namespace
} // namespace Velmor
