#pragma once

#include "core/Enums.h"
#include "platform/ui/UiRect.h"

namespace Velmor {

enum class PivotPreset {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
BOOST_DESCRIBE_ENUM(PivotPreset, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
                    BottomCenter, BottomRight)

/// The first nine are those of PivotPreset.
enum class AnchorPreset {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll
};
BOOST_DESCRIBE_ENUM(AnchorPreset, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
                    BottomCenter, BottomRight, VertStretchLeft, VertStretchRight, VertStretchCenter, HorStretchTop,
                    HorStretchMiddle, HorStretchBottom, StretchAll)

/// Anchors and pivots by name.
namespace RectTransformExtensions {

void SetAnchor(UiRect& rect, AnchorPreset preset, float offsetX = 0, float offsetY = 0);
void SetPivot(UiRect& rect, PivotPreset preset);
Vector2 GetPivot(PivotPreset preset);

// Both give MiddleCenter where no preset fits.
AnchorPreset GetAnchorPreset(const UiRect& rect);
PivotPreset GetPivotPreset(const UiRect& rect);

/// From 0 to 3, clockwise from the lower left.
Vector3 GetWorldCorner(const UiRect& rect, int index);

} // namespace RectTransformExtensions

} // namespace Velmor
