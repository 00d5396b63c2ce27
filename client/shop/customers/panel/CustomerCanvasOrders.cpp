// The customer panel's answers to an order: sell, propose, haggle, reject and chat.
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/CustomerScriptables.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/merge/windows/ConfirmPopupWindow.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/HaggleEnergyDisplay.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/customers/panel/LockedRecipePathWindow.h"
#include "client/shop/customers/panel/OrderTurnInQualityWarningWindow.h"
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/LevelUpRewardParameters.h"
#include "engine/state/resources/Inventory.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

constexpr float SendDelaySeconds = 0.1f;
constexpr float ChatInputBlockSeconds = 5;
constexpr float ChatTooltipSeconds = 2;

Ptr<const Resource> NamedResource(const char* name) {
    return Resource::instances[name];
}

/// The first reward of that resource, if any.
std::optional<ResourceAmount> RewardIn(const BaseOrder& order, const char* resourceName) {
    const Ptr<const Resource> resource = NamedResource(resourceName);
    const auto reward = std::ranges::find(order.rewards, resource, &ResourceAmount::resource);
    return reward != order.rewards.end() ? std::optional(*reward) : std::nullopt;
}

} // namespace

bool CustomerCanvas::Completed(const Ptr<const MissionDescriptionScriptable>& mission) {
    return mission && ShopSave::Missions().IsMissionCompleted(mission->m_baseData);
}

std::optional<ResourceAmount> CustomerCanvas::CurrentCost() const {
    if (m_trustCustomerMB) {
        const auto& card = m_trustCustomerMB->GetTrustOrderDisplay();
        return m_trustCustomerMB->CustomerState->SubOrder(card->SubOrderIndex())->cost;
    }
    if (m_storyCustomerMB) {
        const auto& card = m_storyCustomerMB->GetStoryChainDisplay();
        return m_storyCustomerMB->CustomerState->subOrders.at(card->SubOrderIndex())->cost;
    }
    if (m_baseCustomerMB) {
        return m_baseCustomerMB->CustomerState->CurrentOrder()->cost;
    }
    return std::nullopt;
}

void CustomerCanvas::CompleteOrder() {
    const std::optional<ResourceAmount> cost = CurrentCost();
    const Ref<CraftedItemRecord> record = cost ? m_inventory->GetRecord<CraftedItemRecord>(cost->resource) : nullptr;
    if (!record) {
        return;
    }
    const auto pairs = record->GetQualitiesThatWillBeUsedToPayForCost(*cost);
    if (Any(pairs, [](const auto& pair) { return pair.first == ItemQuality::None; })) {
        return;
    }
    const ItemQuality asked = cost->quality == ItemQuality::None ? ItemQuality::Common : cost->quality;
    if (!Any(pairs, [&](const auto& pair) { return pair.first > asked; })) {
        CompleteOrderInternal();
        return;
    }
    // The answer may come after the customer has left or another one was chosen; it then serves nobody.
    const auto answer = [self = Keep(this), customer = m_currentCustomerMB](bool yes) {
        if (yes && self->IsAlive() && customer && customer == self->m_currentCustomerMB &&
            customer->CustomerStateIsValid()) {
            self->CompleteOrderInternal();
        }
    };
    WindowManager::Show<OrderTurnInQualityWarningWindow>(
        [cost = CraftedItemAmount(*cost), answer](OrderTurnInQualityWarningWindow& window) {
            window.Setup(cost, answer, true);
        });
}

void CustomerCanvas::CompleteOrderInternal() {
    if (m_trustCustomerMB || m_storyCustomerMB) {
        CompleteSubOrder(static_cast<bool>(m_storyCustomerMB));
        return;
    }
    const BaseOrder& order = *m_baseCustomerMB->CustomerState->CurrentOrder();
    const std::optional<ResourceAmount> silver = RewardIn(order, "silver");
    const Inventory::UnusedResources unused =
        silver ? m_inventory->GetUnusedResourcesIfAdded(*silver) : Inventory::UnusedResources{};
    if (unused.overflow <= 0) {
        CompleteQuickOrder();
        return;
    }
    const bool offerCity = Completed(m_cityUnlockMission);
    WindowManager::Show<ConfirmPopupWindow>([self = Keep(this), unused, offerCity](ConfirmPopupWindow& window) {
        const auto silverAsset = ResourceScriptable::Instances[*NamedResource("silver")];
        window.Setup([self] { self->CompleteQuickOrder(); }, silverAsset->m_spriteRef,
                     Localization::GetString("General", "button_confirm"),
                     Format(Localization::GetString("Shop", "shop_tooMuchCash"), unused.cap, unused.overflow),
                     Localization::GetString("General", "button_confirm"),
                     offerCity ? Localization::GetString("General", "menu_city") : "",
                     offerCity ? std::function<void()>([self] { SceneLoader::LoadScene(self->m_citySceneRef); })
                               : std::function<void()>());
    });
}

