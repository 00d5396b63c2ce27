#pragma once

#include <array>
#include <optional>

#include "platform/math/Rect.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Widget;

/// The transform of a piece of the interface: a rectangle that hangs on its parent's. Along each axis it is placed by
/// its parent's layout, or stretched between its anchors, or of the size it was given, or else as large as its content;
/// with no content either, it is as large as its parent. An `axis` is 0 for x and 1 for y.
class UiRect final : public Transform {
public:
    static void Describe(Type<UiRect>& type);

    /// None if the transform is no rectangle.
    static Ptr<UiRect> Of(Ptr<Transform> transform) { return dynamic_cast<UiRect*>(transform.Get()); }
    Ptr<UiRect> ParentRect() const { return Of(Parent()); }

    // Anchors and pivot are fractions of the parent's rectangle and of this one.
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, m_anchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(m_anchorMin, max); }
    bool IsStretched(int axis) const { return m_anchorMin[axis] != m_anchorMax[axis]; }
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);
    /// Room that is kept free around it, between its anchors or in a layout. Positions and offsets count from there.
    const Insets& Margin() const { return m_margin; }
    void SetMargin(const Insets& margin);

    /// From the anchors to the pivot. In a layout, from the parent's top left corner.
    Vector2 AnchoredPosition() const { return Vector2(Transform::LocalPosition()); }
    void SetAnchoredPosition(Vector2 position);
    /// The size, less the distance between the anchors.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 delta);
    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // These first bring the layout up to date.
    Vector2 Size() const { return LocalRect().Size(); }
    /// Around the pivot.
    Rect LocalRect() const;
    /// Clockwise from the lower left.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box that holds it on the screen, in pixels, on any kind of canvas.
    Rect ScreenRect() const;
    /// None if the rectangle is seen edge on.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// The size that it was given or, failing that, that its content needs. It is what a layout starts from.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    float PreferredHeight() const { return PreferredHeight(Size().x); }
    /// None makes it follow its content again.
    void SetPreferredWidth(std::optional<float> width);
    void SetPreferredHeight(std::optional<float> height);
    bool HasGivenSize(int axis) const { return GivenSize(axis).has_value(); }
    /// Whether it takes whatever room there is along that axis: it is stretched, or has neither size nor content.
    bool Fills(int axis) const;
    /// A row or column that is short of room shrinks it no further than this.
    Vector2 MinSize() const { return m_minSize; }
    void SetMinSize(Vector2 size);
    /// Its share of the room that a row or column has left over.
    float Grow() const { return m_grow; }
    void SetGrow(float share);
    bool IgnoresLayout() const { return m_ignoresLayout; }
    void SetIgnoresLayout(bool ignores);

    /// Has it measured and arranged again before it is next drawn or asked for its size.
    void MarkLayoutDirty();
    /// Does at once whatever layout is due in its whole tree.
    void RebuildLayout() const;

    // For widgets and layouts.
    /// The rectangle as it stands, without bringing the layout up to date.
    Rect CurrentRect() const;
    /// Puts it into a part of its parent, margins included. `slot` is measured from the parent's top left corner.
    void PlaceIn(const Rect& slot);
    bool IsPlacedByParent() const { return m_placedBy && m_placedBy == Parent(); }
    /// Those of its own object, enabled or not. Some may be gone.
    const std::vector<Handle<Widget>>& Widgets() const;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnParentChanged() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }

private:
    friend class LayoutSystem;

    /// What the content was last found to need.
    struct Measures {
        bool widthKnown = false;
        std::optional<float> width;
        std::optional<float> heightKnownFor;
        std::optional<float> height;
    };

    static void DescribeShorthands(Type<UiRect>& type);

    const std::optional<float>& GivenSize(int axis) const { return axis == 0 ? m_width : m_height; }
    float Length(int axis) const;
    Vector2 AnchorPoint() const;
    Ptr<Widget> Arranger() const;
    template <class Measure>
    std::optional<float> MeasureContent(Measure measure) const;
    std::optional<float> ContentWidth() const;
    std::optional<float> ContentHeight(float width) const;
    void ShapeChanged();
    void FitToContent();
    void LayOut();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    /// Until it is set, it lies where the anchor does.
    std::optional<Vector2> m_pivot;
    Insets m_margin;
    std::optional<float> m_width;
    std::optional<float> m_height;
    /// Added along a stretched axis.
    Vector2 m_overhang;
    Vector2 m_minSize;
    float m_grow = 0;
    bool m_ignoresLayout = false;

    Handle<Transform> m_placedBy;
    Vector2 m_laidOutSize;
    Vector2 m_arrangedSize;
    bool m_dirty = true;
    bool m_queued = false;
    mutable Measures m_measures;
    mutable std::vector<Handle<Widget>> m_widgets;
    mutable size_t m_scannedComponents = 0;
};

} // namespace Velmor
