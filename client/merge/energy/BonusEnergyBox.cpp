/*
 * Runs one box of the free energy scratch game, from the click to the prize flying to the energy
 * counter. A click is checked against the shared ticket list, the server draws the prize, and
 * OnPrizeDrawn enters it in that list before the box shows it. A box stores no result of its own:
 * it finds its ticket by m_boxID, so UpdateButton can rebuild its look at any time.
 */
#include "client/merge/energy/BonusEnergyBox.h"

#include "client/frame/input/EventSystemController.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Lists.h"
#include "engine/data/board/features/FreeEnergyScratchData.h"
#include "engine/logic/board/FreeEnergyScratchLogic.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

FreeEnergyScratchLogic::Tickets& Tickets() {
    // A reference to the live list, so what is erased or marked through it changes the saved work
    // state itself.
    return Board::Work().freeEnergyScratchStates;
}

/// Does to the list what the server's store does with the marks.
void SettleChangeMarks() {
    // Opening takes the first ticket with the box's number and ignores the marks, so a deleted
    // ticket left in the list could hide the new one. Tickets marked DELETED, ADDED and UNCHANGED
    // end up as two, both UNCHANGED.
    std::erase_if(Tickets(), [](const auto& ticket) { return ticket->isDirty == TrackingStatus::DELETED; });
    for (const Ref<FreeEnergyScratchState>& ticket : Tickets()) {
        if (ticket->isDirty == TrackingStatus::ADDED) {
            ticket->isDirty = TrackingStatus::UNCHANGED;
        }
    }
}

} // namespace

void BonusEnergyBox::Describe(Type<BonusEnergyBox>& type) {
    type.Base<Component>()
        .Field("m_boxID", &BonusEnergyBox::m_boxID)
        .Field("m_fade", &BonusEnergyBox::m_fade)
        .Field("m_text", &BonusEnergyBox::m_text)
        .Field("m_animation", &BonusEnergyBox::m_animation)
        .Field("m_energySprite", &BonusEnergyBox::m_energySprite)
        .Field("m_scratchSound", &BonusEnergyBox::m_scratchSound)
        .Field("m_boxImage", &BonusEnergyBox::m_boxImage)
        .Field("m_prizeColor", &BonusEnergyBox::m_prizeColor)
        .Field("m_openedColor", &BonusEnergyBox::m_openedColor)
        .Operation("OnButtonClicked", &BonusEnergyBox::OnButtonClicked);
}

void BonusEnergyBox::UpdateButton() {
    const Ref<const FreeEnergyScratchState> opening = Opening();
    ShowPrize(opening, m_openedColor);
    // A ticket from an earlier day still supplies the amount in the text, but the box is shown
    // closed.
    ShowOpened(opening && opening->IsFromCurrentDay());
    m_animation->Play("Rest");
}

void BonusEnergyBox::OnButtonClicked() {
    // A ticket for this box blocks it until a new day begins. A box without one can still be
    // refused by the general check that follows.
    if (Opening() && !FreeEnergyScratchLogic::IsNewDay(Tickets())) {
        TooltipManager::GlobalMessage("alrdy claimed");
        return;
    }
    if (!FreeEnergyScratchLogic::CanOpenFreeEnergyScratch(Tickets())) {
        TooltipManager::GlobalMessage("Can't open right now!");
        return;
    }
    // The hold begins before the request, ahead of any change to the energy. OnPrizeDrawn later
    // passes the counter's arrival callback to the flying reward or, if the box is not on show,
    // updates the counter directly.
    MergeEnergyDisplay::HoldOnHud();
    Board::BlockInputUntilAnswered();
    FreeEnergyScratchValidation::GetRandomEnergyState(
        m_boxID, [self = Keep(this)](const FreeEnergyScratchResponse& answer) { self->OnPrizeDrawn(answer); });
}

Ref<const FreeEnergyScratchState> BonusEnergyBox::Opening() const {
    return FirstOrDefault(Tickets(), [&](const auto& ticket) { return ticket->boxId == m_boxID; });
}

void BonusEnergyBox::OnPrizeDrawn(const FreeEnergyScratchResponse& answer) {
    // Ends the input block set by the click, before anything that depends on the box still being
    // there.
    EventSystemController::ClearDisableInputTimer();
    const Ref<FreeEnergyScratchState> opening = FreeEnergyScratchLogic::GetRandomEnergyState(
        Tickets(), answer.resourceName, Board::Work(), m_boxID, Board::Missions(), Board::RewardParameters());
    // Done whether or not the box still exists, since the list is shared by the other boxes.
    SettleChangeMarks();
    if (opening && IsAlive() && IsActiveAndEnabled()) {
        ClaimButton(*opening);
    } else if (const Handle<MergeEnergyDisplay> counter = MergeEnergyDisplay::OnHud()) {
        counter->UpdateUIManually();
    }
}

void BonusEnergyBox::ClaimButton(const FreeEnergyScratchState& state) {
    // The prize colour marks a fresh win; the next UpdateButton repaints the same amount in the
    // opened colour.
    ShowPrize(&state, m_prizeColor);
    ShowOpened(true);
    m_animation->Play("Reveal");
    SoundManager::Play(m_scratchSound);
    // Without a counter on the HUD there is no target, so the prize is revealed but nothing flies.
    if (const Handle<MergeEnergyDisplay> counter = MergeEnergyDisplay::OnHud()) {
        FlyingRewardManager::ShowReward(m_energySprite, m_text->GetTransform(), FlyingRewardManager::RandomAmount,
                                        {.target = counter->GetTransform(),
                                         .callback = counter->ArrivalCallback(),
                                         .waitForTargetToBeActive = true});
    }
}

void BonusEnergyBox::ShowPrize(Ptr<const FreeEnergyScratchState> state, Color color) const {
    // An amount of 25 gives the energy sprite followed by "25"; without a ticket the sprite stands
    // alone.
    m_text->SetText(
        Format("<sprite name=energy> {0} ", state ? std::to_string(state->freeEnergyScratchData->energyAmount) : ""));
    m_text->SetColor(color);
}

void BonusEnergyBox::ShowOpened(bool isOpened) const {
    // Box image and fade are always switched as opposites, so exactly one of them is on.
    m_boxImage->Owner()->SetActive(!isOpened);
    m_fade->SetActive(isOpened);
}

} // namespace Velmor
