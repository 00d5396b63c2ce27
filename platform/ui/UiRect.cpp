/*
 * Works out where a rectangle lies and how large it is, from its anchors, given size, content or
 * its parent's layout. A change of shape drops the matrix and marks the rectangle and its
 * ancestors dirty, and the root queues itself with the LayoutSystem. LayOut then goes from parent
 * to child: size first, then the arranger, then the children's own layout. LocalRect and the
 * queries built on it call RebuildLayout first, while CurrentRect, Length and AnchorPoint read
 * what the last pass left.
 */
#include "platform/ui/UiRect.h"

#include "platform/assets/Authoring.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/Shorthand.h"

namespace Velmor {
namespace {

glm::bvec2 ParseAxes(const std::string& name) {
    if (name != "x" && name != "y" && name != "both" && name != "none") {
        throw FormatException("\"" + name + "\" is none of x, y, both and none");
    }
    return {name == "x" || name == "both", name == "y" || name == "both"};
}

} // namespace

void UiRect::Describe(Type<UiRect>& type) {
    type.Base<Transform>()
        .Field("anchorMin", &UiRect::m_anchorMin)
        .Field("anchorMax", &UiRect::m_anchorMax)
        .Field("pivot", &UiRect::m_pivot)
        .Field("margin", &UiRect::m_margin)
        .Field("overhang", &UiRect::m_overhang)
        .Field("minSize", &UiRect::m_minSize)
        .Field("grow", &UiRect::m_grow)
        .Field("ignoreLayout", &UiRect::m_ignoresLayout);
    DescribeShorthands(type);
    type.Field("width", &UiRect::m_width).Field("height", &UiRect::m_height);
}

void UiRect::DescribeShorthands(Type<UiRect>& type) {
    Shorthand<Anchor>(type, "anchor",
                      [](UiRect& rect, Anchor anchor) { rect.m_anchorMin = rect.m_anchorMax = anchor.point; });
    // Only the named axes go to 0 and 1; the others keep their anchors. From the default of 0.5,
    // "x" gives a minimum of (0, 0.5) and a maximum of (1, 0.5).
    Shorthand<std::string>(type, "stretch", [](UiRect& rect, const std::string& name) {
        const glm::bvec2 axes = ParseAxes(name);
        rect.m_anchorMin = glm::mix(rect.m_anchorMin, Vector2(0), axes);
        rect.m_anchorMax = glm::mix(rect.m_anchorMax, Vector2(1), axes);
    });
    Shorthand<Vector2>(type, "at", &UiRect::SetAnchoredPosition);
    Shorthand<Vector2>(type, "size", [](UiRect& rect, Vector2 size) {
        rect.m_width = size.x;
        rect.m_height = size.y;
    });
}

// Keeps the size delta when an axis changes between stretched and not: a given width of 100
// becomes an overhang of 100, and back. With no given size the overhang becomes 0. Delta and pivot
// are read before the anchors change, since both depend on them.
void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_anchorMin && max == m_anchorMax) {
        return;
    }
    const Vector2 delta = SizeDelta();
    m_pivot = Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (IsStretched(axis) && min[axis] == max[axis]) {
            (axis == 0 ? m_width : m_height) = delta[axis];
        } else if (!IsStretched(axis)) {
            m_overhang[axis] = GivenSize(axis).value_or(0);
        }
    }
    m_anchorMin = min;
    m_anchorMax = max;
    ShapeChanged();
}

Vector2 UiRect::Pivot() const {
    if (m_pivot) {
        return *m_pivot;
    }
    return {IsStretched(0) ? 0.5f : m_anchorMin.x, IsStretched(1) ? 0.5f : m_anchorMin.y};
}

void UiRect::SetPivot(Vector2 pivot) {
    m_pivot = pivot;
    ShapeChanged();
}

void UiRect::SetMargin(const Insets& margin) {
    m_margin = margin;
    ShapeChanged();
}

// Calls Transform's own setter, because the override would take the anchor point off a position
// that already counts from there.
void UiRect::SetAnchoredPosition(Vector2 position) {
    Transform::SetLocalPosition({position, Transform::LocalPosition().z});
}

Vector2 UiRect::SizeDelta() const {
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (IsStretched(axis)) {
            delta[axis] = m_overhang[axis];
        } else {
            delta[axis] = GivenSize(axis) && !IsPlacedByParent() ? *GivenSize(axis) : Size()[axis];
        }
    }
    return delta;
}

void UiRect::SetSizeDelta(Vector2 delta) {
    m_overhang = delta;
    m_width = IsStretched(0) ? m_width : delta.x;
    m_height = IsStretched(1) ? m_height : delta.y;
    ShapeChanged();
}

Vector2 UiRect::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vector2 UiRect::OffsetMax() const {
    return AnchoredPosition() + SizeDelta() * (1.0f - Pivot());
}

