/*
 * Runs motions on a target transform, while the derived class decides in `Apply` what the vector
 * changes.
 */
#include "client/ui/tweens/TransformTween.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void TransformTween::Describe(Type<TransformTween>& type) {
    DescribeValues(type).OptionalField("m_targetTransform", &TransformTween::m_targetTransform);
}

float TransformTween::Travel(Vector3 current) {
    if (!IsPlaying()) {
        RunOnTarget(StartValue(), m_duration);
        return m_duration;
    }
    Stop();
    // Depth is left out of the distance: 5 of 10 units left in the plane takes half of
    // `m_duration`.
    const float left = glm::distance(Vector2(current), Vector2(EndValue()));
    const float seconds = m_duration * ShareOf(left, glm::distance(Vector2(m_minVal), Vector2(m_maxVal)));
    RunOnTarget(current, seconds);
    return seconds;
}

void TransformTween::RunOnTarget(Vector3 from, float seconds) {
    Begin(Motion::Start(this, seconds, [this, target = TargetTransform(), from, to = EndValue()](float t) {
        // Without this check, `Apply` would fall back to the component's own transform once a
        // named target is gone.
        if (target) {
            Apply(LerpUnclamped(from, to, t));
        }
    }));
}

} // namespace Velmor
