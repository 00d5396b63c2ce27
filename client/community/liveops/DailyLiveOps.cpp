/*
 * Polls the server for daily buffs and shows one active buff on a button, with a popup or tooltip
 * to explain it. The manager starts ticking once the save is loaded, and sends a request when its
 * interval has run out, the player is logged in and the required missions are done. Each answer is
 * written into the saved state before the update event is raised, so the button can read that
 * state directly. A click passes the button's buff to the popup, which loads that buff's own
 * template asynchronously and counts down until the buff ends.
 */
#include "client/community/liveops/DailyLiveOps.h"

#include "client/designdata/liveops/DailyBuffDataScriptable.h"
#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/time/Timer.h"
#include "client/frame/time/UITimer.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/server/login/AuthManager.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Enums.h"
#include "core/Lists.h"
#include "engine/data/liveops/DailyBuffData.h"
#include "engine/data/liveops/DailyBuffLiveData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/logic/liveops/DailyLiveOpsLogic.h"
#include "engine/save/SaveSections.h"
#include "engine/state/liveops/DailyLiveOpsState.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

std::optional<BuffType> TypeOf(const DailyBuffData& buff) {
    return TryParseEnum<BuffType>(buff.type);
}

} // namespace

void DailyLiveOpsManagerMB::Describe(Type<DailyLiveOpsManagerMB>& type) {
    type.Base<Component>()
        .Field("m_missionsToComplete", &DailyLiveOpsManagerMB::m_missionsToComplete)
        .Field("m_pollingIntervall", &DailyLiveOpsManagerMB::m_pollingIntervall);
}

void DailyLiveOpsManagerMB::OnInit() {
    SaveManager::OnSaveLoaded->Add(this, &DailyLiveOpsManagerMB::InitialLoad);
    MissionContainer::OnMissionCompleted.Add(this, &DailyLiveOpsManagerMB::OnMissionComplete);
}

void DailyLiveOpsManagerMB::OnDestroy() {
    MissionContainer::OnMissionCompleted.Remove(this, &DailyLiveOpsManagerMB::OnMissionComplete);
    Timer::OnTimerTickPermanent->Remove(this, &DailyLiveOpsManagerMB::OnTimerTick);
}

// Runs for the first load only, since it unsubscribes itself; a later load would otherwise add a
// second tick handler. The mission check here covers missions that were already complete in the
// save, which raise no new event.
void DailyLiveOpsManagerMB::InitialLoad() {
    SaveManager::OnSaveLoaded->Remove(this, &DailyLiveOpsManagerMB::InitialLoad);
    Timer::OnTimerTickPermanent->Add(this, &DailyLiveOpsManagerMB::OnTimerTick);
    CheckMissionReq();
}

// The flag is only ever set, never cleared. With an empty mission list all_of is true, so the
// buffs are open from the first check.
void DailyLiveOpsManagerMB::CheckMissionReq() {
    const MissionContainer& missions = *MissionSaveData::Instance().MissionContainer;
    if (std::ranges::all_of(m_missionsToComplete, [&](Ptr<const MissionDescription> mission) {
            return missions.IsMissionCompleted(mission);
        })) {
        m_missionReqComplete = true;
    }
}

void DailyLiveOpsManagerMB::OnMissionComplete(Ptr<const MissionDescription> mission) {
    // Missions outside the list cannot change the result, so the full check is skipped for them.
    if (Contains(m_missionsToComplete, mission)) {
        CheckMissionReq();
    }
}

// m_lastUpdatePoll starts at the minimum time, so the first tick already counts as expired and a
// logged-in player does not wait a whole interval for the first request.
void DailyLiveOpsManagerMB::OnTimerTick() {
    if (!TimeWrapper::TimeExpired(m_lastUpdatePoll, m_pollingIntervall)) {
        return;
    }
    if (AuthManager::Instance()->HasLoggedIn && m_missionReqComplete) {
        UpdateDailyLiveOpsState();
    } else {
        // Puts the next try off by a minute instead of a whole interval. With a last poll at 08:00
        // and four hours between polls, a tick at 12:00 without a login moves the mark to 08:01,
        // and the next try comes at about 12:01.
        m_lastUpdatePoll = m_lastUpdatePoll.AddMinutes(1);
    }
}