// Reverses OffsetMin and OffsetMax: with a pivot of 0.5, offsets of -40 and 60 give a delta of 100
// and a position of -40 + 100 * 0.5 = 10.
void UiRect::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Vector3 UiRect::LocalPosition() const {
    return Transform::LocalPosition() + Vector3(AnchorPoint(), 0);
}

void UiRect::SetLocalPosition(Vector3 position) {
    // The anchor point depends on the parent's size, which must be up to date before the point is
    // subtracted.
    if (const Ptr<UiRect> parent = ParentRect()) {
        parent->RebuildLayout();
    }
    Transform::SetLocalPosition(position - Vector3(AnchorPoint(), 0));
}

Rect UiRect::LocalRect() const {
    RebuildLayout();
    return CurrentRect();
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return PointToWorld({rect.PointAt({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect UiRect::ScreenRect() const {
    if (const Handle<Canvas> canvas = FindInParents<Canvas>(); canvas && canvas->IsInWorld()) {
        const Rect rect = LocalRect();
        return canvas->GetCamera() ? canvas->GetCamera()->ScreenRectOf(rect, LocalToWorld()) : Rect();
    }
    const auto [a, b, c, d] = WorldCorners();
    return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screenPoint) const {
    RebuildLayout();
    const Handle<Canvas> canvas = FindInParents<Canvas>();
    const std::optional<Ray> ray = canvas ? canvas->RayAt(screenPoint) : Ray{{screenPoint, 0}};
    return ray ? ray->OnPlane(LocalToWorld()) : std::nullopt;
}

bool UiRect::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    return point && CurrentRect().Contains(*point);
}

float UiRect::PreferredWidth() const {
    return std::max(m_minSize.x, m_width ? *m_width : ContentWidth().value_or(0));
}

float UiRect::PreferredHeight(float width) const {
    return std::max(m_minSize.y, m_height ? *m_height : ContentHeight(width).value_or(0));
}

void UiRect::SetPreferredWidth(std::optional<float> width) {
    if (std::exchange(m_width, width) != width) {
        ShapeChanged();
    }
}

void UiRect::SetPreferredHeight(std::optional<float> height) {
    if (std::exchange(m_height, height) != height) {
        ShapeChanged();
    }
}

bool UiRect::Fills(int axis) const {
    return IsStretched(axis) || (!GivenSize(axis) && !ContentWidth());
}

void UiRect::SetMinSize(Vector2 size) {
    if (std::exchange(m_minSize, size) != size) {
        ShapeChanged();
    }
}

void UiRect::SetGrow(float share) {
    m_grow = share;
    MarkLayoutDirty();
}

void UiRect::SetIgnoresLayout(bool ignores) {
    m_ignoresLayout = ignores;
    // The position is read while the parent still places it, because LocalPosition counts from the
    // anchors once m_placedBy is cleared. Setting it again afterwards keeps the rectangle on its
    // spot.
    if (ignores && IsPlacedByParent()) {
        const Vector3 position = LocalPosition();
        m_placedBy = nullptr;
        SetLocalPosition(position);
    }
    ShapeChanged();
}

// Climbs to the root even through ancestors that are already dirty, and drops their measures,
// since their size may follow from what lies below. m_queued keeps the root from being queued
// twice. An inactive root is not queued, but OnEnable marks it again.
void UiRect::MarkLayoutDirty() {
    m_dirty = true;
    m_measures = {};
    if (const Ptr<UiRect> parent = ParentRect()) {
        parent->MarkLayoutDirty();
    } else if (!m_queued && IsActiveAndEnabled()) {
        m_queued = true;
        World::System<LayoutSystem>().Queue(*this);
    }
}

void UiRect::RebuildLayout() const {
    if (const Ptr<UiRect> parent = ParentRect()) {
        parent->RebuildLayout();
    } else if (m_dirty && IsAlive()) {
        // Marks climb to the root, so a clean root means that no layout is due below it.
        World::System<LayoutSystem>().LayOut(*Of(GetTransform()));
    }
}

Rect UiRect::CurrentRect() const {
    const float width = Length(0);
    const float height = Length(1);
    const Vector2 pivot = Pivot();
    return {-width * pivot.x, -height * pivot.y, width, height};
}

// The size stops at 0 when the margin exceeds the slot. A slot of 100 by 40 with its lower left
// corner at (0, -40), a pivot of 0.5 and no margin give the position (50, -20). Nothing is marked
// dirty: LayOut notices a new size through m_arrangedSize.
void UiRect::PlaceIn(const Rect& slot) {
    const Rect rect = slot.Shrunk(m_margin);
    const Vector2 size = glm::max(rect.Size(), 0.0f);
    const Vector2 position = rect.Min() + size * Pivot();
    if (!IsPlacedByParent() || size != m_laidOutSize || position != AnchoredPosition()) {
        m_placedBy = Parent();
        m_laidOutSize = size;
        SetAnchoredPosition(position);
    }
}

const std::vector<Handle<Widget>>& UiRect::Widgets() const {
    if (const Handle<SceneObject>& owner = Owner(); owner && owner->Components().size() != m_scannedComponents) {
        m_scannedComponents = owner->Components().size();
        m_widgets = owner->FindAll<Widget>();
    }
    return m_widgets;
}

// On a stretched axis, a parent of 400, anchors at 0.25 and 0.75, margins of 20 in total and an
// overhang of 10 give 200 - 20 + 10 = 190. The minimum size is not applied there.
float UiRect::Length(int axis) const {
    if (IsPlacedByParent()) {
        return m_laidOutSize[axis];
    }
    if (IsStretched(axis)) {
        const Ptr<UiRect> parent = ParentRect();
        const float span = parent ? parent->Length(axis) * (m_anchorMax[axis] - m_anchorMin[axis]) : 0;
        return span - m_margin.Total()[axis] + m_overhang[axis];
    }
    return GivenSize(axis) ? std::max(*GivenSize(axis), m_minSize[axis]) : m_laidOutSize[axis];
}

Vector2 UiRect::AnchorPoint() const {
    const Ptr<UiRect> parent = ParentRect();
    if (!parent) {
        return {};
    }
    const Rect outer = parent->CurrentRect();
    if (IsPlacedByParent()) {
        return outer.PointAt({0, 1});
    }
    return outer.PartAt(Rect::FromCorners(m_anchorMin, m_anchorMax)).Shrunk(m_margin).PointAt(Pivot());
}

Ptr<Widget> UiRect::Arranger() const {
    for (const Handle<Widget>& widget : Widgets()) {
        if (widget && widget->IsEnabled() && widget->ArrangesChildren()) {
            return widget;
        }
    }
    return nullptr;
}

/// What a layout needs comes before the size of a picture behind it. A hidden graphic keeps its room.
template <class Measure>
std::optional<float> UiRect::MeasureContent(Measure measure) const {
    const Ptr<Widget> arranger = Arranger();
    std::optional<float> length = arranger ? measure(*arranger) : std::nullopt;
    // The first widget with an answer wins. A disabled layout is passed over here as well as in
    // Arranger.
    for (const Handle<Widget>& widget : Widgets()) {
        if (!length && widget && !widget->ArrangesChildren()) {
            length = measure(*widget);
        }
    }
    return length;
}

std::optional<float> UiRect::ContentWidth() const {
    // None is a valid answer, so a separate flag tells it from a width that is not yet measured.
    if (!m_measures.widthKnown) {
        m_measures.width = MeasureContent([](const Widget& widget) { return widget.ContentWidth(); });
        m_measures.widthKnown = true;
    }
    return m_measures.width;
}

std::optional<float> UiRect::ContentHeight(float width) const {
    // Only the last width is remembered: asking for 200, 300 and 200 again measures three times.
    // An empty value differs from any width, so the first call measures.
    if (m_measures.heightKnownFor != width) {
        m_measures.height = MeasureContent([width](const Widget& widget) { return widget.ContentHeight(width); });
        m_measures.heightKnownFor = width;
    }
    return m_measures.height;
}

void UiRect::ShapeChanged() {
    InvalidateMatrix();
    MarkLayoutDirty();
}

void UiRect::FitToContent() {
    const Ptr<UiRect> parent = ParentRect();
    const Vector2 room = parent ? parent->CurrentRect().Size() - m_margin.Total() : Vector2();
    const Vector2 before = m_laidOutSize;
    // Width comes before height, since the content's height may depend on it. Length(0) gives that
    // width whether it was just fitted, given or stretched.
    if (!IsStretched(0) && !m_width) {
        m_laidOutSize.x = std::max(m_minSize.x, ContentWidth().value_or(room.x));
    }
    if (!IsStretched(1) && !m_height) {
        m_laidOutSize.y = std::max(m_minSize.y, ContentHeight(Length(0)).value_or(room.y));
    }
    if (m_laidOutSize != before) {
        InvalidateMatrix();
    }
}

void UiRect::LayOut() {
    if (!IsPlacedByParent()) {
        FitToContent();
    }
    const Vector2 size = CurrentRect().Size();
    // A change further down marks this rectangle too, so a clean one of unchanged size can skip
    // its whole subtree.
    if (!m_dirty && size == m_arrangedSize) {
        return;
    }
    // Cleared before Arrange, so that a mark set while arranging is not lost.
    m_dirty = false;
    m_arrangedSize = size;
    if (const Ptr<Widget> arranger = Arranger()) {
        arranger->Arrange(size);
    }
    // These come after the arranger, so that each child lays out its own content at the size it
    // was just given.
    for (const Handle<Transform>& child : Children()) {
        if (const Ptr<UiRect> rect = Of(child); rect && rect->Owner()->IsActiveSelf()) {
            rect->LayOut();
        }
    }
}

} // namespace Velmor
