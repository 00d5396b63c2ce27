// The director's choice of the customer the player serves, and the camera on them.
#include "client/characters/models/CharacterModelController.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/CustomerManagerMBShared.h"
#include "client/shop/customers/StoryCustomerMB.h"
#include "client/shop/customers/TrustCustomerMB.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/trust/TrustOrderLogic.h"
#include "platform/scene/FrameTime.h"
#include "platform/world/Camera.h"

namespace Velmor {

using namespace CustomerManagerShared;
namespace {

// Tilt and timings for the move to a selected customer; the move back to the free camera shares
// CameraMoveSeconds.
constexpr float SelectCameraTilt = 35;
constexpr float CameraMoveSeconds = 1;
constexpr float CameraWaitSeconds = 0.5f;

} // namespace

void CustomerManagerMB::LateUpdate() {
    if (m_camera) {
        m_cardStack.Arrange(m_customerMBs, *m_camera, FrameTime::Delta());
    }
}

// The canvas holds the selection and the director keeps no copy. Until SelectCustomer hands the
// new customer to the canvas, this still returns the previous one.
Handle<CustomerMB> CustomerManagerMB::SelectedCustomer() const {
    return m_customerCanvas->CustomerMB();
}

// A customer must already be in m_customerMBs, so one that is still loading or has been taken out
// to leave doesn't qualify.
bool CustomerManagerMB::IsSelectable(const Handle<CustomerMB>& customer) const {
    return customer && Contains(m_customerMBs, customer) && !customer->IsThinking() && !customer->IsWalking &&
           !customer->IsFinished && !customer->WaitingToCallServer;
}

// The narrower test used when the game picks the next customer itself, by arrow or by distance.
// The count behind the arrow buttons uses the wider IsSelectable.
bool CustomerManagerMB::IsSelectableRegular(const Handle<CustomerMB>& customer) const {
    return IsSelectable(customer) && Is<BaseCustomerMB>(customer);
}

int CustomerManagerMB::GetSelectableCustomerCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_customerMBs, [this](const Handle<CustomerMB>& customer) { return IsSelectable(customer); }));
}

// Clicks are dropped while the camera is moving, and a click on the customer already selected does
// nothing. A customer whose state is no longer valid is marked finished with the flag
// CustomerAction uses for a rejection, and sent out instead of being selected.
void CustomerManagerMB::CustomerClicked(Handle<CustomerMB> customer) {
    const Handle<TargetCamera>& camera = TargetCamera::Instance();
    if (!customer || (camera && camera->IsMoving())) {
        return;
    }
    if (!customer->CustomerStateIsValid()) {
        customer->MarkAsFinished(true);
        Erase(m_customerMBs, customer);
        CustomerWalkOut(customer);
        return;
    }
    if (customer != SelectedCustomer() && !m_customerCanvas->TryToClickCustomerDisplayUI()) {
        SelectCustomer(customer, true);
    }
}

