/*
 * Ties one rectangle to two stored sizes, one for landscape and one for portrait, and plugs into
 * the base controller through two overrides that are each given the orientation concerned.
 */
#pragma once

#include "client/ui/orientation/OrientationController.h"
#include "platform/ui/UiRect.h"

namespace Velmor {

/// Gives a rectangle a size for each orientation.
class OrientationSizeDeltaController final : public OrientationController {
public:
    static void Describe(Type<OrientationSizeDeltaController>& type);

    void SetCurrentValuesToOrientation(ScreenOrientation orientation) override;

private:
    void OnOrientationChanged(ScreenOrientation orientation) override;

    Handle<UiRect> m_rectTransform;
    Vector2 m_landscapeSize;
    Vector2 m_portraitSize;
};

} // namespace Velmor
