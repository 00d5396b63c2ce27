#pragma once

#include "client/ui/lists/MenuItemDisplay.h"

namespace Velmor {

class Button;
class Image;
class Label;
class MergeMarketBuyable;
class ResourceCostTextDisplay;

/// The card of one offer in the market.
class MergeMarketDisplay final : public MenuItemDisplay<Ptr<const MergeMarketBuyable>> {
public:
    static void Describe(Type<MergeMarketDisplay>& type);

    /// Shows all that a purchase changes. Without an amount, that of the offer's record.
    void UpdateVisuals(std::optional<int> amountLeft = std::nullopt);
    void OnInfoButtonClicked();
    std::string ObjectNameSuffix() const override;

    Handle<Button> m_buyButton;

private:
    void OnDestroy() override;
    void SetItemInternal(const Ptr<const MergeMarketBuyable>& buyable) override;

    Handle<Image> m_image;
    Handle<Label> m_nameText;
    Handle<Label> m_amountText;
    Handle<Label> m_amountLeftText;
    Handle<ResourceCostTextDisplay> m_costDisplay;
    /// Shown once the offer is sold out.
    Handle<SceneObject> m_buyOutFade;
    /// Shown while the offer is there for nothing.
    Handle<Image> m_notifImg;
};

} // namespace Velmor
