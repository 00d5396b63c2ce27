#pragma once

#include "client/frame/views/RectTransformExtensions.h"
#include "client/ui/orientation/OrientationController.h"

namespace Velmor {

/// Hangs a rectangle elsewhere, and may resize it, when the screen turns.
class OrientationAnchorController final : public OrientationController {
public:
    struct RectTransformData {
        static void Describe(Type<RectTransformData>& type);

        AnchorPreset m_anchor = AnchorPreset::MiddleCenter;
        PivotPreset m_pivot = PivotPreset::MiddleCenter;
        Vector2 m_anchoredPosition;
        /// The size is left alone if this is zero for both orientations.
        Vector2 m_sizeDelta;
    };

    static void Describe(Type<OrientationAnchorController>& type);

    void SetCurrentValuesToOrientation(ScreenOrientation orientation) override;

private:
    void OnOrientationChanged(ScreenOrientation orientation) override;

    Handle<UiRect> m_rectTransform;
    RectTransformData m_landscapeData;
    RectTransformData m_portraitData;
};

} // namespace Velmor
