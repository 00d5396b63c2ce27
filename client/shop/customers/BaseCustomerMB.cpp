/*
 * Decides when an ordinary customer's order card and thinking display are visible, and hands the
 * current order to the card. CustomerMB calls in here during setup, walking and thinking. A
 * request to show the card is granted only if the customer also passes Standing and is not waiting
 * to call the server.
 */
#include "client/shop/customers/BaseCustomerMB.h"

#include "client/shop/customers/OrderDisplay.h"
#include "client/shop/customers/ThinkingDisplayBildbording.h"
#include "client/ui/effects/ParticleManager.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void BaseCustomerMB::Describe(Type<BaseCustomerMB>& type) {
    type.Base<CustomerMB>()
        .Field("m_orderDisplay", &BaseCustomerMB::m_orderDisplay)
        .OptionalField("m_thinkingDisplay", &BaseCustomerMB::m_thinkingDisplay)
        .OptionalField("m_sellParticleRef", &BaseCustomerMB::m_sellParticleRef);
}

void BaseCustomerMB::SetupDisplay(const ArrowButtonAction& arrowButtonAction,
                                  const DisplayClickAction& displayClickAction, const Handle<Camera>& camera) {
    m_orderDisplay->Setup(arrowButtonAction, displayClickAction, camera);
    if (m_thinkingDisplay) {
        m_thinkingDisplay->SetUp(camera);
    }
}

void BaseCustomerMB::UpdateOrder() {
    m_orderDisplay->SetOrder(CustomerState ? CustomerState->CurrentOrder() : nullptr);
}

void BaseCustomerMB::MarkSelected(bool selected, bool otherCustomerSelected) {
    SetCollidersEnabled(!selected);
    m_orderDisplay->SetSize(selected);
    // Set before the call below, because Standing reads it. It is false only when another customer
    // is selected and this one is not.
    CanShowDisplay = selected || !otherCustomerSelected;
    SetOrderDisplayActive(CanShowDisplay);
}

void BaseCustomerMB::MarkAsFinished(bool rejected) {
    SetOrderDisplayActive(false);
    if (!rejected) {
        ParticleManager::PlayParticle(m_sellParticleRef, GetTransform());
    }
    // From here on Standing is false, so later requests to show the card fail.
    IsFinished = true;
}

bool BaseCustomerMB::CustomerStateIsValid() const {
    return CustomerState && CustomerState->CurrentOrder();
}

void BaseCustomerMB::SetOrderDisplayActive(bool active) {
    m_orderDisplay->Owner()->SetActive(active && Standing() && !WaitingToCallServer);
    if (m_thinkingDisplay) {
        // Does not depend on `active`: CustomerMB hides the card when thinking starts, and that
        // same call brings this display up.
        m_thinkingDisplay->Owner()->SetActive(m_isThinking && CanShowDisplay);
    }
}

Handle<Transform> BaseCustomerMB::Card() const {
    return m_orderDisplay ? m_orderDisplay->GetTransform() : nullptr;
}

Handle<UiRect> BaseCustomerMB::CardFace() const {
    return m_orderDisplay ? m_orderDisplay->Face() : nullptr;
}

} // namespace Velmor
