/*
 * Puts a component's state name into StateManager when the component is enabled and takes it out
 * when it is disabled, unless one of the two flags switches that off.
 */
#include "client/frame/state/StateBehaviour.h"

#include "client/frame/state/StateManager.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"

namespace Velmor {

void StateBehaviour::Describe(Type<StateBehaviour>& type) {
    type.Base<Component>()
        .Field("m_useState", &StateBehaviour::m_useState)
        .Field("m_addStateWhenEnabled", &StateBehaviour::m_addStateWhenEnabled);
}

void StateBehaviour::OnEnable() {
    if (m_state.empty()) {
        m_state = GetStateString();
    }
    if (m_useState && m_addStateWhenEnabled) {
        StateManager::AddState(m_state, m_callStateChangedEvents);
    }
}

// Removes whatever m_state holds now, so a SetState call while enabled would leave the old name in
// the set.
void StateBehaviour::OnDisable() {
    if (m_useState && m_addStateWhenEnabled) {
        StateManager::RemoveState(m_state, m_callStateChangedEvents && !World::IsEnding());
    }
}

} // namespace Velmor