// The one path for selecting and deselecting; null means deselect. The handle is taken by value
// because callers may pass an element of m_customerMBs, which the erasing here would pull from
// under a reference, and because a customer that can't be served is replaced by null and the call
// goes on as a deselection.
void CustomerManagerMB::SelectCustomer(Handle<CustomerMB> selectedCustomer, bool moveCamera) {
    if (selectedCustomer && !selectedCustomer->GetCustomerState()) {
        Erase(m_customerMBs, selectedCustomer);
        CustomerWalkOut(selectedCustomer);
        selectedCustomer = nullptr;
    }
    // The loop below uses each entry without a null test, so empty ones have to go first.
    RemoveNullCustomers();
    if (const Handle<TrustCustomerMB> trust = As<TrustCustomerMB>(selectedCustomer);
        trust && m_customerManager->currentTrustOrder && CustomerLogic::TrustCustomerTimedOut(*m_customerManager)) {
        RemoveOldTrustCustomer(trust);
        selectedCustomer = nullptr;
    }
    const bool other = static_cast<bool>(selectedCustomer);
    const Vector3 cameraPosition = m_camera ? m_camera->GetTransform()->Position() : Vector3();
    for (const Handle<CustomerMB>& customer : m_customerMBs) {
        // While someone is selected, none of the customers is interactable; deselecting makes them
        // interactable again.
        customer->SetInteractable(!other);
        const bool selected = customer == selectedCustomer;
        customer->MarkSelected(selected, other);
        const Handle<CharacterModelController>& model = customer->ModelController;
        if (!model) {
            continue;
        }
        // The selected customer faces the camera and the others face the player's avatar. The neck
        // follows a live transform for the selected one and is released with null for the rest.
        model->UpdateLookAtPosition(selected ? cameraPosition : PlayerAvatarPosition());
        if (model->m_neckJoint) {
            model->SetNeckLookAt(selected && m_camera ? m_camera->GetTransform() : nullptr);
        }
    }
    // Holds the camera back for a second while a window is loading or queued.
    const float startDelay = WindowManager::IsLoadingWindow() || !WindowManager::IsQueueEmpty() ? 1.0f : 0.0f;
    const Handle<TargetCamera>& camera = TargetCamera::Instance();
    if (moveCamera && camera) {
        if (selectedCustomer) {
            // True when moving from one customer straight to another. The camera then goes faster
            // and doesn't save its values, so those saved at the first selection aren't replaced
            // by a close-up.
            const bool faster = static_cast<bool>(SelectedCustomer());
            camera->MoveToTarget(selectedCustomer->GetTransform()->Position() + m_cameraCustomerExtraPositionOffset,
                                 {.saveCurrentValues = !faster,
                                  .useFasterSpeed = faster,
                                  .waitUntilCanMove = false,
                                  .tilt = SelectCameraTilt,
                                  .stayAtCurrentYPos = false,
                                  .enableControllerAfterMove = false,
                                  .waitUntilCanMoveSeconds = CameraWaitSeconds,
                                  .startDelaySeconds = startDelay,
                                  .maxMoveTimeSeconds = CameraMoveSeconds});
        } else if (SelectedCustomer()) {
            camera->BackToCameraController(false, startDelay, CameraMoveSeconds);
        }
    }
    // Comes last because the camera code above still needs the old selection. The flag turns on
    // the arrows when there is more than one customer to choose from.
    m_customerCanvas->SelectCustomer(selectedCustomer, GetSelectableCustomerCount() > 1);
}

// Selects the nearest customer that passes IsSelectableRegular, measured from the given position
// or else from the previous customer. If none passes, closest stays null and the call deselects.
void CustomerManagerMB::SelectClosestCustomer(const Handle<CustomerMB>& previousCustomer,
                                              std::optional<Vector3> position) {
    const Vector3 origin =
        position.value_or(previousCustomer ? previousCustomer->GetTransform()->Position() : Vector3());
    // A lone customer is worth a search only if there is no previous one, since otherwise that one
    // may be the previous customer. With one left and null passed, as after a finished sale, the
    // search goes on.
    if (m_customerMBs.size() < 2 && !(m_customerMBs.size() == 1 && !previousCustomer)) {
        SelectCustomer(nullptr, true);
        return;
    }
    Handle<CustomerMB> closest;
    float nearest = 0;
    for (const Handle<CustomerMB>& customer : m_customerMBs) {
        if (customer == previousCustomer || !IsSelectableRegular(customer)) {
            continue;
        }
        const float distance = FloorDistance(customer->GetTransform()->Position(), origin);
        if (!closest || distance < nearest) {
            closest = customer;
            nearest = distance;
        }
    }
    SelectCustomer(closest, true);
}

// Applies the result of a served order. A finished customer leaves and an unfinished one gets a
// refreshed order; the selection changes only if it was on this customer.
void CustomerManagerMB::CustomerAction(CustomerActionOutcome outcome, Handle<CustomerMB> targetedCustomer) {
    RemoveNullCustomers();
    if (!targetedCustomer) {
        SelectCustomer(nullptr, true);
        return;
    }
    // A loading or queued window turns the jump to the next customer into a plain deselection.
    const bool closest =
        outcome.selectClosestCustomer && !WindowManager::IsLoadingWindow() && WindowManager::IsQueueEmpty();
    const bool selected = targetedCustomer == SelectedCustomer();
    if (outcome.customerFinished) {
        // Trust and story finishes go through their own send calls; this branch neither removes
        // the customer nor changes the selection itself.
        if (Is<TrustCustomerMB>(targetedCustomer)) {
            SendTrustFinish(targetedCustomer, outcome.wasRejected);
        } else if (Is<StoryCustomerMB>(targetedCustomer)) {
            SendStoryFinish(targetedCustomer);
        } else {
            if (!outcome.wasRejected) {
                SoundManager::Play(m_orderSellSound);
            }
            // The position is read before the customer starts to leave, so the search begins where
            // they were served. Erasing them first also keeps them out of that search.
            const Vector3 position = targetedCustomer->GetTransform()->Position();
            Erase(m_customerMBs, targetedCustomer);
            targetedCustomer->MarkAsFinished(outcome.wasRejected);
            CustomerWalkOut(targetedCustomer);
            if (selected) {
                if (closest) {
                    SelectClosestCustomer(nullptr, position);
                } else {
                    SelectCustomer(nullptr, true);
                }
            }
        }
    } else {
        targetedCustomer->UpdateOrder();
        // The thinking state is read after UpdateOrder, so it reflects the refreshed order. A
        // thinking customer isn't selectable, so they lose the selection even without the deselect
        // flag.
        if ((outcome.deselect || targetedCustomer->IsThinking()) && selected) {
            if (closest) {
                SelectClosestCustomer(targetedCustomer, targetedCustomer->GetTransform()->Position());
            } else {
                SelectCustomer(nullptr, true);
            }
        }
    }
    if (SelectedCustomer()) {
        m_customerCanvas->UpdateUI(false);
    }
}

