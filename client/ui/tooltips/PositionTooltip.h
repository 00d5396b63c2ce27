#pragma once

#include "client/frame/views/RectTransformExtensions.h"
#include "client/ui/tooltips/Tooltip.h"

namespace Velmor {

class Canvas;

/// A tooltip that hangs on a point of the screen, and turns round it to stay inside. Without a size it has its authored
/// one, or else that of its content.
class PositionTooltip final : public Tooltip {
public:
    static void Describe(Type<PositionTooltip>& type);

    void ShowMessage(std::string_view message, Vector2 screenPosition, PivotPreset preferredPivot,
                     std::optional<Vector2> size, float time, bool showBackground);
    Handle<SceneObject> ShowObject(Ptr<SceneObject> original, Vector2 screenPosition, PivotPreset preferredPivot,
                                   std::optional<Vector2> size, float time, bool showBackground);

private:
    struct AuthoredSize {
        std::optional<float> width;
        std::optional<float> height;
    };

    void Resize(std::optional<Vector2> size);
    void Place(Vector2 screenPosition, PivotPreset preferredPivot);

    Handle<Canvas> m_canvas;
    /// A box that follows its content wraps its text from this width on.
    float m_maxWidth = 520;
    std::optional<AuthoredSize> m_orgSize;
};

} // namespace Velmor
