/*
 * Turns the hints of mission guides on and off as missions, game state and scene holders change.
 * Holders register themselves when enabled; the manager rebuilds its list of actual guides from
 * the active missions and then has the listed guides update their elements. The rebuild has to
 * come first, because the second step reads what it left in m_actualGuides. Guides that fall out
 * are switched off during the rebuild itself, while listed ones wait for the second step. A timer
 * in Update lets the listed elements retry what they are waiting for.
 */
#include "client/missions/guide/MissionGuideManager.h"

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/services/VelLogger.h"
#include "client/frame/state/StateManager.h"
#include "client/missions/guide/OnMouseBehaviourSearchFilter.h"
#include "client/missions/tutorials/MergeMapTutorial.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/missions/tutorials/ShopTutorial.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/prompts/ButtonSearchFilter.h"
#include "client/ui/prompts/OnMouseBehaviourPrompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "client/ui/windows/startflow/StartFlowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/WorkManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

bool Disabled() {
    return Configuration().m_disableTutorial;
}

Ptr<const MissionDescription> DesignOf(Ptr<const MissionDescriptionScriptable> mission) {
    return mission ? Ptr<const MissionDescription>(mission->m_baseData.Get()) : nullptr;
}

// An unset mission counts as not completed, so a guide without m_ignoreGuideMission is not
// ignored.
bool IsCompleted(Ptr<const MissionDescriptionScriptable> mission) {
    return mission && MissionSaveData::Instance().MissionContainer->IsMissionCompleted(DesignOf(mission));
}

} // namespace

// Guides

void MissionGuide::Describe(Type<MissionGuide>& type) {
    type.Field("m_missionDescriptionScriptable", &MissionGuide::m_missionDescriptionScriptable)
        .Field("m_elements", &MissionGuide::m_elements)
        .OptionalField("m_ignoreGuideMission", &MissionGuide::m_ignoreGuideMission);
}

void MissionGuide::UpdateElements(bool isActualGuide) {
    // Stored before the loop because UpdateElement reads it, both here and when an element calls
    // back later.
    m_isActualGuide = isActualGuide;
    for (const Ref<MissionGuideElement>& element : m_elements) {
        UpdateElement(*element);
    }
}

void MissionGuide::UpdateElement(MissionGuideElement& element) {
    // One failing condition is enough to switch the element off. This runs on every refresh and
    // not just on a change, so both calls below can reach elements that are already in the wanted
    // state.
    if (!m_isActualGuide || !element.m_stateValidator.IsCurrentlyValid() || !element.PassesResourceRequirement() ||
        !element.PassesWorkerRequirement()) {
        element.DeactivateGuideElement();
    } else {
        element.ActivateGuideElement();
    }
    // The action holds a plain pointer to this guide, so the guide must stay at its place in the
    // holder's vector while its elements can still call it. It reads m_isActualGuide at the time
    // of the call, so an element that calls back after its guide was dropped is switched off.
    element.m_updateAction = [this](MissionGuideElement& again) { UpdateElement(again); };
}

void MissionGuide::UpdateStateValidators() {
    for (const Ref<MissionGuideElement>& element : m_elements) {
        element->m_stateValidator.GetStatesAreValid();
    }
}

// Holders

void MissionGuideHolder::Describe(Type<MissionGuideHolder>& type) {
    type.Base<Component>()
        .Field("m_guides", &MissionGuideHolder::m_guides)
        .Operation("Log", &MissionGuideHolder::Log)
        .Operation("PlayFallbackCutscene", &MissionGuideHolder::PlayFallbackCutscene)
        .Operation("PlayCutscene", &MissionGuideHolder::PlayCutscene);
}

void MissionGuideHolder::Log(const std::string& msg) {
    VelLogger::LogStyle(msg, Color{0, 1, 0, 1});
}

void MissionGuideHolder::PlayFallbackCutscene(const std::string& line) {
    CutsceneManager::PlayCustomizedCutscene("Zavoderar", line);
}

void MissionGuideHolder::PlayCutscene(const std::string& script) {
    CutsceneManager::PlayCutscene(AssetReference(script));
}

void MissionGuideHolder::OnEnable() {
    const Handle<MissionGuideManager>& manager = MissionGuideManager::Instance();
    // Without a manager m_added stays false, and Unregister then has nothing to undo.
    if (manager && !m_added && !Disabled()) {
        m_added = true;
        manager->AddGuideHolder(this);
    }
}

void MissionGuideHolder::OnDisable() {
    Unregister();
}

void MissionGuideHolder::OnDestroy() {
    Unregister();
}

// Reached from both OnDisable and OnDestroy; m_added makes the second call do nothing.
void MissionGuideHolder::Unregister() {
    if (!m_added) {
        return;
    }
    m_added = false;
    // A holder that goes takes its hints with it: nothing of it may wait or prompt any more.
    for (MissionGuide& guide : m_guides) {
        guide.UpdateElements(false);
    }
    // Removing a holder refreshes the guides of all the others, which is left out while the world
    // is being torn down.
    if (MissionGuideManager::Instance() && !World::IsEnding()) {
        MissionGuideManager::Instance()->RemoveGuideHolder(this);
    }
}

// The manager

MissionGuide* MissionGuideManager::GuideRef::Get() const {
    // Gives null once the holder is gone or the index is past its guides, so callers look the
    // guide up anew each time and check it.
    return holder && index < holder->m_guides.size() ? &holder->m_guides[index] : nullptr;
}

void MissionGuideManager::Describe(Type<MissionGuideManager>& type) {
    type.Base<Component>();
}

