#pragma once

#include "client/ui/tweens/Tween.h"

namespace Velmor {

/// Grows or shrinks its own object, or the one that a play names. Played again, it starts over.
class UIScaleTween final : public FlippableTween<Vector3> {
public:
    static void Describe(Type<UIScaleTween>& type);

    UIScaleTween();

    void Play() override { Play(GetTransform()); }
    void Play(Handle<Transform> target);

private:
    void Apply(Vector3 scale) override { GetTransform()->SetLocalScale(scale); }

    Handle<Transform> m_lastTarget;
};

} // namespace Velmor
