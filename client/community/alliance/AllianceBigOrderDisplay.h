#pragma once

#include "client/ui/lists/MenuItemDisplay.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "platform/math/Color.h"

namespace Velmor {

class Image;
class Label;
class ResourceAmountDisplay;
class ResourceRecord;
struct Sprite;
class TextLocalizer;

/// One big order of the alliance's batch: what it asks for and how much of it the player holds, the building tokens it
/// brings, and who has claimed it or delivered it.
class AllianceBigOrderDisplay final : public MenuItemDisplay<Ref<AllianceBigOrder>> {
public:
    static void Describe(Type<AllianceBigOrderDisplay>& type);

    std::string ObjectNameSuffix() const override { return "BigOrder"; }

    void EnableDisplay();
    void DisableDisplay();
    /// Takes the order without showing it again.
    void UpdateOrderReference(const Ref<AllianceBigOrder>& order) { m_item = order; }
    void SetSelected(bool selected);
    void UpdateImageStates();
    void BigOrderCardClicked();

    /// What the stock line says of the order's cost.
    static std::string StockText(const AllianceBigOrder& order);
    /// The name that the card gives the claimer.
    static std::string ClaimerName(const AllianceBigOrder& order);

private:
    void SetItemInternal(const Ref<AllianceBigOrder>& order) override;
    void OnDestroy() override;
    void UpdateInventoryText(ResourceRecord& record, int amountChange);
    void ShowStockAndColour();

    Handle<SceneObject> m_parent;
    Handle<Image> m_cardImage;
    Handle<ResourceAmountDisplay> m_resourceDisplay;
    Handle<Image> m_ressourceImage;
    Handle<Label> m_amountText;
    Handle<Label> m_inventoryAmountText;
    Handle<SceneObject> m_tokenRewardParent;
    Handle<Label> m_tokenRewardText;
    Handle<Label> m_itemNameText;
    Handle<SceneObject> m_completedImage;
    Handle<Image> m_claimedImage;
    Handle<SceneObject> m_overlayImage;
    Handle<SceneObject> m_selectedObject;
    Handle<TextLocalizer> m_claimedText;
    Handle<TextLocalizer> m_completedText;
    Ptr<const Sprite> m_selfClaimSprite;
    Ptr<const Sprite> m_otherClaimSprite;
    Color m_textColDefault;
    Color m_textColCanDeliver;
    bool m_visible = false;
};

} // namespace Velmor
