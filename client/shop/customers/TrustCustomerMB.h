/*
 * Declares the customer whose state is an active trust order. The overrides answer the common
 * customer base, and the order's cards and remaining time are left to a TrustOrderDisplay, reached
 * through one handle that the getter also offers to others.
 */
#pragma once

#include "client/shop/customers/CustomerMB.h"
#include "engine/state/trust/TrustOrders.h"

namespace Velmor {

class TrustOrderDisplay;

/// The trust character who visits with an order of several goods.
class TrustCustomerMB final : public CustomerMBOf<ActiveTrustOrder> {
public:
    static void Describe(Type<TrustCustomerMB>& type);

    void UpdateOrder() override;
    void MarkSelected(bool selected, bool otherCustomerSelected) override;
    void MarkAsFinished(bool rejected) override;
    bool CustomerStateIsValid() const override;
    void SetOrderDisplayActive(bool active) override;
    Handle<Transform> Card() const override;
    Handle<UiRect> CardFace() const override;

    const Handle<TrustOrderDisplay>& GetTrustOrderDisplay() const { return m_trustOrderDisplay; }

private:
    void SetupDisplay(const ArrowButtonAction& arrowButtonAction, const DisplayClickAction& displayClickAction,
                      const Handle<Camera>& camera) override;

    // Used unchecked by most overrides, so it must be assigned before SetupDisplay runs.
    Handle<TrustOrderDisplay> m_trustOrderDisplay;
};

} // namespace Velmor
