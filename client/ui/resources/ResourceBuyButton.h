#pragma once

#include <functional>

#include "engine/state/resources/ResourceAmount.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class ResourceCostDisplay;
class ResourceCostTextDisplay;

/// A button with a price. It stays pressable when the player cannot pay, and then tells what is lacking.
class ResourceBuyButton final : public Component {
public:
    static void Describe(Type<ResourceBuyButton>& type);

    void Setup(const ResourceAmount& cost, std::function<void()> clickAction);
    /// For an owner with reasons of its own to disable the button.
    void SetExtraInteractable(bool interactable);
    bool CanAfford() const { return m_canAfford; }

    Handle<Button> m_button;
    /// The first tap only asks for a second.
    bool m_confirmToBuy = false;

private:
    void OnWake() override;
    void OnDisable() override { StopPrompting(); }

    void OnCanAffordChanged(bool canAfford);
    void OnClick();
    Routine Prompt();
    void StopPrompting();

    Handle<ResourceCostDisplay> m_costDisplay;
    /// Used only without the other.
    Handle<ResourceCostTextDisplay> m_costTextDisplay;

    std::function<void()> m_clickAction;
    bool m_extraInteractable = true;
    bool m_canAfford = true;
    bool m_prompted = false;
    RoutineHandle m_prompt;
    ResourceAmount m_cost;
};

} // namespace Velmor
