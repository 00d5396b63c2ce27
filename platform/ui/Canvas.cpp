/*
 * Paints a tree of rectangles and finds what a pointer hits in it, for canvases on the screen and
 * in the world. Both walks ask the running widgets of each object for their rules and skip nested
 * canvases, which are surfaces of their own. Painting goes from parent to child and hit testing
 * goes the opposite way, so the topmost object answers first. An enabled canvas is listed with the
 * Display, and a screen canvas without an outer one scales itself to the screen.
 */
#include "platform/ui/Canvas.h"

#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/world/Display.h"

namespace Velmor {
namespace {

/// How far the parts of a laid-out child, or of a canvas in the world, may stick out of it and still be drawn.
constexpr Insets Reach{-300, -300, -300, -300};

/// What the running widgets of one object say about all that is on and below it.
struct Rules {
    bool isSurface = false;
    bool clips = false;
    bool letsPointersIn = true;
};

Rules RulesOf(const UiRect& rect) {
    Rules rules;
    for (const Handle<Widget>& handle : rect.Widgets()) {
        if (const Widget* widget = handle.Get()) {
            // Asked even of a disabled widget, so that what is on a disabled canvas stays hidden
            // and is not painted by the canvas around it.
            rules.isSurface |= widget->IsSurface();
            if (widget->IsActiveAndEnabled()) {
                rules.clips |= widget->ClipsChildren();
                rules.letsPointersIn &= widget->LetsPointersIn();
            }
        }
    }
    return rules;
}

template <class Visit>
void ForEachRunningWidget(const UiRect& rect, Visit visit) {
    for (const Handle<Widget>& handle : rect.Widgets()) {
        if (const Widget* widget = handle.Get(); widget && widget->IsActiveAndEnabled()) {
            visit(*widget);
        }
    }
}

/// Null unless it is an active rectangle.
const UiRect* ActiveRect(const Handle<Transform>& transform) {
    return transform->IsActiveAndEnabled() ? UiRect::Of(transform).Get() : nullptr;
}

// The brush is passed by value, so what widgets change in it reaches the objects below but not the
// siblings.
void PaintTree(DrawList& list, const UiRect& rect, bool clips, Brush brush) {
    ForEachRunningWidget(rect, [&](const Widget& widget) { widget.Adjust(brush); });
    const Rect area = rect.CurrentRect();
    const Matrix4 transform = brush.warp ? *brush.warp * rect.LocalToWorld() : rect.LocalToWorld();
    // An object without alpha hides its whole subtree. Culling is limited to children placed by
    // their parent inside a clip, with a margin of 300 on each side for parts that stick out.
    // Returning here, before PushClip, keeps the clips balanced.
    if (!(brush.alpha > 0) ||
        (brush.clipped && rect.IsPlacedByParent() && !list.IsVisible(area.Shrunk(Reach), transform))) {
        return;
    }
    ForEachRunningWidget(rect, [&](const Widget& widget) { widget.Draw(list, area, transform, brush.alpha); });
    // Pushed after the object's own widgets have drawn, so the clip holds for its children alone.
    if (clips) {
        list.PushClip(area, transform);
        brush.clipped = true;
    }
    for (const Handle<Transform>& child : rect.Children()) {
        if (const UiRect* inner = ActiveRect(child)) {
            if (const Rules rules = RulesOf(*inner); !rules.isSurface) {
                PaintTree(list, *inner, rules.clips, brush);
            }
        }
    }
    if (clips) {
        list.PopClip();
    }
}

/// `fromCamera`: the ray's line also meets planes behind a perspective camera, which are not seen.
const UiRect* HitInTree(const UiRect& rect, const Rules& rules, const Ray& ray, Vector2 screenPoint, bool fromCamera) {
    const auto isInside = [&] {
        const std::optional<Vector3> point = ray.OnPlane(rect.LocalToWorld());
        return point && (!fromCamera || point->z >= 0) && rect.CurrentRect().Contains(*point);
    };
    // Either rule shuts out the whole subtree, so it is checked before any child is asked.
    if (!rules.letsPointersIn || (rules.clips && !isInside())) {
        return nullptr;
    }
    // Later children are painted over earlier ones, so they are asked first; the object's own
    // widgets lie below them all and come last.
    for (auto child = rect.Children().rbegin(); child != rect.Children().rend(); ++child) {
        if (const UiRect* inner = ActiveRect(*child)) {
            const Rules innerRules = RulesOf(*inner);
            if (const UiRect* hit =
                    innerRules.isSurface ? nullptr : HitInTree(*inner, innerRules, ray, screenPoint, fromCamera)) {
                return hit;
            }
        }
    }
    bool catches = false;
    ForEachRunningWidget(rect, [&](const Widget& widget) { catches = catches || widget.Catches(screenPoint); });
    return catches && isInside() ? &rect : nullptr;
}

} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Widget>()
        .Field("reference", &Canvas::m_reference)
        .Field("landscapeReference", &Canvas::m_landscapeReference)
        .Field("order", &Canvas::m_sortOrder)
        .OptionalField("camera", &Canvas::m_camera)
        .Field("touchable", &Canvas::m_catchesPointers);
}

float Canvas::ScaleFactor() const {
    if (m_outer) {
        return m_outer->ScaleFactor();
    }
    // A screen without any size counts as one pixel, which keeps the factor above zero for
    // FitToScreen to divide by.
    const Vector2 screen = glm::max(World::ScreenSize(), 1.0f);
    const Vector2 fit = screen / (screen.x > screen.y ? m_landscapeReference.value_or(m_reference) : m_reference);
    // The smaller ratio lets the whole reference fit. A screen of 720 by 1600 with a reference of
    // 1080 by 1920 gives 0.667 and 0.833, so the factor is 0.667 and the canvas is 1080 by 2400
    // units.
    return std::min(fit.x, fit.y);
}

