#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"

namespace Velmor {

/// Tells of one finger that is dragged over the scene, not over the interface: where it was when the drag began,
/// and where it is in each frame after. Positions are in pixels from the lower left, with a z of 0.
class TouchInputController final : public Component {
public:
    static void Describe(Type<TouchInputController>& type);

    bool IsDragging() const { return m_dragging; }

    Event<Vector3> OnDragStart;
    Event<Vector3> OnDragUpdate;
    Event<Vector3> OnDragEnd;

protected:
    void OnDisable() override;

private:
    void Update() override;

    std::optional<int> m_finger;
    bool m_dragging = false;
};

} // namespace Velmor