void MissionGuideManager::OnInit() {
    if (Disabled()) {
        Log::Warning(
            "KettlewickConfigurationScriptable.m_disableTutorial is active, don't initialize "
            "MissionGuideManager");
        return;
    }
    MissionContainer::OnMissionsAdded.Add(this, &MissionGuideManager::MissionContainer_OnMissionAdded);
    MissionContainer::OnMissionCompleted.Add(this, &MissionGuideManager::MissionContainer_OnMissionCompleted);
    // A state change rechecks the guides already listed without rebuilding the list, since it does
    // not change which missions are active.
    StateManager::OnStateChangedPermanent->Add(this, &MissionGuideManager::UpdateStateValidatorsAndMissionGuides);
    StartFlowManager::OnGuidesShouldRefresh->Add(this, &MissionGuideManager::StartFlowFinished);
    // A tutorial start that was queued may be dropped with the queue, and must not leave the world untouchable.
    SceneLoader::OnStartSceneChangePermanent->Add(this, [] { OnMouseBehaviour::SetBlockAllMouseBehaviours(false); });
}

void MissionGuideManager::OnDestroy() {
    MissionContainer::OnMissionsAdded.RemoveAll(this);
    MissionContainer::OnMissionCompleted.RemoveAll(this);
}

// UpdateMissionGuides does nothing during the start flow, so this catches up on whatever was added
// or completed in the meantime.
void MissionGuideManager::StartFlowFinished() {
    UpdateActualMissions();
    UpdateStateValidatorsAndMissionGuides();
}

void MissionGuideManager::AddGuideHolder(const Handle<MissionGuideHolder>& holder) {
    if (Disabled()) {
        return;
    }
    if (!Contains(m_guideHolders, holder)) {
        m_guideHolders.push_back(holder);
    }
    UpdateActualMissions();
    UpdateMissionGuides();
}

void MissionGuideManager::RemoveGuideHolder(const Handle<MissionGuideHolder>& holder) {
    if (Disabled()) {
        return;
    }
    // Must go before the rebuild, which would otherwise list the guides of this holder again.
    std::erase(m_guideHolders, holder);
    UpdateActualMissions();
    UpdateMissionGuides();
}

void MissionGuideManager::MissionContainer_OnMissionAdded() {
    if (Disabled()) {
        return;
    }
    UpdateActualMissions();
    UpdateMissionGuides();
}

void MissionGuideManager::MissionContainer_OnMissionCompleted() {
    // The rebuild finds the mission completed and switches its guides off, so completion needs no
    // handling of its own.
    MissionContainer_OnMissionAdded();
}

void MissionGuideManager::UpdateActualMissions() {
    // Without a loaded save there are no missions to compare with, and the list stays as it was.
    if (!SaveManager::Loaded()) {
        return;
    }
    const MissionContainer& container = *MissionSaveData::Instance().MissionContainer;
    const MissionContainer::Missions active = container.activeRegularMissions();
    m_actualGuides.clear();
    // Handles of destroyed holders are dropped first, as the loop below dereferences each one
    // unchecked.
    std::erase_if(m_guideHolders, [](const Handle<MissionGuideHolder>& holder) { return !holder; });
    // Walks a copy, because switching elements off may make holders come or go, which would change
    // m_guideHolders under the loop.
    for (const Handle<MissionGuideHolder>& holder : std::vector(m_guideHolders)) {
        for (std::size_t i = 0; i < holder->m_guides.size(); ++i) {
            MissionGuide& guide = holder->m_guides[i];
            const bool ignored = IsCompleted(guide.m_ignoreGuideMission);
            guide.UpdateStateValidators();
            const Ptr<const MissionDescription> mission = DesignOf(guide.m_missionDescriptionScriptable);
            // A guide without a mission is not active, and a completed mission is ruled out even
            // if it still has a row among the active ones.
            const bool isActive =
                mission && !container.IsMissionCompleted(mission) &&
                Any(active, [&](const Ref<ActiveMission>& row) { return row->MissionDescriptionId == mission->Id; });
            if (!ignored && isActive) {
                // Kept as holder and index: if just the second of three guides has an active
                // mission, the list gets {holder, 1}, and guides 0 and 2 are switched off.
                m_actualGuides.push_back({holder, i});
            } else {
                guide.UpdateElements(false);
            }
        }
    }
}

void MissionGuideManager::UpdateMissionGuides() {
    if (StartFlowManager::WaitingToRunStartFlow() || StartFlowManager::IsRunningStartFlow()) {
        return;
    }
    // Walks a copy, since activating an element can run events that lead to a rebuild of
    // m_actualGuides.
    for (const GuideRef& ref : std::vector(m_actualGuides)) {
        if (MissionGuide* guide = ref.Get()) {
            guide->UpdateElements(true);
        }
    }
}

void MissionGuideManager::UpdateStateValidatorsAndMissionGuides() {
    if (Disabled()) {
        return;
    }
    for (const GuideRef& ref : m_actualGuides) {
        if (MissionGuide* guide = ref.Get()) {
            guide->UpdateStateValidators();
        }
    }
    UpdateMissionGuides();
}

void MissionGuideManager::Update() {
    // The time is tested before the frame is added. With frames of 0.25 s the timer goes to 0.25,
    // then 0.5, and the third frame does the update and starts again from 0, its own time not
    // counted.
    if (m_timer < _updateTimerInterval) {
        m_timer += FrameTime::Delta();
        return;
    }
    m_timer = 0;
    for (const GuideRef& ref : std::vector(m_actualGuides)) {
        if (MissionGuide* guide = ref.Get()) {
            for (const Ref<MissionGuideElement>& element : guide->m_elements) {
                element->PeriodicUpdate();
            }
        }
    }
}

} // namespace Velmor
