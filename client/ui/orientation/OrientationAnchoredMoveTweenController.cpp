/*
 * Maps landscape to the maximum of a move tween and portrait to its minimum, both when recording
 * the rectangle's position and when applying it.
 */
#include "client/ui/orientation/OrientationAnchoredMoveTweenController.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void OrientationAnchoredMoveTweenController::Describe(Type<OrientationAnchoredMoveTweenController>& type) {
    type.Base<OrientationController>().Field("m_moveTween", &OrientationAnchoredMoveTweenController::m_moveTween);
}

void OrientationAnchoredMoveTweenController::SetCurrentValuesToOrientation(ScreenOrientation orientation) {
    (IsLandscape(orientation) ? m_moveTween->m_maxVal : m_moveTween->m_minVal) =
        m_moveTween->RectTransform()->AnchoredPosition();
}

void OrientationAnchoredMoveTweenController::OnOrientationChanged(ScreenOrientation orientation) {
    // Set before either path, so Play already knows its direction. On enabling, the rectangle
    // jumps to its end position instead of sliding there.
    m_moveTween->m_flipMinMax = orientation == ScreenOrientation::Portrait;
    if (!IsEnableCall()) {
        m_moveTween->Play();
    } else if (IsLandscape(orientation)) {
        m_moveTween->SetToMaxVal();
    } else {
        m_moveTween->SetToMinVal();
    }
}

} // namespace Velmor
