// The screen that announces a finished mission, and the finish cutscene queued after it.
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/ObjectFlagManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/missions/MissionCutscenes.h"
#include "client/missions/screens/MissionDisplay.h"
#include "client/missions/screens/MissionScreens.h"
#include "client/missions/screens/MissionScreensShared.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// Turns a completed mission into queue entries: a window for a visible mission and, if its asset
// names one, a finish cutscene. QueueMissionCompletedScreen filters and queues; the window manager
// later runs Setup, which stores the mission and votes on the HUD counters. OnShow then starts
// ShowElements, which sends the rewards flying and reveals the continue button last. OnHide
// withdraws the counter votes. Window and cutscene share one decision about a pending new-mission
// screen, so both change priority together.
constexpr float FirstRewardDelaySeconds = 0.4f;
constexpr float BetweenRewardsSeconds = 0.05f;
constexpr float HiddenCutsceneCheckSeconds = 0.1f;
constexpr float CutsceneShowDelaySeconds = 0.6f;

// Compares by description id. Entries leave the list in NewMissionScreen::Setup, so this is true
// only for a mission that was finished while its own announcement was still waiting.
bool IsQueuedForNewMissionScreen(const MissionDescription& mission) {
    return Any(NewMissionScreen::QueuedMissions(),
               [&](const Ref<ActiveMission>& queued) { return queued->MissionDescriptionId == mission.Id; });
}

} // namespace

using namespace MissionScreensShared;

void MissionCompleteScreen::Describe(Type<MissionCompleteScreen>& type) {
    type.Base<Window>()
        .Field("m_continueButton", &MissionCompleteScreen::m_continueButton)
        .Field("m_continueDelay", &MissionCompleteScreen::m_continueDelay)
        .Field("m_missionDisplay", &MissionCompleteScreen::m_missionDisplay)
        .Field("m_energySpriteRef", &MissionCompleteScreen::m_energySpriteRef);
}

void MissionCompleteScreen::Listen() {
    MissionContainer::OnMissionCompleted.Add(Listener(), QueueMissionCompletedScreen);
}

// The checks run in order: popups off, hidden, waiting for a guide. Each one returns early, and
// only the hidden branch still queues the finish cutscene. completedMission is dereferenced
// without a check, so it must not be null.
void MissionCompleteScreen::QueueMissionCompletedScreen(Ptr<const MissionDescription> completedMission) {
    if (PopupsAreOff()) {
        if (const Handle<MainUIHelper> hud = MainUIHelper::Instance()) {
            hud->m_goldDisplay->UpdateUIManually();
            hud->m_gemDisplay->UpdateUIManually();
        }
        LogGreenLine("Completed mission ", *completedMission);
        return;
    }
    const Ptr<const MissionDescriptionScriptable> asset = MissionDescriptionScriptable::Of(completedMission);
    const bool queueAfterNewMissionScreen = IsQueuedForNewMissionScreen(*completedMission);
    if (completedMission->Hidden) {
        LogGreenLine("Complete hidden mission ", *completedMission);
        if (asset) {
            QueueFinishMissionCutscene(*asset, queueAfterNewMissionScreen);
        }
        return;
    }
    if (WaitsForGuide(asset.Get())) {
        LogGreenLine("Complete FirstTimeGuide mission without having triggered related FirstTimeGuide ",
                     *completedMission);
        return;
    }
    // Without a HUD, as in a scene of its own, nothing flies and the counters show the energy at once.
    if (completedMission->MissionReward.ExtraEnergy > 0 && MainUIHelper::Instance()) {
        // Held from completion on, since the window may sit in the queue for a while; ShowElements
        // later passes the same ExtraEnergy to FlyToHud.
        MergeEnergyDisplay::HoldOnHud();
    }
    // The lambda keeps its own Ptr because Setup may run after this function has returned.
    WindowManager::QueueWindow<MissionCompleteScreen>(
        [completedMission](MissionCompleteScreen& screen) { screen.Setup(completedMission); },
        {.priority = queueAfterNewMissionScreen ? QueueInfo::GetPriority<NewMissionScreen>()
                                                : QueueInfo::GetPriority<MissionCompleteScreen>(),
         .waitForManagerToHide = false,
         .showDelay = _showDelay});
    if (asset) {
        QueueFinishMissionCutscene(*asset, queueAfterNewMissionScreen);
    }
}

void MissionCompleteScreen::QueueFinishMissionCutscene(const MissionDescriptionScriptable& asset,
                                                       bool queueAfterNewMissionScreen) {
    if (!asset.m_finishCutscene.IsValid()) {
        return;
    }
    // Checked when queueing, not when playing: a cutscene running now means this one is logged and
    // dropped, not postponed.
    if (MissionCutscenes::IsPlaying()) {
        Log::Error("CutsceneManager is already playing cutscene, can't show finish cutscene of mission: " +
                   asset.m_baseData->Name);
        return;
    }
    // Captures a copy of the cutscene reference, so the action does not depend on asset once it
    // leaves the queue.
    WindowManager::QueueAction([cutscene = asset.m_finishCutscene] { MissionCutscenes::Play(cutscene); },
                               MissionCutscenes::QueuedType,
                               queueAfterNewMissionScreen ? QueueInfo::GetPriority<NewMissionScreen>()
                                                          : QueueInfo::GetBasePriority(MissionCutscenes::QueuedType),
                               false, false);
    // A hidden mission has no window to run a routine on, and this function is static, so
    // EventSystemController runs it.
    if (asset.m_baseData->Hidden) {
        EventSystemController::Instance()->StartRoutine(
            SetShowDelayIfWindowQueueStaysEmpty(HiddenCutsceneCheckSeconds));
    }
}

