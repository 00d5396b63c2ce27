/*
 * Runs a customer's visit: letting customers in, closing their orders one by one, and changing the
 * open order by discount, surcharge, chat or proposal. The open order is the one at
 * currentOrderIndex, and rewardState describes that order alone, so closing it advances the index
 * and resets the state together. The Can functions test without changing anything, and callers ask
 * them first; some operations repeat the test and throw. Where chance is involved, the server
 * variant rolls and the client variant applies the server's result, both through shared code.
 */
#include "engine/logic/customers/CustomerLogic.h"

#include "engine/base/EngineMath.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/data/customers/OrderData.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/missions/MissionReport.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor::CustomerLogic {
namespace {

using Goods = std::vector<Ptr<const Resource>>;

constexpr int FewestOrders = 2;
constexpr int MostOrders = 3;

void RequireQueuedCustomer(const CustomerManager& customerManager, int placedFloorTiles, DateTime now) {
    if (!CanCreateCustomers(customerManager, placedFloorTiles, now)) {
        throw ArgumentException(
            "Cannot create customer. Either there are too many customers or not enough time has passed since last "
            "customer was created.");
    }
}

// Gives 0 for an empty shop, because max needs at least one element; the first customer then gets
// id 1. Only customers now in the shop count, so ids are unique among them but can return after a
// customer has left.
int HighestCustomerId(const CustomerManager& customerManager) {
    const std::vector<int> ids = Select(customerManager.activeCustomers, &BaseCustomer::customerId);
    return ids.empty() ? 0 : std::ranges::max(ids);
}

void LetIn(CustomerManager& customerManager, const std::vector<Ref<BaseCustomer>>& customers, DateTime now) {
    Append(customerManager.activeCustomers, customers);
    // Despite its name the field holds a moment, not a span. Setting it also ends the special case
    // for the very first customer, which is recognised by MinValue.
    customerManager.timeSinceLastCustomer = now;
}

Ref<BaseCustomer> ActiveCustomer(const CustomerManager& customerManager, int customerId) {
    return First(customerManager.activeCustomers,
                 [&](const Ref<BaseCustomer>& customer) { return customer->customerId == customerId; });
}

/// Throws for a customer whose orders are all done.
Ref<BaseOrder> OpenOrder(const BaseCustomer& customer) {
    Ref<BaseOrder> order = customer.CurrentOrder();
    if (!order) {
        throw InvalidOperationException("The customer has no open order");
    }
    return order;
}

// Discount, surcharge and proposal all require this state. A proposal leaves it as it is, so the
// order put in place can still be discounted or surcharged.
bool IsUnhaggled(const BaseCustomer& customer) {
    return customer.rewardState == RewardState::UNCHANGED;
}

// Read rewardState before calling this: CompleteOrder needs to see DISCOUNTED and RejectOrder
// needs to see SURCHARGED, and both are gone afterwards.
void MoveToNextOrder(BaseCustomer& customer) {
    customer.rewardState = RewardState::UNCHANGED;
    ++customer.currentOrderIndex;
}

// Call it after MoveToNextOrder, so that the order just closed no longer counts as remaining.
bool LeaveIfDone(CustomerManager& customerManager, const Ref<BaseCustomer>& customer) {
    const bool done = customer->MissionsRemaining() <= 0;
    if (done) {
        RemoveFirst(customerManager.activeCustomers, customer);
    }
    return done;
}

// Overwrites the amounts in place: with a multiplier of 0.5, a reward of 100 becomes 50 and the
// 100 is not kept. The callers' test for an unhaggled order keeps multipliers from stacking.
void ScaleRewards(BaseOrder& order, float multiplier) {
    for (ResourceAmount& reward : order.rewards) {
        reward.amount = ToInt(multiplier * static_cast<float>(reward.amount));
    }
}

// Needs a recipe record for the proposed good, which CanProposeOrder checks. The proposed object
// itself is altered and becomes the customer's order, so the caller should not reuse it for
// another customer.
ProposalOutcome ReplaceOpenOrder(BaseCustomer& customer, const Ref<QuickOrder>& proposedOrder,
                                 HaggleManager& haggleManager, const RecipeInventory& recipeInventory,
                                 RecipeBuffManager& recipeBuffManager) {
    // Fetched first, so a customer without an open order causes a throw before anything has
    // changed.
    const Ref<BaseOrder> replaced = OpenOrder(customer);
    CleanupProposedOrder(*proposedOrder, recipeInventory, recipeBuffManager);
    proposedOrder->CustomerId = customer.customerId;
    customer.orders[customer.currentOrderIndex] = proposedOrder;
    // The energy price is asked of the order after its cleanup, not of the order as it was handed
    // in.
    return {replaced, haggleManager.UseHaggleEnergy(proposedOrder->HaggleRemovedOnPropose())};
}

} // namespace