// Steps through m_customerMBs in the given direction, wrapping at both ends, until a selectable
// customer turns up. With three customers, +1 from index 2 gives 3 and wraps to 0, and -1 from
// index 0 wraps to 2.
void CustomerManagerMB::OrderDisplayArrowClicked(int change) {
    RemoveNullCustomers();
    const Handle<CustomerMB> selected = SelectedCustomer();
    const int count = static_cast<int>(m_customerMBs.size());
    const auto at = std::ranges::find(m_customerMBs, selected);
    int index = at == m_customerMBs.end() ? -1 : static_cast<int>(at - m_customerMBs.begin());
    // One try fewer than there are customers, since the selected one needn't be tried.
    for (int tries = 0; tries < count - 1; ++tries) {
        index += change;
        if (index < 0) {
            index = count - 1;
        } else if (index >= count) {
            index = 0;
        }
        const Handle<CustomerMB>& candidate = m_customerMBs[index];
        if (candidate != selected && IsSelectableRegular(candidate)) {
            SelectCustomer(candidate, true);
            return;
        }
    }
    // Nobody else can be served, so the arrow ends the selection. If nothing was selected,
    // CustomerAction gets null and deselects as well.
    CustomerAction({.deselect = true}, selected);
}

void CustomerManagerMB::TrustOrderDisplayClicked(const Handle<OrderDisplay>& orderDisplay) {
    const Handle<TrustCustomerMB> trust = m_customerCanvas->TrustCustomerMB();
    if (!trust || !orderDisplay) {
        return;
    }
    trust->GetTrustOrderDisplay()->SetSubOrder(As<ActiveSubTrustOrder>(orderDisplay->Order()));
    // The sub-order has to be set first, because this redraw is what shows it.
    m_customerCanvas->UpdateUI(false);
}

void CustomerManagerMB::StoryOrderDisplayClicked(const Handle<OrderDisplay>& orderDisplay) {
    const Handle<StoryCustomerMB> story = m_customerCanvas->StoryCustomerMB();
    if (!story || !orderDisplay) {
        return;
    }
    story->GetStoryChainDisplay()->SetSubOrder(As<ActiveSubStoryOrder>(orderDisplay->Order()));
    m_customerCanvas->UpdateUI(false);
}

// Does nothing without a director or a selection. It goes through SelectCustomer, so gazes and
// interaction are reset along with the canvas.
void CustomerManagerMB::HideCustomerCanvas(bool moveCamera) {
    const Handle<CustomerManagerMB>& director = Current();
    if (director && director->SelectedCustomer()) {
        director->SelectCustomer(nullptr, moveCamera);
    }
}

// Thinking decides whether a customer is selectable, so the count behind the arrows may have
// changed.
void CustomerManagerMB::CustomerMB_OnThinkingChanged() {
    if (m_customerCanvas->IsCanvasEnabled()) {
        m_customerCanvas->UpdateArrowButtons(GetSelectableCustomerCount() > 1);
    }
}

// The index is a position in m_customerMBs and shifts when a customer is erased, so don't keep it.
// The range test must come before the element is read; an empty slot also counts as no customer.
bool CustomerManagerMB::CanGetCustomer(int index, std::string_view /*query*/) const {
    return index >= 0 && index < static_cast<int>(m_customerMBs.size()) && m_customerMBs[index];
}

Handle<CustomerMB> CustomerManagerMB::GetCustomer(int index, std::string_view query) const {
    return CanGetCustomer(index, query) ? m_customerMBs[index] : nullptr;
}

} // namespace Velmor
