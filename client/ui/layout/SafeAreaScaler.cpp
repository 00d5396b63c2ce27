/*
 * Remembers the rectangle's offsets on waking, then turns each safe area into anchors from 0 to 1.
 */
#include "client/ui/layout/SafeAreaScaler.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"

namespace Velmor {

void SafeAreaScaler::Describe(Type<SafeAreaScaler>& type) {
    type.Base<Component>()
        .OptionalField("m_target", &SafeAreaScaler::m_target)
        .Field("m_updateInOnEnable", &SafeAreaScaler::m_updateInOnEnable);
}

void SafeAreaScaler::OnWake() {
    // Must come first, as it fills in the m_target that the loop reads.
    SafeAreaController::OnWake();
    // Along an axis that is not stretched, offsets would hold the size that the screen happens to have now.
    for (int axis = 0; axis < 2; ++axis) {
        if (m_target->IsStretched(axis)) {
            m_orgOffsetMin[axis] = m_target->OffsetMin()[axis];
            m_orgOffsetMax[axis] = m_target->OffsetMax()[axis];
        }
    }
}

void SafeAreaScaler::OnSafeAreaChanged(Rect safeArea) {
    // An empty area leaves the last anchors in place.
    if (safeArea.IsEmpty()) {
        return;
    }
    const Vector2 screen = World::ScreenSize();
    const Vector2 min = safeArea.Min() / screen;
    const Vector2 max = safeArea.Max() / screen;
    m_target->SetAnchors(min, max);
    // If a screen 2000 high is free up to 1900, max.y is 0.95 and the top offset becomes 0.
    m_target->SetOffsets({min.x == 0 ? m_orgOffsetMin.x : 0, min.y == 0 ? m_orgOffsetMin.y : 0},
                         {max.x < 1 ? 0 : m_orgOffsetMax.x, max.y < 1 ? 0 : m_orgOffsetMax.y});
}

} // namespace Velmor
