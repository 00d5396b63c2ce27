/*
 * Shows a tooltip at a point of the screen. The base class fills and opens the box first, then
 * Resize sets its size, and Place comes last because it measures the box with its new content and
 * size.
 */
#include "client/ui/tooltips/PositionTooltip.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"

namespace Velmor {

void PositionTooltip::Describe(Type<PositionTooltip>& type) {
    type.Base<Tooltip>()
        .Field("m_canvas", &PositionTooltip::m_canvas)
        .Field("m_maxWidth", &PositionTooltip::m_maxWidth);
}

void PositionTooltip::ShowMessage(std::string_view message, Vector2 screenPosition, PivotPreset preferredPivot,
                                  std::optional<Vector2> size, float time, bool showBackground) {
    Hide();
    Tooltip::ShowMessage(message, time, showBackground);
    Resize(size);
    Place(screenPosition, preferredPivot);
}

Handle<SceneObject> PositionTooltip::ShowObject(Ptr<SceneObject> original, Vector2 screenPosition,
                                                PivotPreset preferredPivot, std::optional<Vector2> size, float time,
                                                bool showBackground) {
    Hide();
    const Handle<SceneObject> instance = Tooltip::ShowObject(original, time, showBackground);
    Resize(size);
    Place(screenPosition, preferredPivot);
    return instance;
}

void PositionTooltip::Resize(std::optional<Vector2> size) {
    // Taken once, before the lines below overwrite the authored size. An axis without a given size
    // stays empty and so goes on following its content.
    if (!m_orgSize) {
        const auto authored = [this](int axis) {
            return m_tooltip->HasGivenSize(axis) ? std::optional(m_tooltip->Size()[axis]) : std::nullopt;
        };
        m_orgSize = {authored(0), authored(1)};
    }
    m_tooltip->SetPreferredWidth(size ? size->x : m_orgSize->width);
    m_tooltip->SetPreferredHeight(size ? size->y : m_orgSize->height);
    // Content 700 wide is cut to the default limit of 520, while a given width of 700 stays.
    if (!m_tooltip->HasGivenSize(0) && m_tooltip->PreferredWidth() > m_maxWidth) {
        m_tooltip->SetPreferredWidth(m_maxWidth);
    }
}

void PositionTooltip::Place(Vector2 screenPosition, PivotPreset preferredPivot) {
    const Vector2 screen = World::ScreenSize();
    // The scale factor brings the size of the box into the units of the screen position.
    const Vector2 box = m_tooltip->Size() * m_canvas->ScaleFactor();
    Vector2 pivot = RectTransformExtensions::GetPivot(preferredPivot);
    for (const int axis : {0, 1}) {
        float& position = screenPosition[axis];
        // On a screen of 1000 with a box of 300, position 900 is above 700, so pivot 1 puts the
        // box at 600 to 900. Position 200 is below 300, so pivot 0 puts it at 200 to 500. In
        // between the preferred pivot holds.
        if (position > screen[axis] - box[axis]) {
            pivot[axis] = 1;
        } else if (position < box[axis]) {
            pivot[axis] = 0;
        }
        // Pulls in points that still leave the box outside. The lower bound is applied last, so a
        // box larger than the screen starts at 0 and runs over the far edge.
        position = std::max(std::min(position, screen[axis] - box[axis] * (1 - pivot[axis])), box[axis] * pivot[axis]);
    }
    m_tooltip->SetPivot(pivot);
    m_tooltip->SetPosition(Vector3(screenPosition, 0));
}

} // namespace Velmor
