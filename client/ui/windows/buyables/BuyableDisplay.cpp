/*
 * Binds one offer to a card. Setup stores the offer and both callbacks, prices and shows the buy
 * button, and lets the subclass fill in the rest through AfterSetup; a click then goes to the
 * subclass, which finds what Setup stored in the protected fields.
 */
#include "client/ui/windows/buyables/BuyableDisplay.h"

#include "client/ui/resources/ResourceBuyButton.h"
#include "engine/save/SaveSections.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void BuyableDisplay<>::Describe(Type<BuyableDisplay>& type) {
    type.Base<Component>()
        .OptionalField("m_nameText", &BuyableDisplay::m_nameText)
        .OptionalField("m_descriptionText", &BuyableDisplay::m_descriptionText)
        .Field("m_resourceBuyButton", &BuyableDisplay::m_resourceBuyButton);
}

void BuyableDisplay<>::Setup(Ptr<const IBuyableScriptable> buyableScriptable, Callback beforeLogicCallback,
                             Callback afterLogicCallback) {
    m_buyableScriptable = buyableScriptable;
    m_beforeLogicCallback = std::move(beforeLogicCallback);
    m_afterLogicCallback = std::move(afterLogicCallback);
    // The cost is worked out here from the saved state, so a later change reaches the button only
    // through another Setup.
    m_resourceBuyButton->Setup(buyableScriptable->Buyable()->Cost(*BuyableSaveData::Instance().buyableContainer),
                               [display = Handle<BuyableDisplay>(this)] { display->ResourceBuyButtonClicked(); });
    m_resourceBuyButton->Owner()->SetActive(true);
    // Blanked before AfterSetup, so that a card set up again does not keep a text that its
    // subclass leaves alone.
    SetNameText("");
    SetDescriptionText("");
    AfterSetup();
}

void BuyableDisplay<>::SetNameText(std::string_view text) const {
    if (m_nameText) {
        m_nameText->SetText(text);
    }
}

void BuyableDisplay<>::SetDescriptionText(std::string_view text) const {
    if (m_descriptionText) {
        m_descriptionText->SetText(text);
    }
}

} // namespace Velmor
