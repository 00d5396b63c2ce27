/*
 * Offers energy for watching a video: it shows the amount, and when the button reports success it
 * credits the energy and flies it to the HUD. Setup has to run before UpdateUI, which reads the
 * amount from the reward that Setup picks. A reward given earlier through SetAdReward is kept in
 * place of the authored one.
 */
#include "client/merge/energy/EnergyAdDisplay.h"

#include "client/community/AdRewardButton.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/ui/sound/SoundManager.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/save/SaveSections.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {

void EnergyAdDisplay::Describe(Type<EnergyAdDisplay>& type) {
    type.Base<Component>()
        .Field("m_energySpriteRef", &EnergyAdDisplay::m_energySpriteRef)
        .Field("m_rewardSound", &EnergyAdDisplay::m_rewardSound)
        .Field("m_adRewardScriptable", &EnergyAdDisplay::m_adRewardScriptable)
        .Field("m_adRewardButton", &EnergyAdDisplay::m_adRewardButton)
        .Field("m_amountText", &EnergyAdDisplay::m_amountText);
}

void EnergyAdDisplay::Setup() {
    if (!m_adReward) {
        m_adReward = AdRewardScriptable::Instances[m_adRewardScriptable]->m_baseData;
    }
    m_adRewardButton->Setup(m_adReward, [self = Keep(this)](AdRewardButton& button, const BaseResponse& response) {
        self->SuccessfulAdCallback(button, response);
    });
}

void EnergyAdDisplay::UpdateUI() {
    m_adRewardButton->UpdateUI();
    m_amountText->SetText(Format("{0}<sprite name=energy>", m_adReward->rewardValue));
}

void EnergyAdDisplay::SuccessfulAdCallback(AdRewardButton& button, const BaseResponse&) {
    // The hold has to precede the redemption, or the counter would show the increase before the
    // flight has landed.
    MergeEnergyDisplay::HoldOnHud();
    AdsLogic::RedeemAdEnergy(button.AdReward(), *AdsSaveData::Instance().adsState, Board::Work());
    SoundManager::Play(m_rewardSound);
    // A button that was destroyed in the meantime gives the flight no starting point, so null is
    // passed instead.
    MergeEnergyDisplay::FlyToHud(m_energySpriteRef, button.IsAlive() ? button.GetTransform() : nullptr,
                                 button.AdReward()->rewardValue);
}

} // namespace Velmor
