/*
 * Covers a customer's way through the shop: arriving with a list of orders, haggling over the
 * current one, and leaving after the last has been served or rejected. Haggling draws on one
 * energy balance that all customers share, and its effect on that balance may depend on how the
 * order ends, so the tests follow the energy from step to step. Arrivals and proposals have a
 * server and a client variant that must lead to the same state. Orders are built by hand where
 * exact rewards matter.
 */
#include <set>

#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "tests/support/engine/ShopkeeperTest.h"

namespace Velmor {
namespace {

using namespace TestResource;
using namespace CustomerLogic;
using testing::ElementsAre;

class CustomerLogicTest : public ShopkeeperTest {
protected:
    static constexpr int SmallShop = 50;
    static constexpr int LargeShop = 100;

    // Returns just the newcomers, while the customers already present stay in activeCustomers
    // beside them.
    std::vector<Ref<BaseCustomer>> Arrive(int tiles, DateTime now) {
        return CreateQueuedCustomersServer(customers(), tiles, 1, recipes(), inventory(), &alliance(), {},
                                           recipeBuffs(), missions(), now);
    }

    bool Serve(int customerId) {
        return CompleteOrder(customers(), customerId, inventory(), missions(), player(), haggle(), claim(), levelUp())
            .customerLeft;
    }

    // No stock is given or needed for this call: a proposal of Tome succeeds below with none held.
    ProposalOutcome ProposeOnServer(BaseCustomer& customer, const Ref<QuickOrder>& order) {
        return ProposeOrderServer(customer, order, haggle(), 1, recipes(), inventory(), {}, {}, recipeBuffs());
    }

    static std::vector<int> Ids(const std::vector<Ref<BaseCustomer>>& list) {
        return Select(list, &BaseCustomer::customerId);
    }
};

TEST_F(CustomerLogicTest, TheFirstArrivalBringsOneMoreWithASingleOrder) {
    const auto arrivals = Arrive(SmallShop, Start);

    ASSERT_THAT(Ids(customers().activeCustomers), ElementsAre(1, 2, 3, 4));
    // The very first customer has a single order and those who follow have two or three.
    EXPECT_EQ(arrivals[0]->orders.size(), 1U);
    for (const Ref<BaseCustomer>& customer : std::span(arrivals).subspan(1)) {
        EXPECT_THAT(customer->MissionsRemaining(), testing::AnyOf(2, 3));
        EXPECT_EQ(customer->CurrentOrder()->CustomerId, customer->customerId);
    }
    // An hour has passed, so the waiting time is no obstacle; the four earlier customers are still
    // there.
    EXPECT_THROW_WITH(Arrive(SmallShop, Start.AddHours(1)), ArgumentException, "Cannot create customer.");
}

TEST_F(CustomerLogicTest, LaterArrivalsFollowTheHighestIdAndDropThePartInterval) {
    // The higher id enters first, so the new ids can follow 7 only if the highest is searched for,
    // not the last in the list.
    Enter(7, {OrderFor(Potion)});
    Enter(4, {OrderFor(Potion)});
    customers().timeSinceLastCustomer = Start;
    const DateTime now = Start.AddSeconds(19.5);

    // At 8 seconds for each customer, 19.5 seconds bring two and leave 3.5 over. The remainder is
    // dropped and counting restarts at now. Had it been kept, the next customer could come after
    // 4.5 seconds and the check at 7 would already say yes.
    EXPECT_THAT(Ids(Arrive(LargeShop, now)), ElementsAre(8, 9));
    EXPECT_FALSE(CanCreateCustomers(customers(), LargeShop, now.AddSeconds(7)));
    EXPECT_TRUE(CanCreateCustomers(customers(), LargeShop, now.AddSeconds(8)));
}

TEST_F(CustomerLogicTest, ACustomersOwnOrdersReserveTheirQuality) {
    Give(Potion, 1, ItemQuality::Epic);
    const auto customer =
        CreateCustomer(1, customers(), recipes(), inventory(), nullptr, {}, recipeBuffs(), 0, true, missions());
    // The text reads good, amount, quality. The first order asks for the one epic potion in stock;
    // the second may not count on it again and falls back to common.
    EXPECT_EQ(customer->orders.at(0)->cost.ToString(), "21,1,4");
    EXPECT_EQ(customer->orders.at(1)->cost.ToString(), "21,1,1");
}

TEST_F(CustomerLogicTest, TheClientEndsUpWithTheServersCustomers) {
    // Copied before the arrivals are made, as the client must start from the state that the server
    // had.
    const Ref<PlayerSave> client = CopyOf(save);
    // The answer passes through the serializer, so the client gets objects of its own and shares
    // none with the server's save.
    const auto answer = DeepCopy(Arrive(SmallShop, Start), JsonDefaultSettings::GetDefaultSettings());
    CustomerManager& clientCustomers = *client->customerSaveData->customerManager;

    CreateQueuedCustomersClient(clientCustomers, answer, SmallShop, Start);
    EXPECT_EQ(JsonOf(client), JsonOf(save));
    // The same answer cannot be applied twice, so a repeated one adds no customers.
    EXPECT_THROW(CreateQueuedCustomersClient(clientCustomers, answer, SmallShop, Start), ArgumentException);
}

TEST_F(CustomerLogicTest, ACustomerLeavesAfterTheLastOrder) {
    const Ref<BaseCustomer> customer = Enter(1, {OrderFor(Potion), OrderFor(Tome), OrderFor(Potion)});
    EXPECT_FALSE(CanCompleteOrder(*customer, inventory()));
    Give(Potion, 2);
    EXPECT_TRUE(CanCompleteOrder(*customer, inventory()));

    EXPECT_FALSE(Serve(1));
    // Rejecting moves on to the next order without pay: the 40 silver below are the two potions at
    // 20 each.
    EXPECT_FALSE(RejectOrder(customers(), 1, haggle()).customerLeft);
    EXPECT_TRUE(Serve(1));
    EXPECT_EQ(Held(Silver), 40);
    // The customer object is still held here after leaving, so the checks have to cope with one
    // that has no order left.
    EXPECT_FALSE(CanCompleteOrder(*customer, inventory()));
    EXPECT_FALSE(CanSurcharge(*customer, haggle()));
    EXPECT_THROW(Serve(1), InvalidOperationException);
}

TEST_F(CustomerLogicTest, ADiscountEarnsItsEnergyOnlyWhenTheOrderIsServed) {
    haggle().haggleEnergy = 50;
    Give(Potion, 1);
    const Ref<BaseCustomer> customer = Enter(1, {OrderFor(Potion, ItemQuality::Uncommon), OrderFor(Potion)});

    DiscountOrder(*customer, haggle());
    EXPECT_THAT(customer->CurrentOrder()->rewards, ElementsAre(Amount(Experience, 27), Amount(Silver, 12)));
    EXPECT_THROW_WITH(DiscountOrder(*customer, haggle()), InvalidOperationException, "Could not Discount");
    // The energy of 50 would cover the 20 that a surcharge costs, so it is the discount that rules
    // it out.
    EXPECT_FALSE(CanSurcharge(*customer, haggle()));
    RejectOrder(customers(), 1, haggle());
    // The energy from the discount was still pending and is lost with the rejected order.
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 50);

