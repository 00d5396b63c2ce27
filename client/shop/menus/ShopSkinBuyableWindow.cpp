/*
 * Sells one shop skin and applies the purchase locally once the server has answered. Setup stores
 * the skin, its asset and the success callback, then hands the buyable to the base window, which
 * asks back for the texts and the purchase. The press on buy sends the request; its callback
 * updates the save, tells the opener and finally lets the window react. The purchase flag blocks a
 * further press in between.
 */
#include "client/shop/menus/ShopSkinBuyableWindow.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Lists.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerData.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"

namespace Velmor {

void ShopSkinBuyableWindow::Describe(Type<ShopSkinBuyableWindow>& type) {
    type.Base<BuyableWindow<>>().Field("m_iconImg", &ShopSkinBuyableWindow::m_iconImg);
}

void ShopSkinBuyableWindow::Setup(Ptr<const ShopSkinData> skin, std::function<void()> purchaseSuccessCallback) {
    m_purchaseSuccessCallback = std::move(purchaseSuccessCallback);
    m_shopSkinData = skin;
    m_shopSkinScriptable = IShopSkinScriptable::Instances[*skin];
    // The skin fields are filled before the base gets the buyable, because the headline, the body
    // and the icon are all read from them.
    SetBuyable(skin->buyable);
}

void ShopSkinBuyableWindow::SetupSample() {
    // Picks a skin with a real price so that the sample shows a cost; without one the first skin
    // is used, and an empty list makes at(0) throw.
    const Ptr<const ShopSkinData> forSale = FirstOrDefault(ShopSkinData::instances.Values(), [](const auto& skin) {
        return skin->buyable && skin->buyable->Cost(ShopSave::Purchases()).amount > 0;
    });
    Setup(forSale ? forSale : ShopSkinData::instances.Values().at(0), {});
}

void ShopSkinBuyableWindow::OnDisable() {
    BuyableWindow::OnDisable();
    ContentLoader::ReleaseSprite(m_iconImg);
}

void ShopSkinBuyableWindow::SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable, Ptr<const Velmor::Buyable>) {
    // The base knows only the buyable, so its skin is found by comparing pointers: an equal copy
    // would not match. With no match the window keeps its present content, and with one it has no
    // success callback.
    const Ptr<const ShopSkinData> skin = FirstOrDefault(
        ShopSkinData::instances.Values(), [&](const auto& each) { return each->buyable.Get() == buyable.Get(); });
    if (skin) {
        Setup(skin, {});
    }
}

std::string ShopSkinBuyableWindow::HeadlineString() const {
    return LocalizationExtensions::GetLocalizedName(*m_shopSkinData);
}

std::string ShopSkinBuyableWindow::BodyString() const {
    if (const auto floor = As<FloorSkinData>(m_shopSkinData)) {
        return LocalizationExtensions::GenericUnlockDescription(*floor);
    }
    if (const auto wallpaper = As<WallpaperData>(m_shopSkinData)) {
        return LocalizationExtensions::GenericUnlockDescription(*wallpaper);
    }
    return "NOT IMPLEMENTED";
}

void ShopSkinBuyableWindow::InternalOnShow() {
    // Each showing starts without a wait left over from an earlier one.
    m_purchase.End();
    ContentLoader::SetSprite(m_shopSkinScriptable->GetDisplaySpriteRef(), m_iconImg);
}

void ShopSkinBuyableWindow::PurchaseBuyableButton(Ptr<const ShopSkinBuyable> buyable) {
    if (m_purchase.IsOut()) {
        return;
    }
    m_purchase.Start();
    // The skin, buyable and callback are captured by value, so a new Setup before the answer
    // arrives cannot redirect this purchase to another skin.
    BuyableValidationWrapper::PurchaseShopSkinBuyable(
        *m_shopSkinData, [self = Keep(this), skin = m_shopSkinData, buyable,
                          onBought = m_purchaseSuccessCallback](const PurchaseBuyableServerResponse&) {
            self->m_purchase.End();
            // The save is updated before the callback runs, so the opener already finds the skin
            // bought.
            ShopSkinBuyableLogic::Purchase(skin, PlayerData::Instance(), ShopSave::Purse(), ShopSave::Purchases(),
                                           ShopSave::Missions(), ShopSave::RewardParameters());
            if (onBought) {
                onBought();
            }
            // Only this last step needs a live window. The save and the opener are updated even if
            // it was destroyed while the request was out.
            if (self->IsAlive()) {
                self->AfterPurchaseLogicSuccess(buyable);
            }
        });
}

} // namespace Velmor
