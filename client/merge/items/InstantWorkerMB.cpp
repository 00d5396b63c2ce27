/*
 * Shows a worker's remaining charge and plays out its use on another item. AffectedByOtherItem
 * hides the worker, turns off its touch and starts an animation on the other item, while
 * ReturnAfterWork waits for that animation to go. The worker is then either destroyed, if its
 * charges are spent, or put back on its tile. m_working covers that whole span and keeps the
 * charge popup from opening.
 */
#include "client/merge/items/InstantWorkerMB.h"

#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/overlays/GridItemUI.h"
#include "client/merge/popups/GridItemPopupUI.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Format.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

const GridItemViewKind Kind(InstantWorkerData::InstantWorkerCreatedEvent, TypeOf<InstantWorkerMB>);

} // namespace

void InstantWorkerMB::Describe(Type<InstantWorkerMB>& type) {
    type.Base<GridItemMB>();
}

void InstantWorkerMB::Click(GridTileItems& gridTileItems, WorkManager& workManager) {
    GridItemMB::Click(gridTileItems, workManager);
    Log::Info(Format("{0} Click!", Owner()->Name()));
    if (!m_working) {
        ShowUIChargeBar();
    }
}

void InstantWorkerMB::AffectedByOtherItem(Handle<GridItemMB> other) {
    Log::Info("instant worker used on other item");
    HideProgressBar();
    m_working = true;
    // Unseen, and perhaps already off the board, it must not be picked up again.
    m_controller->m_clickable = false;
    m_spriteRenderer->SetEnabled(false);
    SoundManager::Play(Templates().m_speedUpSound);
    other->PlayAnimation("GridItem_Build");
    m_instantWorkerAnimation = GridItemUI::CreateGridItemUI<GridItemUI_InstantWorkerAnimator>(
        Templates().m_gridItemUI_InstantWorkerAnimation, *other);
    // Clearing the handle is what ends the wait in ReturnAfterWork when the animation plays to its
    // end.
    AddOnAnimationCompleteCallback([self = Keep(this)] { self->m_instantWorkerAnimation = nullptr; });
    StartRoutine(ReturnAfterWork());
}

/// The animation also ends when the item under it goes, and the worker must come back all the same.
Routine InstantWorkerMB::ReturnAfterWork() {
    // Checking the handle every frame covers both endings; relying on the end callback alone could
    // leave the worker hidden for good.
    while (m_instantWorkerAnimation) {
        co_await NextFrame();
    }
    m_spriteRenderer->SetEnabled(true);
    m_working = false;
    // A worker with charges left gets back all that AffectedByOtherItem took: touch, progress bar
    // and place. A spent one is destroyed with its touch still off.
    if (Worker().ChargesDepleted()) {
        DestroyGridItemMB();
    } else {
        m_controller->m_clickable = true;
        UpdateProgressBar();
        ResetPos();
    }
}

// The callback may be empty. It runs after the picture is back, so it can hide or move the worker
// again without being undone here.
Routine InstantWorkerMB::WaitForAnimationRoutine(float duration, std::function<void()> callback) {
    m_spriteRenderer->SetEnabled(false);
    co_await Seconds(duration);
    m_spriteRenderer->SetEnabled(true);
    if (callback) {
        callback();
    }
}

void InstantWorkerMB::AddOnAnimationCompleteCallback(std::function<void()> action) {
    if (m_instantWorkerAnimation) {
        m_instantWorkerAnimation->AddOnAnimationEndAction(std::move(action));
    }
}

void InstantWorkerMB::UpdateProgressBar() {
    // OnStart calls this too, so the bar exists from the start; later calls reuse it. The numbers
    // are set before Show, so that it appears up to date.
    Provide(m_progressBar, Templates().m_gridItemUI_InstantWorkerProgress).UpdateUI(Worker());
    m_progressBar->Show();
}

void InstantWorkerMB::HideProgressBar() {
    if (m_progressBar) {
        m_progressBar->Hide();
    }
}

void InstantWorkerMB::ShowUIChargeBar() {
    // Show may yield no popup, and then the tap has no further effect.
    if (const auto popup = GridItemPopupUIHolder::GetHolder().Show<GridItemPopupUI_InstantWorkerProgress>(*this)) {
        popup->SetProgress(Worker());
        popup->SetTime(Worker());
        // When the popup hides, the bar is refreshed and shown again.
        popup->m_hideAction = Action(&InstantWorkerMB::UpdateProgressBar);
    }
}

} // namespace Velmor
