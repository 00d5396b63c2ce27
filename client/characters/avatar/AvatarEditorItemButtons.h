/*
 * Declares the editor's item buttons and the window that sells what they show. The base button
 * holds the sale and selection state and the whole tap sequence, while the derived buttons supply
 * the item, its lookups and the typed handler through virtual methods. A button is ready only
 * after its derived Setup, which stores the item before the shared steps use it. The window
 * reports a purchase through its callback, which leads back to BuyablePurchaseSuccess.
 */
#pragma once

#include <functional>

#include "client/designdata/BaseDataScriptable.h"
#include "client/ui/windows/buyables/BuyableWindow.h"
#include "engine/data/buyables/AvatarCustomizationBuyable.h"
#include "platform/math/Color.h"

namespace Velmor {

class AvatarEditorSubTab;
class AvatarHairStyle;
class AvatarPart;
class AvatarPartScriptable;
class AvatarSwatch;
class Image;
class Label;
class ResourceAmountTextDisplay;

/// A button of the avatar editor that dresses the avatar in its item at once, owned or not. An item for sale that is
/// selected shows a buy prompt, and a second tap offers it.
class AvatarEditorItemButton : public Component {
public:
    static void Describe(Type<AvatarEditorItemButton>& type);

    // Works out again whether the item is for sale. It runs at the end of Setup, on each later
    // enable and after a purchase, so a change to the unlocks made elsewhere shows only at one of
    // these points.
    void UpdateBuyableState();
    void OnClick();
    void Deselected();
    void BuyablePurchaseSuccess(Ptr<const AvatarCustomizationBuyable> bought);

    bool IsBuyable() const { return m_isBuyable; }
    bool IsSelected() const { return m_isSelected; }
    /// The item as the sub tab compares it: a part, a hair style or a swatch.
    virtual const void* Item() const = 0;

protected:
    void SetupCommon(Handle<AvatarEditorSubTab> subTab);
    // Null when the item is not sold at all.
    virtual Ptr<const AvatarCustomizationBuyable> ItemBuyable() const = 0;
    virtual bool IsOwned() const = 0;
    // Runs on every tap, while TellSubTab is left out on a tap that opens the purchase window.
    virtual void CallHandler() = 0;
    virtual void TellSubTab() = 0;

    Handle<Image> m_background;
    Handle<Image> m_previewSprite;
    Handle<Label> m_nameText;
    Handle<Image> m_premiumBackground;
    Handle<Image> m_buyableButton;
    Handle<ResourceAmountTextDisplay> m_resourcCostDisplay;
    // The result of the last UpdateBuyableState, not a live check of the save data.
    bool m_isBuyable = false;
    bool m_isSelected = false;
    Color m_orgColor = Color::White;
    Handle<AvatarEditorSubTab> m_subTab;

private:
    // A part listed on two pages may have been bought on the other since this one was last shown.
    void OnEnable() override;
    void ShowSelection() const;

    // Set at the end of SetupCommon; it keeps OnEnable from asking about an item that is not there
    // yet.
    bool m_isSetUp = false;
};

// Identifies its item by the part's base data, and takes the menu picture from the scriptable.
class AvatarEditorPartButton final : public AvatarEditorItemButton {
public:
    static void Describe(Type<AvatarEditorPartButton>& type);

    void Setup(Handle<AvatarEditorSubTab> subTab, Ptr<const AvatarPartScriptable> part,
               std::function<void(Ptr<const AvatarPart>)> handler);
    const void* Item() const override { return m_avatarPart.Get(); }

private:
    Ptr<const AvatarCustomizationBuyable> ItemBuyable() const override;
    bool IsOwned() const override;
    // The handler is called without a test, and an empty std::function would throw
    // std::bad_function_call, so Setup has to be given a real one. The same holds for the hair and
    // colour buttons.
    void CallHandler() override { m_buttonClickedAction(m_avatarPart); }
    void TellSubTab() override;

    Ptr<const AvatarPart> m_avatarPart;
    Ptr<const AvatarPartScriptable> m_avatarPartScriptable;
    std::function<void(Ptr<const AvatarPart>)> m_buttonClickedAction;
};

// Works from the hair style itself and looks up its asset only for the preview picture.
class AvatarEditorHairButton final : public AvatarEditorItemButton {
public:
    static void Describe(Type<AvatarEditorHairButton>& type);

    void Setup(Handle<AvatarEditorSubTab> subTab, Ptr<const AvatarHairStyle> hairStyle,
               std::function<void(Ptr<const AvatarHairStyle>)> handler);
    const void* Item() const override { return m_hairStyle.Get(); }

private:
    Ptr<const AvatarCustomizationBuyable> ItemBuyable() const override;
    bool IsOwned() const override;
    void CallHandler() override { m_buttonClickedAction(m_hairStyle); }
    void TellSubTab() override;

    Ptr<const AvatarHairStyle> m_hairStyle;
    std::function<void(Ptr<const AvatarHairStyle>)> m_buttonClickedAction;
};

// Shows its swatch as a colour on the preview image, where the other buttons load a sprite.
class AvatarEditorColorButton final : public AvatarEditorItemButton {
public:
    static void Describe(Type<AvatarEditorColorButton>& type);

    void Setup(Handle<AvatarEditorSubTab> subTab, Ptr<const AvatarSwatch> swatch,
               std::function<void(Ptr<const AvatarSwatch>)> handler);
    const void* Item() const override { return m_swatch.Get(); }

private:
    Ptr<const AvatarCustomizationBuyable> ItemBuyable() const override;
    bool IsOwned() const override;
    void CallHandler() override { m_buttonClickedAction(m_swatch); }
    void TellSubTab() override;

    Ptr<const AvatarSwatch> m_swatch;
    std::function<void(Ptr<const AvatarSwatch>)> m_buttonClickedAction;
};

/// Offers one part, hair style or colour of the avatar for in-game currency.
class AvatarCustomizationBuyableWindow final : public BuyableWindow<AvatarCustomizationBuyable> {
public:
    using SuccessCallback = std::function<void(Ptr<const AvatarCustomizationBuyable>)>;

    static void Describe(Type<AvatarCustomizationBuyableWindow>& type);

    void Setup(Ptr<const AvatarCustomizationBuyable> buyable, SuccessCallback callback);
    void SetupSample() override;

private:
    void SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable,
                                  Ptr<const Velmor::Buyable> secondaryBuyable) override;
    std::string HeadlineString() const override;
    // Sends the request and applies the purchase to the local save data only in the request's
    // callback.
    void PurchaseBuyableButton(Ptr<const AvatarCustomizationBuyable> buyable) override;

    Handle<Image> m_buyablePreview;
    SpriteReference m_defaultSprite;
    // Empty when no button waits for the result.
    SuccessCallback m_successPurchaseCallback;
};

} // namespace Velmor
