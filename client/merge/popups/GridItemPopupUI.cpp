/*
 * Fills and runs the cards that open above a grid item. Show listens to the button and then calls
 * the subclass's ShowInternal; Hide stops listening, runs the owner's hide action and ends with
 * HideInternal. Texts, bars and actions are set from outside, and the harvest cards differ mainly
 * in how they word a free harvest and whether they show a time. Refresh cards also listen to the
 * shared timer tick and, once their time has come, ask the holder to close them, which leads back
 * to Hide.
 */
#include "client/merge/popups/GridItemPopupUI.h"

#include "client/frame/time/Timer.h"
#include "client/merge/overlays/BuildingOverlays.h"
#include "client/merge/overlays/OverlayTexts.h"
#include "client/merge/overlays/StatusOverlays.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/ui/pointer/WorldButton.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/state/board/items/InstantWorker.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Label.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

// Not every card has a button, a bar or a level indicator. Code that uses one must test the
// handle, as Show and Hide do, or be called only on a card that has the part.
void GridItemPopupUI::Describe(Type<GridItemPopupUI>& type) {
    type.Base<Component>()
        .Field("m_timeText", &GridItemPopupUI::m_timeText)
        .OptionalField("m_worldButton", &GridItemPopupUI::m_worldButton)
        .OptionalField("m_progressBarRenderer", &GridItemPopupUI::m_progressBarRenderer)
        .OptionalField("m_levelIndicator", &GridItemPopupUI::m_levelIndicator);
}

void GridItemPopupUI::Show() {
    if (m_worldButton) {
        m_worldButton->MouseUpEvent.Add(this, &GridItemPopupUI::OnButtonReleased);
    }
    ShowInternal();
}

void GridItemPopupUI::Hide() {
    if (m_worldButton) {
        // Done before the hide action, so that a release can no longer start the click action once
        // closing has begun.
        m_worldButton->MouseUpEvent.RemoveAll(this);
    }
    if (m_hideAction) {
        // The action may call the holder again: the holder has dropped its handle to this card by
        // then, so Hide is not entered twice.
        m_hideAction();
    }
    HideInternal();
}

void GridItemPopupUI::SetProgress(int harvestStep, int maxHarvestSteps) {
    // Steps count from 1: step 1 of 4 shows 4 - 1 + 1 = 4 segments, and step 4 of 4 shows 1.
    UpdateSegmentedBar(static_cast<float>(maxHarvestSteps - harvestStep + 1), static_cast<float>(maxHarvestSteps));
}

void GridItemPopupUI::UpdateSegmentedBar(float currentCharges, float totalCharges) {
    ShowSegments(*m_progressBarRenderer, currentCharges, totalCharges);
}

void GridItemPopupUI::UpdateFillBar(float fillAmount) {
    ShowFill(*m_progressBarRenderer, fillAmount);
}

void GridItemPopupUI::OnButtonReleased() {
    // A release counts as a click only while the button still reads as pressed; without an action
    // it does nothing.
    if (m_worldButton->ButtonIsPressed() && m_clickAction) {
        m_clickAction();
    }
}

void GridItemPopupUI_HouseBuild::Describe(Type<GridItemPopupUI_HouseBuild>& type) {
    type.Base<GridItemPopupUI>();
}

void GridItemPopupUI_HouseBuild::SetTime(float timeInMinutes) {
    m_timeText->SetText(OverlayTexts::Minutes(timeInMinutes));
}

void GridItemPopupUI_InstantWorkerProgress::Describe(Type<GridItemPopupUI_InstantWorkerProgress>& type) {
    type.Base<GridItemPopupUI>();
}

// Hides the base method of the same name, which counts steps, and fills the bar by the share of
// time instead. The figures come from the overlay's static helpers, so card and overlay show the
// same.
void GridItemPopupUI_InstantWorkerProgress::SetProgress(const InstantWorker& instantWorker) {
    UpdateFillBar(GridItemUI_InstantWorkerProgress::ShareLeft(instantWorker));
}

void GridItemPopupUI_InstantWorkerProgress::SetTime(const InstantWorker& instantWorker) {
    m_timeText->SetText(GridItemUI_InstantWorkerProgress::TimeLeftText(instantWorker));
}

