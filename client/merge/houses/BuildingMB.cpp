/*
 * Takes a building's view from unbuilt to built and keeps it in step with the server. OnStart sets
 * the look from the item's state, and the build popup leads to StartBuildingFromUI, which predicts
 * the start and later adopts the server's completion time. The end of the timer, a free finish or
 * an instant worker then brings the build to its close. BuildComplete changes the picture and
 * SendBuildComplete does the counting and reporting, each behind its own flag, so overlapping
 * paths do not repeat them.
 */
#include "client/merge/houses/BuildingMB.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/MockSave.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/popups/GridItemPopupUI.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Format.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/board/grid/Point.h"
#include "engine/data/liveops/ChallengePassChallenge.h"
#include "engine/logic/board/BuildLogic.h"
#include "engine/logic/board/MergeGridLogic.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void BuildingMB::Describe(Type<BuildingMB>& type) {
    type.Base<TimedItemMB>();
}

void BuildingMB::OnStart() {
    const Ref<IBuildable> buildable = Buildable();
    // BuildComplete relies on this flag: a building that is already built on arrival never plays
    // the effects of completion.
    m_looksUnbuilt = !buildable->Built();
    if (!m_looksUnbuilt) {
        UpdateRendererMaterials();
        return;
    }
    BuildNotif().FadeSprite(*m_spriteRenderer);
    // The fade stays on the picture while a build runs, and only the notification goes.
    if (buildable->IsBuilding()) {
        DestroyBuildNotif();
        ShowUITimer(buildable->buildCompletionTime);
    }
}

void BuildingMB::CompleteUITimerCallback() {
    BuildComplete();
    SendBuildComplete();
}

void BuildingMB::FinishForFree() {
    if (Buildable()->Built()) {
        // The time ran out between two ticks.
        CompleteUITimerCallback();
    } else if (Buildable()->CanCompleteBuild()) {
        // The item is sped up locally before the picture changes and the request goes out. The
        // completion itself is reported only from the answer, through OnFreeFinishAccepted.
        MergeGridLogic::SpeedupBuildGridItem(*Buildable(), Board::Work());
        BuildComplete();
        MergeGridValidation::SpeedupBuildGridItem(
            *m_gridItem, [self = Keep(this)](const BaseResponse&) { self->OnFreeFinishAccepted(); });
    }
}

void BuildingMB::OnInstantWorkDone() {
    if (Buildable()->Built()) {
        HideUITimer();
        // The qualified name bypasses overrides, so a derived class's additions to the callback do
        // not run here.
        BuildingMB::CompleteUITimerCallback();
    } else {
        DestroyBuildNotif();
        UpdateUITimer(Buildable()->buildCompletionTime);
    }
}

void BuildingMB::ShowUIBuildPopup() {
    if (const auto popup = GridItemPopupUIHolder::GetHolder().Show<GridItemPopupUI_HouseBuild>(*this)) {
        popup->SetTime(Buildable()->GetBuildDurationTimeMinutes(Board::Work()));
        popup->m_clickAction = Action(&BuildingMB::StartBuildingFromUI);
    }
}

void BuildingMB::BuildComplete() {
    // The exchange clears the flag in the same step as it is read, so a second call does nothing.
    if (std::exchange(m_looksUnbuilt, false)) {
        // The notification may be gone since the build began. BuildNotif provides it again just to
        // lift the fade, and the next line removes it.
        BuildNotif().RemoveFade(*m_spriteRenderer);
        DestroyBuildNotif();
        SoundManager::Play(Templates().m_buildDoneSound);
        PlayAnimation("GridItem_Spawn");
        OnBuilt();
    }
}

void BuildingMB::SendBuildComplete() {
    const Ref<IBuildable> buildable = Buildable();
    // The flag sits on the item and not on the view, so it outlasts this object.
    if (buildable->hasSentBuildComplete) {
        return;
    }
    MergeGridLogic::BuildCompleteMessage(*buildable, Board::Book(), Board::Missions(), Board::RewardParameters());
    const Point tile = m_gridItem->MainGridTile()->position;
    Board::CheckCompletedChallenges({.position = {tile.x, tile.y}, .builtHouse = buildable});
    MergeGridValidation::SendBuildCompleted(*m_gridItem);
}

GridItemUI_BuildNotif& BuildingMB::BuildNotif() {
    return Provide(m_buildNotif, Templates().m_gridItemUI_BuildNotif);
}

void BuildingMB::DestroyBuildNotif() {
    // The handle is emptied before the object is destroyed, so BuildNotif can provide a fresh one
    // and a repeated call has no effect.
    if (const Handle<GridItemUI_BuildNotif> notif = std::exchange(m_buildNotif, nullptr)) {
        notif->DestroyThis();
    }
}

void BuildingMB::StartBuildingFromUI() {
    const Ref<IBuildable> buildable = Buildable();
    // The state may have changed since the popup opened, so it is tested again. The player hears
    // of a refusal only when no worker is idle.
    if (!buildable->CanStartBuild(Board::Work())) {
        if (Board::Work().IdleWorkers() <= 0) {
            RefuseForLackOfWorkers();
        }
        return;
    }
    Board::BlockInputUntilAnswered();
    const auto predict = [&] {
        MergeGridLogic::StartBuildGridItemClientPredict(*buildable, Board::Work(), Board::Missions(),
                                                        Board::RewardParameters());
    };
    MergeGridValidation::PredictThenSend(predict, [&] {
        // The callback holds the item by Ref but tests the view's handle. The server's time thus
        // reaches the item even if the view is gone, and only the display is skipped.
        MergeGridValidation::StartBuildGridItem(
            *m_gridItem, [self = Handle(this), buildable](const CompletionTimeResponse& answer) {
                EventSystemController::ClearDisableInputTimer();
                MergeGridLogic::StartBuildGridItemClientSync(*buildable, Board::Work(), answer.completionTime);
                Log::Info(Format("seconds to complete: {0}", answer.completionTime - TimeWrapper::UtcNow()));
                if (self) {
                    self->DestroyBuildNotif();
                    self->ShowUITimer(buildable->buildCompletionTime);
                }
            });
    });
    SoundManager::Play(Templates().m_workStartSound);
    // Fills the gap until the answer arrives and ShowUITimer takes over with the server's time.
    ShowUITimerPredict();
}

} // namespace Velmor
