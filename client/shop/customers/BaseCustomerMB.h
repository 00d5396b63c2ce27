#pragma once

#include "client/shop/customers/CustomerMB.h"
#include "engine/state/customers/BaseCustomer.h"

namespace Velmor {

class Template;
class ThinkingDisplayBildbording;

/// An ordinary customer, who orders one good after another and may think between them.
class BaseCustomerMB final : public CustomerMBOf<BaseCustomer> {
public:
    static void Describe(Type<BaseCustomerMB>& type);

    void UpdateOrder() override;
    void MarkSelected(bool selected, bool otherCustomerSelected) override;
    void MarkAsFinished(bool rejected) override;
    bool CustomerStateIsValid() const override;
    void SetOrderDisplayActive(bool active) override;
    Handle<Transform> Card() const override;
    Handle<UiRect> CardFace() const override;

    const Handle<OrderDisplay>& GetOrderDisplay() const { return m_orderDisplay; }

    /// Into the preset list of the customer design; -1 until the director picks one.
    int CharacterPresetIndex = -1;

private:
    void SetupDisplay(const ArrowButtonAction& arrowButtonAction, const DisplayClickAction& displayClickAction,
                      const Handle<Camera>& camera) override;

    Handle<OrderDisplay> m_orderDisplay;
    Handle<ThinkingDisplayBildbording> m_thinkingDisplay;
    AssetReferenceT<Template> m_sellParticleRef;
};

} // namespace Velmor
