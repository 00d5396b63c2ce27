#include "client/shop/customers/panel/CustomerCanvas.h"

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/resources/ResourceRecordDisplay.h"
#include "client/characters/resources/RewardDisplays.h"
#include "client/characters/trust/TrustOrderProgressDisplay.h"
#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/CustomerScriptables.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/state/StateManager.h"
#include "client/merge/windows/ConfirmPopupWindow.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/crafting/CraftButton.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/HaggleEnergyDisplay.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/shop/customers/panel/LockedRecipePathWindow.h"
#include "client/shop/customers/panel/OrderTurnInQualityWarningWindow.h"
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/effects/ParticleManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/Localization.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/logic/customers/OrderLogic.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/BaseOrder.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/player/LevelUpRewardParameters.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/trust/TrustOrders.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

constexpr const char* PanelState = "CustomerCanvas";
constexpr float SendDelaySeconds = 0.1f;
constexpr float ChatInputBlockSeconds = 5;
constexpr float ChatTooltipSeconds = 2;

std::string Signed(char sign, int amount) {
    return Format("{0}{1}", std::string(1, sign), amount);
}

Ptr<const Resource> NamedResource(const char* name) {
    return Resource::instances[name];
}

/// The first reward of that resource, if any.
std::optional<ResourceAmount> RewardIn(const BaseOrder& order, const char* resourceName) {
    const Ptr<const Resource> resource = NamedResource(resourceName);
    const auto reward = std::ranges::find(order.rewards, resource, &ResourceAmount::resource);
    return reward != order.rewards.end() ? std::optional(*reward) : std::nullopt;
}

bool PlayerKnowsRecipeOf(Ptr<const Resource> good) {
    const Ptr<const CraftRecipe> recipe =
        FirstOrDefault(CraftRecipe::instances.Values(),
                       [&](const Ptr<const CraftRecipe>& each) { return each->craftedResource == good; });
    return recipe && CraftSaveData::Instance().recipeInventory->GetRecord(recipe);
}

MissionContainer& Missions() {
    return *MissionSaveData::Instance().MissionContainer;
}

bool Completed(const Ptr<const MissionDescriptionScriptable>& mission) {
    return mission && Missions().IsMissionCompleted(mission->m_baseData);
}

Handle<Canvas> CanvasOf(const Component* card) {
    return card ? card->FindInParents<Canvas>() : nullptr;
}

} // namespace

void CustomerCanvasButton::Describe(Type<CustomerCanvasButton>& type) {
    using Group = CustomerCanvasButton;
    type.Base<Component>()
        .Field("m_button", &Group::m_button)
        .OptionalField("m_buttonIcon", &Group::m_buttonIcon)
        .OptionalField("m_haggleEnergyText", &Group::m_haggleEnergyText)
        .OptionalField("m_haggleEnergyTextParent", &Group::m_haggleEnergyTextParent)
        .OptionalField("m_alternateButton", &Group::m_alternateButton);
}

void CustomerCanvasButton::Set(bool interactable, const std::string& haggleEnergyText,
                               const std::optional<ResourceAmount>& cost,
                               std::optional<bool> alternateButtonInteractable) {
    m_button->SetInteractable(interactable);
    if (m_alternateButton) {
        m_alternateButton->SetInteractable(interactable && alternateButtonInteractable.value_or(true));
    }
    if (cost && m_buttonIcon) {
        m_buttonIcon->SetAmount(*cost);
    }
    if (m_haggleEnergyText) {
        m_haggleEnergyTextParent->SetActive(!haggleEnergyText.empty());
        m_haggleEnergyText->SetText(haggleEnergyText);
    }
}

void CustomerCanvasButton::SetShown(bool shown) const {
    Owner()->SetActive(shown);
}