void DailyLiveOpsManagerMB::UpdateDailyLiveOpsState() {
    // Stamped when the request is sent, not when it is answered, so that ticks in between do not
    // send more requests.
    m_lastUpdatePoll = TimeWrapper::UtcNow();
    const Ref<DailyLiveOpsState> state = DailyLiveOpsSaveData::Instance().dailyLiveOpsState;
    DailyLiveOpsValidation::UpdateDailyLiveOpsState([state](const DailyBuffLiveDataResponse& answer) {
        // The live data instances are brought up to date before the logic works on the state, and
        // the event comes last, because its handlers read the finished result.
        DailyBuffLiveData::SetInstancesIfDifferent(answer.dailyBuffLiveDatas);
        DailyLiveOpsLogic::UpdateDailyLiveOpsState(*state, answer.dailyBuffLiveDatas);
        OnUpdateDailyLiveOpsState->Raise();
    });
}

// Despite the name, this picks the active buff with the most time left, and returns null if none
// is active.
Ref<DailyBuffState> DailyLiveOpsManagerMB::GetBuffStateWithLeastTimeLeftClient() {
    Ref<DailyBuffState> latest;
    for (const Ref<DailyBuffState>& buff : DailyLiveOpsSaveData::Instance().dailyLiveOpsState->dailyBuffStates) {
        // The strict comparison keeps the first of equals: with active buffs ending at 14:00,
        // 18:00 and 18:00, the second in the list is returned.
        if (buff->IsActiveAndNotNull() && (!latest || buff->EndTime() > latest->EndTime())) {
            latest = buff;
        }
    }
    return latest;
}

void DailyLiveOpsButton::Describe(Type<DailyLiveOpsButton>& type) {
    type.Base<Component>()
        .Field("m_notif", &DailyLiveOpsButton::m_notif)
        .Field("m_timer", &DailyLiveOpsButton::m_timer)
        .Field("m_parent", &DailyLiveOpsButton::m_parent)
        .Field("m_image", &DailyLiveOpsButton::m_image)
        .Operation("ClickButton", &DailyLiveOpsButton::ClickButton);
}

void DailyLiveOpsButton::OnStart() {
    DailyLiveOpsManagerMB::OnUpdateDailyLiveOpsState->Add(this, &DailyLiveOpsButton::UpdateUI);
    UpdateUI();
}

void DailyLiveOpsButton::OnDestroy() {
    DailyLiveOpsManagerMB::OnUpdateDailyLiveOpsState->Remove(this, &DailyLiveOpsButton::UpdateUI);
    ContentLoader::ReleaseSprite(m_image);
}

// Redraws the button from the saved state. It runs once at start, for buffs already in the save,
// and again after each applied answer.
void DailyLiveOpsButton::UpdateUI() {
    const Ref<DailyBuffState> buff = DailyLiveOpsManagerMB::GetBuffStateWithLeastTimeLeftClient();
    if (!buff || !buff->dailyBuffLiveData) {
        // Clearing the buff also turns ClickButton into a no-op, so the hidden button cannot open
        // a popup for an old buff.
        m_buffState = nullptr;
        m_timer->Hide();
        m_parent->SetActive(false);
        return;
    }
    // The timer hides itself when it is shown before it has a time.
    m_timer->SetTime(buff->EndTime());
    // A button that is already showing keeps its timer running and only takes the new end time and
    // sprite.
    if (!m_timer->IsActive()) {
        m_parent->SetActive(true);
        m_timer->Show();
    }
    const std::optional<BuffType> type = TypeOf(*buff->DailyBuffData());
    const SpriteContainer& sprites = *SpriteContainer::Instance();
    ContentLoader::SetSprite(type ? sprites.GetDailyLiveOpsSpriteRef(*type) : sprites.m_noSprite, m_image);
    m_buffState = buff;
}

// Opens the popup if the buff's asset has a valid template, and otherwise falls back to a text
// message. A buff without a template and of an unknown kind does nothing.
void DailyLiveOpsButton::ClickButton() {
    if (!m_buffState) {
        return;
    }
    const Ptr<const DailyBuffData> data = m_buffState->DailyBuffData();
    const Ptr<const DailyBuffDataScriptable> asset = DailyBuffDataScriptable::Of(data);
    if (asset && asset->m_popupTemplate.IsValid()) {
        WindowManager::Show<DailyLiveOpsPopup>([buff = m_buffState](DailyLiveOpsPopup& popup) { popup.Setup(buff); });
        return;
    }
    if (const std::optional<BuffType> type = TypeOf(*data)) {
        TooltipManager::GlobalMessage(
            Localization::GetString(Localization::CHALLENGEPASS_SHEET, DailyBuffDataScriptable::GetDescription(*type)));
    }
}

