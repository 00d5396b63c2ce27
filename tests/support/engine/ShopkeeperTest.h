#pragma once

#include "engine/data/customers/OrderData.h"
#include "engine/state/craft/RecipeBuffManager.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/player/LevelUpRewardParameters.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {

struct BuffTypeData;

/// A player with ample storage who knows the recipes of the potion and the tome. A recipe is worth just its
/// ingredients here, so a common potion pays 44 experience and 20 silver, a tome 88 and 40, and a ring 66 and 30.
class ShopkeeperTest : public virtual SaveTest {
protected:
    ShopkeeperTest();

    CustomerManager& customers() const { return *save->customerSaveData->customerManager; }
    HaggleManager& haggle() const { return *save->customerSaveData->haggleManager; }
    RecipeInventory& recipes() const { return *save->craftSaveData->recipeInventory; }
    RecipeBuffManager& recipeBuffs() const { return *save->craftSaveData->recipeBuffManager; }
    LevelUpRewardParameters levelUp() const { return LevelUpRewardParameters(*save); }

    static Ptr<const Resource> Good(int id) { return Resource::GetInstance(id); }
    static CraftRecipe& EditRecipe(int id) { return Edit(CraftRecipe::GetInstance(id)); }
    static OrderData& EditOrders() { return Edit(OrderData::instance); }

    CraftRecipeRecord& Recipe(int id) const { return *recipes().GetRecord(id); }
    void Learn(int recipeId) const;
    /// An order for one piece, with the rewards that the rules give it.
    Ref<QuickOrder> OrderFor(int goodId, ItemQuality quality = ItemQuality::Common) const;
    /// Puts a customer into the shop.
    Ref<BaseCustomer> Enter(int customerId, std::vector<Ref<BaseOrder>> orders) const;
    /// Activates a daily buff for the next hour.
    void ActivateDailyBuff(const BuffTypeData& amounts) const;
};

} // namespace Velmor
