/*
 * Shows one craft slot as an icon with a countdown and a filling bar, and turns into a claim
 * button when the time is up. Setup binds a slot and either joins the fast timer or goes straight
 * to the finished look. Each tick then redraws the countdown until IsReady leaves the timer. Taps
 * are passed to the action given at Setup, so the display itself never changes the slot.
 */
#include "client/shop/crafting/CraftSlotDisplay.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/time/Timer.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/tweens/UIScaleTween.h"
#include "core/Type.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/save/CraftSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void CraftSlotDisplay::Describe(Type<CraftSlotDisplay>& type) {
    type.Base<Component>()
        .Field("m_button", &CraftSlotDisplay::m_button)
        .Field("m_boxImage", &CraftSlotDisplay::m_boxImage)
        .Field("m_fillImage", &CraftSlotDisplay::m_fillImage)
        .Field("m_displayImage", &CraftSlotDisplay::m_displayImage)
        .Field("m_uiTween", &CraftSlotDisplay::m_uiTween)
        .Field("m_timerText", &CraftSlotDisplay::m_timerText)
        .Field("m_claimHighlight", &CraftSlotDisplay::m_claimHighlight)
        .Field("m_doubleChanceIndicator", &CraftSlotDisplay::m_doubleChanceIndicator)
        .OptionalField("m_craftStartedSound", &CraftSlotDisplay::m_craftStartedSound)
        .OptionalField("m_slotFinishedSound", &CraftSlotDisplay::m_slotFinishedSound)
        .Field("m_timerFontSize", &CraftSlotDisplay::m_timerFontSize)
        .Field("m_claimFontSize", &CraftSlotDisplay::m_claimFontSize)
        .Operation("OnButtonClicked", &CraftSlotDisplay::OnButtonClicked);
}

// Needs a slot that already holds a craft, since its resource is read at once. A display can be
// set up again for another craft.
void CraftSlotDisplay::Setup(Ref<CraftSlot> craftSlot, ClickAction clickAction) {
    m_craftSlot = std::move(craftSlot);
    m_clickAction = std::move(clickAction);
    m_craftRecipeRecord =
        CraftSaveData::Instance().recipeInventory->GetRecordByCraftedResource(m_craftSlot->craftedResource);

    SoundManager::Play(m_craftStartedSound);
    ContentLoader::SetSprite(ResourceScriptable::Instances[*m_craftSlot->craftedResource]->m_spriteRef, m_displayImage);
    m_uiTween->Play();
    // Font size and highlight are put back because IsReady may have changed them for an earlier
    // craft.
    m_timerText->SetFontSize(m_timerFontSize);
    m_claimHighlight->SetActive(false);

    if (m_craftSlot->completionTime > TimeWrapper::UtcNow()) {
        Subscribe();
        // Draws the countdown right away; until the first tick the display would otherwise show
        // the old text and fill.
        TimerTick();
    } else {
        IsReady();
    }
    CheckDoubleCraft();
    Owner()->SetActive(true);
}

void CraftSlotDisplay::RemoveCraftSlot() {
    m_craftSlot = nullptr;
    Unsubscribe();
    Owner()->SetActive(false);
}

// The slot may have been taken away, in which case there is nothing to draw.
void CraftSlotDisplay::TimerTick() {
    if (!m_craftSlot) {
        return;
    }
    const DateTime completion = m_craftSlot->completionTime;
    const DateTime now = TimeWrapper::UtcNow();
    // The finishing sound belongs to this path alone, so a craft that was already finished at
    // Setup does not play it.
    if (completion < now) {
        SoundManager::Play(m_slotFinishedSound);
        IsReady();
        return;
    }
    // MaxValue stands for an end that is not known, so no time is shown and the bar stays empty.
    if (completion == TimeWrapper::MaxValue) {
        m_timerText->SetText("");
        m_fillImage->SetFillAmount(0);
        return;
    }
    const TimeSpan remaining = completion - now;
    m_timerText->SetText(TimeSpanExtensions::GetDisplayString(remaining));
    // The recipe's record gives the duration with the current buffs; without a record the plain
    // minutes of the recipe are used.
    const TimeSpan total =
        m_craftRecipeRecord
            ? m_craftRecipeRecord->GetTimeToComplete(*CraftSaveData::Instance().recipeBuffManager)
            : TimeSpan::FromMinutes(
                  CraftRecipe::GetCraftRecipeFromResourceCrafted(m_craftSlot->craftedResource)->completionTimeMinutes);
    // With 600 seconds in total and 150 remaining the share is 0.25 and the bar is filled to 0.75.
    // A total of zero would divide by zero, so it counts as nothing remaining and fills the bar.
    const double share = total.TotalSeconds() > 0 ? remaining.TotalSeconds() / total.TotalSeconds() : 0.0;
    m_fillImage->SetFillAmount(static_cast<float>(1.0 - share));
}

void CraftSlotDisplay::IsReady() {
    // Leaving the timer first keeps later ticks from playing the finishing sound again.
    Unsubscribe();
    m_timerText->SetText(GeneralLocalizations::ClaimCaps());
    m_timerText->SetFontSize(m_claimFontSize);
    m_fillImage->SetFillAmount(1);
    m_claimHighlight->SetActive(true);
}

// Called at Setup and again when the server has answered, because the amount can change in
// between.
void CraftSlotDisplay::CheckDoubleCraft() {
    // The badge's caption is a child of its image, so the whole badge comes and goes.
    m_doubleChanceIndicator->Owner()->SetActive(m_craftSlot && m_craftSlot->amount > 1);
}

void CraftSlotDisplay::OnButtonClicked() {
    // The action is copied before the call, so it stays whole even if the tap sets this display up
    // anew and replaces the member.
    if (const ClickAction action = m_clickAction) {
        action(*this);
    }
}

void CraftSlotDisplay::OnDestroy() {
    // Gives back the sprite that Setup had loaded into this image.
    ContentLoader::ReleaseSprite(m_displayImage);
}

void CraftSlotDisplay::Subscribe() {
    // Removing first keeps a single registration when Setup runs twice without a finish between;
    // two would redraw twice per tick.
    Timer::OnTimerTickFast->Remove(this, &CraftSlotDisplay::TimerTick);
    Timer::OnTimerTickFast->Add(this, &CraftSlotDisplay::TimerTick);
}

// Also called when nothing is registered, as when Setup meets a finished craft.
void CraftSlotDisplay::Unsubscribe() {
    Timer::OnTimerTickFast->Remove(this, &CraftSlotDisplay::TimerTick);
}

} // namespace Velmor
