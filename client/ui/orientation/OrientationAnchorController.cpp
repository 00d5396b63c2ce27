/*
 * Stores anchor, pivot, position and size of a rectangle per orientation and writes the matching
 * set back when the base class reports an orientation. SetCurrentValuesToOrientation fills a set
 * from the rectangle as it stands, and OnOrientationChanged is the reverse path.
 */
#include "client/ui/orientation/OrientationAnchorController.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void OrientationAnchorController::RectTransformData::Describe(Type<RectTransformData>& type) {
    type.Field("m_anchor", &RectTransformData::m_anchor)
        .Field("m_pivot", &RectTransformData::m_pivot)
        .Field("m_anchoredPosition", &RectTransformData::m_anchoredPosition)
        .Field("m_sizeDelta", &RectTransformData::m_sizeDelta);
}

void OrientationAnchorController::Describe(Type<OrientationAnchorController>& type) {
    type.Base<OrientationController>()
        .Field("m_rectTransform", &OrientationAnchorController::m_rectTransform)
        .Field("m_landscapeData", &OrientationAnchorController::m_landscapeData)
        .Field("m_portraitData", &OrientationAnchorController::m_portraitData);
}

void OrientationAnchorController::SetCurrentValuesToOrientation(ScreenOrientation orientation) {
    const UiRect& rect = *m_rectTransform;
    (IsLandscape(orientation) ? m_landscapeData : m_portraitData) = {RectTransformExtensions::GetAnchorPreset(rect),
                                                                     RectTransformExtensions::GetPivotPreset(rect),
                                                                     rect.AnchoredPosition(), rect.SizeDelta()};
}

void OrientationAnchorController::OnOrientationChanged(ScreenOrientation orientation) {
    const RectTransformData& data = IsLandscape(orientation) ? m_landscapeData : m_portraitData;
    RectTransformExtensions::SetPivot(*m_rectTransform, data.m_pivot);
    RectTransformExtensions::SetAnchor(*m_rectTransform, data.m_anchor);
    // Set after pivot and anchor, so that the stored position is what remains even if changing
    // those two moves the rectangle.
    m_rectTransform->SetAnchoredPosition(data.m_anchoredPosition);
    // One nonzero size is enough to make both count. With (0, 0) for landscape and (300, 80) for
    // portrait, turning to landscape really sets (0, 0).
    if (m_landscapeData.m_sizeDelta != Vector2() || m_portraitData.m_sizeDelta != Vector2()) {
        m_rectTransform->SetSizeDelta(data.m_sizeDelta);
    }
}

} // namespace Velmor
