// What the customer panel shows of the customer who is selected.
#include "client/characters/trust/TrustOrderProgressDisplay.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/HaggleEnergyDisplay.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// The sign comes from the caller and not from the amount, so Signed('-', 15) gives "-15" and
// Signed('+', 0) gives "+0". Amounts are expected without a sign of their own; a negative one
// would show two.
std::string Signed(char sign, int amount) {
    return Format("{0}{1}", std::string(1, sign), amount);
}

// Looks at the first recipe that crafts the good, and counts it as known when the player's recipe
// inventory has a record of it. A good that no recipe crafts counts as not known.
bool PlayerKnowsRecipeOf(Ptr<const Resource> good) {
    const Ptr<const CraftRecipe> recipe =
        FirstOrDefault(CraftRecipe::instances.Values(),
                       [&](const Ptr<const CraftRecipe>& each) { return each->craftedResource == good; });
    return recipe && CraftSaveData::Instance().recipeInventory->GetRecord(recipe);
}

} // namespace

// Checks that there is still something to show before anything reads it, since the update methods
// below dereference the customer's state without testing it. Each failed check deselects the
// customer and ends the refresh.
void CustomerCanvas::UpdateUI(bool firstUpdate) {
    if (!m_currentCustomerMB) {
        Deselect();
        return;
    }
    // A regular customer needs a current order as well as a state, because UpdateBaseCustomer
    // dereferences both.
    if (m_baseCustomerMB && (!m_baseCustomerMB->CustomerStateIsValid() || !m_baseCustomerMB->CustomerState ||
                             !m_baseCustomerMB->CustomerState->CurrentOrder())) {
        Deselect();
        return;
    }
    // For the other customers a missing sub-order is no reason to deselect; their update methods
    // test for it themselves.
    if (!m_baseCustomerMB && !m_currentCustomerMB->CustomerStateIsValid()) {
        Deselect();
        return;
    }
    m_currentCustomerMB->UpdateOrder();
    UpdateElements(firstUpdate);
}

// Sets visibility by the kind of customer first, then lets the method for that kind refine it. The
// order matters: UpdateBaseCustomer, for example, hides the propose button again when there is
// nothing to propose.
void CustomerCanvas::UpdateElements(bool firstUpdate) {
    const bool regular = static_cast<bool>(m_baseCustomerMB);
    m_discountButton->SetShown(regular);
    m_surchargeButton->SetShown(regular);
    m_chatButton->SetShown(regular);
    m_proposeButton->SetShown(regular);
    m_trustElementsParent->Owner()->SetActive(static_cast<bool>(m_trustCustomerMB));
    // Regular and trust customers can be rejected; a story customer gets the back button in its
    // place.
    m_rejectButton->SetShown(!m_storyCustomerMB);
    m_backButton->Owner()->SetActive(static_cast<bool>(m_storyCustomerMB));
    if (m_haggleEnergyDisplay) {
        m_haggleEnergyDisplay->UpdateUIManually();
    }
    if (m_baseCustomerMB) {
        UpdateBaseCustomer();
    } else if (m_trustCustomerMB) {
        UpdateTrustCustomer(firstUpdate);
    } else if (m_storyCustomerMB) {
        UpdateStoryCustomer();
    }
}

void CustomerCanvas::UpdateBaseCustomer() {
    const BaseCustomer& customer = *m_baseCustomerMB->CustomerState;
    const BaseOrder& order = *customer.CurrentOrder();
    m_lockedRecipePathButton->SetShown(false);

    const int complete = CustomerLogic::GetCompleteOrderHaggleEnergy(customer);
    const int discount = order.HaggleReceivedOnDiscount();
    const int surcharge = order.HaggleRemovedOnSurcharge();
    std::string completeText = Signed('+', complete);
    std::string discountText;
    std::string surchargeText;
    std::string rejectText;
    // With 10 for completing, 5 for a discount and 8 for a surcharge, an unchanged order shows
    // +10, +5 and -8. Once discounted, completing shows +15 and the discount text is empty. Once
    // surcharged, completing stays at +10 and rejecting shows +8, the energy that the surcharge
    // took.
    switch (customer.rewardState) {
        case RewardState::UNCHANGED:
            discountText = Signed('+', discount);
            surchargeText = Signed('-', surcharge);
            break;
        case RewardState::DISCOUNTED: completeText = Signed('+', complete + discount); break;
        case RewardState::SURCHARGED: rejectText = Signed('+', surcharge); break;
    }

    const bool completable = CustomerLogic::CanCompleteOrder(customer, *m_inventory);
    // Completing and quick crafting exclude each other: whichever the stock allows is the one
    // shown.
    m_completeOrderButton->Set(completable, completeText);
    m_completeOrderButton->SetShown(completable);
    m_quickCraftButton->Owner()->SetActive(!completable);

    const RecipeInventory& recipes = *CraftSaveData::Instance().recipeInventory;
    // Cleared on each refresh, so that an order chosen for an earlier customer or stock cannot
    // linger when nothing is proposable now.
    m_proposeOrder = nullptr;
    std::vector<Ref<QuickOrder>> proposable;
    if (CustomerLogic::CanProposeAnyOrder(recipes.playerCraftRecipes, customer, *m_haggleManager, *m_inventory, {})) {
        proposable = CustomerLogic::GetAllProposableOrders(*m_inventory, *m_customerManager, recipes,
                                                           *CraftSaveData::Instance().recipeBuffManager);
    }
    if (!proposable.empty()) {
        m_proposeOrder =
            ChooseProposeOrder(proposable, customer, *m_customerManager, *m_inventory, CurrentHaggleEnergy());
    }
    m_proposeButton->SetShown(static_cast<bool>(m_proposeOrder));
    if (m_proposeOrder) {
        const int cost = m_proposeOrder->HaggleRemovedOnPropose();
        // A cost equal to the energy left still enables the button: 20 energy pays for a cost of
        // 20. The last argument tells whether there is more than one order to choose from.
        m_proposeButton->Set(CurrentHaggleEnergy() >= cost, Signed('-', cost), m_proposeOrder->cost,
                             proposable.size() > 1);
    }

    m_discountButton->Set(CustomerLogic::CanDiscount(customer), discountText);
    m_surchargeButton->Set(CustomerLogic::CanSurcharge(customer, *m_haggleManager), surchargeText);
    m_rejectButton->Set(CustomerLogic::CanRejectOrder(customer, *m_haggleManager), rejectText);
    const bool canChat = CustomerLogic::CanChat(customer);
    m_chatButton->Set(canChat, canChat ? "?" : "");
}

