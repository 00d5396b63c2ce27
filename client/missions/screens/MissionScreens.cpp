/*
 * Turns completed and added missions into queued windows: one that shows a finished mission and
 * lets its rewards fly to the HUD, one that announces new missions, and one that asks for a
 * rating. Static functions hear the events and decide whether a window is queued, with which
 * priority and delay, and the callback they pass sets it up. New missions are kept in a shared
 * list until their screen is set up, and a completion reads that list to choose its place in the
 * queue. The two mission screens hold back their continue button for a while, and the back button
 * obeys the same wait.
 */
#include "client/missions/screens/MissionScreens.h"

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/ObjectFlagManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/services/URLUtility.h"
#include "client/frame/services/VelLogger.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/missions/MissionCutscenes.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/missions/screens/MissionDisplay.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/missions/screens/MissionScreensShared.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/resources/Resource.h"
#include "platform/assets/Authoring.h"
#include "platform/host/Host.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

constexpr float FirstRewardDelaySeconds = 0.4f;
constexpr float BetweenRewardsSeconds = 0.05f;
constexpr float HiddenCutsceneCheckSeconds = 0.1f;
constexpr float CutsceneShowDelaySeconds = 0.6f;
const Color LogGreen{0.2f, 0.8f, 0.2f, 1};

// True from the moment a mission's announcement is queued until that screen's Setup takes it off
// the list. Missions are matched by description id, so the objects need not be the same.
bool IsQueuedForNewMissionScreen(const MissionDescription& mission) {
    return Any(NewMissionScreen::QueuedMissions(),
               [&](const Ref<ActiveMission>& queued) { return queued->MissionDescriptionId == mission.Id; });
}

PerRun<Ref<Object>> s_listener;

} // namespace

using namespace MissionScreensShared;

bool MissionScreensShared::PopupsAreOff() {
    return Configuration().m_disableMissionPopups;
}

void MissionScreensShared::LogGreenLine(std::string_view prefix, const MissionDescription& mission) {
    VelLogger::LogStyle(std::string(prefix) + mission.Name, LogGreen);
}

// This is the guide half of the test in MissionPreview::IsVisible, the other way round. A null
// asset waits for nothing.
bool MissionScreensShared::WaitsForGuide(const MissionDescriptionScriptable* asset) {
    return asset && asset->m_shownAfterFirstTimeGuide &&
           !GeneralGuideSettings::HasCompletedRequiredGuideForShowingMission(*asset);
}

// The three screens subscribe under this one object, because their handlers are static and must
// work while no window exists. It is made at the first call and is the same one after that.
Object* MissionScreensShared::Listener() {
    if (!*s_listener) {
        *s_listener = MakeRef<Object>();
    }
    return s_listener->Get();
}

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

void MissionCompleteScreen::QueueMissionCompletedScreen(Ptr<const MissionDescription> completedMission) {
    if (PopupsAreOff()) {
        // No screen follows from which rewards could fly to the counters, so gold and gems are
        // refreshed by hand.
        if (const Handle<MainUIHelper> hud = MainUIHelper::Instance()) {
            hud->m_goldDisplay->UpdateUIManually();
            hud->m_gemDisplay->UpdateUIManually();
        }
        LogGreenLine("Completed mission ", *completedMission);
        return;
    }
    const Ptr<const MissionDescriptionScriptable> asset = MissionDescriptionScriptable::Of(completedMission);
    // If the mission's own announcement is still waiting, the completion takes that screen's
    // priority in place of its own, so that the player does not see the end before the beginning.
    const bool queueAfterNewMissionScreen = IsQueuedForNewMissionScreen(*completedMission);
    // A hidden mission gets no screen, but its cutscene is still queued. One that waits for its
    // guide, further down, gets neither.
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
        // ShowElements tests the same two things, extra energy and a HUD, before it lets the
        // energy fly. Keep both places in step, so that what is held here is also sent.
        MergeEnergyDisplay::HoldOnHud();
    }
    WindowManager::QueueWindow<MissionCompleteScreen>(
        [completedMission](MissionCompleteScreen& screen) { screen.Setup(completedMission); },
        {.priority = queueAfterNewMissionScreen ? QueueInfo::GetPriority<NewMissionScreen>()
                                                : QueueInfo::GetPriority<MissionCompleteScreen>(),
         .waitForManagerToHide = false,
         .showDelay = _showDelay});
    // The cutscene is queued after the screen and picks its priority by the same flag, so that
    // both move together.
    if (asset) {
        QueueFinishMissionCutscene(*asset, queueAfterNewMissionScreen);
    }
}