void GridItemPopupUI_Harvest::Describe(Type<GridItemPopupUI_Harvest>& type) {
    type.Base<GridItemPopupUI>().Field("m_energyText", &GridItemPopupUI_Harvest::m_energyText);
}

void GridItemPopupUI_Harvest::SetTime(float timeInMinutes) {
    m_timeText->SetText(OverlayTexts::Minutes(timeInMinutes));
}

void GridItemPopupUI_Harvest::SetEnergy(int energyCost) {
    // Zero or less takes the free wording. Subclasses change that wording through FreeText, not by
    // replacing this method.
    m_energyText->SetText(energyCost > 0 ? OverlayTexts::Energy(energyCost) : FreeText());
}

std::string GridItemPopupUI_Harvest::FreeText() const {
    return OverlayTexts::Energy(0);
}

void GridItemPopupUI_ScrapyardProgress::Describe(Type<GridItemPopupUI_ScrapyardProgress>& type) {
    type.Base<GridItemPopupUI_Harvest>();
}

void GridItemPopupUI_ScrapyardProgress::SetTime(float timeInMinutes) {
    GridItemPopupUI_Harvest::SetTime(timeInMinutes);
    // A time equal to the limit is hidden too. The whole label object is switched, so a later call
    // with a longer time brings it back.
    m_timeText->Owner()->SetActive(timeInMinutes > TimerLogic::NO_FREE_TIMER_MIN);
}

void GridItemPopupUI_CFWorker::Describe(Type<GridItemPopupUI_CFWorker>& type) {
    type.Base<GridItemPopupUI_Harvest>();
}

std::string GridItemPopupUI_CFWorker::FreeText() const {
    return GeneralLocalizations::Harvest() + " <sprite name=worker>";
}

void GridItemPopupUI_MansionProgress::Describe(Type<GridItemPopupUI_MansionProgress>& type) {
    type.Base<GridItemPopupUI_Harvest>();
}

std::string GridItemPopupUI_MansionProgress::FreeText() const {
    return GeneralLocalizations::FreeCaps();
}

void GridItemPopupUI_Refresh::Describe(Type<GridItemPopupUI_Refresh>& type) {
    type.Base<GridItemPopupUI>().Field("m_buttonText", &GridItemPopupUI_Refresh::m_buttonText);
}

void GridItemPopupUI_Refresh::SetTime(DateTime completionTime) {
    // Kept for the ticks to come, while the label is written at once and need not wait for the
    // first of them. Until this is called the end is the maximum time, so the card does not count
    // as complete.
    m_completionTime = completionTime;
    m_timeText->SetText(OverlayTexts::TimeUntil(completionTime));
}

void GridItemPopupUI_Refresh::SetButtonText(const std::string& text) {
    m_buttonText->SetText(text);
}

void GridItemPopupUI_Refresh::SetPrice(int gems) {
    SetButtonText(OverlayTexts::Gems(gems));
}

void GridItemPopupUI_Refresh::ShowInternal() {
    Timer::OnTimerTick->Add(this, &GridItemPopupUI_Refresh::TimerTick);
}

// The tick event is not the card's own, so the listener is taken off when the card closes.
void GridItemPopupUI_Refresh::HideInternal() {
    Timer::OnTimerTick->RemoveAll(this);
}

void GridItemPopupUI_Refresh::TimerTick() {
    if (IsComplete()) {
        // This ends in ResetUI, which hides and destroys this very card, so nothing may use its
        // members afterwards.
        GridItemPopupUIHolder::GetHolder().Close(*this);
    } else {
        // The end stays the same; only the time left is worked out anew.
        SetTime(m_completionTime);
    }
}

void GridItemPopupUI_PFRefresh::Describe(Type<GridItemPopupUI_PFRefresh>& type) {
    type.Base<GridItemPopupUI_Refresh>();
}

void GridItemPopupUI_MansionRefresh::Describe(Type<GridItemPopupUI_MansionRefresh>& type) {
    type.Base<GridItemPopupUI_Refresh>();
}

} // namespace Velmor
