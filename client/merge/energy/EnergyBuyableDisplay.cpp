/*
 * Sells energy for a currency at a price that can climb in steps and fall back after some hours.
 * UpdateUI sets the countdown, the amount and the buy button; a click blocks input and asks the
 * server, and OnPurchased then books the purchase, starts the flight to the HUD and refreshes the
 * menu. RunningPriceSteps decides whether a raised price still counts, and both the countdown and
 * the menu's choice of card rest on it.
 */
#include "client/merge/energy/EnergyBuyableDisplay.h"

#include "client/designdata/buyables/BoardBuyableScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/time/Timer.h"
#include "client/merge/energy/EnergyMenu.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/resources/ResourceTexts.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "core/Lists.h"
#include "engine/logic/buyables/BoardBuyableLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

BuyableContainer& Purchases() {
    return *BuyableSaveData::Instance().buyableContainer;
}

} // namespace

void EnergyBuyableDisplay::Describe(Type<EnergyBuyableDisplay>& type) {
    type.Base<Component>()
        .Field("m_energySpriteRef", &EnergyBuyableDisplay::m_energySpriteRef)
        .Field("m_purchaseSound", &EnergyBuyableDisplay::m_purchaseSound)
        .Field("m_buyableScriptable", &EnergyBuyableDisplay::m_buyableScriptable)
        .Field("m_energyBuableCard", &EnergyBuyableDisplay::m_energyBuableCard)
        .Field("m_buyButton", &EnergyBuyableDisplay::m_buyButton)
        .Field("m_amountText", &EnergyBuyableDisplay::m_amountText)
        .OptionalField("m_timerText", &EnergyBuyableDisplay::m_timerText)
        .OptionalField("m_timerLine", &EnergyBuyableDisplay::m_timerLine)
        .Field("m_energyMenu", &EnergyBuyableDisplay::m_energyMenu)
        .Operation("UpdateMenu", &EnergyBuyableDisplay::UpdateMenu);
}

void EnergyBuyableDisplay::UpdateUI() {
    UpdateCountdown();
    m_amountText->SetText(IconAndAmount("energy", Buyable()->EnergyRefillAmount));
    m_buyButton->Setup(Buyable()->Cost(Purchases()), [self = Handle(this)] { self->OnBuyButtonClicked(); });
}

Ptr<const MergeEnergyBuyable> EnergyBuyableDisplay::Buyable() const {
    if (m_buyable) {
        return m_buyable;
    }
    return MergeEnergyBuyableScriptable::Instances[m_buyableScriptable]->m_baseData;
}

bool EnergyBuyableDisplay::IsAtLastPriceStep() const {
    const Ref<const IncrementalPurchaseState> steps = RunningPriceSteps();
    // The index counts from 0, so with 4 steps this holds at index 3. Without running steps it is
    // false.
    return steps && steps->IncrementalIndex + 1 == CountOf(Buyable()->IncrementalBuyableSteps);
}

void EnergyBuyableDisplay::UpdateMenu() {
    m_energyMenu->UpdateDisplays();
}

void EnergyBuyableDisplay::TimerTick() {
    const TimeSpan left = m_incrementalResetTime - TimeWrapper::UtcNow();
    // Past the reset time, UpdateUI asks for the cost again and runs UpdateCountdown, which stops
    // the ticking and empties the text once no price steps are running. At exactly zero the time
    // is still shown.
    if (left < TimeSpan::Zero()) {
        UpdateUI();
    } else {
        m_timerText->SetText(TimeSpanExtensions::GetDisplayString(left));
    }
}

void EnergyBuyableDisplay::RemoveListeners() {
    Timer::OnTimerTick->RemoveAll(this);
}

void EnergyBuyableDisplay::OnBuyButtonClicked() {
    // Or a double tap would buy again, at a price that the player has not seen and may not be able to pay.
    Board::BlockInputUntilAnswered();
    // The offer is captured at the click, so the one that was paid for is also the one that is
    // credited, even if SetBuyable changes the display before the answer comes.
    BuyableValidationWrapper::PurchaseMergeEnergyBuyable(
        *Buyable(),
        [self = Keep(this), buyable = Buyable()](const PurchaseBuyableServerResponse&) { self->OnPurchased(buyable); });
}

Ref<const IncrementalPurchaseState> EnergyBuyableDisplay::RunningPriceSteps() const {
    const Ref<const IncrementalPurchaseState> steps = Purchases().IncrementalPurchaseStates.GetOr(Buyable()->Id);
    // The entry stays in the container after its time is up, since nothing is reset here. It has
    // to be treated as absent from then on.
    return steps && !Buyable()->IncrementalTimerWillReset(TimeWrapper::UtcNow(), Purchases()) ? steps : nullptr;
}

void EnergyBuyableDisplay::UpdateCountdown() {
    // Starting without a subscription keeps repeated UpdateUI calls from piling up listeners, and
    // ends the ticking when the label is missing or no fall in price is due.
    RemoveListeners();
    if (!m_timerText) {
        return;
    }
    const Ref<const IncrementalPurchaseState> steps = RunningPriceSteps();
    const float hours = Buyable()->IncrementResetTimeHours;
    const bool willFallBack = Buyable()->IsIncremental() && steps && steps->IncrementalIndex >= 0 && hours > 0;
    if (m_timerLine) {
        m_timerLine->SetActive(willFallBack);
    }
    if (willFallBack) {
        // The wait runs from the first purchase of the series, so with 4 hours and a first
        // purchase at 10:00 it ends at 14:00, and at 13:15 there are 45 minutes left.
        m_incrementalResetTime = steps->FirstIncrementPurchaseTime.AddHours(hours);
        Timer::OnTimerTick->Add(this, &EnergyBuyableDisplay::TimerTick);
        // Fills the label now, as the old text would otherwise stay until the next tick.
        TimerTick();
    } else {
        m_timerText->SetText("");
    }
}

void EnergyBuyableDisplay::OnPurchased(Ptr<const MergeEnergyBuyable> buyable) {
    // This ends the block from the click. It has to come before FlyToHud, whose own block it would
    // otherwise cancel.
    EventSystemController::ClearDisableInputTimer();
    MergeEnergyDisplay::HoldOnHud();
    const bool bought =
        MergeEnergyBuyableLogic::Purchase(buyable, Board::Work(), *ResourceSaveData::Instance().inventory, Purchases(),
                                          Board::Missions(), Board::RewardParameters());
    if (bought) {
        SoundManager::Play(m_purchaseSound);
        MergeEnergyDisplay::FlyToHud(m_energySpriteRef, m_buyButton ? m_buyButton->GetTransform() : nullptr,
                                     buyable->EnergyRefillAmount);
    } else if (const Handle<MergeEnergyDisplay> counter = MergeEnergyDisplay::OnHud()) {
        // Without a purchase there is no flight whose landing would end the hold, so it is ended
        // here.
        counter->UpdateUIManually();
    }
    // The player may have closed the menu while waiting. If it is open, the purchase may have
    // reached the last price step, which changes the card to show.
    if (m_energyMenu && m_energyMenu->IsActiveAndEnabled()) {
        UpdateMenu();
    }
}

} // namespace Velmor
