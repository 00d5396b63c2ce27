#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Log.h"

namespace Velmor {

/// The components that are due for one hook, in the order they joined. They may join and leave while it is walked.
class ComponentList {
public:
    /// `slot` is where a component notes its place in this list.
    explicit ComponentList(int Component::* slot) : m_slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    bool IsEmpty() const { return m_components.empty(); }

    /// Leaves those that join meanwhile for the next walk.
    template <class Visit>
    void ForEach(Visit visit) {
        CloseGaps();
        for (size_t index = 0, count = m_components.size(); index < count; ++index) {
            if (Component* component = m_components[index]) {
                Guarded(component, [&] { visit(*component); });
            }
        }
    }

private:
    void CloseGaps();

    int Component::* m_slot;
    std::vector<Component*> m_components;
    bool m_hasGaps = false;
};

} // namespace Velmor
