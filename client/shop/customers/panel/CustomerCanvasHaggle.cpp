// The customer panel's haggling: a good proposed, the price lowered or raised, a chat, and the haggle energy.
#include "client/designdata/shop/CustomerScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/HaggleEnergyDisplay.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

// This is an upper limit: OnChatAnswered lifts the block as soon as the answer arrives, so the
// full five seconds pass only when none comes in that time.
constexpr float ChatInputBlockSeconds = 5;
constexpr float ChatTooltipSeconds = 2;

} // namespace

void CustomerCanvas::ProposeOrderButton() {
    if (!m_proposeOrder) {
        return;
    }
    SoundManager::Play(m_customerProposeSound);
    // Only the resource and the quality of the candidate are used. ProposeOrder builds a new order
    // from them against the present inventory and checks it again.
    ProposeOrder(m_proposeOrder->cost.resource, m_proposeOrder->cost.quality);
}

void CustomerCanvas::ProposeFromInventory() {
    WindowManager::Show<ProposeFromInventoryMenu>([self = Keep(this)](ProposeFromInventoryMenu& menu) {
        menu.SetItems([self](Ptr<const Resource> resource, ItemQuality quality) {
            // The player may pick an item after the panel has been destroyed; the callback holds a
            // handle to the panel so that this can still be asked.
            if (self->IsAlive()) {
                self->ProposeOrder(resource, quality);
            }
        });
    });
}

void CustomerCanvas::ProposeOrder(Ptr<const Resource> resource, ItemQuality quality) {
    // The inventory menu calls this without passing through ButtonAction, and the selection may
    // have changed while it was open, so the customer is checked here as well.
    if (!m_baseCustomerMB || !m_baseCustomerMB->CustomerStateIsValid()) {
        return;
    }
    const RecipeInventory& recipes = *CraftSaveData::Instance().recipeInventory;
    const Ref<CraftRecipeRecord> record = recipes.GetRecordByCraftedResource(resource);
    if (!record) {
        return;
    }
    const Ref<QuickOrder> order = OrderLogic::CreateQuickOrder(*record, *m_customerManager, *m_inventory, quality,
                                                               *CraftSaveData::Instance().recipeBuffManager);
    // The check must precede the request, because creating the request already applies the
    // proposal to the local state.
    if (!CustomerLogic::CanProposeOrder(*order, *m_baseCustomerMB->CustomerState, *m_haggleManager, *m_inventory,
                                        recipes)) {
        return;
    }
    // The copy ties the request to the customer it was made for, even when another one is selected
    // before it is sent.
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    // The request is predicted: ProposeOrderLogic runs within this call, which is why capturing
    // locals by reference works, and only Send waits for later. Discount, surcharge, sale and
    // rejection follow the same pattern.
    const PredictedRequest proposal =
        CustomerValidationWrapper::ProposeOrder(customerId, order, [&] { ProposeOrderLogic(customer, order); });
    StartWaitingToCallServer(customer, [proposal] { proposal.Send(); });
}

void CustomerCanvas::ProposeOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB, Ref<QuickOrder> proposedOrder) {
    // The old value must be read before the rule runs, since the rise is found by comparing it
    // with the energy afterwards.
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    const int customerId = baseCustomerMB->CustomerState->customerId;
    // The state is looked up by id among the active customers and must be present there, as the
    // result is dereferenced.
    const Ref<BaseCustomer> customer =
        FirstOrDefault(m_customerManager->activeCustomers,
                       [&](const Ref<BaseCustomer>& each) { return each->customerId == customerId; });
    CustomerLogic::ProposeOrderClient(*customer, std::move(proposedOrder), *m_haggleManager,
                                      *CraftSaveData::Instance().recipeInventory,
                                      *CraftSaveData::Instance().recipeBuffManager);
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), true);
    UpdateUI(false);
}

void CustomerCanvas::DiscountOrder() {
    SoundManager::Play(m_customerDiscountSound);
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    const PredictedRequest discount =
        CustomerValidationWrapper::DiscountOrder(customerId, [&] { DiscountOrderLogic(customer); });
    StartWaitingToCallServer(customer, [discount] { discount.Send(); });
}

void CustomerCanvas::DiscountOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
    // No old energy is read and no rise is held back here: unlike a proposal or a surcharge, a
    // discount shows no flying reward.
    CustomerLogic::DiscountOrder(*baseCustomerMB->CustomerState, *m_haggleManager);
    UpdateUI(false);
}

void CustomerCanvas::SurchargeOrder() {
    SoundManager::Play(m_customerSurchargeSound);
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    const PredictedRequest surcharge =
        CustomerValidationWrapper::SurchargeOrder(customerId, [&] { SurchargeOrderLogic(customer); });
    StartWaitingToCallServer(customer, [surcharge] { surcharge.Send(); });
}

