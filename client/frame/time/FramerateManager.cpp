/*
 * Sets the host's frame rate limit from the global state set. Each raised state change picks a
 * rate from the configured list, and Apply sends the override instead if there is one. The state's
 * rate is tracked even during an override, so ending the override returns to the rate that fits by
 * then.
 */
#include "client/frame/time/FramerateManager.h"

#include "client/frame/state/StateManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

PerRun<int> s_stateFramerate;
PerRun<int> s_overridenFramerate;

void Apply() {
    World::GetHost().SetFrameRateLimit(FramerateManager::ActualFramerate());
}

} // namespace

void FramerateManager::FramerateState::Describe(Type<FramerateState>& type) {
    type.Field("m_state", &FramerateState::m_state).Field("m_framerate", &FramerateState::m_framerate);
}

void FramerateManager::Describe(Type<FramerateManager>& type) {
    type.Base<Component>()
        .Field("m_defaultFramerate", &FramerateManager::m_defaultFramerate)
        .Field("m_framerateStates", &FramerateManager::m_framerateStates);
}

int FramerateManager::StateFramerate() {
    return *s_stateFramerate;
}

int FramerateManager::OverridenFramerate() {
    return *s_overridenFramerate;
}

void FramerateManager::OverrideFramerate(int rate) {
    *s_overridenFramerate = rate;
    Apply();
}

void FramerateManager::OnInit() {
    // The permanent event is needed because the ordinary one loses its listeners at every scene
    // change.
    StateManager::OnStateChangedPermanent->Add(this, &FramerateManager::OnStateChanged);
    *s_stateFramerate = m_defaultFramerate;
    Apply();
}

void FramerateManager::OnStateChanged() {
    // The order of the list is the priority: if two entries have their states in the set, the
    // earlier one wins. Without a match the default rate applies.
    const auto entry = std::ranges::find_if(m_framerateStates, StateManager::HasState, &FramerateState::m_state);
    *s_stateFramerate = entry == m_framerateStates.end() ? m_defaultFramerate : entry->m_framerate;
    Apply();
}

} // namespace Velmor
