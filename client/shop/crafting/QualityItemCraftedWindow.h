/*
 * Declares the window for one crafted item and its quality upgrade. The item given to Setup is the
 * state the other methods share: OnShow draws it and OnBuyButtonClicked buys the upgrade for it.
 */
#pragma once

#include "client/ui/windows/Window.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

class Image;
class ItemQualityVisuals;
class Label;
class ResourceBuyButton;
class TextLocalizer;
class UpgradeCraftedItemQualityBuyableScriptable;

/// Tells of goods collected at a quality above common, and offers to raise them one quality further.
class QualityItemCraftedWindow final : public Window {
public:
    static void Describe(Type<QualityItemCraftedWindow>& type);

    static void DisplayReceivedQualityItem(CraftedItemAmount craftedItem);

    void Setup(CraftedItemAmount craftedItem);
    void SetupSample() override;
    void OnBuyButtonClicked();

    const CraftedItemAmount& CraftedItem() const { return m_craftedItem; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnBackButton();

    Ptr<const UpgradeCraftedItemQualityBuyableScriptable> m_upgradeQualityBuyable;
    Handle<Image> m_itemImg;
    Handle<Label> m_recipeNameText;
    Handle<ResourceBuyButton> m_buyUpgradeButton;
    Handle<TextLocalizer> m_upgradeItemText;
    // Replaced as a whole by each Setup; its `resource` must be set before OnShow, which
    // dereferences it.
    CraftedItemAmount m_craftedItem;
    // Made by the first OnShow and handed back to ItemQualityVisuals at the next.
    Handle<ItemQualityVisuals> m_itemQualityVisualInstance;
};

} // namespace Velmor