void CustomerCanvas::Describe(Type<CustomerCanvas>& type) {
    using Panel = CustomerCanvas;
    type.Base<StateBehaviour>()
        .Field("m_canvas", &Panel::m_canvas)
        .Field("m_activateObjects", &Panel::m_activateObjects)
        .Field("m_completeOrderButton", &Panel::m_completeOrderButton)
        .Field("m_lockedRecipePathButton", &Panel::m_lockedRecipePathButton)
        .Field("m_proposeButton", &Panel::m_proposeButton)
        .Field("m_discountButton", &Panel::m_discountButton)
        .Field("m_surchargeButton", &Panel::m_surchargeButton)
        .Field("m_rejectButton", &Panel::m_rejectButton)
        .Field("m_chatButton", &Panel::m_chatButton)
        .Field("m_quickCraftButton", &Panel::m_quickCraftButton)
        .Field("m_backButton", &Panel::m_backButton)
        .Field("m_arrowButtonsHolder", &Panel::m_arrowButtonsHolder)
        .Field("m_trustElementsParent", &Panel::m_trustElementsParent)
        .OptionalField("m_trustOrderProgressDisplay", &Panel::m_trustOrderProgressDisplay)
        .OptionalField("m_firstTrustMission", &Panel::m_firstTrustMission)
        .OptionalField("m_cityUnlockMission", &Panel::m_cityUnlockMission)
        .OptionalField("m_citySceneRef", &Panel::m_citySceneRef)
        .OptionalField("m_clickOnCustomerSound", &Panel::m_clickOnCustomerSound)
        .OptionalField("m_customerDiscountSound", &Panel::m_customerDiscountSound)
        .OptionalField("m_customerSurchargeSound", &Panel::m_customerSurchargeSound)
        .OptionalField("m_customerProposeSound", &Panel::m_customerProposeSound)
        .OptionalField("m_customerRejectSound", &Panel::m_customerRejectSound)
        .OptionalField("m_customerSellSound", &Panel::m_customerSellSound)
        .OptionalField("m_customerChatSuccessSound", &Panel::m_customerChatSuccessSound)
        .OptionalField("m_customerChatFailSound", &Panel::m_customerChatFailSound)
        .OptionalField("m_chatBadColor", &Panel::m_chatBadColor)
        .Operation("OnHideButtonClicked", &Panel::OnHideButtonClicked)
        .Operation("ArrowClicked", &Panel::ArrowClicked);
}

CustomerCanvas::CustomerCanvas() {
    // The panel is in the state set while it is open, not while it is enabled.
    m_addStateWhenEnabled = false;
}

void CustomerCanvas::OnWake() {
    const std::pair<Handle<Button>, Action> wiring[] = {
        {m_completeOrderButton->m_button, &CustomerCanvas::CompleteOrder},
        {m_lockedRecipePathButton->m_button, &CustomerCanvas::ShowLockedRecipePath},
        {m_discountButton->m_button, &CustomerCanvas::DiscountOrder},
        {m_surchargeButton->m_button, &CustomerCanvas::SurchargeOrder},
        {m_rejectButton->m_button, &CustomerCanvas::RejectOrder},
        {m_chatButton->m_button, &CustomerCanvas::ChatWithCustomer},
        {m_quickCraftButton, &CustomerCanvas::QuickCraft},
        {m_backButton, &CustomerCanvas::ExitCustomerView},
        {m_proposeButton->m_button, &CustomerCanvas::ProposeOrderButton},
        {m_proposeButton->m_alternateButton, &CustomerCanvas::ProposeFromInventory},
    };
    for (const auto& [button, action] : wiring) {
        if (button) {
            button->OnClick().Add(this, [this, action] { ButtonAction(action); });
        }
    }
    SetOpen(false);
}

void CustomerCanvas::Setup(Handle<Camera> camera, GeneralActionCallback generalAction,
                           ArrowClickAction arrowClickAction) {
    m_camera = std::move(camera);
    m_generalAction = std::move(generalAction);
    m_arrowClickedAction = std::move(arrowClickAction);
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &CustomerCanvas::OnBackButton);
    ResourceRecord::OnAnyResourceAdded.Remove(this, &CustomerCanvas::OnResourceAdded);
    ResourceRecord::OnAnyResourceAdded.Add(this, &CustomerCanvas::OnResourceAdded);
    m_customerManager = CustomerSaveData::Instance().customerManager;
    m_haggleManager = CustomerSaveData::Instance().haggleManager;
    m_inventory = ResourceSaveData::Instance().inventory;
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    m_haggleEnergyDisplay = hud && hud->m_haggleEnergyDisplay
                                ? hud->m_haggleEnergyDisplay->Owner()->FindInChildren<HaggleEnergyDisplay>()
                                : nullptr;
}

