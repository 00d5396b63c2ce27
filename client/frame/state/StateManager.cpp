/*
 * Keeps the global list of state names and tells listeners when it changes. AddState and
 * RemoveState both end in UpdateStates, which raises the direct events at once and marks the
 * instance. LateUpdate turns that mark into a single late event per frame, unless a queued window
 * holds it back. The drag handlers use the same path to add and remove the drag mode.
 */
#include "client/frame/state/StateManager.h"

#include "client/frame/input/EventSystemController.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/services/HostedServicesManager.h"
#include "client/frame/state/CustomStates.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/world/TouchCameraController.h"

namespace Velmor {
namespace {

PerRun<std::vector<std::string>> s_states;

void LogAllStates() {
    if (s_states->empty()) {
        Log::Info("StateManager.LogAllStates | NO STATES LEFT");
    } else {
        Log::Info("StateManager.LogAllStates | Current States\n    -" + Join(*s_states, "\n    -"));
    }
}

void ClearStateChanged() {
    StateManager::OnStateChanged->Clear();
    StateManager::LateOnStateChanged->Clear();
}

/// The board's tiles are a state beside the board's scene, and say nothing more.
size_t CountBesideTiles() {
    return s_states->size() - (StateManager::HasState("GridTileManager") ? 1 : 0);
}

// A change of state holds input off for a moment, which must not interrupt a drag on the bare board.
void OnObjectDragMovedCamera() {
    // Only the first camera move of a drag adds the mode; later ones would log a warning and raise
    // the events again.
    if (!StateManager::HasState(CustomStates::MERGE_DRAG_MODE)) {
        StateManager::AddState(CustomStates::MERGE_DRAG_MODE);
        // The drag mode is counted here. With the board's scene, its tiles and the drag mode in
        // the set, 3 - 1 = 2; one more state, such as an open window, gives 3 and leaves the input
        // timer alone.
        if (CountBesideTiles() == 2) {
            EventSystemController::ClearDisableInputTimer();
        }
    }
}

void OnObjectDragMoveEnded() {
    if (StateManager::HasState(CustomStates::MERGE_DRAG_MODE)) {
        StateManager::RemoveState(CustomStates::MERGE_DRAG_MODE);
        // The drag mode is already gone, so the bare board now counts 1, not 2.
        if (CountBesideTiles() == 1) {
            EventSystemController::ClearDisableInputTimer();
        }
    }
}

} // namespace

void StateManager::Describe(Type<StateManager>& type) {
    type.Base<Component>()
        .Field("m_dontChangeStatesIfQueueContains", &StateManager::m_dontChangeStatesIfQueueContains)
        .Field("m_logStatesOnChange", &StateManager::m_logStatesOnChange);
}

void StateManager::AddState(const std::string& state, bool callEvents) {
    // A second copy would upset the size tests in StateFilter, and a single RemoveState would
    // leave the name behind.
    if (HasState(state)) {
        Log::Warning(Format("StateManager.AddState | (state: \"{0}\") Trying to add the same state twice!", state));
    } else {
        s_states->push_back(state);
    }
    UpdateStates(callEvents);
}

void StateManager::RemoveState(const std::string& state, bool callEvents) {
    RemoveFirst(*s_states, state);
    UpdateStates(callEvents);
}

void StateManager::ClearAllStates() {
    s_states->clear();
}

void StateManager::ForceUpdateStateEvents() {
    UpdateStates(true);
}

const std::vector<std::string>& StateManager::States() {
    return *s_states;
}

bool StateManager::HasState(std::string_view state) {
    return Contains(*s_states, state);
}

bool StateManager::HasAny(const std::vector<std::string>& candidates) {
    return Any(candidates, HasState);
}

void StateManager::UpdateStates(bool callEvents) {
    if (callEvents) {
        OnStateChanged->Raise();
        OnStateChangedPermanent->Raise();
        // Without an instance the direct events still go out, but nothing is marked for the late
        // one.
        if (Instance()) {
            Instance()->m_statesWereUpdated = true;
            if (Instance()->m_logStatesOnChange) {
                LogAllStates();
            }
        }
    }
    // Written even when the events are off, so that the crash key also follows silent changes.
    HostedServicesManager::SetCrashKey("state", Join(*s_states, "|"));
}

void StateManager::OnInit() {
    SceneLoader::OnStartSceneChangePermanent->Add(ClearStateChanged);
    TouchCameraController::OnObjectDragMovedCamera->Add(OnObjectDragMovedCamera);
    TouchCameraController::OnObjectDragMoveEnded->Add(OnObjectDragMoveEnded);
}

void StateManager::LateUpdate() {
    // The mark is cleared before the event is raised, so a change made by a late listener gets its
    // own late event in the next frame.
    if (!std::exchange(m_statesWereUpdated, false)) {
        return;
    }
    // Reads the switch and turns it back on, so switching the check off lasts for one late event.
    // It starts off, which lets the first one through unchecked.
    const bool checksQueue = std::exchange(m_checkNextTypeInQueueLate, true);
    // An event that is held back is not kept for later; the next change that raises events brings
    // a new one.
    if (!checksQueue || !IsHeldBackByQueuedWindow()) {
        LateOnStateChanged->Raise();
    }
}

// Looks only at the next window in the queue, and only while none is showing.
bool StateManager::IsHeldBackByQueuedWindow() const {
    if (WindowManager::IsShowing()) {
        return false;
    }
    const std::optional<std::string> next = WindowManager::NextTypeInQueue();
    return next && Contains(m_dontChangeStatesIfQueueContains.m_states, *next);
}

} // namespace Velmor
