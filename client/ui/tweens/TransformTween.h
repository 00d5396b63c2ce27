#pragma once

#include "client/ui/tweens/Tween.h"

namespace Velmor {

/// A tween of its own transform, or of another that it is given.
class TransformTween : public FlippableTween<Vector3> {
public:
    static void Describe(Type<TransformTween>& type);

    const Handle<Transform>& TargetTransform() const { return m_targetTransform ? m_targetTransform : GetTransform(); }
    void SetTargetTransform(Handle<Transform> target) { m_targetTransform = std::move(target); }

protected:
    /// Travels the whole way or, if it is under way already, what is left of it from `current`. Gives the seconds.
    float Travel(Vector3 current);
    void RunOnTarget(Vector3 from, float seconds);

private:
    Handle<Transform> m_targetTransform;
};

} // namespace Velmor
