#pragma once

#include "client/ui/tweens/TransformTween.h"

namespace Velmor {

/// Moves an object between two places within its parent.
class LocalMoveTween final : public TransformTween {
public:
    static void Describe(Type<LocalMoveTween>& type);

    void Play() override { m_currentDuration = Travel(TargetTransform()->LocalPosition()); }
    void Play(Handle<Transform> target);

    /// That of the latest play.
    float CurrentDuration() const { return m_currentDuration; }

private:
    void Apply(Vector3 position) override { TargetTransform()->SetLocalPosition(position); }

    float m_currentDuration = 0;
};

} // namespace Velmor
