/*
 * Scales the target over the full duration, without shortening a repeated play as `Travel` does.
 */
#include "client/ui/tweens/WorldScaleTween.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void WorldScaleTween::Describe(Type<WorldScaleTween>& type) {
    type.Base<TransformTween>();
}

WorldScaleTween::WorldScaleTween() {
    m_minVal = Vector3(1);
    m_maxVal = Vector3(2);
}

void WorldScaleTween::Play() {
    // The target may have been changed since the last play, so the remembered one is put back to
    // its minimum.
    if (IsPlaying() && m_lastTarget) {
        m_lastTarget->SetLocalScale(m_minVal);
    }
    m_lastTarget = TargetTransform();
    RunOnTarget(StartValue(), m_duration);
}

} // namespace Velmor
