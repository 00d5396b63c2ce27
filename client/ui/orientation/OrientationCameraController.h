#pragma once

#include "client/ui/orientation/OrientationController.h"
#include "platform/world/Camera.h"

namespace Velmor {

/// Gives a camera a field of view for each orientation.
class OrientationCameraController final : public OrientationController {
public:
    static void Describe(Type<OrientationCameraController>& type);

    void SetCurrentValuesToOrientation(ScreenOrientation orientation) override;

private:
    void OnOrientationChanged(ScreenOrientation orientation) override;

    Handle<Camera> m_camera;
    float m_landscapeFov = 60;
    float m_portraitFov = 60;
};

} // namespace Velmor