void CustomerCanvas::CompleteSubOrder(bool story) {
    // A second tap before the answer would pay the same sub-order again.
    if (m_subOrderInFlight) {
        return;
    }
    m_subOrderInFlight = true;
    const Handle<Velmor::CustomerMB> customer = m_currentCustomerMB;
    const int subOrderIndex = story ? m_storyCustomerMB->GetStoryChainDisplay()->SubOrderIndex()
                                    : m_trustCustomerMB->GetTrustOrderDisplay()->SubOrderIndex();
    const auto answered = [self = Keep(this), customer, subOrderIndex, story](const BaseResponse&) {
        PlayerSave& save = SaveManager::SaveInstance();
        CustomerManager& customers = *CustomerSaveData::Instance().customerManager;
        Inventory& inventory = *ResourceSaveData::Instance().inventory;
        self->m_subOrderInFlight = false;
        self->m_updateUiOnResourceAdded = false;
        const bool finished =
            story ? CustomerLogic::CompleteStorySubOrder(subOrderIndex, customers, inventory, ShopSave::Missions(),
                                                         ClaimMissionRewardParameters(save))
                  : CustomerLogic::CompleteTrustSubOrder(subOrderIndex, customers, inventory, ShopSave::Missions(),
                                                         ClaimMissionRewardParameters(save));
        self->m_updateUiOnResourceAdded = true;
        if (!self->IsAlive() || !customer) {
            return;
        }
        if (!finished) {
            customer->SetThinking();
        }
        self->GeneralAction({.customerFinished = finished, .deselect = finished, .selectClosestCustomer = !finished},
                            customer);
    };
    if (story) {
        CustomerValidationWrapper::CompleteStorySubOrder(subOrderIndex, answered);
    } else {
        CustomerValidationWrapper::CompleteTrustSubOrder(subOrderIndex, answered);
    }
}

void CustomerCanvas::CompleteQuickOrder() {
    if (!m_baseCustomerMB || !m_baseCustomerMB->CustomerStateIsValid()) {
        return;
    }
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    if (const std::optional<bool> left = Sell(customer)) {
        GeneralAction({.customerFinished = *left,
                       .deselect = true,
                       .selectClosestCustomer = !WindowManager::IsLoadingWindow() && WindowManager::IsQueueEmpty()},
                      customer);
    }
}

std::optional<bool> CustomerCanvas::Sell(Handle<Velmor::BaseCustomerMB> customer) {
    if (!CustomerLogic::CanCompleteOrder(*customer->CustomerState, *m_inventory)) {
        return std::nullopt;
    }
    const int customerId = customer->CustomerState->customerId;
    bool left = false;
    const PredictedRequest sale =
        CustomerValidationWrapper::CompleteOrder(customerId, [&] { left = CompleteBaseCustomerOrderLogic(customer); });
    StartWaitingToCallServer(customer, [sale] { sale.Send(); });
    return left;
}

bool CustomerCanvas::CompleteBaseCustomerOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
    SoundManager::Play(m_customerSellSound);
    const BaseOrder& order = *baseCustomerMB->CustomerState->CurrentOrder();
    const Ptr<const Resource> good = order.cost.resource;
    const std::optional<ResourceAmount> silver = RewardIn(order, "silver");
    const std::optional<ResourceAmount> experience = RewardIn(order, "experience");
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    PlayerSave& save = SaveManager::SaveInstance();
    PlayerData& player = *save.playerData;
    const bool levelUp = experience && experience->amount >= player.GetExperienceToNextLevel();

    m_updateUiOnResourceAdded = false;
    const CustomerLogic::OrderClosed closed = CustomerLogic::CompleteOrder(
        *m_customerManager, baseCustomerMB->CustomerState->customerId, *m_inventory, ShopSave::Missions(), player,
        *m_haggleManager, ClaimMissionRewardParameters(save), LevelUpRewardParameters(save));
    m_updateUiOnResourceAdded = true;
    if (!closed.customerLeft) {
        baseCustomerMB->SetThinking();
    }
    AnalyticsManager::Instance()->LogEvent("ordercomplete", "item", good->Name);
    if (silver) {
        const Handle<MainUIHelper> hud = MainUIHelper::Instance();
        if (levelUp && hud && hud->m_goldDisplay) {
            hud->m_goldDisplay->UpdateUIManually();
        } else if (!levelUp) {
            FlyingRewardManager::ShowReward(*silver->resource, nullptr, silver->amount,
                                            {.parameterType = ParameterType::Order, .waitForTargetToBeActive = true});
        }
    }
    if (const Handle<ParticleManager> particles = ParticleManager::Instance()) {
        ParticleManager::PlayParticle(particles->m_completeOrderRef, GetTransform());
    }
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), !levelUp);
    return closed.customerLeft;
}

