/*
 * Keeps components in joining order, each noting its own index so that removal needs no search.
 * Removal only empties the slot, which keeps the other indexes valid during a walk; CloseGaps
 * packs and renumbers the list before the next one.
 */
#include "platform/scene/ComponentList.h"

namespace Velmor {

void ComponentList::Add(Component& component) {
    if (component.*m_slot < 0) {
        component.*m_slot = static_cast<int>(m_components.size());
        m_components.push_back(&component);
    }
}

void ComponentList::Remove(Component& component) {
    if (const int slot = std::exchange(component.*m_slot, -1); slot >= 0) {
        m_components[slot] = nullptr;
        m_hasGaps = true;
    }
}

void ComponentList::CloseGaps() {
    if (std::exchange(m_hasGaps, false)) {
        std::erase(m_components, nullptr);
        int slot = 0;
        for (Component* component : m_components) {
            component->*m_slot = slot++;
        }
    }
}

} // namespace Velmor
