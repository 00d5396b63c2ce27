#pragma once

#include "client/ui/tweens/TransformTween.h"

namespace Velmor {

/// Moves an object between two places in the world.
class WorldMoveTween final : public TransformTween {
public:
    static void Describe(Type<WorldMoveTween>& type);

    void Play() override { Travel(TargetTransform()->Position()); }

private:
    void Apply(Vector3 position) override { TargetTransform()->SetPosition(position); }
};

} // namespace Velmor
