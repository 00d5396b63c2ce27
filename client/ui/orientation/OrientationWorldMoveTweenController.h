#pragma once

#include "client/ui/orientation/OrientationController.h"
#include "client/ui/tweens/WorldMoveTween.h"

namespace Velmor {

/// Moves an object of the world to its tween's maximum in landscape, and to the minimum in portrait.
class OrientationWorldMoveTweenController final : public OrientationController {
public:
    static void Describe(Type<OrientationWorldMoveTweenController>& type);

    void SetCurrentValuesToOrientation(ScreenOrientation orientation) override;

private:
    void OnOrientationChanged(ScreenOrientation orientation) override;

    Handle<WorldMoveTween> m_moveTween;
};

} // namespace Velmor
