/*
 * Shows the current energy on the HUD and delays increases that are still flying towards it. The
 * order for a reward is HoldOnHud, then the change to the energy, then FlyToHud, whose landing
 * callback shows the new amount and ends the hold. Events, timer ticks and the per-frame check all
 * go through UpdateUIFromEvent, which respects the hold, while UpdateUIManually overrides it. They
 * share m_oldEnergy, the energy last shown.
 */
#include "client/merge/energy/MergeEnergyDisplay.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/services/AnalyticsManager.h"
#include "client/frame/time/Timer.h"
#include "client/merge/energy/EnergyMenu.h"
#include "client/merge/grid/Board.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/TextFormatter.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Numbers.h"
#include "engine/logic/board/FreeEnergyScratchLogic.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float FlightInputBlockSeconds = 2;
constexpr const char* MaximumColor = "FFFFFF";

} // namespace

void MergeEnergyDisplay::Describe(Type<MergeEnergyDisplay>& type) {
    type.Base<AmountDisplay>()
        .Field("m_amountTextFormatter", &MergeEnergyDisplay::m_amountTextFormatter)
        .Field("m_icon", &MergeEnergyDisplay::m_icon)
        .Field("m_notifIcon", &MergeEnergyDisplay::m_notifIcon)
        .Field("m_manualAddUpdate", &MergeEnergyDisplay::m_manualAddUpdate)
        .Field("m_normalColor", &MergeEnergyDisplay::m_normalColor)
        .Field("m_bonusColor", &MergeEnergyDisplay::m_bonusColor)
        .Operation("OpenEnergyMenu", &MergeEnergyDisplay::OpenEnergyMenu);
}

Handle<MergeEnergyDisplay> MergeEnergyDisplay::OnHud() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    // Both the HUD and its counter can be missing, as in a scene without a board. Callers have to
    // test the result.
    return hud && hud->m_mergeEnergyDisplay ? hud->m_mergeEnergyDisplay->Require<MergeEnergyDisplay>() : nullptr;
}

void MergeEnergyDisplay::HoldOnHud() {
    if (const Handle<MergeEnergyDisplay> counter = OnHud()) {
        counter->m_temporaryManualAdd = true;
    }
}

void MergeEnergyDisplay::FlyToHud(const AssetReference& sprite, Handle<Transform> from, int amount) {
    // Without a counter there is neither a flight nor an input block. The energy itself was
    // credited by the caller and does not depend on this.
    if (const Handle<MergeEnergyDisplay> counter = OnHud()) {
        // The time is an upper limit, as the callback for the finished rewards normally ends the
        // block sooner.
        EventSystemController::StartDisableInputTimer(FlightInputBlockSeconds);
        FlyingRewardManager::ShowReward(sprite, std::move(from), amount,
                                        {.target = counter->m_icon->GetTransform(),
                                         .callback = counter->ArrivalCallback(),
                                         .allRewardsFinishedCallback = EventSystemController::ClearDisableInputTimer,
                                         .waitForTargetToBeActive = true});
    }
}

void MergeEnergyDisplay::UpdateUIFromEvent() {
    const bool isHeld = m_manualAddUpdate || m_temporaryManualAdd;
    // With 20 shown and a hold on, a rise to 25 waits but a drop to 18 shows at once. An equal
    // amount passes too, so that a tick can still refresh the maximum and the scratch mark.
    if (!isHeld || Board::Work().CurrentEnergy() <= m_oldEnergy) {
        UpdateUI();
    }
}

void MergeEnergyDisplay::UpdateUIManually() {
    UpdateUI();
    m_temporaryManualAdd = false;
}

std::function<void()> MergeEnergyDisplay::ArrivalCallback() {
    return [self = Handle(this)] {
        if (self) {
            self->UpdateUIManually();
        }
    };
}

void MergeEnergyDisplay::OpenEnergyMenu() {
    AnalyticsManager::Instance()->LogEvent("open_menu", "menu_opened", "energy_shop");
    WindowManager::Show<EnergyMenu>();
}

void MergeEnergyDisplay::OnStart() {
    WorkManager::EnergyChangedEvent.Add(this, &MergeEnergyDisplay::UpdateUIFromEvent);
    // A buff runs out, and a scratch box comes due, with no change of the energy.
    Timer::OnTimerTick->Add(this, &MergeEnergyDisplay::UpdateUIFromEvent);
    // Set before UpdateUI, so that the first count starts at the present amount and does not run
    // up from 0.
    m_oldEnergy = Board::Work().CurrentEnergy();
    UpdateUI();
}

void MergeEnergyDisplay::Update() {
    // Growth raises no event. Its fractions do not show, and would restart a running count in every frame.
    if (SaveManager::Loaded() && ToInt(Board::Work().CurrentEnergy()) != ToInt(m_oldEnergy)) {
        UpdateUIFromEvent();
    }
}

void MergeEnergyDisplay::OnApplicationFocus(bool hasFocus) {
    // Loaded is tested first because the energy is read from the save. An increase that was held
    // when the player left is shown on return, and the temporary hold ends.
    if (hasFocus && SaveManager::Loaded()) {
        UpdateUIManually();
        ManuallyUpdateCurrentAmount();
    }
}

void MergeEnergyDisplay::UpdateUI() {
    const WorkManager& work = Board::Work();
    const float energy = work.CurrentEnergy();
    m_notifIcon->Owner()->SetActive(FreeEnergyScratchLogic::CanOpenFreeEnergyScratch(work.freeEnergyScratchStates));
    // The count needs the old amount, so m_oldEnergy changes afterwards. While an increase is held
    // it keeps the old value, which is how Update goes on noticing the difference until the
    // landing.
    CountChange(ToInt(m_oldEnergy), ToInt(energy));
    m_oldEnergy = energy;
}

void MergeEnergyDisplay::SetText(int amount) {
    const WorkManager& work = Board::Work();
    if (work.HasInifniteEnergy()) {
        // Infinity stands in place of both amount and maximum, so the label is written directly
        // and the formatter's pattern is not used.
        m_amountTextFormatter->GetLabel()->SetText(
            Format("<#{0}>{1}</color>", m_bonusColor.ToHexRgb(), GeneralLocalizations::InfinityCaps()));
        return;
    }
    const Color color = work.HasBonusEnergy() ? m_bonusColor : m_normalColor;
    m_amountTextFormatter->UpdateText(amount, ToInt(work.CurrentMaxEnergy()), color.ToHexRgb(), MaximumColor);
}

} // namespace Velmor