bool CanCreateCustomers(const CustomerManager& customerManager, int placedFloorTiles, DateTime now) {
    return customerManager.CustomersQueued(placedFloorTiles, now) > 0;
}

std::vector<Ref<BaseCustomer>> CreateQueuedCustomersServer(CustomerManager& customerManager, int placedFloorTiles,
                                                           int playerLevel, const RecipeInventory& recipeInventory,
                                                           const Inventory& inventory, Ptr<const Alliance> alliance,
                                                           const Goods& recentlyCrafted,
                                                           RecipeBuffManager& recipeBuffManager,
                                                           const MissionContainer& missions, DateTime now) {
    RequireQueuedCustomer(customerManager, placedFloorTiles, now);
    std::vector<Ref<BaseCustomer>> arrivals;
    const auto arrive = [&](bool itemMustBeInInventory) {
        // Arrivals join the manager only in LetIn, so from the second one on the id must continue
        // from the previous arrival. With 7 as the highest active id, three arrivals get 8, 9 and
        // 10; asking the manager each time would give all three 8.
        const int highestId = arrivals.empty() ? HighestCustomerId(customerManager) : arrivals.back()->customerId;
        arrivals.push_back(CreateCustomer(playerLevel, customerManager, recipeInventory, inventory, alliance,
                                          recentlyCrafted, recipeBuffManager, highestId, itemMustBeInInventory,
                                          missions));
    };

    // MinValue means that nobody has come yet. This customer is not taken off the queue: with 2
    // queued, 3 arrive. The customer is created as usual and then keeps just the last order.
    if (customerManager.timeSinceLastCustomer == TimeWrapper::MinValue) {
        arrive(false);
        BaseCustomer& firstEver = *arrivals.front();
        firstEver.orders = {firstEver.orders.back()};
    }
    for (int queued = customerManager.CustomersQueued(placedFloorTiles, now); queued > 0; --queued) {
        // One roll per customer, so either all of a customer's orders must be for goods in the
        // inventory or none of them has to be.
        arrive(EngineMath::RandomRoll(OrderData::instance->shareOfCustomersAskFromInventory));
    }
    LetIn(customerManager, arrivals, now);
    return arrivals;
}

// Creates nothing itself: the server's customers, with their ids and orders, go into the shop as
// they are. Only the test and the time stamp are repeated here.
std::vector<Ref<BaseCustomer>> CreateQueuedCustomersClient(CustomerManager& customerManager,
                                                           const std::vector<Ref<BaseCustomer>>& serverCustomers,
                                                           int placedFloorTiles, DateTime now) {
    RequireQueuedCustomer(customerManager, placedFloorTiles, now);
    LetIn(customerManager, serverCustomers, now);
    return serverCustomers;
}

Ref<BaseCustomer> CreateCustomer(int playerLevel, const CustomerManager& customerManager,
                                 const RecipeInventory& recipeInventory, const Inventory& inventory,
                                 Ptr<const Alliance> alliance, const Goods& recentlyCrafted,
                                 RecipeBuffManager& recipeBuffManager, int highestExistingId,
                                 bool itemMustBeInInventory, const MissionContainer& missions) {
    auto customer = MakeRef<BaseCustomer>();
    // Saturating, so at the largest int the id stays there instead of overflowing.
    customer->customerId = SaturatingAdd(highestExistingId, 1);
    for (int wanted = EngineMath::Random(FewestOrders, MostOrders); wanted > 0; --wanted) {
        // The orders made so far are passed along, so each new one is created with knowledge of
        // the customer's earlier ones. Both ends of the random range are possible, hence two or
        // three rounds.
        const Ref<QuickOrder> order = OrderLogic::CreateRandomQuickOrder(
            playerLevel, customerManager, recipeInventory, inventory, alliance, recentlyCrafted, recipeBuffManager,
            customer->orders, EngineMath::RandomSamplingPoint(), itemMustBeInInventory, missions);
        order->CustomerId = customer->customerId;
        customer->orders.push_back(order);
    }
    return customer;
}

bool CanCompleteOrder(const BaseCustomer& customer, const Inventory& inventory) {
    const Ref<BaseOrder> order = customer.CurrentOrder();
    return order && OrderLogic::CanCompleteOrder(*order, inventory);
}

