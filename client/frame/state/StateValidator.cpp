/*
 * Tests the global state set against lists of names. Each StateFilter asks StateManager one
 * question, and StateValidator combines the answers in list order and remembers the result.
 */
#include "client/frame/state/StateValidator.h"

#include "client/frame/state/StateManager.h"
#include "core/Lists.h"
#include "core/Type.h"

namespace Velmor {

void StateFilter::Describe(Type<StateFilter>& type) {
    type.Field("m_decidingState", &StateFilter::m_decidingState)
        .Field("m_filterType", &StateFilter::m_filterType)
        .Field("m_states", &StateFilter::m_states);
}

bool StateFilter::GetStatesAreValid() const {
    const std::size_t present = StateManager::States().size();
    switch (m_filterType) {
        case FilterType::Whitelist: return StateManager::HasAny(m_states);
        case FilterType::Blacklist: return !StateManager::HasAny(m_states);
        // Equal sizes and every listed name present make the two sets the same, provided that the
        // list names no state twice.
        case FilterType::Exact: return present == m_states.size() && All(m_states, StateManager::HasState);
        case FilterType::ExactlyOneOf: return present == 1 && StateManager::HasAny(m_states);
    }
    return false;
}

void StateValidator::Describe(Type<StateValidator>& type) {
    type.Field("m_stateFilters", &StateValidator::m_stateFilters);
}

bool StateValidator::GetStatesAreValid() const {
    // With no filters the answer stays true.
    bool valid = true;
    for (const StateFilter& filter : m_stateFilters) {
        if (!filter.GetStatesAreValid()) {
            valid = false;
        } else if (filter.m_decidingState) {
            // Overrides earlier failures and skips the filters after it. A failed filter followed
            // by a deciding one that passes gives true; a deciding filter that fails counts like
            // an ordinary one.
            valid = true;
            break;
        }
    }
    m_currentValid = valid;
    return valid;
}

} // namespace Velmor