Handle<Camera> Canvas::GetCamera() const {
    return m_outer ? m_outer->GetCamera() : m_camera;
}

bool Canvas::IsShown() const {
    const Handle<Camera> camera = GetCamera();
    // Identity is asked apart from the handle, so a canvas whose named camera is gone is hidden
    // and does not fall back to lying over everything.
    const bool needsCamera = IsInWorld() || camera.Identity();
    return IsActiveAndEnabled() && (!m_outer || m_outer->IsShown()) &&
           (!needsCamera || (camera && camera->IsActiveAndEnabled()));
}

std::optional<Ray> Canvas::RayAt(Vector2 screenPoint) const {
    // World positions on a screen canvas are pixels already, so the ray starts at the pixel
    // itself, even when the canvas names a camera.
    if (!IsInWorld()) {
        return Ray{{screenPoint, 0}};
    }
    const Handle<Camera> camera = GetCamera();
    return camera ? std::optional(camera->ScreenRay(screenPoint)) : std::nullopt;
}

Handle<SceneObject> Canvas::HitAt(Vector2 screenPoint) const {
    const std::optional<Ray> ray = RayAt(screenPoint);
    // An orthographic camera draws what is behind it too, and its rays start at its own plane.
    const Handle<Camera> camera = IsInWorld() ? GetCamera() : nullptr;
    const bool fromCamera = camera && !camera->IsOrthographic();
    // Without a ray, as when a world canvas has no camera, nothing is hit.
    const UiRect* hit = ray ? HitInTree(Area(), RulesOf(Area()), *ray, screenPoint, fromCamera) : nullptr;
    return hit ? hit->Owner() : nullptr;
}

void Canvas::Paint(DrawList& list) const {
    // The canvas's own rectangle is painted although it is a surface, because PaintTree checks
    // that for children and not for its root.
    PaintTree(list, Area(), RulesOf(Area()).clips, {});
}

void Canvas::FitToScreen() {
    // A nested canvas keeps its own rectangle, and a world canvas takes its scale from OnWake.
    if (m_outer || IsInWorld()) {
        return;
    }
    const Vector2 screen = World::ScreenSize();
    const float scale = ScaleFactor();
    UiRect& rect = Area();
    rect.SetPreferredWidth(screen.x / scale);
    rect.SetPreferredHeight(screen.y / scale);
    // Scale and position are written only when they differ, so a canvas that already fits leaves
    // its transform alone.
    if (rect.LocalScale() != Vector3(scale)) {
        rect.SetLocalScale(Vector3(scale));
    }
    // Puts the lower left corner at the screen's origin: on 720 by 1600 with a pivot in the
    // middle, the position is (360, 800).
    if (const Vector3 origin(screen * rect.Pivot(), 0); rect.Position() != origin) {
        rect.SetPosition(origin);
    }
}

void Canvas::OnEnable() {
    Display::Current().m_canvases.emplace_back(this);
    // Finds the outer canvas and fits the size on enabling too. The qualified name calls this
    // version even if a subclass overrides it.
    Canvas::OnParentChanged();
}

void Canvas::OnDisable() {
    RemoveFirst(Display::Current().m_canvases, this);
}

void Canvas::OnParentChanged() {
    const Handle<Transform>& parent = GetTransform()->Parent();
    // The search starts at the parent, so a canvas does not find itself. It has to come before
    // FitToScreen, which reads m_outer.
    m_outer = parent && !IsInWorld() ? parent->FindInParents<Canvas>() : nullptr;
    FitToScreen();
}

void WorldCanvas::Describe(Type<WorldCanvas>& type) {
    // Builds on Widget and not on Canvas, which leaves out the reference sizes and the order that
    // Canvas describes; the camera and touchable settings are therefore listed again.
    type.Base<Widget>()
        .Field("pixelsPerUnit", &WorldCanvas::m_pixelsPerUnit)
        .Property("touchable", &WorldCanvas::LetsPointersIn, &WorldCanvas::SetCatchesPointers)
        .OptionalField("camera", &WorldCanvas::m_camera)
        .Field("facesCamera", &WorldCanvas::m_facesCamera);
    DescribeSorting(type);
}

Handle<Camera> WorldCanvas::GetCamera() const {
    return m_camera ? m_camera : Camera::Main();
}

float WorldCanvas::Depth() const {
    const Handle<Camera> camera = GetCamera();
    return camera ? camera->WorldToViewport(GetTransform()->Position()).z : 0;
}

void WorldCanvas::OnWake() {
    // Makes one unit on the canvas one pixel of the art: at 100 pixels per unit, a width of 250
    // covers 2.5 units of the world. The setting must not be zero.
    GetTransform()->SetLocalScale(Vector3(1 / m_pixelsPerUnit));
    // Read before LateUpdate first turns the object, since every later rotation starts from it.
    m_turn = GetTransform()->Rotation();
}

void WorldCanvas::LateUpdate() {
    if (const Handle<Camera> camera = m_facesCamera ? GetCamera() : nullptr) {
        // Worked out afresh from the turn at waking, so the rotations do not add up from one
        // update to the next.
        const Quaternion rotation = camera->GetTransform()->Rotation() * m_turn;
        if (GetTransform()->Rotation() != rotation) {
            GetTransform()->SetRotation(rotation);
        }
    }
}

std::optional<Rect> WorldCanvas::LocalBounds() const {
    // Shrinking by negative insets enlarges the rectangle by 300 on each side, so 200 by 100
    // becomes 800 by 700 and parts that stick out still count.
    return Area().CurrentRect().Shrunk(Reach);
}

} // namespace Velmor
