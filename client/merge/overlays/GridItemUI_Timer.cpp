/*
 * Counts down over an item and turns taps into a request to finish early, free near the end or
 * otherwise for gems. Show takes the callbacks, takes over the item's taps if finishing is
 * offered, and subscribes to the timer; each tick then refreshes the texts or completes the
 * countdown. Hide ends it for good: it gives the taps back to the item and destroys the overlay.
 */
#include "client/merge/overlays/GridItemUI_Timer.h"

#include "client/frame/time/Timer.h"
#include "client/merge/grid/Board.h"
#include "client/merge/overlays/OverlayTexts.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "engine/logic/board/TimerLogic.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"

namespace Velmor {

void GridItemUI_TimerButton::Describe(Type<GridItemUI_TimerButton>& type) {
    type.Base<WorldButton>();
}

void GridItemUI_TimerButton::Update() {
    // There is no item until TakeTaps hands one over. From then on the flag is copied every frame,
    // so the button follows changes in the item's controller.
    if (m_gridItem) {
        m_whiteListedWhenStatesAreInvalid = m_gridItem->m_controller->m_whiteListedWhenStatesAreInvalid;
    }
}

void GridItemUI_Timer::Describe(Type<GridItemUI_Timer>& type) {
    type.Base<GridItemUI>()
        .Field("m_text", &GridItemUI_Timer::m_text)
        .Field("m_gemText", &GridItemUI_Timer::m_gemText)
        .Field("m_freeButton", &GridItemUI_Timer::m_freeButton)
        .Field("m_gemButton", &GridItemUI_Timer::m_gemButton)
        .Field("m_timer_box", &GridItemUI_Timer::m_timer_box)
        .Field("m_worker", &GridItemUI_Timer::m_worker)
        .Operation("UIBUttonCallback", &GridItemUI_Timer::UIBUttonCallback);
}

void GridItemUI_Timer::Show(IUITimer& uiTimer, DateTime completionTime, bool showFree,
                            std::function<void(bool)> clickAction, std::function<void()> completeAction) {
    GridItemUI::Show();
    // A second Show would otherwise subscribe twice, and one tap would count as two.
    StopListening();
    m_clickCallback = std::move(clickAction);
    m_completeCallback = std::move(completeAction);
    // Just the address is kept, so the timer has to outlive this overlay.
    m_uiTimer = &uiTimer;
    m_completionTime = completionTime;
    m_showFree = showFree;
    if (showFree) {
        TakeTaps();
    }
    m_timer_box->SetActive(showFree);
    m_gemButton->Owner()->SetActive(showFree && !MergeMapTutorialManager::HasActiveTutorial());
    if (!Board::Work().HasWorkerAssigned(m_gridItemMB->m_gridItem)) {
        m_worker->SetTrigger("BonusWorker");
    }
    Timer::OnTimerTick->Add(this, &GridItemUI_Timer::TimerTick);
    // Fills in the texts without waiting for the first tick. It stands last because a countdown
    // that is already over completes here and destroys the overlay.
    TimerTick();
}

// Subscribes to nothing, so no time runs and no taps are taken.
void GridItemUI_Timer::ShowPredict() {
    GridItemUI::Show();
    m_timer_box->SetActive(false);
    m_gemButton->Owner()->SetActive(false);
}

void GridItemUI_Timer::ShowFree() {
    m_gemButton->Owner()->SetActive(false);
    m_freeButton->Owner()->SetActive(true);
}

void GridItemUI_Timer::Hide() {
    // By a second call, the view's taps may belong to its next countdown.
    if (std::exchange(m_isOver, true)) {
        return;
    }
    GridItemUI::Hide();
    StopListening();
    // Undoes what TakeTaps did, so that taps reach the item again.
    m_gridItemMB->SetInputState(GridItemInputState::Item);
    Owner()->Destroy();
}

void GridItemUI_Timer::SetButtonsInteractable(bool interactable) {
    m_freeButton->SetInteractable(interactable);
    m_gemButton->SetInteractable(interactable);
}

void GridItemUI_Timer::MouseUpCallback() {
    Log::Info("GridItemUI_Timer MouseDownCallback");
    // Asked once, before the callback, so the callback and the hiding below go by the same answer
    // even if the moment passes in between.
    const bool isFree = TimerLogic::IsFreeTime(m_completionTime);
    // A callback given to Show takes precedence over the timer's own.
    m_clickCallback ? m_clickCallback(isFree) : m_uiTimer->ClickUITimerCallback(isFree);
    if (isFree) {
        Hide();
    }
}

void GridItemUI_Timer::TakeTaps() {
    // A tap on either button or on the item itself ends in the same callback, which decides by the
    // time left and not by what was hit.
    for (const Handle<GridItemUI_TimerButton>& button : {m_freeButton, m_gemButton}) {
        button->MouseUpEvent.Add(this, &GridItemUI_Timer::MouseUpCallback);
        button->m_gridItem = m_gridItemMB;
    }
    m_gridItemMB->MouseUpEvent.Add(this, &GridItemUI_Timer::MouseUpCallback);
    m_gridItemMB->SetInputState(GridItemInputState::UI);
}

void GridItemUI_Timer::StopListening() {
    Timer::OnTimerTick->RemoveAll(this);
    m_gridItemMB->MouseUpEvent.RemoveAll(this);
    m_freeButton->MouseUpEvent.RemoveAll(this);
    m_gemButton->MouseUpEvent.RemoveAll(this);
}

void GridItemUI_Timer::TimerTick() {
    if (IsComplete()) {
        // The callback may itself hide this overlay; the call below then does nothing.
        m_completeCallback ? m_completeCallback() : m_uiTimer->CompleteUITimerCallback();
        Hide();
    } else if (m_showFree) {
        // Close to the end the gem button gives way to the free one. Without showFree, the ticks
        // just wait for the end.
        if (TimerLogic::IsFreeTime(m_completionTime)) {
            ShowFree();
        }
        m_text->SetText(TimeSpanExtensions::GetDisplayString(TimeLeft()));
        m_gemText->SetText(OverlayTexts::Gems(m_uiTimer->GetGemCost()));
    }
}

} // namespace Velmor
