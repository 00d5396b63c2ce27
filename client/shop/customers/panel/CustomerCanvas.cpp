/*
 * Holds the one selected customer and turns taps and button presses into actions on it. Setup must
 * come first: it supplies the camera, the two callbacks and the managers from the save.
 * SelectCustomer then stores the customer, opens the panel and refreshes it, or closes it when
 * given none. A press on a wired button passes through ButtonAction, which checks the customer
 * before it runs the action, and outcomes leave through GeneralAction to the callback given to
 * Setup. Taps on the background try the customer's card first, then the customers in the scene,
 * and otherwise deselect.
 */
#include "client/shop/customers/panel/CustomerCanvas.h"

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/characters/trust/TrustOrderProgressDisplay.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/state/StateManager.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/HaggleEnergyDisplay.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr const char* PanelState = "CustomerCanvas";

// A null card gives a null canvas, which the caller treats as a tap that hit nothing.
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
        // An omitted argument makes the second button follow the first: true with nothing gives
        // true, true with false gives false, and false with true gives false.
        m_alternateButton->SetInteractable(interactable && alternateButtonInteractable.value_or(true));
    }
    // Without a cost the icon keeps the amount from the last call that had one.
    if (cost && m_buttonIcon) {
        m_buttonIcon->SetAmount(*cost);
    }
    if (m_haggleEnergyText) {
        // Only the label is tested, so wherever it is assigned its parent must be assigned too.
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
        // The second propose button is optional, so its entry in the table may be null and is
        // passed over.
        if (button) {
            // The action is captured by copy because the table is a local that is gone by the time
            // the button is pressed.
            button->OnClick().Add(this, [this, action] { ButtonAction(action); });
        }
    }
    // Closing through SetOpen also takes the panel's state out of the state set if it is still
    // there.
    SetOpen(false);
}

void CustomerCanvas::Setup(Handle<Camera> camera, GeneralActionCallback generalAction,
                           ArrowClickAction arrowClickAction) {
    m_camera = std::move(camera);
    m_generalAction = std::move(generalAction);
    m_arrowClickedAction = std::move(arrowClickAction);
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &CustomerCanvas::OnBackButton);
    // Removing first leaves a single subscription when Setup runs again; with two, each added
    // resource would refresh the panel twice.
    ResourceRecord::OnAnyResourceAdded.Remove(this, &CustomerCanvas::OnResourceAdded);
    ResourceRecord::OnAnyResourceAdded.Add(this, &CustomerCanvas::OnResourceAdded);
    m_customerManager = CustomerSaveData::Instance().customerManager;
    m_haggleManager = CustomerSaveData::Instance().haggleManager;
    m_inventory = ResourceSaveData::Instance().inventory;
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    // The HUD may be absent. The display then stays null, and the haggle methods that use it test
    // for that.
    m_haggleEnergyDisplay = hud && hud->m_haggleEnergyDisplay
                                ? hud->m_haggleEnergyDisplay->Owner()->FindInChildren<HaggleEnergyDisplay>()
                                : nullptr;
}

void CustomerCanvas::OnDisable() {
    // Sales, proposals, discounts, surcharges and rejections have already changed the local state
    // when their request is queued, so the requests must still go out when the panel is disabled.
    SendPendingRequests();
    StateBehaviour::OnDisable();
}

void CustomerCanvas::OnDestroy() {
    SendPendingRequests();
    // The event is static and outlives the panel, so a subscription left behind would call into a
    // destroyed object.
    ResourceRecord::OnAnyResourceAdded.Remove(this, &CustomerCanvas::OnResourceAdded);
}

// The four handles must change together. The actions choose their branch by which typed handle is
// set, so a stale one would act on the former customer.
void CustomerCanvas::SetCustomer(Handle<Velmor::CustomerMB> customer) {
    m_currentCustomerMB = std::move(customer);
    m_baseCustomerMB = As<Velmor::BaseCustomerMB>(m_currentCustomerMB);
    m_trustCustomerMB = As<Velmor::TrustCustomerMB>(m_currentCustomerMB);
    m_storyCustomerMB = As<Velmor::StoryCustomerMB>(m_currentCustomerMB);
}

void CustomerCanvas::SelectCustomer(Handle<Velmor::CustomerMB> customer, bool showArrowButtons) {
    SetCustomer(std::move(customer));
    // The test comes after the store so that selecting nobody also clears the previous customer.
    if (!m_currentCustomerMB) {
        SetOpen(false);
        return;
    }
    SetOpen(true);
    UpdateArrowButtons(showArrowButtons);
    // This comes last because the refresh may deselect a customer whose state is gone; opening the
    // panel after that would leave it showing for nobody.
    UpdateUI(true);
}

void CustomerCanvas::SetOpen(bool open) {
    for (const Handle<SceneObject>& object : m_activateObjects) {
        if (object && object->IsActiveSelf() != open) {
            object->SetActive(open);
        }
    }
    m_canvas->SetEnabled(open);
    // The state set tells a real opening from a change of customer. Going straight from one
    // customer to another finds the state present, so neither the sound nor the state is repeated.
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

// Nothing is cleared or hidden here. The request goes to the callback, and the panel closes when
// SelectCustomer is called with no customer.
void CustomerCanvas::Deselect() {
    GeneralAction({.deselect = true});
}

void CustomerCanvas::GeneralAction(CustomerActionOutcome outcome, Handle<Velmor::CustomerMB> customerMB) {
    // The callback is copied before the call, so it stays valid even if the call leads to
    // m_generalAction being replaced.
    if (const GeneralActionCallback action = m_generalAction) {
        action(outcome, customerMB ? customerMB : m_currentCustomerMB);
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

void CustomerCanvas::ButtonAction(Action action) {
    if (!m_currentCustomerMB || !m_currentCustomerMB->CustomerStateIsValid()) {
        Deselect();
        return;
    }
    // A press during the wait is dropped, not queued, which keeps a second action from starting on
    // a customer whose request has not gone out yet.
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
    // A missing or hidden canvas counts as no hit, which lets the caller go on to the customers in
    // the scene.
    const Handle<SceneObject> hit = canvas && canvas->IsShown() ? canvas->HitAt(Input::Raw().Position()) : nullptr;
    if (!hit) {
        return false;
    }
    if (const Handle<Button> button = hit->Find<Button>(); button && button->IsInteractable() && button->IsEnabled()) {
        // The tap was received by the panel and not by the card's button, so the click is raised
        // by hand.
        button->OnClick().Invoke();
    }
    // A hit on a disabled button or on a plain part of the card still counts as handled; otherwise
    // such a tap would deselect the customer.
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
    // Hits without a customer above them are passed over. The first one with a customer ends the
    // search: another customer gets its own click callback, while a tap on the selected one
    // changes nothing.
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
    // The subscription lasts while the panel is closed, so the customer test keeps a closed panel
    // quiet. An open window or a running cutscene also leaves the selection alone.
    if (m_currentCustomerMB && !WindowManager::IsShowing() && !CutsceneManager::IsPlaying()) {
        Deselect();
    }
}

void CustomerCanvas::OnResourceAdded(ResourceRecord&, int) {
    // The flag is off while an order is being completed, when resources are added before the order
    // has been fully closed.
    if (Owner()->IsActiveInHierarchy() && m_updateUiOnResourceAdded && m_currentCustomerMB) {
        UpdateUI(false);
    }
}

} // namespace Velmor
