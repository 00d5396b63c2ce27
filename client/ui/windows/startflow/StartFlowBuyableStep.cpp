/*
 * Leads the player through a list of configs, raising at most one window for each: that of the
 * first offer whose conditions all hold. StartStep resets the index and ShowNextConfig queues a
 * window, whose hide action calls ShowNextConfig again until the configs run out and the finish
 * action is called. Conditions are checked when a config's turn comes, so what happens in one
 * window can decide whether a later one appears.
 */
#include "client/ui/windows/startflow/StartFlowBuyableStep.h"

#include "client/designdata/buyables/BuyableScriptable.h"
#include "client/designdata/format/AssetNames.h"
#include "client/frame/save/ClientSaveSections.h"
#include "client/ui/windows/WindowManager.h"
#include "client/ui/windows/buyables/BuyableWindow.h"
#include "client/ui/windows/tabs/TabMenu.h"
#include "core/Lists.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/logic/trust/RelicPacksLogic.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

using StepBuyable = StartFlowBuyableStepConfig::StepBuyable;

// A relic pack is judged by whether its current offer has already been shown, not by purchases. Of
// the others, a consumable passes every time and a non-consumable until it has been bought.
bool IsStillOnOffer(Ptr<const Buyable> buyable) {
    if (const Ptr<const RelicPackBuyable> pack = As<RelicPackBuyable>(buyable)) {
        return !RelicPacksLogic::HasBeenShowCurrentOffer(*TrustCharacterSaveData::Instance().RelicPackState,
                                                         pack->relicPackData);
    }
    return !buyable->nonConsumable ||
           !BuyableSaveData::Instance().buyableContainer->NonConsumableHasBeenPurchased(buyable);
}

// A buyable window is filled with the offer and notes a purchase in the save data, where
// CanDisplayThis looks for the cooldown. A tab menu is only told which page to start on, and a
// window of another kind is left as it is.
void SetUpWindow(Window& window, const StepBuyable& offer) {
    if (const Ptr<BuyableWindow<>> buyableWindow = As<BuyableWindow<>>(&window)) {
        buyableWindow->SetupWithBuyable(offer.Buyable(), nullptr, [](Ptr<const Buyable> bought) {
            ClientStartFlowSaveData::Instance().UpdateBuyableLastBought(*bought);
        });
    } else if (const Ptr<TabMenu> menu = As<TabMenu>(&window)) {
        menu->StartupTab = menu->GetTabWithTypeAndOrName(offer.m_tabTypeName, offer.m_tabName);
    }
}

} // namespace

void StepBuyable::Describe(Type<StepBuyable>& type) {
    type.Field("m_requiredMission", &StepBuyable::m_requiredMission)
        .Field("m_buyableScriptable", &StepBuyable::m_buyableScriptable)
        .Field("m_consumableCooldownDaysAfterPurchase", &StepBuyable::m_consumableCooldownDaysAfterPurchase)
        .Field("m_stateValidator", &StepBuyable::m_stateValidator)
        .Field("m_windowRef", &StepBuyable::m_windowRef)
        .Field("m_tabTypeName", &StepBuyable::m_tabTypeName)
        .Field("m_tabName", &StepBuyable::m_tabName)
        .AfterRead(&StepBuyable::UpdateLabel);
}

// Null if no asset is set, which CanDisplayThis takes as nothing to display.
Ptr<const Buyable> StepBuyable::Buyable() const {
    return m_buyableScriptable.empty() ? nullptr : GetAsset<IBuyableScriptable>(m_buyableScriptable)->Buyable();
}

bool StepBuyable::CanDisplayThis() const {
    // The order matters: the null test has to come before IsStillOnOffer and the cooldown, which
    // both dereference the buyable.
    return IsRequiredMissionDone(m_requiredMission) && Buyable() && IsStillOnOffer(Buyable()) &&
           HaveDaysPassedSince(ClientStartFlowSaveData::Instance().GetWhenBuyableLastBought(*Buyable()),
                               m_consumableCooldownDaysAfterPurchase) &&
           m_stateValidator.GetStatesAreValid();
}

void StartFlowBuyableStepConfig::Describe(Type<StartFlowBuyableStepConfig>& type) {
    type.Field("m_stepBuyables", &StartFlowBuyableStepConfig::m_stepBuyables);
}

Ptr<const StepBuyable> StartFlowBuyableStepConfig::GetBuyableToDisplay() const {
    // The first match wins, so the order of the list is the order of preference. The result points
    // into m_stepBuyables and lasts no longer than that list stays unchanged.
    const int index = FindIndex(m_stepBuyables, &StepBuyable::CanDisplayThis);
    return index < 0 ? nullptr : &m_stepBuyables[index];
}

void StartFlowBuyableStep::Describe(Type<StartFlowBuyableStep>& type) {
    type.Base<StartFlowStep>().Field("m_buyableConfigs", &StartFlowBuyableStep::m_buyableConfigs);
}

bool StartFlowBuyableStep::HasSomethingToShow() const {
    // Asks each config without moving m_currentConfigIndex, so it can be called at any time; the
    // answer may have changed by the time the step starts.
    return Any(m_buyableConfigs, [](const auto& config) { return static_cast<bool>(config.GetBuyableToDisplay()); });
}

void StartFlowBuyableStep::StartStep(std::function<void()> finishAction) {
    m_finishAction = std::move(finishAction);
    m_currentConfigIndex = 0;
    ShowNextConfig();
}

void StartFlowBuyableStep::ShowNextConfig() {
    Ptr<const StepBuyable> offer;
    while (!offer && m_currentConfigIndex < m_buyableConfigs.size()) {
        // The index moves on even if a config has nothing to show. With three configs of which the
        // first and last have an offer, the first call shows config 0 and leaves the index at 1,
        // the second passes over 1, shows 2 and leaves it at 3, and the third finishes.
        offer = m_buyableConfigs[m_currentConfigIndex++].GetBuyableToDisplay();
    }
    if (!offer) {
        // The member is emptied before the action runs, so the action is called once, and may
        // start this step again without its new finish action being lost. It must not be empty,
        // since calling an empty std::function throws.
        std::exchange(m_finishAction, {})();
        return;
    }
    // The offer is captured by value because the window may be opened in a later frame, when the
    // pointer into the config need not hold any more.
    WindowManager::QueueWindow<Window>([offer = *offer](Window& window) { SetUpWindow(window, offer); },
                                       {.windowKey = offer->m_windowRef.Key(),
                                        .priority = QueueInfo::GetPriority<StartFlowBuyableStep>(),
                                        .hideAction = [self = Keep(this)] { self->ShowNextConfig(); }});
}

} // namespace Velmor
