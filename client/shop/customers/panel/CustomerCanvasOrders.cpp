// The customer panel's answers to an order: sell or reject it, craft it, see how its recipe unlocks, or leave.
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/merge/windows/ConfirmPopupWindow.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/customers/panel/LockedRecipePathWindow.h"
#include "client/shop/customers/panel/OrderTurnInQualityWarningWindow.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/LevelUpRewardParameters.h"
#include "engine/state/resources/Inventory.h"

namespace Velmor {
namespace {

Ptr<const Resource> NamedResource(const char* name) {
    return Resource::instances[name];
}

/// The first reward of that resource, if any.
std::optional<ResourceAmount> RewardIn(const BaseOrder& order, const char* resourceName) {
    const Ptr<const Resource> resource = NamedResource(resourceName);
    const auto reward = std::ranges::find(order.rewards, resource, &ResourceAmount::resource);
    // The reward is returned as a copy, so callers can go on using it after the order has been
    // closed.
    return reward != order.rewards.end() ? std::optional(*reward) : std::nullopt;
}

} // namespace

bool CustomerCanvas::Completed(const Ptr<const MissionDescriptionScriptable>& mission) {
    // The mission fields are optional; one that is not assigned counts as not completed.
    return mission && ShopSave::Missions().IsMissionCompleted(mission->m_baseData);
}

std::optional<ResourceAmount> CustomerCanvas::CurrentCost() const {
    // The card's index picks the sub-order, so for trust and story customers the cost is that of
    // the sub-order their card stands at.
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
    // A cost that has no crafted item record in the inventory gives null, and the press then does
    // nothing.
    const Ref<CraftedItemRecord> record = cost ? m_inventory->GetRecord<CraftedItemRecord>(cost->resource) : nullptr;
    if (!record) {
        return;
    }
    const auto pairs = record->GetQualitiesThatWillBeUsedToPayForCost(*cost);
    // A None quality among the pairs ends the press here, before a sale or a warning window.
    if (Any(pairs, [](const auto& pair) { return pair.first == ItemQuality::None; })) {
        return;
    }
    // A cost that asks for no quality is treated as asking for Common. Paying it with Common items
    // sells at once, while a single item above Common brings up the warning.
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
    // Trust and story sub-orders skip the silver check below and wait for the server. Past this
    // branch the customer must be a regular one.
    if (m_trustCustomerMB || m_storyCustomerMB) {
        CompleteSubOrder(static_cast<bool>(m_storyCustomerMB));
        return;
    }
    const BaseOrder& order = *m_baseCustomerMB->CustomerState->CurrentOrder();
    const std::optional<ResourceAmount> silver = RewardIn(order, "silver");
    // An order that pays no silver cannot exceed the cap, so an empty value stands in for the
    // calculation.
    const Inventory::UnusedResources unused =
        silver ? m_inventory->GetUnusedResourcesIfAdded(*silver) : Inventory::UnusedResources{};
    // The sale goes through without a question unless some silver would be lost: an overflow of 0
    // sells at once, and an overflow of 30 asks first and names the cap and the 30.
    if (unused.overflow <= 0) {
        CompleteQuickOrder();
        return;
    }
    // One flag decides both the label and the action of the city choice, so they cannot disagree.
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
    // The flag is raised before the request goes out, so even an answer that came at once would
    // find it set and clear it.
    m_subOrderInFlight = true;
    // The customer and the index are fixed now, because the selection and the card may change
    // before the answer.
    const Handle<Velmor::CustomerMB> customer = m_currentCustomerMB;
    const int subOrderIndex = story ? m_storyCustomerMB->GetStoryChainDisplay()->SubOrderIndex()
                                    : m_trustCustomerMB->GetTrustOrderDisplay()->SubOrderIndex();
    const auto answered = [self = Keep(this), customer, subOrderIndex, story](const BaseResponse&) {
        // The save and its managers are fetched when the answer arrives and not captured when the
        // request is sent.
        PlayerSave& save = SaveManager::SaveInstance();
        CustomerManager& customers = *CustomerSaveData::Instance().customerManager;
        Inventory& inventory = *ResourceSaveData::Instance().inventory;
        self->m_subOrderInFlight = false;
        // Completing the sub-order can add resources, and OnResourceAdded would then refresh the
        // panel while the sub-order is only half closed.
        self->m_updateUiOnResourceAdded = false;
        const bool finished =
            story ? CustomerLogic::CompleteStorySubOrder(subOrderIndex, customers, inventory, ShopSave::Missions(),
                                                         ClaimMissionRewardParameters(save))
                  : CustomerLogic::CompleteTrustSubOrder(subOrderIndex, customers, inventory, ShopSave::Missions(),
                                                         ClaimMissionRewardParameters(save));
        self->m_updateUiOnResourceAdded = true;
        // The completed sub-order is already in the save at this point; only the steps for the
        // view are left out.
        if (!self->IsAlive() || !customer) {
            return;
        }
        if (!finished) {
            customer->SetThinking();
        }
        // A finished customer is deselected. An unfinished one stays in the shop, and the closest
        // customer is selected instead. The customer is passed explicitly because the selected one
        // may have changed since the request.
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
    // The confirm popup can call this long after the button was pressed, when the selection may be
    // gone, so the customer is tested again.
    if (!m_baseCustomerMB || !m_baseCustomerMB->CustomerStateIsValid()) {
        return;
    }
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    // The condition asks whether the sale took place, not whether the customer left. A sale after
    // which the customer stays holds false and still enters the branch.
    if (const std::optional<bool> left = Sell(customer)) {
        GeneralAction({.customerFinished = *left,
                       .deselect = true,
                       .selectClosestCustomer = !WindowManager::IsLoadingWindow() && WindowManager::IsQueueEmpty()},
                      customer);
    }
}

std::optional<bool> CustomerCanvas::Sell(Handle<Velmor::BaseCustomerMB> customer) {
    // This must come before the request, which carries out the sale locally as it is created.
    if (!CustomerLogic::CanCompleteOrder(*customer->CustomerState, *m_inventory)) {
        return std::nullopt;
    }
    const int customerId = customer->CustomerState->customerId;
    bool left = false;
    // The sale runs inside this call, so left already has its value when it is returned, and the
    // captured references are not used after the locals are gone.
    const PredictedRequest sale =
        CustomerValidationWrapper::CompleteOrder(customerId, [&] { left = CompleteBaseCustomerOrderLogic(customer); });
    StartWaitingToCallServer(customer, [sale] { sale.Send(); });
    return left;
}

bool CustomerCanvas::CompleteBaseCustomerOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
    SoundManager::Play(m_customerSellSound);
    // What is needed later is copied out of the order first, because completing it closes the
    // order this reference points to.
    const BaseOrder& order = *baseCustomerMB->CustomerState->CurrentOrder();
    const Ptr<const Resource> good = order.cost.resource;
    const std::optional<ResourceAmount> silver = RewardIn(order, "silver");
    const std::optional<ResourceAmount> experience = RewardIn(order, "experience");
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    PlayerSave& save = SaveManager::SaveInstance();
    PlayerData& player = *save.playerData;
    // This is worked out before the sale, since the experience gained changes the distance to the
    // next level. With 40 missing, a reward of 40 levels up and one of 39 does not.
    const bool levelUp = experience && experience->amount >= player.GetExperienceToNextLevel();

    // Resources added during the sale must not refresh the panel before the order is closed; the
    // flag goes back on right after the rule.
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
        // On a level-up no silver flies, so the display is refreshed by hand to show the new
        // amount. Otherwise the flying reward presents the silver.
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
    // A level-up also suppresses the flying haggle reward; the energy display is then refreshed
    // directly.
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), !levelUp);
    return closed.customerLeft;
}