// The pause gives the queue 0.1 s to take up the entry just added. If something shows or still
// waits after that, the show delay stays as it was.
Routine MissionCompleteScreen::SetShowDelayIfWindowQueueStaysEmpty(float timeout) {
    co_await Seconds(timeout);
    if (!WindowManager::IsShowing() && WindowManager::IsQueueEmpty()) {
        MissionCutscenes::SetShowDelay(CutsceneShowDelaySeconds);
    }
}

void MissionCompleteScreen::Setup(Ptr<const MissionDescription> completedMission) {
    m_missionDescription = completedMission;
    m_missionDisplay->SetupFromMissionDescription(completedMission, false);
    m_continueButton->Owner()->SetActive(false);
    ActivateNeededDisplays(&completedMission->MissionReward);
}

void MissionCompleteScreen::SetupSample() {
    Setup(MissionDescription::instances.Values().at(0));
    // Setup has just switched the button off, and the sample does not wait for ShowElements to
    // bring it back.
    m_continueButton->Owner()->SetActive(true);
}

// With a reward, a counter is voted visible only if the reward feeds it; with null, every counter
// found is voted visible. For a reward with one resource, that of m_goldDisplay, and ExtraEnergy
// 0, the gold counter is voted visible while the orb, gem, platina, energy and worker counters are
// voted hidden. Votes are filed under this screen, so the same instance has to withdraw them.
void MissionCompleteScreen::ActivateNeededDisplays(const MissionReward* reward) const {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (!hud) {
        return;
    }
    const auto vote = [&](const Handle<Transform>& counter, bool shown) {
        if (!counter) {
            return;
        }
        // A vote for showing takes back this screen's vote for hiding.
        ObjectFlagManager::SetActive(counter->Owner(), !reward || shown, this);
    };
    const auto rewards = [&](const Handle<ResourceRecordDisplay>& display) {
        return reward && display && Any(reward->ResourceRewards, [&](const ResourceAmount& amount) {
                   return amount.resource == display->TargetedResource();
               });
    };
    for (const Handle<ResourceRecordDisplay>& display :
         {hud->m_expansionOrbDisplay, hud->m_gemDisplay, hud->m_goldDisplay, hud->m_platinaDisplay}) {
        vote(display ? display->GetTransform() : nullptr, rewards(display));
    }
    vote(hud->m_mergeEnergyDisplay, reward && reward->ExtraEnergy > 0);
    vote(hud->m_mergeWorkerDisplay, false);
}

void MissionCompleteScreen::OnWake() {
    Window::OnWake();
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &MissionCompleteScreen::OnBackButtonClicked);
}

void MissionCompleteScreen::OnDestroy() {
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
    Window::OnDestroy();
}

void MissionCompleteScreen::OnBackButtonClicked() {
    // The handler is attached from OnWake to OnDestroy, so presses may also arrive while the
    // window is inactive. The continue button doubles as the sign that the rewards have been sent
    // off; before that, back does nothing.
    if (Owner()->IsActiveInHierarchy() && !MissionCutscenes::IsPlaying() && m_continueButton->Owner()->IsActiveSelf()) {
        Hide();
    }
}

void MissionCompleteScreen::OnShow() {
    StartRoutine(ShowElements());
}

void MissionCompleteScreen::OnHide() {
    ActivateNeededDisplays(nullptr);
}

// With the default m_continueDelay of 1 and two resources, the button appears after about 0.4 + 2
// * 0.05 + 1 = 1.5 seconds; the gap is also awaited after the last reward.
Routine MissionCompleteScreen::ShowElements() {
    co_await Seconds(FirstRewardDelaySeconds);
    const Ptr<const MissionDescription> mission = m_missionDescription;
    // Without a HUD there is nowhere for a reward to fly to.
    if (mission && MainUIHelper::Instance()) {
        for (const ResourceAmount& reward : mission->MissionReward.ResourceRewards) {
            const Handle<MissionRewardDisplay> entry = m_missionDisplay->RewardDisplayOf(*reward.resource);
            const Handle<Transform> start = entry && entry->Icon() && entry->Icon()->Owner()->IsActiveInHierarchy()
                                                ? entry->Icon()->GetTransform()
                                                : (entry ? entry->GetTransform() : nullptr);
            FlyingRewardManager::ShowReward(*reward.resource, start, reward.amount, {.waitForTargetToBeActive = true});
            co_await Seconds(BetweenRewardsSeconds);
        }
        if (const int energy = mission->MissionReward.ExtraEnergy; energy > 0) {
            const Handle<MissionRewardDisplay>& entry = m_missionDisplay->EnergyDisplay();
            MergeEnergyDisplay::FlyToHud(m_energySpriteRef, entry ? entry->GetTransform() : nullptr, energy);
        }
    }
    // Stands outside the mission and HUD check: the button must appear in either case, since the
    // back button depends on it too.
    co_await Seconds(m_continueDelay);
    m_continueButton->Owner()->SetActive(true);
}

} // namespace Velmor
