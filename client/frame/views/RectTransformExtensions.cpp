/*
 * Translates between named presets and the anchors and pivot of a UI rectangle. Point anchors are
 * computed by GetPivot from the preset's number, stretched ones come from a table. The reverse
 * lookups try the presets in turn and fall back to MiddleCenter.
 */
#include "client/frame/views/RectTransformExtensions.h"

namespace Velmor::RectTransformExtensions {
namespace {

struct Anchors {
    Vector2 min;
    Vector2 max;
};

std::optional<Anchors> AnchorsOf(AnchorPreset preset) {
    using enum AnchorPreset;
    if (preset >= TopLeft && preset <= BottomRight) {
        // The cast relies on both enums numbering their nine points alike.
        const Vector2 point = GetPivot(static_cast<PivotPreset>(preset));
        return Anchors{point, point};
    }
    switch (preset) {
        case VertStretchLeft: return Anchors{{0, 0}, {0, 1}};
        case VertStretchRight: return Anchors{{1, 0}, {1, 1}};
        case VertStretchCenter: return Anchors{{0.5f, 0}, {0.5f, 1}};
        case HorStretchTop: return Anchors{{0, 1}, {1, 1}};
        case HorStretchMiddle: return Anchors{{0, 0.5f}, {1, 0.5f}};
        case HorStretchBottom: return Anchors{{0, 0}, {1, 0}};
        case StretchAll: return Anchors{{0, 0}, {1, 1}};
        default: return std::nullopt;
    }
}

} // namespace

void SetAnchor(UiRect& rect, AnchorPreset preset, float offsetX, float offsetY) {
    rect.SetAnchoredPosition({offsetX, offsetY});
    // A preset without anchors leaves the old anchors in place, though the position is already
    // set.
    if (const std::optional<Anchors> anchors = AnchorsOf(preset)) {
        rect.SetAnchors(anchors->min, anchors->max);
    }
}

void SetPivot(UiRect& rect, PivotPreset preset) {
    rect.SetPivot(GetPivot(preset));
}

Vector2 GetPivot(PivotPreset preset) {
    if (preset < PivotPreset::TopLeft || preset > PivotPreset::BottomRight) {
        return {};
    }
    // Presets run row by row from the top, while y grows upwards, hence 2 - row. Number 5 gives
    // column 2 and row 1, so (2, 1) / 2 = (1, 0.5), the middle of the right edge.
    const int column = static_cast<int>(preset) % 3;
    const int row = static_cast<int>(preset) / 3;
    return Vector2(column, 2 - row) / 2.0f;
}

AnchorPreset GetAnchorPreset(const UiRect& rect) {
    constexpr float Tolerance = 1e-5f;
    for (const AnchorPreset preset : EnumValues<AnchorPreset>) {
        // Each AnchorPreset needs anchors in AnchorsOf, for value() throws on an empty result.
        const Anchors anchors = AnchorsOf(preset).value();
        if (anchors.min == rect.AnchorMin() && glm::distance(anchors.max, rect.AnchorMax()) < Tolerance) {
            return preset;
        }
    }
    return AnchorPreset::MiddleCenter;
}

PivotPreset GetPivotPreset(const UiRect& rect) {
    for (const PivotPreset preset : EnumValues<PivotPreset>) {
        // Exact comparison works for pivots set from presets, since 0, 0.5 and 1 have exact float
        // values.
        if (GetPivot(preset) == rect.Pivot()) {
            return preset;
        }
    }
    return PivotPreset::MiddleCenter;
}

Vector3 GetWorldCorner(const UiRect& rect, int index) {
    // A negative index becomes a huge one in the cast, so at() throws for it as for one past the
    // end.
    return rect.WorldCorners().at(static_cast<std::size_t>(index));
}

} // namespace Velmor::RectTransformExtensions