void CustomerCanvas::OnDisable() {
    SendPendingRequests();
    StateBehaviour::OnDisable();
}

void CustomerCanvas::OnDestroy() {
    SendPendingRequests();
    ResourceRecord::OnAnyResourceAdded.Remove(this, &CustomerCanvas::OnResourceAdded);
}

void CustomerCanvas::SetCustomer(Handle<Velmor::CustomerMB> customer) {
    m_currentCustomerMB = std::move(customer);
    m_baseCustomerMB = As<Velmor::BaseCustomerMB>(m_currentCustomerMB);
    m_trustCustomerMB = As<Velmor::TrustCustomerMB>(m_currentCustomerMB);
    m_storyCustomerMB = As<Velmor::StoryCustomerMB>(m_currentCustomerMB);
}

void CustomerCanvas::SelectCustomer(Handle<Velmor::CustomerMB> customer, bool showArrowButtons) {
    SetCustomer(std::move(customer));
    if (!m_currentCustomerMB) {
        SetOpen(false);
        return;
    }
    SetOpen(true);
    UpdateArrowButtons(showArrowButtons);
    UpdateUI(true);
}

void CustomerCanvas::SetOpen(bool open) {
    for (const Handle<SceneObject>& object : m_activateObjects) {
        if (object && object->IsActiveSelf() != open) {
            object->SetActive(open);
        }
    }
    m_canvas->SetEnabled(open);
    if (open && !StateManager::HasState(PanelState)) {
        SoundManager::Play(m_clickOnCustomerSound);
        StateManager::AddState(PanelState);
    } else if (!open && StateManager::HasState(PanelState)) {
        StateManager::RemoveState(PanelState);
    }
}

bool CustomerCanvas::IsCanvasEnabled() const {
    return m_currentCustomerMB && m_canvas->IsEnabled();
}

void CustomerCanvas::Deselect() {
    GeneralAction(false, false, true, false);
}

void CustomerCanvas::GeneralAction(bool customerFinished, bool rejected, bool deselected, bool selectClosestCustomer,
                                   Handle<Velmor::CustomerMB> customerMB) {
    if (const GeneralActionCallback action = m_generalAction) {
        action(customerFinished, rejected, deselected, selectClosestCustomer,
               customerMB ? customerMB : m_currentCustomerMB);
    }
}

void CustomerCanvas::ArrowClicked(int add) {
    if (const ArrowClickAction action = m_arrowClickedAction) {
        action(add);
    }
}

void CustomerCanvas::UpdateArrowButtons(bool show) {
    m_arrowButtonsHolder->SetActive(show);
}

void CustomerCanvas::UpdateUI(bool firstUpdate) {
    if (!m_currentCustomerMB) {
        Deselect();
        return;
    }
    if (m_baseCustomerMB && (!m_baseCustomerMB->CustomerStateIsValid() || !m_baseCustomerMB->CustomerState ||
                             !m_baseCustomerMB->CustomerState->CurrentOrder())) {
        Deselect();
        return;
    }
    if (!m_baseCustomerMB && !m_currentCustomerMB->CustomerStateIsValid()) {
        Deselect();
        return;
    }
    m_currentCustomerMB->UpdateOrder();
    UpdateElements(firstUpdate);
}

void CustomerCanvas::UpdateElements(bool firstUpdate) {
    const bool regular = static_cast<bool>(m_baseCustomerMB);
    m_discountButton->SetShown(regular);
    m_surchargeButton->SetShown(regular);
    m_chatButton->SetShown(regular);
    m_proposeButton->SetShown(regular);
    m_trustElementsParent->Owner()->SetActive(static_cast<bool>(m_trustCustomerMB));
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
    switch (customer.rewardState) {
        case RewardState::UNCHANGED:
            discountText = Signed('+', discount);
            surchargeText = Signed('-', surcharge);
            break;
        case RewardState::DISCOUNTED: completeText = Signed('+', complete + discount); break;
        case RewardState::SURCHARGED: rejectText = Signed('+', surcharge); break;
    }

    const bool completable = CustomerLogic::CanCompleteOrder(customer, *m_inventory);
    m_completeOrderButton->Set(completable, completeText);
    m_completeOrderButton->SetShown(completable);
    m_quickCraftButton->Owner()->SetActive(!completable);

    const RecipeInventory& recipes = *CraftSaveData::Instance().recipeInventory;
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
        m_proposeButton->Set(CurrentHaggleEnergy() >= cost, Signed('-', cost), m_proposeOrder->cost,
                             proposable.size() > 1);
    }

    m_discountButton->Set(CustomerLogic::CanDiscount(customer), discountText);
    m_surchargeButton->Set(CustomerLogic::CanSurcharge(customer, *m_haggleManager), surchargeText);
    m_rejectButton->Set(CustomerLogic::CanRejectOrder(customer, *m_haggleManager), rejectText);
    const bool canChat = CustomerLogic::CanChat(customer);
    m_chatButton->Set(canChat, canChat ? "?" : "");
}

