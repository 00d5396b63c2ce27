/*
 * Builds the cards of a shop page on each show: the subclass's Admits picks the offers, a pool
 * supplies the cards, and each card gets its offer together with the two purchase hooks.
 */
#include "client/ui/windows/buyables/BuyableTab.h"

#include "client/designdata/format/AssetNames.h"
#include "client/ui/lists/ObjectPool.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void BuyableTab<>::Describe(Type<BuyableTab>& type) {
    type.Base<Tab>()
        .Field("m_buyableScriptables", &BuyableTab::m_buyableScriptables)
        .Field("m_displayTemplate", &BuyableTab::m_displayTemplate)
        .Field("m_displayParent", &BuyableTab::m_displayParent);
}

void BuyableTab<>::SetupDisplays() {
    m_displayed = Where(m_buyableScriptables, [&](const auto& asset) { return Admits(asset->Buyable()); });
    UseFirstOfPool(m_displayInstances, CountOf(m_displayed), m_displayTemplate, m_displayParent);
    // A purchase may be answered after the page has gone.
    const auto whileAlive = [&](void (BuyableTab::*step)(BuyableDisplay<>&)) {
        // The handle is tested when the hook is called, not when it is made, so a hook that
        // outlives the tab does nothing.
        return [tab = Handle<BuyableTab>(this), step](BuyableDisplay<>& display) {
            if (tab) {
                std::invoke(step, *tab, display);
            }
        };
    };
    // Card and offer share an index, counted over the admitted offers: if 3 of 5 are admitted,
    // cards 0 to 2 are set up.
    for (int index = 0; index < CountOf(m_displayed); ++index) {
        m_displayInstances.at(index)->Setup(m_displayed.at(index), whileAlive(&BuyableTab::BeforePurchase),
                                            whileAlive(&BuyableTab::AfterPurchase));
    }
}

} // namespace Velmor