    DiscountOrder(*customer, haggle());
    Serve(1);
    // Serving gives 3 and the discount 10 on top, so 50 becomes 63. The price of the discount is
    // half the silver, 10 instead of 20.
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 63);
    EXPECT_EQ(Held(Silver), 10);
}

TEST_F(CustomerLogicTest, ASurchargeComesBackOnlyWhenTheOrderIsRejected) {
    const auto surcharged = Watch(MissionType::SurchargeOrder);
    haggle().haggleEnergy = 20;
    Give(Potion, 1);
    const Ref<BaseCustomer> customer = Enter(1, {OrderFor(Potion), OrderFor(Potion), OrderFor(Potion)});

    SurchargeOrder(*customer, haggle(), missions(), claim());
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 0);
    RejectOrder(customers(), 1, haggle());
    // The 20 paid for the surcharge return because the order brought nothing in.
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 20);

    SurchargeOrder(*customer, haggle(), missions(), claim());
    Serve(1);
    // After a sale the surcharge stays paid, and the 3 are what serving gives. In return the
    // potion brings 40 silver instead of 20.
    EXPECT_EQ(haggle().CurrentHaggleEnergy(), 3);
    EXPECT_EQ(Held(Silver), 40);
    // The mission counts the surcharge when it is made, so the rejected order is included.
    EXPECT_EQ(surcharged->CurrentValue, 2);
    // The third order is open and untouched, but 3 energy cannot pay 20.
    EXPECT_THROW_WITH(SurchargeOrder(*customer, haggle(), missions(), claim()), InvalidOperationException,
                      "Could not Surcharge");
}

TEST_F(CustomerLogicTest, AChatGoesEitherWayOnceForEachCustomer) {
    // A set folds repeated outcomes together, so exactly two pairs prove that the multiplier and
    // the energy belong together.
    std::set<std::pair<int, int>> outcomes;
    for (int i = 0; i < 30; ++i) {
        haggle().haggleEnergy = 5;
        BaseCustomer customer;
        const int multiplier = ChatWithCustomerServer(customer, haggle()).randomMultiplier;
        outcomes.emplace(multiplier, haggle().CurrentHaggleEnergy());
        EXPECT_THROW_WITH(ChatWithCustomer(customer, haggle(), 1), InvalidOperationException, "already been chatted");
    }
    // Starting at 5, a good chat adds 8 and a bad one ends at 0, not below.
    EXPECT_THAT(outcomes, ElementsAre(std::pair(-1, 0), std::pair(1, 13)));
}