Ref<BaseOrder> CustomerCanvas::ChooseProposeOrder(const std::vector<Ref<QuickOrder>>& proposable,
                                                  const BaseCustomer& customer, const CustomerManager& customerManager,
                                                  const Inventory& inventory, int haggleEnergy) {
    Ref<BaseOrder> candidate = proposable.front();
    const Ptr<const Resource> current = customer.CurrentOrder()->cost.resource;
    const auto reservedForTrust = [&](const BaseOrder& order) {
        const Ref<ActiveTrustOrder>& trust = customerManager.currentTrustOrder;
        return trust && Any(trust->subOrders, [&](const Ref<ActiveSubTrustOrder>& sub) {
                   return sub->cost.resource == order.cost.resource;
               });
    };
    const auto firstReward = [](const BaseOrder& order) {
        return order.rewards.empty() ? 0 : order.rewards.front().amount;
    };
    for (const Ref<QuickOrder>& order : proposable) {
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
    const bool payable = OrderLogic::CanCompleteOrder(*sub, *m_inventory);
    const bool owned = PlayerKnowsRecipeOf(sub->cost.resource);
    m_completeOrderButton->Set(payable && !Cast<ActiveSubTrustOrder>(sub)->orderComplete, "");
    m_completeOrderButton->SetShown(payable);
    m_quickCraftButton->Owner()->SetActive(owned && !payable);
    m_lockedRecipePathButton->SetShown(!payable && !owned);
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

void CustomerCanvas::ButtonAction(Action action) {
    if (!m_currentCustomerMB || !m_currentCustomerMB->CustomerStateIsValid()) {
        Deselect();
        return;
    }
    if (!m_currentCustomerMB->WaitingToCallServer) {
        (this->*action)();
    }
}

bool CustomerCanvas::TryToClickCustomerDisplayUI() {
    if (!m_currentCustomerMB) {
        return false;
    }
    const Component* card = nullptr;
    if (m_baseCustomerMB) {
        card = m_baseCustomerMB->GetOrderDisplay().Get();
    } else if (m_trustCustomerMB) {
        card = m_trustCustomerMB->GetTrustOrderDisplay().Get();
    } else if (m_storyCustomerMB) {
        card = m_storyCustomerMB->GetStoryChainDisplay().Get();
    }
    const Handle<Canvas> canvas = CanvasOf(card);
    const Handle<SceneObject> hit = canvas && canvas->IsShown() ? canvas->HitAt(Input::Raw().Position()) : nullptr;
    if (!hit) {
        return false;
    }
    if (const Handle<Button> button = hit->Find<Button>(); button && button->IsInteractable() && button->IsEnabled()) {
        button->OnClick().Invoke();
    }
    return true;
}

void CustomerCanvas::OnHideButtonClicked() {
    if (TryToClickCustomerDisplayUI()) {
        return;
    }
    if (!m_camera) {
        Deselect();
        return;
    }
    for (const RaycastHit& hit : Collider::RaycastAll(m_camera->ScreenRay(Input::Raw().Position()), "Customer")) {
        if (const Handle<Velmor::CustomerMB> customer = hit.collider->FindInParents<Velmor::CustomerMB>()) {
            if (customer != m_currentCustomerMB) {
                customer->ClickActionCallback();
            }
            return;
        }
    }
    Deselect();
}

void CustomerCanvas::OnBackButton() {
    if (m_currentCustomerMB && !WindowManager::IsShowing() && !CutsceneManager::IsPlaying()) {
        Deselect();
    }
}

void CustomerCanvas::OnResourceAdded(ResourceRecord&, int) {
    if (Owner()->IsActiveInHierarchy() && m_updateUiOnResourceAdded && m_currentCustomerMB) {
        UpdateUI(false);
    }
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
            story ? CustomerLogic::CompleteStorySubOrder(subOrderIndex, customers, inventory, Missions(),
                                                         ClaimMissionRewardParameters(save))
                  : CustomerLogic::CompleteTrustSubOrder(subOrderIndex, customers, inventory, Missions(),
                                                         ClaimMissionRewardParameters(save));
        self->m_updateUiOnResourceAdded = true;
        if (!self->IsAlive() || !customer) {
            return;
        }
        if (!finished) {
            customer->SetThinking();
        }
        self->GeneralAction(finished, false, finished, !finished, customer);
    };
    if (story) {
        CustomerValidationWrapper::CompleteStorySubOrder(subOrderIndex, answered);
    } else {
        CustomerValidationWrapper::CompleteTrustSubOrder(subOrderIndex, answered);
    }
}

void CustomerCanvas::CompleteQuickOrder() {
    if (!m_baseCustomerMB || !m_baseCustomerMB->CustomerStateIsValid() ||
        !CustomerLogic::CanCompleteOrder(*m_baseCustomerMB->CustomerState, *m_inventory)) {
        return;
    }
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    CompleteBaseCustomerOrderLogic(customer);
    StartWaitingToCallServer(customer, [customerId] { CustomerValidationWrapper::CompleteOrder(customerId); });
}

void CustomerCanvas::CompleteBaseCustomerOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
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
        *m_customerManager, baseCustomerMB->CustomerState->customerId, *m_inventory, Missions(), player,
        *m_haggleManager, ClaimMissionRewardParameters(save), LevelUpRewardParameters(save));
    m_updateUiOnResourceAdded = true;
    if (!closed.customerLeft) {
        baseCustomerMB->SetThinking();
    }
    AnalyticsManager::Instance()->LogEvent("ordercomplete", "item", good->Name);
    GeneralAction(closed.customerLeft, false, true, !WindowManager::IsLoadingWindow() && WindowManager::IsQueueEmpty(),
                  baseCustomerMB);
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
    ProposeOrderLogic(customer, order);
    StartWaitingToCallServer(customer,
                             [customerId, order] { CustomerValidationWrapper::ProposeOrder(customerId, order); });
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
    DiscountOrderLogic(customer);
    StartWaitingToCallServer(customer, [customerId] { CustomerValidationWrapper::DiscountOrder(customerId); });
}