// Walks the list once and keeps a best candidate, starting from the first order, so the list must
// not be empty. That first order is the fallback and is not tested against the conditions in the
// loop; the caller disables the button if its cost exceeds the energy.
Ref<BaseOrder> CustomerCanvas::ChooseProposeOrder(const std::vector<Ref<QuickOrder>>& proposable,
                                                  const BaseCustomer& customer, const CustomerManager& customerManager,
                                                  const Inventory& inventory, int haggleEnergy) {
    Ref<BaseOrder> candidate = proposable.front();
    const Ptr<const Resource> current = customer.CurrentOrder()->cost.resource;
    // Goods that any sub-order of the current trust order asks for are held back, whether or not
    // that sub-order is complete. Without a trust order nothing is reserved.
    const auto reservedForTrust = [&](const BaseOrder& order) {
        const Ref<ActiveTrustOrder>& trust = customerManager.currentTrustOrder;
        return trust && Any(trust->subOrders, [&](const Ref<ActiveSubTrustOrder>& sub) {
                   return sub->cost.resource == order.cost.resource;
               });
    };
    // Only the first reward is compared; an order without rewards counts as 0.
    const auto firstReward = [](const BaseOrder& order) {
        return order.rewards.empty() ? 0 : order.rewards.front().amount;
    };
    for (const Ref<QuickOrder>& order : proposable) {
        // To replace the candidate, an order needs at least as much stock and a strictly higher
        // first reward. Take stocks 3, 5, 9 with rewards 50, 60, 55, all affordable: the second
        // replaces the first, and the third fails because 55 is not above 60, despite its larger
        // stock.
        if (order->cost.resource == current || reservedForTrust(*order) ||
            inventory.GetAmount(order->cost.resource) < inventory.GetAmount(candidate->cost.resource) ||
            firstReward(*order) <= firstReward(*candidate)) {
            continue;
        }
        if (order->HaggleRemovedOnPropose() < haggleEnergy) {
            candidate = order;
        }
    }
    return candidate;
}

void CustomerCanvas::UpdateTrustCustomer(bool firstUpdate) {
    const Ref<BaseOrder> sub = m_trustCustomerMB->GetTrustOrderDisplay()->CurrentSubOrder();
    if (!sub) {
        return;
    }
    // Exactly one of three ways forward is shown: complete when the stock suffices, quick craft
    // when it doesn't but the recipe is known, and the path to the recipe otherwise.
    const bool payable = OrderLogic::CanCompleteOrder(*sub, *m_inventory);
    const bool owned = PlayerKnowsRecipeOf(sub->cost.resource);
    // A sub-order that is already complete keeps its button visible while the goods are in stock,
    // but disabled.
    m_completeOrderButton->Set(payable && !Cast<ActiveSubTrustOrder>(sub)->orderComplete, "");
    m_completeOrderButton->SetShown(payable);
    m_quickCraftButton->Owner()->SetActive(owned && !payable);
    m_lockedRecipePathButton->SetShown(!payable && !owned);
    // Rejecting stays disabled until the mission is completed.
    m_rejectButton->Set(Completed(m_firstTrustMission), "");
    if (m_trustOrderProgressDisplay) {
        m_trustOrderProgressDisplay->UpdateElements(m_trustCustomerMB->CustomerState, firstUpdate);
    }
}

void CustomerCanvas::UpdateStoryCustomer() {
    const Ref<BaseOrder> sub = m_storyCustomerMB->GetStoryChainDisplay()->CurrentSubOrder();
    if (!sub) {
        return;
    }
    const bool payable = OrderLogic::CanCompleteOrder(*sub, *m_inventory);
    // The recipe is tested before the stock here, unlike for trust customers. With enough goods
    // but an unknown recipe, a trust customer's order can be completed, while a story customer's
    // shows the path to the recipe.
    if (PlayerKnowsRecipeOf(sub->cost.resource)) {
        m_lockedRecipePathButton->SetShown(false);
        m_completeOrderButton->Set(payable && !Cast<ActiveSubStoryOrder>(sub)->orderComplete, "");
        m_completeOrderButton->SetShown(payable);
        m_quickCraftButton->Owner()->SetActive(!payable);
    } else {
        m_completeOrderButton->SetShown(false);
        m_quickCraftButton->Owner()->SetActive(false);
        m_lockedRecipePathButton->SetShown(true);
    }
}

} // namespace Velmor