void CustomerCanvas::SurchargeOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
    const int oldEnergy = CurrentHaggleEnergy();
    // Holding back comes before the rule and the manual refresh after it; swapping them would let
    // the display react before the reward has flown.
    HoldBackHaggleRise();
    CustomerLogic::SurchargeOrder(*baseCustomerMB->CustomerState, *m_haggleManager, ShopSave::Missions(),
                                  ClaimMissionRewardParameters(SaveManager::SaveInstance()));
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), true);
    UpdateUI(false);
}

void CustomerCanvas::ChatWithCustomer() {
    EventSystemController::StartDisableInputTimer(ChatInputBlockSeconds);
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    // Chat has no predicted part. Its result depends on the multiplier in the server's answer, so
    // the energy and the customer stay unchanged until OnChatAnswered.
    StartWaitingToCallServer(customer, [self = Keep(this), customer, customerId] {
        CustomerValidationWrapper::ChatWithCustomer(customerId,
                                                    [self, customer](const ChatWithCustomerResponse& answer) {
                                                        self->OnChatAnswered(customer, answer.randomMultiplier);
                                                    });
    });
}

void CustomerCanvas::OnChatAnswered(Handle<Velmor::BaseCustomerMB> customer, int randomMultiplier) {
    // The block is lifted before anything else, so input returns even when the panel is gone and
    // the method ends early.
    EventSystemController::ClearDisableInputTimer();
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    CustomerManager& customers = *CustomerSaveData::Instance().customerManager;
    // The rule runs on the save even when the customer's view has gone.
    const int customerId = customer ? customer->CustomerState->customerId : -1;
    const Ref<BaseCustomer> state = FirstOrDefault(
        customers.activeCustomers, [&](const Ref<BaseCustomer>& each) { return each->customerId == customerId; });
    // The customer may have left the active list before the answer came; the chat then changes no
    // state.
    if (state) {
        CustomerLogic::ChatWithCustomer(*state, *CustomerSaveData::Instance().haggleManager, randomMultiplier);
    }
    // The rule above has been applied by now. What follows touches only the view, which needs a
    // living panel.
    if (!IsAlive()) {
        return;
    }
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), true);
    if (customer && m_camera) {
        const Vector3 point = m_camera->WorldToScreen(customer->GetTransform()->Position());
        // Zero counts as a bad chat: a multiplier of 1 gives the success sound and text, while 0
        // and -1 give the failing ones.
        const bool good = randomMultiplier > 0;
        SoundManager::Play(good ? m_customerChatSuccessSound : m_customerChatFailSound);
        // With its pivot at the bottom left, the message extends up and to the right from the
        // customer's position on the screen.
        TooltipManager::PositionMessage(
            Localization::GetString("Tooltips", good ? "tooltip_chatGood" : "tooltip_chatBad"),
            Vector2(point.x, point.y),
            {.pivot = PivotPreset::BottomLeft,
             .duration = ChatTooltipSeconds,
             .textColor = good ? std::nullopt : std::optional(m_chatBadColor)});
    }
    UpdateUI(false);
}

int CustomerCanvas::CurrentHaggleEnergy() const {
    return m_haggleManager->CurrentHaggleEnergy();
}

// Call this before a rule that may raise the energy, and follow it with UpdateHaggleEnergyDisplay,
// which asks for the manual refresh.
void CustomerCanvas::HoldBackHaggleRise() const {
    if (m_haggleEnergyDisplay) {
        m_haggleEnergyDisplay->m_temporaryManualAdd = true;
    }
}

void CustomerCanvas::UpdateHaggleEnergyDisplay(int oldEnergy, int currentEnergy, bool showFlyingReward) {
    const Handle<HaggleEnergyDisplay> display = m_haggleEnergyDisplay;
    // A rise from 20 to 25 with the reward wanted sends it flying and refreshes the number from
    // the callback. A fall from 25 to 20, an unchanged value or an unwanted reward refreshes at
    // once.
    if (currentEnergy > oldEnergy && showFlyingReward) {
        const auto orderData = OrderDataScriptable::First();
        // The amount passed is RandomAmount and not the energy gained, so the flying icons are no
        // count of the gain.
        FlyingRewardManager::ShowReward(orderData->m_haggleEnergySpriteRef, nullptr, FlyingRewardManager::RandomAmount,
                                        {.parameterType = ParameterType::Haggle,
                                         .target = display ? display->GetTransform() : nullptr,
                                         .callback =
                                             [display] {
                                                 // The callback holds the display's own handle
                                                 // instead of the panel, so it works after the panel
                                                 // has gone, and it tests the display again because
                                                 // that may have gone too.
                                                 if (display) {
                                                     display->UpdateUIManually();
                                                 }
                                             },
                                         .waitForTargetToBeActive = true});
    } else if (display) {
        // This is needed even when the energy did not rise, because HoldBackHaggleRise may already
        // have put the display in manual mode.
        display->UpdateUIManually();
    }
}

} // namespace Velmor
