/*
 * Moves one stage, shared by the whole run, through Waiting and Running to Shown, and plays the
 * steps in list order while it runs. OnInit waits for the save and then for the required mission.
 * After that, scene loads, state changes and late updates all lead to TryToRun, which starts the
 * flow or passes it over. A step gets a callback that starts the next one, and running off the end
 * of the list finishes the flow.
 */
#include "client/ui/windows/startflow/StartFlowManager.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/ClientSaveSections.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/state/StateManager.h"
#include "client/ui/windows/startflow/StartFlowStep.h"
#include "core/Lists.h"
#include "engine/state/missions/MissionContainer.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

enum class Stage { Locked, Waiting, Running, Shown };

PerRun<Stage> s_stage;

} // namespace

void StartFlowManager::Describe(Type<StartFlowManager>& type) {
    type.Base<Component>()
        .Field("m_requiredMission", &StartFlowManager::m_requiredMission)
        .Field("m_cooldownDays", &StartFlowManager::m_cooldownDays)
        .Field("m_steps", &StartFlowManager::m_steps)
        .Field("m_stateValidator", &StartFlowManager::m_stateValidator);
}

bool StartFlowManager::WaitingToRunStartFlow() {
    return *s_stage == Stage::Waiting;
}

bool StartFlowManager::IsRunningStartFlow() {
    return *s_stage == Stage::Running;
}

bool StartFlowManager::HasBeenShownStartFlow() {
    return *s_stage == Stage::Shown;
}

void StartFlowManager::FinishStartFlow() {
    Log::Info("[StartFlowManager] Finished flow");
    *s_stage = Stage::Shown;
    // Raised after the stage is set, so that a listener which asks at once already finds the flow
    // shown.
    OnGuidesShouldRefresh->Raise();
}

void StartFlowManager::OnInit() {
    if (SaveManager::Loaded()) {
        WaitForRequiredMission();
    } else {
        SaveManager::OnSaveLoaded->Add(this, &StartFlowManager::WaitForRequiredMission);
    }
}

void StartFlowManager::WaitForRequiredMission() {
    // Each wait subscribes anew below. Without this, the subscriptions would pile up and one
    // completed mission would call back several times.
    MissionContainer::OnMissionCompleted.RemoveAll(this);
    if (HasBeenShownStartFlow()) {
        return;
    }
    if (!IsRequiredMissionDone(m_requiredMission)) {
        MissionContainer::OnMissionCompleted.Add(this, &StartFlowManager::WaitForRequiredMission);
        OnGuidesShouldRefresh->Raise();
        return;
    }
    *s_stage = Stage::Waiting;
    // These subscriptions outlive the wait, but TryToRun returns at once when the stage is no
    // longer Waiting.
    SceneLoader::OnSceneLoadedPermanent->Add(this, &StartFlowManager::TryToRun);
    StateManager::OnStateChangedPermanent->Add(this, &StartFlowManager::TryToRun);
    // The change destroys the offer's window, whose closing the flow would wait for in vain.
    SceneLoader::OnStartSceneChangePermanent->Add(this, [] {
        // A flow that is still waiting is left alone and can start in the next scene.
        if (IsRunningStartFlow()) {
            FinishStartFlow();
        }
    });
    TryToRun();
}

void StartFlowManager::LateUpdate() {
    if (WaitingToRunStartFlow()) {
        TryToRun();
    }
}

void StartFlowManager::TryToRun() {
    if (!WaitingToRunStartFlow() || !m_stateValidator.GetStatesAreValid() ||
        EventSystemController::EventSystemIsEnabled()) {
        return;
    }
    ClientStartFlowSaveData& record = ClientStartFlowSaveData::Instance();
    // A flow that is passed over does not touch the record, so it does not start a new cooldown.
    if (!HaveDaysPassedSince(record.LastTimeShown(), m_cooldownDays) ||
        !Any(m_steps, &StartFlowStep::HasSomethingToShow)) {
        FinishStartFlow();
        return;
    }
    *s_stage = Stage::Running;
    // Recorded at the start, so a flow that a scene change cuts short still counts for the
    // cooldown.
    record.UpdateLastTimeShown();
    Log::Info("[StartFlowManager] Starting flow");
    RunNextStep();
}

void StartFlowManager::RunNextStep() {
    if (!HasIndex(m_steps, m_stepIndex)) {
        FinishStartFlow();
        return;
    }
    const Handle<StartFlowStep> step = m_steps[m_stepIndex];
    Log::Info(Format("[StartFlowManager] Starting step {0} [{1}]", step->ClassName(), m_stepIndex));
    // Advanced before the step starts, because a step may finish at once and call back into this
    // method, which must then find the next index.
    ++m_stepIndex;
    step->StartStep([] {
        // A scene change may have finished the flow while the step was open. Its late callback
        // must not start another step.
        if (!HasBeenShownStartFlow()) {
            Instance()->RunNextStep();
        }
    });
}

} // namespace Velmor