void DailyLiveOpTemplate::Describe(Type<DailyLiveOpTemplate>& type) {
    type.Base<Component>().Field("m_buffValueLocalizer", &DailyLiveOpTemplate::m_buffValueLocalizer);
}

bool DailyLiveOpTemplate::Setup(const DailyBuffData& buff) {
    const std::optional<BuffType> type = TypeOf(buff);
    if (!type) {
        return false;
    }
    m_buffValueLocalizer->UpdateText(buff.buffTypeData.GetBuffAmount(*type));
    return true;
}

void DailyLiveOpsPopup::Describe(Type<DailyLiveOpsPopup>& type) {
    type.Base<Window>()
        .Field("m_timerText", &DailyLiveOpsPopup::m_timerText)
        .Field("m_instanceParent", &DailyLiveOpsPopup::m_instanceParent);
}

// Expects a buff whose asset exists and has a popup template, which ClickButton checks before it
// opens the window.
void DailyLiveOpsPopup::Setup(Ref<DailyBuffState> buffState) {
    m_buffState = std::move(buffState);
    const Ptr<const DailyBuffDataScriptable> asset = DailyBuffDataScriptable::Of(m_buffState->DailyBuffData());
    const Task<Handle<SceneObject>> load =
        AssetCatalogueManager::InstantiateAsync(asset->m_popupTemplate, m_instanceParent);
    // The window may not be active yet, so the wait runs on the input gate, which lasts.
    EventSystemController::Instance()->StartRoutine(
        [](Handle<DailyLiveOpsPopup> popup, Task<Handle<SceneObject>> loading) -> Routine {
            // The popup and the task are passed as parameters rather than captured, because a
            // coroutine copies its parameters into its own frame, while captures would die with
            // the temporary lambda at the first suspension.
            co_await loading.Completion();
            // A failed load becomes null, which TemplateLoaded answers by closing the popup.
            const Handle<SceneObject> loaded = loading.Error() ? nullptr : loading.Result();
            if (popup) {
                popup->TemplateLoaded(loaded);
            } else if (loaded) {
                // The popup went away during the load, so nobody else would own or remove the new
                // object.
                loaded->Destroy();
            }
        }(this, load));
    // Removing first keeps a single subscription if Setup runs again on the same window.
    Timer::OnTimerTick->Remove(this, &DailyLiveOpsPopup::Timer_OnTimerTick);
    Timer::OnTimerTick->Add(this, &DailyLiveOpsPopup::Timer_OnTimerTick);
    // Fills in the time at once, so the text is not left empty or stale until the next tick.
    Timer_OnTimerTick();
}

// Takes over the loaded object, replacing one from an earlier Setup. The popup stays open only if
// the object carries a DailyLiveOpTemplate and that accepts the buff; in all other cases the
// object is destroyed and the window hides.
void DailyLiveOpsPopup::TemplateLoaded(Handle<SceneObject> loaded) {
    if (m_instanceObject) {
        m_instanceObject->Destroy();
    }
    m_instanceObject = loaded;
    m_instance = loaded ? loaded->Find<DailyLiveOpTemplate>() : nullptr;
    // A buff of a kind that this game does not know has nothing to show, and its popup closes.
    if (m_instance && m_instance->Setup(*m_buffState->DailyBuffData())) {
        return;
    }
    if (m_instanceObject) {
        m_instanceObject->Destroy();
    }
    m_instance = nullptr;
    Hide();
}

// Shows the time left on each tick. Once it reaches zero or less, the label is switched off and
// the handler removes itself, while the popup itself stays open.
void DailyLiveOpsPopup::Timer_OnTimerTick() {
    const TimeSpan left = m_buffState->EndTime() - TimeWrapper::UtcNow();
    if (left.TotalSeconds() > 0) {
        m_timerText->GetLabel()->SetEnabled(true);
        m_timerText->UpdateText(TimeSpanExtensions::GetDisplayString(left));
        return;
    }
    m_timerText->GetLabel()->SetEnabled(false);
    Timer::OnTimerTick->Remove(this, &DailyLiveOpsPopup::Timer_OnTimerTick);
}

void DailyLiveOpsPopup::OnHide() {
    // Needed for a popup closed before its buff ends, as the tick handler removes itself only when
    // the time is up.
    Timer::OnTimerTick->Remove(this, &DailyLiveOpsPopup::Timer_OnTimerTick);
    if (m_instanceObject) {
        m_instanceObject->Destroy();
    }
    m_instanceObject = nullptr;
    m_instance = nullptr;
}

} // namespace Velmor
