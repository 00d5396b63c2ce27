/*
 * Shows the player's craft slots with one more added, sets up buy buttons for its normal and
 * premium prices, and reports the outcome through a callback. Setup stores the callback and clears
 * the two choice flags; a click sets them and hides the window; OnHide passes them on. No purchase
 * is made here.
 */
#include "client/shop/crafting/UnlockCraftSlotWindow.h"

#include "client/shop/crafting/CraftSlotDisplay.h"
#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/text/TextLocalizer.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/resources/CraftData.h"
#include "engine/logic/craft/UnlockCraftSlotLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/player/PlayerData.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void UnlockCraftSlotWindow::Describe(Type<UnlockCraftSlotWindow>& type) {
    using W = UnlockCraftSlotWindow;
    type.Base<Window>()
        .Field("m_normalBuyButton", &W::m_normalBuyButton)
        .Field("m_premiumBuyButton", &W::m_premiumBuyButton)
        .Field("m_playerLevelText", &W::m_playerLevelText)
        .Field("m_craftSlotChangeText", &W::m_craftSlotChangeText)
        .Field("m_finalSlotColor", &W::m_finalSlotColor)
        .Field("m_normalSlotColor", &W::m_normalSlotColor)
        .Field("m_slotHolder", &W::m_slotHolder)
        .Field("m_slotDisplayPrefab", &W::m_slotDisplayPrefab);
}

void UnlockCraftSlotWindow::Setup(const CraftSlotDefinition& craftSlotDefinition, Choice callback) {
    const int owned = CountOf(CraftSaveData::Instance().craftSlots);
    m_callback = std::move(callback);
    // Cleared on every setup, so that a click from an earlier use cannot count as a new purchase.
    m_willBuy = false;
    m_isPremiumCost = false;

    if (craftSlotDefinition.premiumCost) {
        // The handle is tested at the click, because the window may be gone by then.
        m_premiumBuyButton->Setup(*craftSlotDefinition.premiumCost, [window = Handle(this)] {
            if (window) {
                window->PremiumBuyButtonClicked();
            }
        });
    }
    m_craftSlotChangeText->UpdateText(owned, owned + 1);

    // Runs one past the owned count: with 3 slots, indexes 0 to 3 give pictures #1 to #4, and #4
    // gets the fill, highlight and colour of the new slot. Pictures from an earlier setup are
    // reused, and only the shortfall is cloned.
    for (int index = 0; index <= owned; ++index) {
        if (index >= CountOf(m_slotDisplays)) {
            m_slotDisplays.push_back(Clone(m_slotDisplayPrefab, m_slotHolder));
        }
        const CraftSlotDisplay& picture = *m_slotDisplays.at(index);
        const bool isNew = index == owned;
        picture.m_timerText->SetText(Format("#{0}", index + 1));
        picture.m_fillImage->SetEnabled(isNew);
        picture.m_claimHighlight->SetActive(isNew);
        picture.m_boxImage->SetColor(isNew ? m_finalSlotColor : m_normalSlotColor);
        picture.Owner()->SetActive(true);
    }

    const int level = PlayerData::Instance().playerLevel;
    // A level equal to the requirement is enough: with 8 needed, level 7 blocks the normal button
    // and shows the level text, while level 8 does neither.
    if (level < craftSlotDefinition.playerLevelNeeded) {
        if (craftSlotDefinition.normalCost) {
            m_normalBuyButton->Setup(*craftSlotDefinition.normalCost, {});
        }
        m_normalBuyButton->SetExtraInteractable(false);
        m_playerLevelText->UpdateText(craftSlotDefinition.playerLevelNeeded);
        m_playerLevelText->SetEnabled(true);
    } else {
        m_normalBuyButton->SetExtraInteractable(true);
        if (craftSlotDefinition.normalCost) {
            m_normalBuyButton->Setup(*craftSlotDefinition.normalCost, [window = Handle(this)] {
                if (window) {
                    window->NormalBuyButtonClicked();
                }
            });
        }
        m_playerLevelText->SetEnabled(false);
    }
}

void UnlockCraftSlotWindow::SetupSample() {
    const Ptr<const CraftSlotDefinition> next =
        UnlockCraftSlotLogic::GetNextCraftSlotToUnlock(CraftSaveData::Instance().craftSlots);
    if (next) {
        Setup(*next, {});
    }
}

void UnlockCraftSlotWindow::PremiumBuyButtonClicked() {
    // The flags are set before Hide, because OnHide reads them.
    m_willBuy = true;
    m_isPremiumCost = true;
    Hide();
}

void UnlockCraftSlotWindow::NormalBuyButtonClicked() {
    m_willBuy = true;
    m_isPremiumCost = false;
    Hide();
}

void UnlockCraftSlotWindow::OnHide() {
    // Calls a copy, so that the running function survives if it sets this window up again and
    // replaces m_callback. An empty callback, as the sample passes, is skipped.
    if (const Choice callback = m_callback) {
        callback(m_willBuy, m_isPremiumCost);
    }
}

} // namespace Velmor
