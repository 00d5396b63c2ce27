#pragma once

#include "client/ui/orientation/OrientationController.h"
#include "client/ui/tweens/AnchoredMoveTween.h"

namespace Velmor {

/// Slides a rectangle to its tween's maximum in landscape, and to the minimum in portrait.
class OrientationAnchoredMoveTweenController final : public OrientationController {
public:
    static void Describe(Type<OrientationAnchoredMoveTweenController>& type);

    void SetCurrentValuesToOrientation(ScreenOrientation orientation) override;

private:
    void OnOrientationChanged(ScreenOrientation orientation) override;

    Handle<AnchoredMoveTween> m_moveTween;
};

} // namespace Velmor
