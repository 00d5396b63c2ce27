// The screen that presents the missions that have just opened.
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/merge/grid/Board.h"
#include "client/missions/MissionCutscenes.h"
#include "client/missions/screens/MissionDisplay.h"
#include "client/missions/screens/MissionPreview.h"
#include "client/missions/screens/MissionScreens.h"
#include "client/missions/screens/MissionScreensShared.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/missions/MissionDescription.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

using namespace MissionScreensShared;

// Turns missions that have just opened into queued windows. QueueNewMissionScreen drops the ones
// not to be announced, picks a show delay and queues one window for the rest; Setup later receives
// that batch, and OnShow lays it out. The list behind QueuedMissions is shared: queueing appends
// to it, Setup removes from it, and the completion screen reads it to choose its priority. The
// continue button starts hidden, appears after a delay, and gates the back button.
void NewMissionDisplay::Describe(Type<NewMissionDisplay>& type) {
    type.Base<Component>()
        .Field("m_missionPreview", &NewMissionDisplay::m_missionPreview)
        .Field("m_descriptionText", &NewMissionDisplay::m_descriptionText);
}

void NewMissionDisplay::SetMission(const ActiveMission& mission) const {
    // Without an asset the preview is not given new icons; the description is set either way.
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
    // The name is overloaded, so the lambda selects the one-argument form: delay wanted, not a
    // manual call.
    MissionContainer::OnMissionsAdded.Add(
        Listener(), [](const MissionContainer::Missions& missions) { QueueNewMissionScreen(missions); });
}

void NewMissionScreen::QueueNewMissionScreen(const MissionContainer::Missions& newMissions) {
    QueueNewMissionScreen(newMissions, true, false);
}

void NewMissionScreen::QueueNewMissionScreen(const MissionContainer::Missions& newMissions, bool useDelay,
                                             bool manualCall) {
    if (newMissions.empty()) {
        return;
    }
    MissionContainer::Missions missions = newMissions;
    if (PopupsAreOff()) {
        for (const Ref<ActiveMission>& mission : missions) {
            LogGreenLine("Added mission ", *mission->Description());
        }
        return;
    }
    // Hidden missions and those waiting for a guide are dropped even on a manual call; manualCall
    // lifts only the asset's manual-only flag. All three cases are logged as hidden.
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
    // A delay is considered only when no window is loading and none of the three listed types is
    // queued.
    float showDelay = 0;
    if (useDelay && !WindowManager::IsLoadingWindow() &&
        !WindowManager::DoesQueueContainType(
            {"MissionCompleteScreen", "NewMissionScreen", MissionCutscenes::QueuedType})) {
        // One mission whose requirements are all hidden is enough to give the batch its 0.5 s. A
        // hidden mission gets no completion screen, so none would precede this window. A
        // requirement that cannot be found counts as not hidden: a mission that needs one hidden
        // and one unknown id does not qualify.
        const bool opensAlone = Any(missions, [](const Ref<ActiveMission>& mission) {
            return All(mission->Description()->MissionUnlockRequirementIds, [](int id) {
                const Ptr<const MissionDescription> requirement = MissionDescription::GetInstanceOrDefault(id);
                return requirement && requirement->Hidden;
            });
        });
        showDelay = opensAlone ? _showDelay : 0;
    }
    // Recorded before the window is queued and kept until Setup, so that a mission completed in
    // the meantime is recognised as still unannounced.
    Append(QueuedMissions(), missions);
    WindowManager::QueueWindow<NewMissionScreen>([missions](NewMissionScreen& screen) { screen.Setup(missions); },
                                                 {.priority = QueueInfo::GetPriority<NewMissionScreen>(),
                                                  .waitForManagerToHide = false,
                                                  .showDelay = showDelay});
}

// Repeats within the batch are kept once, in first-seen order: A, A, B becomes A, B. The shared
// list is cleared by description id, so an entry that another call added for the same mission goes
// too.
void NewMissionScreen::Setup(const MissionContainer::Missions& newMissions) {
    m_missions.clear();
    for (const Ref<ActiveMission>& mission : newMissions) {
        if (!Contains(m_missions, mission)) {
            m_missions.push_back(mission);
        }
    }
    std::erase_if(QueuedMissions(), [&](const Ref<ActiveMission>& queued) {
        return Any(newMissions, [&](const Ref<ActiveMission>& mission) {
            return mission->MissionDescriptionId == queued->MissionDescriptionId;
        });
    });
    m_continueButton->Owner()->SetActive(false);
}

void NewMissionScreen::SetupSample() {
    const MissionContainer::Missions active = Board::Missions().activeRegularMissions();
    // Takes at most one mission; the min keeps the range valid when none is active.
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
    // Everything is switched off first, so displays not needed by this batch do not stay visible.
    m_bigMissionDisplay->Owner()->SetActive(false);
    for (const Handle<MissionDisplay>& display : m_missionDisplays) {
        display->Owner()->SetActive(false);
    }
    if (m_missions.size() == 1) {
        m_bigMissionDisplay->Owner()->SetActive(true);
        m_bigMissionDisplay->SetupFromActiveMission(m_missions.front(), false);
        return;
    }
    // Also reached with no missions, which shows no display. With three displays and five
    // missions, indexes 0 to 2 are filled and index 3 logs and stops; the remaining two are not
    // shown.
    for (int index = 0; index < CountOf(m_missions); ++index) {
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

} // namespace Velmor
