#pragma once

#include "client/ui/lists/MenuItemDisplay.h"
#include "engine/data/buyables/ShopBuyables.h"

namespace Velmor {

class Button;
class Image;
class Label;
class ResourceCostTextDisplay;
class ShopObjectData;

/// What a piece of furniture brings: prestige, or the room of a container.
class FurnitureEffectDisplay final : public Component {
public:
    static void Describe(Type<FurnitureEffectDisplay>& type);

    void SetEffect(const ShopObjectData& shopObject);

private:
    void OnDestroy() override;

    Handle<Image> m_rewardImage;
    Handle<Label> m_amountText;
};

/// One piece in the furniture shop: its price, what it brings, how many stand in the shop, and why it cannot be had.
class FurnitureShopItemDisplay final : public MenuItemDisplay<Ptr<const ShopObjectBuyable>> {
public:
    enum class DisplayState {
        Open = 0,
        PlayerLevelLocked = 1,
        InvestmentBuildingLocked = 2,
        GenericLocked = 3,
        InInventory = 4,
        Hidden = 5,
        Event = 6,
        MaxedOut = 7
    };
    BOOST_DESCRIBE_NESTED_ENUM(DisplayState, Open, PlayerLevelLocked, InvestmentBuildingLocked, GenericLocked,
                               InInventory, Hidden, Event, MaxedOut)

    static void Describe(Type<FurnitureShopItemDisplay>& type);

    /// The state that an offer shows, with the owned pieces that wait in the inventory.
    static DisplayState StateOf(const ShopObjectBuyable& offer, int& inInventory);

    std::string ObjectNameSuffix() const override;
    DisplayState LockedState() const { return displayState; }

    void SetLockedState(const std::string& text);
    void SetInInventoryState(int amount);
    void SetHiddenState(const std::string& text);
    void OnPlayerLevelup(int currentLevel);

    Handle<Button> m_button;

private:
    void OnDestroy() override;
    void SetItemInternal(const Ptr<const ShopObjectBuyable>& sob) override;
    void ShowState();

    Handle<Label> m_nameText;
    Handle<Image> m_image;
    Handle<Label> m_lockedText;
    Handle<Label> m_amountText;
    Handle<SceneObject> m_amountTextParent;
    Handle<FurnitureEffectDisplay> m_effectDisplay;
    Handle<ResourceCostTextDisplay> m_costDisplay;
    Handle<SceneObject> m_unlockedImage;
    Handle<SceneObject> m_lockedImage;
    Handle<SceneObject> m_inInventoryImage;
    int m_amount = 0;
    DisplayState displayState = DisplayState::Open;
};

} // namespace Velmor
