#pragma once

#include "client/ui/orientation/OrientationController.h"
#include "platform/ui/UiRect.h"

namespace Velmor {

/// Gives a member of a layout a least size for each orientation.
class OrientationLayoutElementController final : public OrientationController {
public:
    static void Describe(Type<OrientationLayoutElementController>& type);

    void SetCurrentValuesToOrientation(ScreenOrientation orientation) override;

private:
    void OnOrientationChanged(ScreenOrientation orientation) override;

    Handle<UiRect> m_layoutElement;
    Vector2 m_landscapeMinSize;
    Vector2 m_portraitMinSize;
};

} // namespace Velmor
