#pragma once

#include "client/ui/orientation/OrientationController.h"
#include "client/ui/tweens/AnchoredMoveTween.h"

namespace Velmor {

struct TweenValues {
    static void Describe(Type<TweenValues>& type);

    Vector3 m_minVector3;
    Vector3 m_maxVector3;
};

/// Gives a slide its own two ends for each orientation, and keeps the rectangle at the end that it was nearest.
class OrientationTweenValueController final : public OrientationController {
public:
    static void Describe(Type<OrientationTweenValueController>& type);

    void SetCurrentValuesToOrientation(ScreenOrientation orientation) override;
    /// Does nothing: the values are applied when it is enabled and when the screen turns.
    void SetValues() {}

private:
    void OnOrientationChanged(ScreenOrientation orientation) override;

    Handle<AnchoredMoveTween> m_tween;
    TweenValues m_landscapeValues;
    TweenValues m_portraitValues;
};

} // namespace Velmor
