/*
 * Turns its object from the minimum to the maximum angles, and leaves a turn that is under way
 * alone.
 */
#include "client/ui/tweens/UIRotateTween.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void UIRotateTween::Describe(Type<UIRotateTween>& type) {
    DescribeValues(type);
}

void UIRotateTween::Play() {
    if (!IsPlaying()) {
        Begin(Animate(GetTransform(), &Transform::SetEulerAngles, m_minVal, m_maxVal, m_duration));
    }
}

} // namespace Velmor
