#pragma once

#include <functional>

#include "client/designdata/shop/ShopSkinScriptables.h"
#include "client/shop/menus/PurchaseInFlight.h"
#include "client/ui/windows/buyables/BuyableWindow.h"
#include "engine/data/buyables/ShopBuyables.h"

namespace Velmor {

class Image;

/// Sells a floor skin or a wallpaper that the player may have but does not own yet. It pays prestige.
class ShopSkinBuyableWindow final : public BuyableWindow<ShopSkinBuyable> {
public:
    static void Describe(Type<ShopSkinBuyableWindow>& type);

    void Setup(Ptr<const ShopSkinData> skin, std::function<void()> purchaseSuccessCallback);
    void SetupSample() override;

private:
    void OnDisable() override;
    void SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable,
                                  Ptr<const Velmor::Buyable> secondaryBuyable) override;
    std::string HeadlineString() const override;
    std::string BodyString() const override;
    void InternalOnShow() override;
    void PurchaseBuyableButton(Ptr<const ShopSkinBuyable> buyable) override;

    Handle<Image> m_iconImg;
    std::function<void()> m_purchaseSuccessCallback;
    Ptr<const ShopSkinData> m_shopSkinData;
    Ptr<const IShopSkinScriptable> m_shopSkinScriptable;
    /// A second tap while the first purchase is out would buy the skin twice.
    PurchaseInFlight m_purchase;
};

} // namespace Velmor
