/*
 * Scales a given transform over the full duration, from start to end value.
 */
#include "client/ui/tweens/UIScaleTween.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void UIScaleTween::Describe(Type<UIScaleTween>& type) {
    DescribeValues(type);
}

UIScaleTween::UIScaleTween() {
    m_minVal = Vector3(1);
    m_maxVal = Vector3(2);
}

void UIScaleTween::Play(Handle<Transform> target) {
    if (IsPlaying() && m_lastTarget) {
        // A play cut short would leave its target at a scale in between, and the new play may be
        // for another object.
        m_lastTarget->SetLocalScale(m_minVal);
    }
    m_lastTarget = target;
    // The ends are copied, so flipping the tween later does not disturb this motion.
    Begin(Motion::Start(this, m_duration, [target, from = StartValue(), to = EndValue()](float t) {
        if (target) {
            target->SetLocalScale(LerpUnclamped(from, to, t));
        }
    }));
}

} // namespace Velmor
