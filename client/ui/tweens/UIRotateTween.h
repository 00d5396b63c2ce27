#pragma once

#include "client/ui/tweens/Tween.h"

namespace Velmor {

/// Turns its object between two sets of Euler angles, by as many full turns as lie between them.
class UIRotateTween final : public ValueTween<Vector3> {
public:
    static void Describe(Type<UIRotateTween>& type);

    /// Does nothing while it plays.
    void Play() override;

private:
    void Apply(Vector3 degrees) override { GetTransform()->SetLocalEulerAngles(degrees); }
};

} // namespace Velmor
