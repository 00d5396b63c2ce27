#pragma once

#include "client/designdata/shop/ShopSkinScriptables.h"
#include "client/ui/lists/MenuItemDisplay.h"

namespace Velmor {

class Image;
class Label;
class ResourceCostTextDisplay;

/// One skin in the skin menu: owned, for sale, or locked behind a level of some kind.
class ShopSkinMenuDisplay final : public MenuItemDisplay<Ptr<const IShopSkinScriptable>> {
public:
    enum class DisplayState {
        Purchased = 1,
        AvailableForPurchase = 2,
        PlayerLevelLock = 4,
        CarpenterLevelLock = 8,
        PrestigeLevelLock = 16
    };
    BOOST_DESCRIBE_NESTED_ENUM(DisplayState, Purchased, AvailableForPurchase, PlayerLevelLock, CarpenterLevelLock,
                               PrestigeLevelLock)

    static void Describe(Type<ShopSkinMenuDisplay>& type);

    /// Owned: a default skin, or one whose buyable has been bought. Else for sale once its requirement is passed.
    static DisplayState StateOf(const ShopSkinData& skin);

    std::string ObjectNameSuffix() const override;
    DisplayState State() const { return m_state; }

    Ptr<const Velmor::ShopSkinData> ShopSkinData;

private:
    void OnDestroy() override;
    void SetItemInternal(const Ptr<const IShopSkinScriptable>& asset) override;
    void UpdateDisplay(DisplayState state);

    Handle<Label> m_nameText;
    Handle<Image> m_iconImg;
    Handle<ResourceCostTextDisplay> m_costDisplay;
    Handle<Label> m_unlockedText;
    Handle<Label> m_prestigeText;
    Handle<Label> m_lockedText;
    Handle<SceneObject> m_purchasedOverlay;
    Handle<SceneObject> m_availableForPurchaseOverlay;
    Handle<SceneObject> m_lockedOverlay;
    DisplayState m_state = DisplayState::Purchased;
};

} // namespace Velmor
