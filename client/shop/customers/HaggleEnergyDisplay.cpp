/*
 * Shows the haggle energy as text and a bar, and decides when a change becomes visible. Changes
 * come from HaggleEnergyChangedEvent and from a comparison in Update; both must pass ShowsChange
 * before UpdateUI counts from m_oldEnergy to the present energy. To let a rise arrive with flying
 * icons, HoldOnHud has to be called before the energy goes up and FlyToHud after it, whose
 * callback ends the hold through UpdateUIManually.
 */
#include "client/shop/customers/HaggleEnergyDisplay.h"

#include <algorithm>

#include "client/designdata/shop/CustomerScriptables.h"
#include "client/frame/save/SaveManager.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "core/Format.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/state/customers/HaggleManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

const HaggleManager& Haggling() {
    return *SaveData<CustomerSaveData>::Instance().haggleManager;
}

} // namespace

void HaggleEnergyDisplay::Describe(Type<HaggleEnergyDisplay>& type) {
    type.Base<AmountDisplay>()
        .Field("m_amountText", &HaggleEnergyDisplay::m_amountText)
        .OptionalField("m_fillBar", &HaggleEnergyDisplay::m_fillBar)
        .Field("m_icon", &HaggleEnergyDisplay::m_icon)
        .OptionalField("m_manualAddUpdate", &HaggleEnergyDisplay::m_manualAddUpdate);
}

Handle<HaggleEnergyDisplay> HaggleEnergyDisplay::OnHud() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    return hud && hud->m_haggleEnergyDisplay ? hud->m_haggleEnergyDisplay->Owner()->Find<HaggleEnergyDisplay>()
                                             : nullptr;
}

void HaggleEnergyDisplay::HoldOnHud() {
    if (const Handle<HaggleEnergyDisplay> counter = OnHud()) {
        counter->m_temporaryManualAdd = true;
    }
}

void HaggleEnergyDisplay::FlyToHud() {
    const Handle<HaggleEnergyDisplay> counter = OnHud();
    if (!counter) {
        return;
    }
    FlyingRewardManager::ShowReward(OrderDataScriptable::First()->m_haggleEnergySpriteRef, nullptr,
                                    FlyingRewardManager::RandomAmount,
                                    {.parameterType = ParameterType::Order,
                                     .target = counter->m_icon->GetTransform(),
                                     .callback =
                                         [counter] {
                                             // The counter may have been destroyed while the icons
                                             // were in flight.
                                             if (counter) {
                                                 counter->UpdateUIManually();
                                             }
                                         },
                                     .playScaleTweenOnArrival = true,
                                     .waitForTargetToBeActive = true});
}

void HaggleEnergyDisplay::OnStart() {
    HaggleManager::HaggleEnergyChangedEvent.Add(this, &HaggleEnergyDisplay::UpdateUIFromEvent);
    // Taken before the first UpdateUI, so the display starts at the present energy and does not
    // count up from 0.
    m_oldEnergy = Haggling().CurrentHaggleEnergy();
    UpdateUI();
}

void HaggleEnergyDisplay::OnDestroy() {
    HaggleManager::HaggleEnergyChangedEvent.RemoveAll(this);
}

void HaggleEnergyDisplay::Update() {
    // Regeneration raises no event.
    if (!SaveManager::SaveInstanceIsNull()) {
        // m_oldEnergy stays put while a rise is held: at 10 shown and 15 real, the change remains
        // 5 in later frames until the hold ends.
        const int change = Haggling().CurrentHaggleEnergy() - m_oldEnergy;
        if (change != 0 && ShowsChange(change)) {
            UpdateUI();
        }
    }
}

void HaggleEnergyDisplay::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && !SaveManager::SaveInstanceIsNull()) {
        // Coming back to the application shows the present energy even if a rise was being held.
        UpdateUIManually();
    }
}

bool HaggleEnergyDisplay::ShowsChange(int change) const {
    return change <= 0 || !(m_manualAddUpdate || m_temporaryManualAdd);
}

void HaggleEnergyDisplay::UpdateUIFromEvent(int /*currentHaggleEnergy*/, int change) {
    if (ShowsChange(change)) {
        UpdateUI();
    }
}

void HaggleEnergyDisplay::UpdateUIManually() {
    // Goes past ShowsChange, which would refuse the held rise.
    UpdateUI();
    m_temporaryManualAdd = false;
}

void HaggleEnergyDisplay::UpdateUI() {
    const int energy = Haggling().CurrentHaggleEnergy();
    CountChange(m_oldEnergy, energy);
    m_oldEnergy = energy;
}

void HaggleEnergyDisplay::SetText(int amount) {
    const int maximum = Haggling().MaxHaggleEnergy();
    m_amountText->SetText(Format("{0}/{1}", amount, maximum));
    // A maximum of 0 would divide by zero, so the bar is then left as it is. An amount of 30 out
    // of 120 fills 0.25; a negative amount empties the bar, though the text still shows it.
    if (m_fillBar && maximum > 0) {
        m_fillBar->SetFillAmount(static_cast<float>(std::max(0, amount)) / static_cast<float>(maximum));
    }
}

} // namespace Velmor