void CustomerCanvas::ProposeOrderButton() {
    if (!m_proposeOrder) {
        return;
    }
    SoundManager::Play(m_customerProposeSound);
    ProposeOrder(m_proposeOrder->cost.resource, m_proposeOrder->cost.quality);
}

void CustomerCanvas::ProposeFromInventory() {
    WindowManager::Show<ProposeFromInventoryMenu>([self = Keep(this)](ProposeFromInventoryMenu& menu) {
        menu.SetItems([self](Ptr<const Resource> resource, ItemQuality quality) {
            if (self->IsAlive()) {
                self->ProposeOrder(resource, quality);
            }
        });
    });
}

void CustomerCanvas::ProposeOrder(Ptr<const Resource> resource, ItemQuality quality) {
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
    if (!CustomerLogic::CanProposeOrder(*order, *m_baseCustomerMB->CustomerState, *m_haggleManager, *m_inventory,
                                        recipes)) {
        return;
    }
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    const PredictedRequest proposal =
        CustomerValidationWrapper::ProposeOrder(customerId, order, [&] { ProposeOrderLogic(customer, order); });
    StartWaitingToCallServer(customer, [proposal] { proposal.Send(); });
}

void CustomerCanvas::ProposeOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB, Ref<QuickOrder> proposedOrder) {
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    const int customerId = baseCustomerMB->CustomerState->customerId;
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
    HoldBackHaggleRise();
    CustomerLogic::SurchargeOrder(*baseCustomerMB->CustomerState, *m_haggleManager, ShopSave::Missions(),
                                  ClaimMissionRewardParameters(SaveManager::SaveInstance()));
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), true);
    UpdateUI(false);
}

void CustomerCanvas::RejectOrder() {
    if (m_trustCustomerMB) {
        const auto portrait = TrustCharacterDataScriptable::Of(m_trustCustomerMB->CharacterData);
        WindowManager::Show<ConfirmPopupWindow>([self = Keep(this), portrait](ConfirmPopupWindow& window) {
            window.Setup([self] { self->RejectTrustOrder(); }, portrait ? portrait->m_portraitRef : SpriteReference(),
                         Localization::GetString("General", "confirmAction_confirmAction"),
                         Localization::GetString("General", "confirmAction_reject"),
                         Localization::GetString("Shop", "button_reject"));
        });
        return;
    }
    if (!m_baseCustomerMB) {
        return;
    }
    SoundManager::Play(m_customerRejectSound);
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    if (!CustomerLogic::CanRejectOrder(*customer->CustomerState, *m_haggleManager)) {
        return;
    }
    const PredictedRequest rejection =
        CustomerValidationWrapper::RejectOrder(customerId, [&] { RejectBaseCustomerOrderLogic(customer); });
    StartWaitingToCallServer(customer, [rejection] { rejection.Send(); });
}

void CustomerCanvas::RejectBaseCustomerOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    const CustomerLogic::OrderClosed closed =
        CustomerLogic::RejectOrder(*m_customerManager, baseCustomerMB->CustomerState->customerId, *m_haggleManager);
    if (!closed.customerLeft) {
        baseCustomerMB->SetThinking();
    }
    GeneralAction(
        {.customerFinished = closed.customerLeft, .wasRejected = true, .deselect = true, .selectClosestCustomer = true},
        baseCustomerMB);
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), true);
}

void CustomerCanvas::RejectTrustOrder() {
    GeneralAction({.customerFinished = true, .wasRejected = true, .deselect = true});
}

void CustomerCanvas::ChatWithCustomer() {
    EventSystemController::StartDisableInputTimer(ChatInputBlockSeconds);
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    StartWaitingToCallServer(customer, [self = Keep(this), customer, customerId] {
        CustomerValidationWrapper::ChatWithCustomer(customerId,
                                                    [self, customer](const ChatWithCustomerResponse& answer) {
                                                        self->OnChatAnswered(customer, answer.randomMultiplier);
                                                    });
    });
}