OrderClosed CompleteOrder(CustomerManager& customerManager, int customerId, Inventory& inventory,
                          MissionContainer& missions, PlayerData& playerData, HaggleManager& haggleManager,
                          const ClaimMissionRewardParameters& claimParameters,
                          const LevelUpRewardParameters& levelUpParameters) {
    const Ref<BaseCustomer> customer = ActiveCustomer(customerManager, customerId);
    const Ref<BaseOrder> order = OpenOrder(*customer);
    // A discount pays its energy only here, on completion. If the basic energy is 5 and the
    // discount's is 10, the manager receives 15 in a single call.
    const int discountEnergy = customer->rewardState == RewardState::DISCOUNTED ? order->HaggleReceivedOnDiscount() : 0;
    const HaggleEnergyBuffs expired =
        haggleManager.AddHaggleEnergy(SaturatingAdd(GetCompleteOrderHaggleEnergy(*customer), discountEnergy));
    MoveToNextOrder(*customer);
    // The local reference still names the order being closed, although the customer's index has
    // already moved on. Energy has been added by now too, so the goods must have been checked
    // beforehand.
    OrderLogic::CompleteOrder(*order, inventory, missions, playerData, claimParameters, levelUpParameters);
    return {LeaveIfDone(customerManager, customer), expired};
}

int GetCompleteOrderHaggleEnergy(const BaseCustomer&) {
    return HaggleData::instance->CompleteOrderHaggleEnergy;
}

bool CanRejectOrder(const BaseCustomer&, const HaggleManager&) {
    return true;
}

OrderClosed RejectOrder(CustomerManager& customerManager, int customerId, HaggleManager& haggleManager) {
    const Ref<BaseCustomer> customer = ActiveCustomer(customerManager, customerId);
    HaggleEnergyBuffs expired;
    // Only a surcharge has taken energy, so only that is returned. A discounted order has earned
    // none yet and simply loses its claim; in that case the expired buffs stay empty.
    if (customer->rewardState == RewardState::SURCHARGED) {
        expired = haggleManager.AddHaggleEnergy(OpenOrder(*customer)->HaggleRemovedOnSurcharge());
    }
    customer->retainedHaggleEnergy = 0;
    MoveToNextOrder(*customer);
    return {LeaveIfDone(customerManager, customer), expired};
}

bool CanDiscount(const BaseCustomer& customer) {
    return IsUnhaggled(customer);
}

void DiscountOrder(BaseCustomer& customer, HaggleManager&) {
    if (!CanDiscount(customer)) {
        throw InvalidOperationException(
            "Could not Discount selected customer's order. Order has been previously Surcharged or Discharged.");
    }
    // OpenOrder throws for a customer who has finished, which CanDiscount does not test; the state
    // is still unchanged then.
    ScaleRewards(*OpenOrder(customer), HaggleData::instance->DiscountRewardMultiplier);
    customer.rewardState = RewardState::DISCOUNTED;
}

// Energy exactly equal to the price is enough. The order is tested first because its price is read
// last.
bool CanSurcharge(const BaseCustomer& customer, const HaggleManager& haggleManager) {
    const Ref<BaseOrder> order = customer.CurrentOrder();
    return order && IsUnhaggled(customer) && haggleManager.CurrentHaggleEnergy() >= order->HaggleRemovedOnSurcharge();
}

HaggleEnergyBuffs SurchargeOrder(BaseCustomer& customer, HaggleManager& haggleManager, MissionContainer& missions,
                                 const ClaimMissionRewardParameters& claimParameters) {
    // Refuses in each case that CanSurcharge covers: no open order, an order already haggled over,
    // or too little energy.
    if (!CanSurcharge(customer, haggleManager)) {
        throw InvalidOperationException(
            "Could not Surcharge selected customer's order. Order has been previously Surcharged or Discharged.");
    }
    const Ref<BaseOrder> order = OpenOrder(customer);
    customer.rewardState = RewardState::SURCHARGED;
    // The price is taken before the rewards are raised, so it is that of the order as the customer
    // offered it.
    HaggleEnergyBuffs expired = haggleManager.UseHaggleEnergy(order->HaggleRemovedOnSurcharge());
    ScaleRewards(*order, HaggleData::instance->SurchargeRewardMultiplier);
    MissionReport(missions).Add(1, MissionType::SurchargeOrder).Claim(claimParameters);
    return expired;
}

// Counts once per customer, not per order: moving to the next order resets rewardState but not
// hasChatted.
bool CanChat(const BaseCustomer& customer) {
    return !customer.hasChatted;
}

ChatOutcome ChatWithCustomerServer(BaseCustomer& customer, HaggleManager& haggleManager) {
    // A draw of 0 gives 1 and a draw of 1 gives -1. The sign is returned with the outcome so that
    // the same chat can be repeated elsewhere through ChatWithCustomer.
    const int multiplier = 1 - 2 * EngineMath::Random(0, 1);
    return {multiplier, ChatWithCustomer(customer, haggleManager, multiplier)};
}

