#pragma once

#include <functional>

#include "client/ui/windows/Window.h"
#include "platform/math/Color.h"

namespace Velmor {

class CraftSlotDisplay;
class ResourceBuyButton;
class TextLocalizer;
struct CraftSlotDefinition;

/// Offers the next craft slot, for its normal price once the player's level allows it, or for its premium price at
/// once. The craft button hears the choice when the window closes, and makes the purchase.
class UnlockCraftSlotWindow final : public Window {
public:
    using Choice = std::function<void(bool willBuy, bool isPremiumCost)>;

    static void Describe(Type<UnlockCraftSlotWindow>& type);

    void Setup(const CraftSlotDefinition& craftSlotDefinition, Choice callback);
    void SetupSample() override;
    void PremiumBuyButtonClicked();
    void NormalBuyButtonClicked();

    const std::vector<Handle<CraftSlotDisplay>>& SlotDisplays() const { return m_slotDisplays; }

private:
    void OnHide() override;

    Handle<ResourceBuyButton> m_normalBuyButton;
    Handle<ResourceBuyButton> m_premiumBuyButton;
    Handle<TextLocalizer> m_playerLevelText;
    Handle<TextLocalizer> m_craftSlotChangeText;
    Color m_finalSlotColor = Color::White;
    Color m_normalSlotColor = Color::White;
    Handle<Transform> m_slotHolder;
    Handle<CraftSlotDisplay> m_slotDisplayPrefab;
    std::vector<Handle<CraftSlotDisplay>> m_slotDisplays;
    bool m_willBuy = false;
    bool m_isPremiumCost = false;
    Choice m_callback;
};

} // namespace Velmor
