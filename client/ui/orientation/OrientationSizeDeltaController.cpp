/*
 * Keeps one size delta per orientation for a rectangle, recorded from it and written back when the
 * orientation is reported.
 */
#include "client/ui/orientation/OrientationSizeDeltaController.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void OrientationSizeDeltaController::Describe(Type<OrientationSizeDeltaController>& type) {
    type.Base<OrientationController>()
        .Field("m_rectTransform", &OrientationSizeDeltaController::m_rectTransform)
        .Field("m_landscapeSize", &OrientationSizeDeltaController::m_landscapeSize)
        .Field("m_portraitSize", &OrientationSizeDeltaController::m_portraitSize);
}

void OrientationSizeDeltaController::SetCurrentValuesToOrientation(ScreenOrientation orientation) {
    (IsLandscape(orientation) ? m_landscapeSize : m_portraitSize) = m_rectTransform->SizeDelta();
}

void OrientationSizeDeltaController::OnOrientationChanged(ScreenOrientation orientation) {
    // Written without a check for zero, unlike in OrientationAnchorController: a size left at its
    // default is applied too, so both orientations need a value.
    m_rectTransform->SetSizeDelta(IsLandscape(orientation) ? m_landscapeSize : m_portraitSize);
}

} // namespace Velmor