void CustomerCanvas::OnChatAnswered(Handle<Velmor::BaseCustomerMB> customer, int randomMultiplier) {
    EventSystemController::ClearDisableInputTimer();
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    CustomerManager& customers = *CustomerSaveData::Instance().customerManager;
    // The rule runs on the save even when the customer's view has gone.
    const int customerId = customer ? customer->CustomerState->customerId : -1;
    const Ref<BaseCustomer> state = FirstOrDefault(
        customers.activeCustomers, [&](const Ref<BaseCustomer>& each) { return each->customerId == customerId; });
    if (state) {
        CustomerLogic::ChatWithCustomer(*state, *CustomerSaveData::Instance().haggleManager, randomMultiplier);
    }
    if (!IsAlive()) {
        return;
    }
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), true);
    if (customer && m_camera) {
        const Vector3 point = m_camera->WorldToScreen(customer->GetTransform()->Position());
        const bool good = randomMultiplier > 0;
        SoundManager::Play(good ? m_customerChatSuccessSound : m_customerChatFailSound);
        TooltipManager::PositionMessage(
            Localization::GetString("Tooltips", good ? "tooltip_chatGood" : "tooltip_chatBad"),
            Vector2(point.x, point.y),
            {.pivot = PivotPreset::BottomLeft,
             .duration = ChatTooltipSeconds,
             .textColor = good ? std::nullopt : std::optional(m_chatBadColor)});
    }
    UpdateUI(false);
}

void CustomerCanvas::QuickCraft() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (const Handle<CraftButton> button =
            hud && hud->m_craftButton ? hud->m_craftButton->Owner()->FindInChildren<CraftButton>() : nullptr) {
        button->ShowCraftingMenu();
    }
}

void CustomerCanvas::ShowLockedRecipePath() {
    if (const std::optional<ResourceAmount> cost = CurrentCost()) {
        WindowManager::Show<LockedRecipePathWindow>(
            [amount = CraftedItemAmount(cost->resource, cost->amount, cost->quality)](LockedRecipePathWindow& window) {
                window.Setup(amount);
            });
    }
}

void CustomerCanvas::ExitCustomerView() {
    Deselect();
}

void CustomerCanvas::StartWaitingToCallServer(Handle<Velmor::BaseCustomerMB> customerMB,
                                              std::function<void()> callback) {
    customerMB->WaitingToCallServer = true;
    m_pendingRequests.push_back({customerMB, std::move(callback)});
    StartRoutine(WaitForOtherBaseCustomersBeforeExecuting(customerMB));
}

Routine CustomerCanvas::WaitForOtherBaseCustomersBeforeExecuting(Handle<Velmor::BaseCustomerMB> customerMB) {
    co_await Seconds(SendDelaySeconds);
    const auto pending = std::ranges::find(m_pendingRequests, customerMB, &PendingRequest::customer);
    if (pending == m_pendingRequests.end()) {
        co_return;
    }
    const std::function<void()> send = std::move(pending->send);
    m_pendingRequests.erase(pending);
    if (customerMB) {
        customerMB->WaitingToCallServer = false;
    }
    send();
}

void CustomerCanvas::SendPendingRequests() {
    // The save already holds what these requests tell, so the server must hear of them although the panel goes.
    for (PendingRequest& pending : std::exchange(m_pendingRequests, {})) {
        if (pending.customer) {
            pending.customer->WaitingToCallServer = false;
        }
        pending.send();
    }
}

int CustomerCanvas::CurrentHaggleEnergy() const {
    return m_haggleManager->CurrentHaggleEnergy();
}

void CustomerCanvas::HoldBackHaggleRise() const {
    if (m_haggleEnergyDisplay) {
        m_haggleEnergyDisplay->m_temporaryManualAdd = true;
    }
}

void CustomerCanvas::UpdateHaggleEnergyDisplay(int oldEnergy, int currentEnergy, bool showFlyingReward) {
    const Handle<HaggleEnergyDisplay> display = m_haggleEnergyDisplay;
    if (currentEnergy > oldEnergy && showFlyingReward) {
        const auto orderData = OrderDataScriptable::First();
        FlyingRewardManager::ShowReward(orderData->m_haggleEnergySpriteRef, nullptr, FlyingRewardManager::RandomAmount,
                                        {.parameterType = ParameterType::Haggle,
                                         .target = display ? display->GetTransform() : nullptr,
                                         .callback =
                                             [display] {
                                                 if (display) {
                                                     display->UpdateUIManually();
                                                 }
                                             },
                                         .waitForTargetToBeActive = true});
    } else if (display) {
        display->UpdateUIManually();
    }
}

} // namespace Velmor