void MissionCompleteScreen::QueueFinishMissionCutscene(const MissionDescriptionScriptable& asset,
                                                       bool queueAfterNewMissionScreen) {
    if (!asset.m_finishCutscene.IsValid()) {
        return;
    }
    // Only one cutscene is handled at a time: during another one this is logged and not queued.
    if (MissionCutscenes::IsPlaying()) {
        Log::Error("CutsceneManager is already playing cutscene, can't show finish cutscene of mission: " +
                   asset.m_baseData->Name);
        return;
    }
    // The action runs later, so it takes its own copy of the cutscene reference and does not rely
    // on the asset passed in.
    WindowManager::QueueAction([cutscene = asset.m_finishCutscene] { MissionCutscenes::Play(cutscene); },
                               MissionCutscenes::QueuedType,
                               queueAfterNewMissionScreen ? QueueInfo::GetPriority<NewMissionScreen>()
                                                          : QueueInfo::GetBasePriority(MissionCutscenes::QueuedType),
                               false, false);
    // A hidden mission has no completion screen in front of its cutscene, so a short check
    // afterwards decides whether the cutscene needs a delay of its own.
    if (asset.m_baseData->Hidden) {
        EventSystemController::Instance()->StartRoutine(
            SetShowDelayIfWindowQueueStaysEmpty(HiddenCutsceneCheckSeconds));
    }
}

// The delay is set only if, after the wait, no window is showing and none is queued. Otherwise it
// stays as it was.
Routine MissionCompleteScreen::SetShowDelayIfWindowQueueStaysEmpty(float timeout) {
    co_await Seconds(timeout);
    if (!WindowManager::IsShowing() && WindowManager::IsQueueEmpty()) {
        MissionCutscenes::SetShowDelay(CutsceneShowDelaySeconds);
    }
}

void MissionCompleteScreen::Setup(Ptr<const MissionDescription> completedMission) {
    m_missionDescription = completedMission;
    // Passing false gives each resource its own entry, and ShowElements needs those entries as the
    // places from which the rewards fly.
    m_missionDisplay->SetupFromMissionDescription(completedMission, false);
    // The button stays hidden until ShowElements has run to its end, which also blocks the back
    // button until then.
    m_continueButton->Owner()->SetActive(false);
    ActivateNeededDisplays(&completedMission->MissionReward);
}

void MissionCompleteScreen::SetupSample() {
    Setup(MissionDescription::instances.Values().at(0));
    // Setup has just hidden the button, so this must come after it.
    m_continueButton->Owner()->SetActive(true);
}

// With a reward, this votes to show the counters that will receive something and to hide the
// others. A reward of extra energy alone keeps the energy counter and hides the four resource
// counters and the worker counter. With null it votes to show them all, which is how OnHide undoes
// Setup.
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
    // A display that the HUD does not have becomes a null counter, which the vote skips.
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
    // The back button's event is shared by the windows and lives on without this one, so the
    // handler must go before the window does.
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
    Window::OnDestroy();
}

void MissionCompleteScreen::OnBackButtonClicked() {
    // The shared event also reaches a window that is not showing, so the window tests itself
    // first. The visible continue button is the sign that the rewards have been sent, and a
    // playing cutscene keeps the back button for itself.
    if (Owner()->IsActiveInHierarchy() && !MissionCutscenes::IsPlaying() && m_continueButton->Owner()->IsActiveSelf()) {
        Hide();
    }
}

