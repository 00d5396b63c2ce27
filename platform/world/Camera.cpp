/*
 * Converts points between the world, the viewport and the screen, and enrols the camera with the
 * Display that draws it. The conversions and the orthographic matrix share HalfView, which gives
 * the half extent of the view at a distance, so picking and drawing agree. Enabling puts the
 * camera into Display's list, sorted by order, and may make it the main camera; disabling takes it
 * out and looks for a successor.
 */
#include "platform/world/Camera.h"

#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/world/Display.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {
namespace {

// Keeps the divisions by the screen's size defined: a screen of 0 by 0 counts as 1 by 1, which
// gives an aspect of 1.
Vector2 ScreenSizeNeverZero() {
    return glm::max(World::ScreenSize(), 1.0f);
}

/// A camera takes no notice of its object's scale.
Matrix4 EyeToWorld(const Transform& transform) {
    return glm::translate(Matrix4(), transform.Position()) * glm::mat4_cast(transform.Rotation());
}

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("perspective", &Camera::m_perspective)
        .Field("size", &Camera::m_orthographicSize)
        .Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("near", &Camera::m_near)
        .Field("far", &Camera::m_far)
        .Field("order", &Camera::m_order)
        .Field("showsWorld", &Camera::m_showsWorld)
        .Field("showsSprites", &Camera::m_showsSprites)
        .Field("background", &Camera::m_background)
        .Property(
            "cullingMask", [](const Camera& self) { return self.m_cullingMask; },
            [](Camera& self, const std::vector<std::string>& layers) { self.SetCullingMask(layers); })
        .OptionalField("targetSize", &Camera::m_targetSize);
}

// No names means all layers, so the bits start full; otherwise they start at zero and each name
// adds its own. The names are kept beside the bits because the described property reads them back.
void Camera::SetCullingMask(const std::vector<std::string>& layers) {
    m_cullingMask = layers;
    m_cullingBits = layers.empty() ? ~std::uint32_t{0} : 0;
    for (const std::string& layer : layers) {
        m_cullingBits |= RenderLayerBit(layer);
    }
}

void Camera::OnWake() {
    if (m_targetSize && !m_target) {
        // The size is held between 1 and 4096 and its fraction is cut off: 5000 by 300.7 makes a
        // texture of 4096 by 300. A target that was set before waking is kept instead.
        const Vector2 size = glm::clamp(*m_targetSize, 1.0f, 4096.0f);
        m_target = Texture::RenderTarget({static_cast<int>(size.x), static_cast<int>(size.y)});
    }
}

Handle<Camera> Camera::Main() {
    return Display::Current().MainCamera();
}

float Camera::Aspect() const {
    const Vector2 screen = m_target ? glm::max(m_target->Size().ToVector(), 1.0f) : ScreenSizeNeverZero();
    return screen.x / screen.y;
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    // The conjugate of a unit rotation is its inverse, so this carries the point into the camera's
    // own axes. With a half view of 20 by 10, a point 10 to the right and 5 up lands on 0.75,
    // 0.75.
    const Vector3 seen = glm::conjugate(GetTransform()->Rotation()) * (point - GetTransform()->Position());
    return {Vector2(seen) / HalfView(seen.z) / 2.0f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    return WorldToViewport(point) * Vector3(ScreenSizeNeverZero(), 1);
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    // Undoes WorldToViewport: with a half view of 20 by 10, viewport 0.75, 0.75 becomes 10 to the
    // right and 5 up, at the distance in z.
    const Vector3 seen((Vector2(point) * 2.0f - 1.0f) * HalfView(point.z), point.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * seen;
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    return ViewportToWorld(point / Vector3(ScreenSizeNeverZero(), 1));
}

Ray Camera::ViewportRay(Vector2 point) const {
    const Vector3 origin = ViewportToWorld({point, 0});
    // At distance 0 a perspective half view is zero, so the origin is the camera's position and
    // the point at distance 1 gives the direction. Orthographic origins spread over the camera's
    // plane, and their rays run parallel.
    return {origin, m_perspective ? glm::normalize(ViewportToWorld({point, 1}) - origin) : GetTransform()->Forward()};
}

Ray Camera::ScreenRay(Vector2 point) const {
    return ViewportRay(point / ScreenSizeNeverZero());
}

Rect Camera::ScreenRectOf(const Rect& rect, const Matrix4& transform) const {
    const auto corner = [&](float x, float y) {
        const Vector2 point = WorldToScreen(transform * Vector4(rect.PointAt({x, y}), 0, 1));
        return Rect::FromCorners(point, point);
    };
    return corner(0, 0).Union(corner(0, 1)).Union(corner(1, 0)).Union(corner(1, 1));
}

std::optional<Vector2> Camera::ScreenToPlane(Vector2 point, const Matrix4& transform) const {
    return ScreenRay(point).OnPlane(transform);
}

Matrix4 Camera::ViewProjection() const {
    const Matrix4 view = glm::inverse(EyeToWorld(*GetTransform()));
    if (m_perspective) {
        return glm::perspectiveLH_NO(glm::radians(m_fieldOfView), Aspect(), m_near, m_far) * view;
    }
    // The zero in z flattens all depths to 0, so near and far have no say here and things behind
    // the camera are not cut away.
    return glm::scale(Matrix4(), Vector3(1.0f / HalfView(0), 0)) * view;
}

void Camera::RenderTo(const TextureRef& target) const {
    Display::Current().RenderSnapshot(*this, target);
}

void Camera::OnEnable() {
    Display& display = Display::Current();
    display.m_cameras.emplace_back(this);
    SortBy(display.m_cameras, [](const Handle<Camera>& camera) { return camera->Order(); });
    if (m_showsWorld && !m_target) {
        display.m_mainCamera = this;
    }
}

void Camera::OnDisable() {
    Display& display = Display::Current();
    // It leaves the list first, so that the search below cannot find it again. If no other camera
    // fits, the main camera stays this one.
    RemoveFirst(display.m_cameras, this);
    const Handle<Camera> other = FirstOrDefault(display.m_cameras, [](const Handle<Camera>& camera) {
        return camera->ShowsWorld() && !camera->TargetTexture();
    });
    if (other && display.m_mainCamera == this) {
        display.m_mainCamera = other;
    }
}

Vector2 Camera::HalfView(float distance) const {
    // A field of view of 60 at distance 10 gives a half height of 10 * tan(30), about 5.77. An
    // orthographic view ignores the distance.
    const float height = m_perspective ? distance * std::tan(glm::radians(m_fieldOfView) / 2) : m_orthographicSize;
    return {height * Aspect(), height};
}

} // namespace Velmor
