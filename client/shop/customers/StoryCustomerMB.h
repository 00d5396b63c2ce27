/*
 * Declares the customer that carries an active story chain as its state. It fills in the hooks of
 * the common customer base, which can so treat it like other customers, and leaves the drawing to
 * a StoryChainDisplay.
 */
#pragma once

#include "client/shop/customers/CustomerMB.h"
#include "engine/state/trust/TrustOrders.h"

namespace Velmor {

class StoryChainDisplay;

/// The character whose story chain is being told.
class StoryCustomerMB final : public CustomerMBOf<ActiveStoryChain> {
public:
    static void Describe(Type<StoryCustomerMB>& type);

    void UpdateOrder() override;
    void MarkSelected(bool selected, bool otherCustomerSelected) override;
    void MarkAsFinished(bool rejected) override;
    bool CustomerStateIsValid() const override;
    void SetOrderDisplayActive(bool active) override;
    Handle<Transform> Card() const override;
    Handle<UiRect> CardFace() const override;

    const Handle<StoryChainDisplay>& GetStoryChainDisplay() const { return m_storyChainDisplay; }

private:
    void SetupDisplay(const ArrowButtonAction& arrowButtonAction, const DisplayClickAction& displayClickAction,
                      const Handle<Camera>& camera) override;

    // Required by Describe, yet Card and CardFace answer null while it is unset.
    Handle<StoryChainDisplay> m_storyChainDisplay;
};

} // namespace Velmor
