/*
 * Shows either the button to the scratch boxes or the time until the next one is due. While
 * enabled it checks again on each timer tick, so the button appears without the menu being
 * reopened. Closing the scratch window refreshes it as well, since a box may have been opened
 * there.
 */
#include "client/merge/energy/FreeEnergyScratchDisplay.h"

#include "client/frame/time/Timer.h"
#include "client/frame/time/UITimer.h"
#include "client/merge/energy/FreeEnergyScratchWindow.h"
#include "client/merge/grid/Board.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/board/FreeEnergyScratchLogic.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void FreeEnergyScratchDisplay::Describe(Type<FreeEnergyScratchDisplay>& type) {
    type.Base<Component>()
        .Field("m_uiTimer", &FreeEnergyScratchDisplay::m_uiTimer)
        .Field("m_button", &FreeEnergyScratchDisplay::m_button)
        .Field("m_notifImage", &FreeEnergyScratchDisplay::m_notifImage)
        .Operation("OnButtonClicked", &FreeEnergyScratchDisplay::OnButtonClicked);
}

void FreeEnergyScratchDisplay::UpdateUI() {
    const FreeEnergyScratchLogic::Tickets& tickets = Board::Work().freeEnergyScratchStates;
    // The time is set before CheckActive reveals the timer, so that it does not come up with an
    // old value.
    if (!FreeEnergyScratchLogic::CanOpenFreeEnergyScratch(tickets)) {
        m_uiTimer->SetTime(FreeEnergyScratchLogic::NextTime(tickets));
        m_uiTimer->Show();
    }
    CheckActive();
}

void FreeEnergyScratchDisplay::CheckActive() {
    const bool canOpen = FreeEnergyScratchLogic::CanOpenFreeEnergyScratch(Board::Work().freeEnergyScratchStates);
    m_button->Owner()->SetActive(canOpen);
    m_notifImage->Owner()->SetActive(canOpen);
    m_uiTimer->Owner()->SetActive(!canOpen);
}

void FreeEnergyScratchDisplay::OnButtonClicked() {
    const auto refresh = [self = Handle(this)] {
        // The display may be gone by the time the window closes.
        if (self) {
            self->UpdateUI();
        }
    };
    WindowManager::Show<FreeEnergyScratchWindow>(&FreeEnergyScratchWindow::Setup, {.hideAction = refresh});
}

void FreeEnergyScratchDisplay::OnEnable() {
    Timer::OnTimerTick->Add(this, &FreeEnergyScratchDisplay::UpdateUI);
    // Ticks were missed while disabled, so the state is brought up to date at once.
    UpdateUI();
}

void FreeEnergyScratchDisplay::OnDisable() {
    Timer::OnTimerTick->RemoveAll(this);
    if (m_uiTimer) {
        // The timer's own tick listeners are dropped too, or it would go on ticking while hidden.
        Timer::OnTimerTick->RemoveAll(m_uiTimer.Get());
    }
}

} // namespace Velmor
