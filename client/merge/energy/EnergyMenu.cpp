/*
 * Refreshes the four ways to get energy when the window is shown or a purchase asks for it, and
 * picks between the coin and the gem card.
 */
#include "client/merge/energy/EnergyMenu.h"

#include "client/merge/energy/EnergyAdDisplay.h"
#include "client/merge/energy/EnergyBuyableDisplay.h"
#include "client/merge/energy/FreeEnergyScratchDisplay.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void EnergyMenu::Describe(Type<EnergyMenu>& type) {
    type.Base<Window>()
        .Field("m_goldIncrementalDisplay", &EnergyMenu::m_goldIncrementalDisplay)
        .Field("m_gemDisplay", &EnergyMenu::m_gemDisplay)
        .Field("m_rewardedAdDisplay", &EnergyMenu::m_rewardedAdDisplay)
        .Field("m_freeEnergyScratchDisplay", &EnergyMenu::m_freeEnergyScratchDisplay);
}

void EnergyMenu::UpdateDisplays() {
    // The gem card replaces the coin card on the last running price step, and gives way again once
    // those steps lapse.
    const bool offersGems = m_goldIncrementalDisplay->IsAtLastPriceStep();
    m_goldIncrementalDisplay->m_energyBuableCard->SetActive(!offersGems);
    m_gemDisplay->m_energyBuableCard->SetActive(offersGems);
    m_goldIncrementalDisplay->UpdateUI();
    m_gemDisplay->UpdateUI();
    m_rewardedAdDisplay->UpdateUI();
    m_freeEnergyScratchDisplay->UpdateUI();
}

void EnergyMenu::OnShow() {
    // Setup goes first because UpdateDisplays needs the ad reward that it picks.
    m_rewardedAdDisplay->Setup();
    UpdateDisplays();
}

} // namespace Velmor
