#pragma once

#include "client/ui/tweens/TransformTween.h"

namespace Velmor {

/// Grows or shrinks an object of the world. Played again, it starts over.
class WorldScaleTween final : public TransformTween {
public:
    static void Describe(Type<WorldScaleTween>& type);

    WorldScaleTween();

    void Play() override;

private:
    void Apply(Vector3 scale) override { TargetTransform()->SetLocalScale(scale); }

    Handle<Transform> m_lastTarget;
};

} // namespace Velmor