void MissionCompleteScreen::OnShow() {
    StartRoutine(ShowElements());
}

// Without this, the counters hidden for this screen would stay hidden by its votes.
void MissionCompleteScreen::OnHide() {
    ActivateNeededDisplays(nullptr);
}

Routine MissionCompleteScreen::ShowElements() {
    co_await Seconds(FirstRewardDelaySeconds);
    // A local copy keeps the whole routine, with its waits, on one mission.
    const Ptr<const MissionDescription> mission = m_missionDescription;
    // Without a HUD there is nowhere for a reward to fly to.
    if (mission && MainUIHelper::Instance()) {
        for (const ResourceAmount& reward : mission->MissionReward.ResourceRewards) {
            const Handle<MissionRewardDisplay> entry = m_missionDisplay->RewardDisplayOf(*reward.resource);
            // The reward starts at its icon if that is visible, else at its entry. With more
            // rewards than entries there may be no entry, and the start is null.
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
    // The time to the button grows with the number of resource rewards: with two of them it is 0.4
    // + 2 x 0.05 = 0.5 seconds, plus m_continueDelay. Without a HUD it is 0.4 seconds plus that
    // delay.
    co_await Seconds(m_continueDelay);
    m_continueButton->Owner()->SetActive(true);
}

void NewMissionDisplay::Describe(Type<NewMissionDisplay>& type) {
    type.Base<Component>()
        .Field("m_missionPreview", &NewMissionDisplay::m_missionPreview)
        .Field("m_descriptionText", &NewMissionDisplay::m_descriptionText);
}

// This shows icons and text only, with no progress and no rewards. A mission without an asset
// leaves the icons as they were.
void NewMissionDisplay::SetMission(const ActiveMission& mission) const {
    if (const Ptr<const MissionDescriptionScriptable> asset = MissionDescriptionScriptable::Of(mission.Description())) {
        m_missionPreview->SetIcons(*asset);
    }
    MissionDisplay::ShowDescription(*m_descriptionText, *mission.Description());
}

void NewMissionScreen::Describe(Type<NewMissionScreen>& type) {
    type.Base<Window>()
        .Field("m_continueButton", &NewMissionScreen::m_continueButton)
        .Field("m_bigMissionDisplay", &NewMissionScreen::m_bigMissionDisplay)
        .Field("m_missionDisplays", &NewMissionScreen::m_missionDisplays)
        .Field("m_continueDelay", &NewMissionScreen::m_continueDelay);
}

void NewMissionScreen::Listen() {
    // The lambda picks the overload with one parameter, since the bare name of an overloaded
    // function would be ambiguous here.
    MissionContainer::OnMissionsAdded.Add(
        Listener(), [](const MissionContainer::Missions& missions) { QueueNewMissionScreen(missions); });
}

void NewMissionScreen::QueueNewMissionScreen(const MissionContainer::Missions& newMissions) {
    // Missions that arrive by the event may be delayed and do not count as a manual call, so those
    // marked with m_onlyShowNewMissionScreenManually are not announced from here.
    QueueNewMissionScreen(newMissions, true, false);
}

void NewMissionScreen::QueueNewMissionScreen(const MissionContainer::Missions& newMissions, bool useDelay,
                                             bool manualCall) {
    if (newMissions.empty()) {
        return;
    }
    // The list is filtered below, so it is copied and the caller's stays whole.
    MissionContainer::Missions missions = newMissions;
    if (PopupsAreOff()) {
        for (const Ref<ActiveMission>& mission : missions) {
            LogGreenLine("Added mission ", *mission->Description());
        }
        return;
    }
    // What stays is what the player may be told about. A manual call lifts only the mark for
    // manual announcement; hidden missions and those that wait for a guide are dropped either way.
    std::erase_if(missions, [manualCall](const Ref<ActiveMission>& mission) {
        const Ptr<const MissionDescription> description = mission->Description();
        const Ptr<const MissionDescriptionScriptable> asset = MissionDescriptionScriptable::Of(description);
        const bool unannounced = description->Hidden ||
                                 (asset && asset->m_onlyShowNewMissionScreenManually && !manualCall) ||
                                 WaitsForGuide(asset.Get());
        if (unannounced) {
            LogGreenLine("Added hidden mission ", *description);
        }
        return unannounced;
    });
    if (missions.empty()) {
        return;
    }
    float showDelay = 0;
    // A delay is considered only if no window is loading and no mission screen or cutscene is
    // queued. Behind one of those, the announcement follows with a delay of 0.
    if (useDelay && !WindowManager::IsLoadingWindow() &&
        !WindowManager::DoesQueueContainType(
            {"MissionCompleteScreen", "NewMissionScreen", MissionCutscenes::QueuedType})) {
        // Requirements that are all hidden bring no completion screen of their own, so nothing
        // would lead up to this one. One such mission in the list is enough for the delay. A
        // requirement whose id is unknown counts as not hidden.
        const bool opensAlone = Any(missions, [](const Ref<ActiveMission>& mission) {
            return All(mission->Description()->MissionUnlockRequirementIds, [](int id) {
                const Ptr<const MissionDescription> requirement = MissionDescription::GetInstanceOrDefault(id);
                return requirement && requirement->Hidden;
            });
        });
        showDelay = opensAlone ? _showDelay : 0;
    }
    // From here until Setup, a completion of one of these missions is queued with this screen's
    // priority. The callback keeps its own copy of the list for the time it waits.
    Append(QueuedMissions(), missions);
    WindowManager::QueueWindow<NewMissionScreen>([missions](NewMissionScreen& screen) { screen.Setup(missions); },
                                                 {.priority = QueueInfo::GetPriority<NewMissionScreen>(),
                                                  .waitForManagerToHide = false,
                                                  .showDelay = showDelay});
}

void NewMissionScreen::Setup(const MissionContainer::Missions& newMissions) {
    m_missions.clear();
    for (const Ref<ActiveMission>& mission : newMissions) {
        // Duplicates are dropped because OnShow chooses its layout by the count: a list of A, A
        // must become one mission and get the big display.
        if (!Contains(m_missions, mission)) {
            m_missions.push_back(mission);
        }
    }
    // Every waiting entry with one of these ids goes, even if the mission was queued twice.
    std::erase_if(QueuedMissions(), [&](const Ref<ActiveMission>& queued) {
        return Any(newMissions, [&](const Ref<ActiveMission>& mission) {
            return mission->MissionDescriptionId == queued->MissionDescriptionId;
        });
    });
    m_continueButton->Owner()->SetActive(false);
}

void NewMissionScreen::SetupSample() {
    const MissionContainer::Missions active = Board::Missions().activeRegularMissions();
    // This takes the first mission, or none: with no active regular mission, min(1, 0) = 0 gives
    // an empty range.
    Setup(MissionContainer::Missions(active.begin(), active.begin() + std::min<ptrdiff_t>(1, std::ssize(active))));
}

void NewMissionScreen::OnWake() {
    Window::OnWake();
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &NewMissionScreen::OnBackButtonClicked);
}

void NewMissionScreen::OnDestroy() {
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
    Window::OnDestroy();
}

void NewMissionScreen::OnBackButtonClicked() {
    if (Owner()->IsActiveInHierarchy() && !MissionCutscenes::IsPlaying() && m_continueButton->Owner()->IsActiveSelf()) {
        Hide();
    }
}

void NewMissionScreen::OnShow() {
    StartRoutine(ShowContinueButton());
    // Everything is switched off first, so that a second showing with fewer missions leaves
    // nothing from the first.
    m_bigMissionDisplay->Owner()->SetActive(false);
    for (const Handle<MissionDisplay>& display : m_missionDisplays) {
        display->Owner()->SetActive(false);
    }
    // One mission gets the big display, and several get the small ones in list order. With no
    // missions, neither is shown.
    if (m_missions.size() == 1) {
        m_bigMissionDisplay->Owner()->SetActive(true);
        m_bigMissionDisplay->SetupFromActiveMission(m_missions.front(), false);
        return;
    }
    for (int index = 0; index < CountOf(m_missions); ++index) {
        // The displays are a fixed set: with three of them and five missions, the first three are
        // shown and the loop ends at index 3.
        if (index == CountOf(m_missionDisplays)) {
            Log::Info("There were too many missions to display!");
            break;
        }
        m_missionDisplays[index]->Owner()->SetActive(true);
        m_missionDisplays[index]->SetupFromActiveMission(m_missions[index], false);
    }
}

Routine NewMissionScreen::ShowContinueButton() {
    co_await Seconds(m_continueDelay);
    m_continueButton->Owner()->SetActive(true);
}

void ReviewRateWindow::Describe(Type<ReviewRateWindow>& type) {
    type.Base<Window>()
        .Field("m_yesButton", &ReviewRateWindow::m_yesButton)
        .Field("m_noButton", &ReviewRateWindow::m_noButton)
        .Field("m_storeUrl", &ReviewRateWindow::m_storeUrl);
}

void ReviewRateWindow::Listen() {
    MissionContainer::OnMissionCompleted.Add(Listener(), QueueReviewRateWindows);
}

void ReviewRateWindow::QueueReviewRateWindows(Ptr<const MissionDescription> completedMission) {
    // Once OpenStore has stored its mark, the question is not queued again. A refusal stores
    // nothing, so the other milestone can still ask.
    if (PlayerSettings::HasReviewedGame() > 0 || PopupsAreOff()) {
        return;
    }
    if (completedMission->Name == FirstMilestone || completedMission->Name == SecondMilestone) {
        WindowManager::QueueWindow<ReviewRateWindow>([](ReviewRateWindow& window) { window.Setup(); },
                                                     {.priority = QueueInfo::GetPriority<ReviewRateWindow>(),
                                                      .waitForManagerToHide = false,
                                                      .showDelay = _showDelay});
    }
}

// The handlers are added at each setup and removed in OnHide. The two must stay paired, or a
// window used again would react twice to one click.
void ReviewRateWindow::Setup() {
    m_yesButton->OnClick().Add(this, &ReviewRateWindow::OpenStore);
    m_noButton->OnClick().Add(this, [this] { Hide(); });
}

void ReviewRateWindow::OpenStore() {
    // The mark is set and saved before the page opens, because the player then leaves for the
    // store and may not come back to this run.
    PlayerSettings::SetHasReviewedGame(1);
    PlayerSettings::Save();
    OpenPage(URLUtility::GameStoreLink(Configuration().m_packageIdentifier), m_storeUrl);
    Hide();
}

// The time around the first call decides about the second: the web page is opened only if at most
// one second has passed. An empty app link takes no time, so the web page is opened straight away,
// and an empty address is never passed to the host.
void ReviewRateWindow::OpenPage(const std::string& appUrl, const std::string& webUrl) {
    const double before = FrameTime::Monotonic();
    if (!appUrl.empty()) {
        World::GetHost().OpenUrl(appUrl);
    }
    if (FrameTime::Monotonic() - before <= 1 && !webUrl.empty()) {
        World::GetHost().OpenUrl(webUrl);
    }
}

void ReviewRateWindow::OnHide() {
    m_yesButton->OnClick().RemoveAll(this);
    m_noButton->OnClick().RemoveAll(this);
}

void ReviewRateWindow::OnWake() {
    Window::OnWake();
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &ReviewRateWindow::OnBackButtonClicked);
}

void ReviewRateWindow::OnDestroy() {
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
    Window::OnDestroy();
}

// Going back counts as a no: the window hides and no mark is stored. It needs the visible no
// button, as the mission screens need their continue button, but here no delay holds that button
// back.
void ReviewRateWindow::OnBackButtonClicked() {
    if (Owner()->IsActiveInHierarchy() && !MissionCutscenes::IsPlaying() && m_noButton->Owner()->IsActiveSelf()) {
        Hide();
    }
}

} // namespace Velmor
