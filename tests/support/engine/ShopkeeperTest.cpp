/*
 * Prepares a player who can craft and sell at once, and gives tests short ways to add recipes,
 * orders, customers and a daily buff. The helpers write straight into the save's state, so a test
 * gets exactly the customer or buff it asks for. The constructor relies on SaveTest having
 * registered the design and created the save.
 */
#include "tests/support/engine/ShopkeeperTest.h"

#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/data/resources/CraftData.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/state/liveops/DailyLiveOpsState.h"

namespace Velmor {

ShopkeeperTest::ShopkeeperTest() {
    CraftData& craft = Edit(CraftData::instance);
    // With these at zero, a recipe's worth comes from its ingredients alone. Rewards are worked
    // out in OrderFor, so a test that changes these values must do so before it makes the order.
    craft.AmountConstant = craft.TierConstant = craft.TimeConstant = 0;

    // The limits and the recipes below live in the save, so a test that calls StartAgain loses
    // them, while the change to CraftData stays.
    ResourceLimitContainer& limits = *inventory().resourceLimitContainer;
    limits.alchemyContainerAmount = limits.arcaneContainerAmount = limits.trinketContainerAmount = 100;
    limits.materialContainerAmount = 1000;

    Learn(TestResource::Potion);
    Learn(TestResource::Tome);
}

void ShopkeeperTest::Learn(int recipeId) const {
    recipes().AddCraftRecipeRecord(MakeRef<CraftRecipeRecord>(CraftRecipe::GetInstance(recipeId)));
}

Ref<QuickOrder> ShopkeeperTest::OrderFor(int goodId, ItemQuality quality) const {
    Ref<QuickOrder> order = OrderLogic::CreateOrder(CraftedItemAmount(Good(goodId), 1, quality), {});
    // The record is a temporary one made from the design, so the player need not know the recipe.
    // An order for a ring works although just the potion and the tome are learned.
    OrderLogic::PopulateRewards(*order, CraftRecipeRecord(CraftRecipe::GetInstance(goodId)), recipeBuffs(), false);
    return order;
}

Ref<BaseCustomer> ShopkeeperTest::Enter(int customerId, std::vector<Ref<BaseOrder>> orders) const {
    auto customer = MakeRef<BaseCustomer>();
    customer->customerId = customerId;
    customer->orders = std::move(orders);
    // The list and the caller share one customer, so later changes through the returned reference
    // show in the shop.
    customers().activeCustomers.push_back(customer);
    return customer;
}

void ShopkeeperTest::ActivateDailyBuff(const BuffTypeData& amounts) const {
    // The Id is fixed, so this is meant for one call per test.
    DailyBuffData& design = AddDesign<DailyBuffData>(701, "boost");
    design.endActivationTime = design.startActivationTime.AddHours(23);
    design.durationInMinutes = 60;
    design.buffTypeData = amounts;

    const auto buff = MakeRef<DailyBuffState>();
    buff->dailyBuffLiveData = MakeRef<DailyBuffLiveData>(0, &design);
    // The buff starts at the current time of the test's clock, which stands still, so its 60
    // minutes pass just when the test moves the clock.
    buff->activationTime = TimeWrapper::UtcNow();
    save->dailyLiveOpsSaveData->dailyLiveOpsState->dailyBuffStates.push_back(buff);
}

} // namespace Velmor