void CustomerCanvas::DiscountOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
    CustomerLogic::DiscountOrder(*baseCustomerMB->CustomerState, *m_haggleManager);
    UpdateUI(false);
}

void CustomerCanvas::SurchargeOrder() {
    SoundManager::Play(m_customerSurchargeSound);
    const Handle<Velmor::BaseCustomerMB> customer = m_baseCustomerMB;
    const int customerId = customer->CustomerState->customerId;
    SurchargeOrderLogic(customer);
    StartWaitingToCallServer(customer, [customerId] { CustomerValidationWrapper::SurchargeOrder(customerId); });
}

void CustomerCanvas::SurchargeOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    CustomerLogic::SurchargeOrder(*baseCustomerMB->CustomerState, *m_haggleManager, Missions(),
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
    RejectBaseCustomerOrderLogic(customer);
    StartWaitingToCallServer(customer, [customerId] { CustomerValidationWrapper::RejectOrder(customerId); });
}

void CustomerCanvas::RejectBaseCustomerOrderLogic(Handle<Velmor::BaseCustomerMB> baseCustomerMB) {
    const int oldEnergy = CurrentHaggleEnergy();
    HoldBackHaggleRise();
    const CustomerLogic::OrderClosed closed =
        CustomerLogic::RejectOrder(*m_customerManager, baseCustomerMB->CustomerState->customerId, *m_haggleManager);
    if (!closed.customerLeft) {
        baseCustomerMB->SetThinking();
    }
    GeneralAction(closed.customerLeft, true, true, true, baseCustomerMB);
    UpdateHaggleEnergyDisplay(oldEnergy, CurrentHaggleEnergy(), true);
}

void CustomerCanvas::RejectTrustOrder() {
    GeneralAction(true, true, true, false);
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
