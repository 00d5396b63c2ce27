/*
 * Connects a customer in the shop to the display of its story chain. Setup, order updates and
 * selection are passed on to the display, while this class decides whether the display is visible
 * at all. Each change of visibility goes through SetOrderDisplayActive, which also demands that
 * the customer is standing.
 */
#include "client/shop/customers/StoryCustomerMB.h"

#include "client/shop/customers/OrderDisplay.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void StoryCustomerMB::Describe(Type<StoryCustomerMB>& type) {
    type.Base<CustomerMB>().Field("m_storyChainDisplay", &StoryCustomerMB::m_storyChainDisplay);
}

void StoryCustomerMB::SetupDisplay(const ArrowButtonAction& arrowButtonAction,
                                   const DisplayClickAction& displayClickAction, const Handle<Camera>& camera) {
    SetOrderDisplayActive(true);
    m_storyChainDisplay->Setup(arrowButtonAction, displayClickAction, camera);
}

void StoryCustomerMB::UpdateOrder() {
    m_storyChainDisplay->SetStoryChain(CustomerState);
}

void StoryCustomerMB::MarkSelected(bool selected, bool otherCustomerSelected) {
    SetCollidersEnabled(!selected);
    m_storyChainDisplay->MarkSelected(selected);
    // An unselected customer loses its card only while another one is selected; with nobody
    // selected it shows.
    CanShowDisplay = selected || !otherCustomerSelected;
    SetOrderDisplayActive(CanShowDisplay);
}

// Whether the customer was rejected makes no difference here: the card goes either way.
void StoryCustomerMB::MarkAsFinished(bool /*rejected*/) {
    SetOrderDisplayActive(false);
    IsFinished = true;
}

bool StoryCustomerMB::CustomerStateIsValid() const {
    return static_cast<bool>(CustomerState);
}

void StoryCustomerMB::SetOrderDisplayActive(bool active) {
    // The card stays while an answer is awaited: the panel shows the wait.
    m_storyChainDisplay->Owner()->SetActive(active && Standing());
}

Handle<Transform> StoryCustomerMB::Card() const {
    return m_storyChainDisplay ? m_storyChainDisplay->GetTransform() : nullptr;
}

// Gives the current sub-order's card only, not the row of others.
Handle<UiRect> StoryCustomerMB::CardFace() const {
    return m_storyChainDisplay && m_storyChainDisplay->CurrentCard() ? m_storyChainDisplay->CurrentCard()->Face()
                                                                     : nullptr;
}

} // namespace Velmor
