/*
 * Sells a buyable from a window. Setup goes through the subclass, which casts to its own kind and
 * comes back to Offer to fill in texts and buttons. A click leads to the subclass's Purchase, and
 * its success to FinishPurchase, which tells the opener and closes.
 */
#include "client/ui/windows/buyables/BuyableWindow.h"

#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "engine/save/SaveSections.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void BuyableWindow<>::Describe(Type<BuyableWindow>& type) {
    type.Base<Window>()
        .Field("m_resourceBuyButton", &BuyableWindow::m_resourceBuyButton)
        .OptionalField("m_secondaryBuyButton", &BuyableWindow::m_secondaryBuyButton)
        .Field("m_descriptionText", &BuyableWindow::m_descriptionText);
}

void BuyableWindow<>::SetupWithBuyable(Ptr<const Buyable> buyable, Ptr<const Buyable> secondaryBuyable,
                                       BoughtAction onBoughtAction) {
    SetupWithBuyableInternal(buyable, secondaryBuyable);
    m_onBoughtAction = std::move(onBoughtAction);
}

std::string BuyableWindow<>::HeadlineString() const {
    return LocalizationExtensions::GetLocalizedName(*m_buyable);
}

std::string BuyableWindow<>::BodyString() const {
    return LocalizationExtensions::GetLocalizedDescription(*m_buyable);
}

void BuyableWindow<>::OnShow() {
    // Without a buyable there is nothing to sell, so the subclass's InternalOnShow is skipped and
    // the window is sent away.
    if (m_buyable) {
        InternalOnShow();
    } else {
        HideAfterTime();
    }
}

void BuyableWindow<>::Offer(Ptr<const Buyable> buyable, Ptr<const Buyable> secondaryBuyable) {
    // Stored before the texts are asked for, because the default headline and body dereference
    // m_buyable; it must not be null unless a subclass overrides both.
    m_buyable = buyable;
    m_secondaryBuyable = secondaryBuyable;
    m_headline->SetText(HeadlineString());
    m_descriptionText->SetText(BodyString());
    SetUpButton(*m_resourceBuyButton, buyable);
    if (m_secondaryBuyButton) {
        SetUpButton(*m_secondaryBuyButton, secondaryBuyable);
    }
}

void BuyableWindow<>::SetUpButton(ResourceBuyButton& button, Ptr<const Buyable> buyable) {
    // Null hides the button, so a window that offered two buyables and now offers one does not
    // keep the old second button.
    button.Owner()->SetActive(static_cast<bool>(buyable));
    if (buyable) {
        button.Setup(buyable->Cost(*BuyableSaveData::Instance().buyableContainer),
                     [window = Handle<BuyableWindow>(this), buyable] { window->Purchase(buyable); });
    }
}

void BuyableWindow<>::FinishPurchase(Ptr<const Buyable> buyable) {
    // Called through a copy, so the callback may set this window up again, replacing
    // m_onBoughtAction, while it is still running. An empty one is skipped.
    if (const BoughtAction action = m_onBoughtAction) {
        action(buyable);
    }
    Hide();
}

} // namespace Velmor
