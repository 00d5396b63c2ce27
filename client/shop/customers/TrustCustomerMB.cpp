/*
 * Connects a customer in the shop to the display of its trust order. The display receives the
 * setup, the order and the selection, and this class settles when it may be seen. A finished
 * customer hides its display and is flagged, and the display's Owner is switched in one place,
 * SetOrderDisplayActive.
 */
#include "client/shop/customers/TrustCustomerMB.h"

#include "client/shop/customers/OrderDisplay.h"
#include "client/shop/customers/TrustOrderDisplay.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void TrustCustomerMB::Describe(Type<TrustCustomerMB>& type) {
    type.Base<CustomerMB>().Field("m_trustOrderDisplay", &TrustCustomerMB::m_trustOrderDisplay);
}

void TrustCustomerMB::SetupDisplay(const ArrowButtonAction& arrowButtonAction,
                                   const DisplayClickAction& displayClickAction, const Handle<Camera>& camera) {
    SetOrderDisplayActive(true);
    m_trustOrderDisplay->Setup(arrowButtonAction, displayClickAction, camera);
}

void TrustCustomerMB::UpdateOrder() {
    m_trustOrderDisplay->SetTrustOrder(CustomerState);
}

void TrustCustomerMB::MarkSelected(bool selected, bool otherCustomerSelected) {
    SetCollidersEnabled(!selected);
    m_trustOrderDisplay->MarkSelected(selected);
    // Hidden only for unselected customers while another is selected.
    CanShowDisplay = selected || !otherCustomerSelected;
    SetOrderDisplayActive(CanShowDisplay);
}

void TrustCustomerMB::MarkAsFinished(bool /*rejected*/) {
    SetOrderDisplayActive(false);
    IsFinished = true;
}

bool TrustCustomerMB::CustomerStateIsValid() const {
    return static_cast<bool>(CustomerState);
}

// Asking for the card while the customer is not standing hides it, so it has to be asked for again
// once it stands.
void TrustCustomerMB::SetOrderDisplayActive(bool active) {
    // The card stays while an answer is awaited: the panel shows the wait.
    m_trustOrderDisplay->Owner()->SetActive(active && Standing());
}

Handle<Transform> TrustCustomerMB::Card() const {
    return m_trustOrderDisplay ? m_trustOrderDisplay->GetTransform() : nullptr;
}

// Null without a display or a current card, so callers have to test the result.
Handle<UiRect> TrustCustomerMB::CardFace() const {
    return m_trustOrderDisplay && m_trustOrderDisplay->CurrentCard() ? m_trustOrderDisplay->CurrentCard()->Face()
                                                                     : nullptr;
}

} // namespace Velmor
