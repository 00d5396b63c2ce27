/*
 * Registers the customer, order and haggling settings of the shared design set, each under Id 1.
 * Their fields are set through the reference that AddDesign returns, so the objects are in the
 * registry before they are filled in.
 */
#include "engine/data/customers/CustomerData.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/data/customers/OrderData.h"
#include "tests/support/engine/RulesTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

void AddOrders() {
    OrderData& orders = AddDesign<OrderData>(1, "orders");
    orders.playertier = {{5, 1}, {10, 2}, {20, 3}};
    orders.bigOrderAmounts = {{5, 100, 200}, {20, 400, 800}};
    orders.inventoryTickets = 5;
    orders.canAffordTickets = 10;
    orders.recentTickets = 7;
    orders.missionBonusWeight = 20;
    orders.trustStoryOrderReservedWeight = 0.25F;
    orders.shareOfCustomersAskFromInventory = 0.5F;

    orders.trustOrderTokenChain = {0, 10, 25, 50};
    orders.dailyTrustOrders = 3;
    // Fractions such as 0.25, 0.5 and 1.5 are exact in binary floating point, so multiplying them
    // by small whole numbers brings no rounding error into what a test expects.
    orders.trustOrderRewardBonus = 1.5F;
    orders.trustOrderMinutesPerDay = 1440;
    orders.trustOrderDurationMinutes = 60;
    orders.trustCharacterSpawnCooldownMinutes = 30;
    // The windows join without gap or overlap from 0 to 24, so a moved bound has to be changed in
    // both windows that share it.
    orders.TrustOrderTimeWindows = {{0, 8}, {8, 16}, {16, 24}};
}

void AddHaggling() {
    HaggleData& haggle = AddDesign<HaggleData>(1, "haggle");
    haggle.InitialMaxHaggleEnergy = 100;
    haggle.InitialHaggleEnergyPerMinute = 0.5F;
    haggle.CompleteOrderHaggleEnergy = 3;
    haggle.DiscountHaggleEnergyModifier = 1;
    haggle.SurchargeHaggleEnergyModifier = 2;
    haggle.ProposeHaggleEnergyModifier = 0.5F;
    // The two multipliers are each other's inverse: a reward of 40 becomes 20 at 0.5 and 80 at 2.
    haggle.DiscountRewardMultiplier = 0.5F;
    haggle.SurchargeRewardMultiplier = 2;
    haggle.ChatHaggleEnergy = 8;
}

} // namespace

void AddCustomerDesign() {
    AddDesign<CustomerData>(1, "customers").sizeConvert = {{50, 3}, {100, 5}};
    AddOrders();
    AddHaggling();
}

} // namespace Velmor