HaggleEnergyBuffs ChatWithCustomer(BaseCustomer& customer, HaggleManager& haggleManager, int randomMultiplier) {
    if (!CanChat(customer)) {
        throw InvalidOperationException(
            "Could not Chat with selected customer. Customer has already been chatted with.");
    }
    HaggleEnergyBuffs expired =
        haggleManager.AddHaggleEnergy(ToInt(int64_t{randomMultiplier} * HaggleData::instance->ChatHaggleEnergy));
    customer.hasChatted = true;
    return expired;
}

// Looks only at recipes and stock. The result can include the good the customer already wants, or
// orders that cost too much energy, so each choice still has to pass CanProposeOrder.
std::vector<Ref<QuickOrder>> GetAllProposableOrders(const Inventory& inventory, const CustomerManager& customerManager,
                                                    const RecipeInventory& recipeInventory,
                                                    RecipeBuffManager& recipeBuffManager) {
    std::vector<Ref<QuickOrder>> candidates;
    for (const Ref<CraftRecipeRecord>& record : recipeInventory.playerCraftRecipes) {
        if (inventory.GetAmount(record->CraftedResource()) > 0) {
            candidates.push_back(
                OrderLogic::CreateQuickOrder(*record, customerManager, inventory, std::nullopt, recipeBuffManager));
        }
    }
    return candidates;
}

bool CanProposeAnyOrder(const std::vector<Ref<CraftRecipeRecord>>& records, const BaseCustomer& customer,
                        const HaggleManager& haggleManager, const Inventory& inventory,
                        const Goods& blacklistedResources) {
    // A coarse test, since no particular order is chosen yet: any energy above 0 passes, while
    // CanProposeOrder compares it with the order's actual price.
    return haggleManager.CurrentHaggleEnergy() > 0 && IsUnhaggled(customer) &&
           OrderLogic::CanCreateProposedOrder(records, inventory, blacklistedResources);
}

bool CanProposeOrder(const QuickOrder& proposedOrder, const BaseCustomer& customer, const HaggleManager& haggleManager,
                     const Inventory& inventory, const RecipeInventory& recipeInventory) {
    const Ref<BaseOrder> open = customer.CurrentOrder();
    if (!open || haggleManager.CurrentHaggleEnergy() < proposedOrder.HaggleRemovedOnPropose() ||
        !IsUnhaggled(customer)) {
        return false;
    }
    const CraftedItemAmount& proposed = proposedOrder.cost;
    // Both parts must match to count as the same, so the wanted good in another quality may be
    // proposed.
    const bool sameAsOpen = proposed.resource == open->cost.resource && proposed.quality == open->cost.quality;
    return !sameAsOpen && OrderLogic::CanCompleteOrder(proposedOrder, inventory) &&
           recipeInventory.GetRecordByCraftedResource(proposed.resource);
}

void CleanupProposedOrder(QuickOrder& proposedOrder, const RecipeInventory& recipeInventory,
                          RecipeBuffManager& recipeBuffManager) {
    const Ref<CraftRecipeRecord> record = recipeInventory.GetRecordByCraftedResource(proposedOrder.cost.resource);
    // The amount is set first, so PopulateRewards works on an order that already asks for one
    // piece.
    proposedOrder.cost.amount = 1;
    OrderLogic::PopulateRewards(proposedOrder, *record, recipeBuffManager, false);
}

ProposalOutcome ProposeOrderServer(BaseCustomer& customer, Ref<QuickOrder> proposedOrder, HaggleManager& haggleManager,
                                   int, const RecipeInventory& recipeInventory, const Inventory&, const Goods&,
                                   const Goods&, RecipeBuffManager& recipeBuffManager) {
    try {
        return ReplaceOpenOrder(customer, proposedOrder, haggleManager, recipeInventory, recipeBuffManager);
    } catch (const std::exception&) {
        // Keeps the original exception nested inside the new one, so the real cause can still be
        // read. Nothing is rolled back here.
        std::throw_with_nested(Exception("Did you forget to run CanProposeAnyOrder?"));
    }
}

// Makes the same replacement as the server but passes on only the expired buffs, not the replaced
// order.
HaggleEnergyBuffs ProposeOrderClient(BaseCustomer& customer, Ref<QuickOrder> proposedOrder,
                                     HaggleManager& haggleManager, const RecipeInventory& recipeInventory,
                                     RecipeBuffManager& recipeBuffManager) {
    return ReplaceOpenOrder(customer, proposedOrder, haggleManager, recipeInventory, recipeBuffManager).expiredBuffs;
}

} // namespace Velmor::CustomerLogic
