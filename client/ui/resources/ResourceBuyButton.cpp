/*
 * Puts a price on a button and decides what a tap does. Setup stores the price and action, hooks
 * up whichever cost display is bound and records whether the player can pay. A tap then leads to
 * the guide on missing resources, to a request for a second tap, or to the stored action. Whether
 * the player can pay never disables the button; the owner's flag alone does that.
 */
#include "client/ui/resources/ResourceBuyButton.h"

#include "client/ui/locks/GuideHelper.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr float ConfirmSeconds = 2;

bool CanPay(const ResourceAmount& cost) {
    return ResourceSaveData::Instance().inventory->CanRemoveResource(cost);
}

} // namespace

void ResourceBuyButton::Describe(Type<ResourceBuyButton>& type) {
    type.Base<Component>()
        .Field("m_button", &ResourceBuyButton::m_button)
        .OptionalField("m_costDisplay", &ResourceBuyButton::m_costDisplay)
        .OptionalField("m_costTextDisplay", &ResourceBuyButton::m_costTextDisplay)
        .Field("m_confirmToBuy", &ResourceBuyButton::m_confirmToBuy);
}

void ResourceBuyButton::Setup(const ResourceAmount& cost, std::function<void()> clickAction) {
    m_cost = cost;
    m_clickAction = std::move(clickAction);
    // A prompt still open for the former offer must not count as the first tap for this one.
    StopPrompting();
    const Handle<CostDisplay> display = m_costDisplay ? Handle<CostDisplay>(m_costDisplay) : m_costTextDisplay;
    if (display) {
        // Set before SetCost, which already reports through it. The lambda holds a handle and
        // tests it, because the display may call after the button has gone.
        display->m_changeAction = [self = Handle<ResourceBuyButton>(this)](bool canAfford) {
            if (self) {
                self->OnCanAffordChanged(canAfford);
            }
        };
        display->SetCost(cost);
    }
    // Covers a button without a display, which would get no report at all.
    OnCanAffordChanged(CanPay(cost));
}

void ResourceBuyButton::SetExtraInteractable(bool interactable) {
    m_extraInteractable = interactable;
    OnCanAffordChanged(m_canAfford);
}

void ResourceBuyButton::OnWake() {
    m_button->OnClick().Add(this, &ResourceBuyButton::OnClick);
}

void ResourceBuyButton::OnCanAffordChanged(bool canAfford) {
    m_canAfford = canAfford;
    m_button->SetInteractable(m_extraInteractable);
}

void ResourceBuyButton::OnClick() {
    // Asks the inventory anew, since without a display m_canAfford keeps its value from Setup.
    if (!CanPay(m_cost)) {
        GuideHelper::NotEnoughResource(m_cost.resource, m_cost.amount);
    } else if (m_confirmToBuy && !m_prompted) {
        m_prompt = StartRoutine(Prompt());
    } else {
        TooltipManager::HidePositionTooltip();
        // A copy, since the action may well set this button up anew.
        if (const std::function<void()> action = m_clickAction) {
            action();
        }
    }
}

Routine ResourceBuyButton::Prompt() {
    m_prompted = true;
    TooltipManager::PositionMessage(TooltipLocalizations::PressAgainToConfirm(), *m_button->TargetGraphic()->GetRect(),
                                    Corner::TopRight, {.duration = ConfirmSeconds});
    // The message and the time for the second tap both last ConfirmSeconds, so a tap after two
    // seconds prompts again.
    co_await Seconds(ConfirmSeconds);
    m_prompted = false;
}

void ResourceBuyButton::StopPrompting() {
    m_prompt.Stop();
    // A stopped routine never reaches its own reset, so the flag is cleared here.
    m_prompted = false;
}

} // namespace Velmor