void CustomerCanvas::RejectOrder() {
    // Rejecting a trust customer needs a confirmation first, while a regular customer's order is
    // rejected at once.
    if (m_trustCustomerMB) {
        const auto portrait = TrustCharacterDataScriptable::Of(m_trustCustomerMB->CharacterData);
        WindowManager::Show<ConfirmPopupWindow>([self = Keep(this), portrait](ConfirmPopupWindow& window) {
            // A character without portrait data gets an empty sprite reference, and the popup
            // still opens.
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
    // The rule is checked before the request is created, because creating it already applies the
    // rejection.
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
    // The panel moves on to the closest customer even when this one stays with a new order. The
    // customer is named explicitly so that the outcome belongs to the one rejected, whatever is
    // selected.
    GeneralAction(
        {.customerFinished = closed.customerLeft, .wasRejected = true, .deselect = true, .selectClosestCustomer = true},
        baseCustomerMB);
    // Both energy values are plain numbers, so this still works after the callback above has
    // changed the selection.
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), true);
}

void CustomerCanvas::RejectTrustOrder() {
    // No rule runs and no request is sent from here; the receiver of the callback gets only the
    // outcome for the selected customer.
    GeneralAction({.customerFinished = true, .wasRejected = true, .deselect = true});
}

void CustomerCanvas::QuickCraft() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    // The crafting menu is opened through the HUD's own craft button. Without a HUD or that button
    // the press does nothing.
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
    // The panel's back button arrives through ButtonAction and is ignored while the customer waits
    // to call the server; OnBackButton deselects directly and does not check for that wait.
    Deselect();
}

} // namespace Velmor