TEST_F(CustomerLogicTest, OnlyAnotherKnownGoodInStockCanBeProposed) {
    const Ref<BaseCustomer> customer = Enter(1, {OrderFor(Potion)});
    const auto canPropose = [&](int good, ItemQuality quality = ItemQuality::Common) {
        return CanProposeOrder(*OrderFor(good, quality), *customer, haggle(), inventory(), recipes());
    };
    const auto canProposeAny = [&](const std::vector<Ptr<const Resource>>& blacklist) {
        return CanProposeAnyOrder(recipes().playerCraftRecipes, *customer, haggle(), inventory(), blacklist);
    };
    Give(Potion, 1, ItemQuality::Rare);
    Give(Ring, 1);

    const auto candidates = GetAllProposableOrders(inventory(), customers(), recipes(), recipeBuffs());
    // Ring is in stock but its recipe is unknown, and Tome is known but not in stock, which leaves
    // the rare potion.
    ASSERT_EQ(candidates.size(), 1U);
    EXPECT_EQ(candidates[0]->cost.ToString(), "21,1,3");
    EXPECT_TRUE(canPropose(Potion, ItemQuality::Rare));
    EXPECT_FALSE(canPropose(Potion)) << "asked for already";
    EXPECT_FALSE(canPropose(Tome)) << "not in stock";
    EXPECT_FALSE(canPropose(Ring)) << "not known";
    EXPECT_FALSE(canProposeAny({Good(Potion)}));

    haggle().haggleEnergy = 4;
    // The general check does not weigh the energy, while the check of one particular order does:
    // with 4 they disagree.
    EXPECT_TRUE(canProposeAny({}));
    EXPECT_FALSE(canPropose(Potion, ItemQuality::Rare));
    haggle().haggleEnergy = 5;
    DiscountOrder(*customer, haggle());
    // Once the open order is discounted it can no longer be exchanged, and here both checks agree.
    EXPECT_FALSE(canProposeAny({}) || canPropose(Potion, ItemQuality::Rare));
}

TEST_F(CustomerLogicTest, BothVariantsOfAProposalRebuildItAndGiveItToTheCustomer) {
    for (const bool onServer : {true, false}) {
        haggle().haggleEnergy = 50;
        const Ref<BaseOrder> open = OrderFor(Potion);
        const Ref<BaseCustomer> customer = Enter(6, {open, OrderFor(Potion)});
        const Ref<QuickOrder> greedy = OrderFor(Tome);
        // A wrong amount and reward stand for what a caller might pass in. Both must be worked out
        // again from the recipe, whichever variant runs.
        greedy->cost.amount = 9;
        greedy->rewards = {Amount(Gem, 1000)};

        if (onServer) {
            EXPECT_EQ(ProposeOnServer(*customer, greedy).replacedOrder, open);
        } else {
            ProposeOrderClient(*customer, greedy, haggle(), recipes(), recipeBuffs());
        }
        // The proposed object itself becomes the current order, with its contents rewritten. It
        // takes the place of the open one, so two orders remain, not three.
        EXPECT_EQ(customer->CurrentOrder(), greedy);
        EXPECT_EQ(customer->MissionsRemaining(), 2);
        EXPECT_EQ(greedy->CustomerId, 6);
        EXPECT_EQ(greedy->cost.amount, 1);
        EXPECT_THAT(greedy->rewards, ElementsAre(Amount(Experience, 88), Amount(Silver, 40)));
        // The proposal costs 10 of the 50 energy, which is set anew for each variant.
        EXPECT_EQ(haggle().CurrentHaggleEnergy(), 40);
        EXPECT_TRUE(CanDiscount(*customer));
    }
}

TEST_F(CustomerLogicTest, AProposalThatFailsChangesNothing) {
    const Ref<BaseCustomer> customer = Enter(1, {OrderFor(Potion)});
    const Ref<BaseCustomer> done = Enter(2, {});
    const std::string before = JsonOf(save);

    // Ring is not among the known recipes. The second attempt uses a known good, but that customer
    // has no order to replace. Both must fail before energy or orders are touched.
    EXPECT_THROW_WITH(ProposeOnServer(*customer, OrderFor(Ring)), Exception, "Did you forget to run");
    EXPECT_THROW_WITH(ProposeOnServer(*done, OrderFor(Tome)), Exception, "Did you forget to run");
    EXPECT_EQ(JsonOf(save), before);
}

} // namespace
} // namespace Velmor
