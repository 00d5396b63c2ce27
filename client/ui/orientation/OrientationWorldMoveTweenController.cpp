/*
 * Uses the two ends of a world tween as an object's landscape and portrait positions. Recording
 * stores the object's present position in one end; a change of orientation places the object there
 * or plays the tween.
 */
#include "client/ui/orientation/OrientationWorldMoveTweenController.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void OrientationWorldMoveTweenController::Describe(Type<OrientationWorldMoveTweenController>& type) {
    type.Base<OrientationController>().Field("m_moveTween", &OrientationWorldMoveTweenController::m_moveTween);
}

void OrientationWorldMoveTweenController::SetCurrentValuesToOrientation(ScreenOrientation orientation) {
    (IsLandscape(orientation) ? m_moveTween->m_maxVal : m_moveTween->m_minVal) =
        m_moveTween->GetTransform()->Position();
}

void OrientationWorldMoveTweenController::OnOrientationChanged(ScreenOrientation orientation) {
    // Enabling places the object at once; a later turn animates it.
    if (IsEnableCall()) {
        m_moveTween->GetTransform()->SetPosition(IsLandscape(orientation) ? m_moveTween->m_maxVal
                                                                          : m_moveTween->m_minVal);
    } else {
        // The direction must be set before Play, so that this run already uses it.
        m_moveTween->m_flipMinMax = orientation == ScreenOrientation::Portrait;
        m_moveTween->Play();
    }
}

} // namespace Velmor
