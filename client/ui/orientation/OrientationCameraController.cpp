/*
 * Keeps one field of view per orientation, recorded from the camera and written back to it when
 * the orientation is reported.
 */
#include "client/ui/orientation/OrientationCameraController.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void OrientationCameraController::Describe(Type<OrientationCameraController>& type) {
    type.Base<OrientationController>()
        .Field("m_camera", &OrientationCameraController::m_camera)
        .Field("m_landscapeFov", &OrientationCameraController::m_landscapeFov)
        .Field("m_portraitFov", &OrientationCameraController::m_portraitFov);
}

void OrientationCameraController::SetCurrentValuesToOrientation(ScreenOrientation orientation) {
    (IsLandscape(orientation) ? m_landscapeFov : m_portraitFov) = m_camera->FieldOfView();
}

// Runs on enabling as well as on a turn, and sets the value in one step both times, without a
// transition.
void OrientationCameraController::OnOrientationChanged(ScreenOrientation orientation) {
    m_camera->SetFieldOfView(IsLandscape(orientation) ? m_landscapeFov : m_portraitFov);
}

} // namespace Velmor
