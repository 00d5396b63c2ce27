/*
 * Keeps the two ends of an anchored slide once for landscape and once for portrait.
 * SetCurrentValuesToOrientation copies the tween's present ends into one stored pair;
 * OnOrientationChanged copies a pair back into the tween and then moves the rectangle to match.
 */
#include "client/ui/orientation/OrientationTweenValueController.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void TweenValues::Describe(Type<TweenValues>& type) {
    type.Field("m_minVector3", &TweenValues::m_minVector3).Field("m_maxVector3", &TweenValues::m_maxVector3);
}

void OrientationTweenValueController::Describe(Type<OrientationTweenValueController>& type) {
    type.Base<OrientationController>()
        .Field("m_tween", &OrientationTweenValueController::m_tween)
        .Field("m_landscapeValues", &OrientationTweenValueController::m_landscapeValues)
        .Field("m_portraitValues", &OrientationTweenValueController::m_portraitValues)
        .Operation("SetValues", &OrientationTweenValueController::SetValues);
}

void OrientationTweenValueController::SetCurrentValuesToOrientation(ScreenOrientation orientation) {
    (IsLandscape(orientation) ? m_landscapeValues : m_portraitValues) = {{m_tween->m_minVal, 0},
                                                                         {m_tween->m_maxVal, 0}};
}

void OrientationTweenValueController::OnOrientationChanged(ScreenOrientation orientation) {
    // The nearer end has to be found before the ends are overwritten, or the old position would be
    // measured against the new ends. At 90 between 0 and 100 the distances are 10 and 90, so the
    // maximum wins; a tie goes to the minimum.
    const Vector2 position = m_tween->RectTransform()->AnchoredPosition();
    const bool nearerMax = glm::distance(position, m_tween->m_maxVal) < glm::distance(position, m_tween->m_minVal);

    const TweenValues& values = IsLandscape(orientation) ? m_landscapeValues : m_portraitValues;
    m_tween->m_minVal = Vector2(values.m_minVector3);
    m_tween->m_maxVal = Vector2(values.m_maxVector3);
    if (m_tween->IsPlaying()) {
        m_tween->Play();
    } else if (nearerMax) {
        m_tween->SetToMaxVal();
    } else {
        m_tween->SetToMinVal();
    }
}

} // namespace Velmor
