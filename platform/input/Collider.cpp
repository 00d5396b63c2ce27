/*
 * Finds the colliders under a point of the screen or along a ray. Enabled colliders stand in a
 * shared roster, which At searches for the one with the strongest claim and RaycastAll for every
 * hit, nearest first. IsUnder asks a single collider and leaves the roster aside. All three rest
 * on Raycast, which measures against a solid box or a flat shape.
 */
#include "platform/input/Collider.h"

#include "platform/assets/Authoring.h"
#include "platform/scene/PerRun.h"
#include "platform/world/Camera.h"
#include "platform/world/Drawable.h"

namespace Velmor {
namespace {

PerRun<Roster<Collider>> s_colliders;

// No ray without an active main camera, so then no collider is under any point.
std::optional<Ray> PointerRay(Vector2 screenPoint) {
    const Handle<Camera> camera = Camera::Main();
    return camera && camera->IsActiveAndEnabled() ? std::optional(camera->ScreenRay(screenPoint)) : std::nullopt;
}

/// `point` runs from -1 to 1 across the shape.
bool IsWithin(ColliderShape shape, Vector2 point) {
    // The edge belongs to the shape. The point (0.8, 0.8) is within the box, but outside the
    // ellipse (length 1.13) and the diamond (sum 1.6).
    switch (shape) {
        case ColliderShape::Ellipse: return glm::length(point) <= 1;
        case ColliderShape::Diamond: return std::abs(point.x) + std::abs(point.y) <= 1;
        default: return std::abs(point.x) <= 1 && std::abs(point.y) <= 1;
    }
}

} // namespace

void Collider::Describe(Type<Collider>& type) {
    // These two are members of the box inside the collider, so they need a getter and a setter
    // instead of a plain field.
    const auto boxField = [&type](std::string_view name, Vector3 Box::* member) {
        type.Property(
            name, [member](const Collider& collider) { return collider.m_box.*member; },
            [member](Collider& collider, Vector3 value) { collider.m_box.*member = value; });
    };
    type.Base<Component>()
        .Field("shape", &Collider::m_shape)
        .Field("priority", &Collider::m_priority)
        .Field("layer", &Collider::m_layer);
    boxField("center", &Box::center);
    boxField("size", &Box::size);
}

Handle<Collider> Collider::At(Vector2 screenPoint) {
    const std::optional<Ray> ray = PointerRay(screenPoint);
    if (!ray) {
        return nullptr;
    }
    Collider* best = nullptr;
    std::tuple<int, std::pair<SortingLayer, int>, float> bestClaim;
    for (Collider* collider : s_colliders->All()) {
        if (const std::optional<float> distance = collider->Raycast(*ray)) {
            // Compared from left to right: priority, then the rank of the object's drawing, then
            // nearness, negated so that the nearer is greater. Priority 1 at distance 9 beats
            // priority 0 at distance 2.
            const std::tuple claim(collider->m_priority, Drawable::RankOf(*collider->Owner()), -*distance);
            if (!best || claim > bestClaim) {
                best = collider;
                bestClaim = claim;
            }
        }
    }
    return best;
}

std::vector<RaycastHit> Collider::RaycastAll(const Ray& ray, std::string_view layer) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : s_colliders->All()) {
        if (!layer.empty() && collider->m_layer != layer) {
            continue;
        }
        if (const std::optional<float> distance = collider->Raycast(ray)) {
            hits.push_back({collider, *distance, ray.PointAt(*distance)});
        }
    }
    // The roster keeps no useful order, so ties go by the objects' places in the tree.
    std::ranges::stable_sort(hits, [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->Owner()->Path() < b.collider->Owner()->Path();
    });
    return hits;
}

std::optional<float> Collider::Raycast(const Ray& ray) const {
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    // A box without depth, or an object scaled flat, whose matrix has no inverse, is tested as a
    // flat shape below.
    if (m_shape == ColliderShape::Box && m_box.size.z != 0 && glm::determinant(toWorld) != 0) {
        return m_box.Raycast(ray.Transformed(glm::inverse(toWorld)));
    }
    const std::optional<Vector3> hit = ray.OnPlane(glm::translate(toWorld, m_box.center));
    // `z` is the distance along the ray, negative behind its start. Doubling and dividing by the
    // size brings the point to the range of IsWithin: for a size of 4 by 2, (1, 0.5) becomes (0.5,
    // 0.5).
    if (!hit || hit->z < 0 || !IsWithin(m_shape, 2.0f * Vector2(*hit) / Vector2(m_box.size))) {
        return std::nullopt;
    }
    return hit->z;
}

Box Collider::WorldBounds() const {
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    Vector3 least(std::numeric_limits<float>::max());
    Vector3 most(std::numeric_limits<float>::lowest());
    // Each bit of `corner` picks a side on one axis: 5 is binary 101, so x and z take +0.5 and y
    // takes -0.5. All eight are needed, since after a rotation any of them may lie outermost. The
    // shape plays no part, so an ellipse gets the bounds of its box.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        const Vector3 point(toWorld * Vector4(m_box.center + sign * m_box.size, 1));
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    return {(least + most) / 2.0f, most - least};
}

// Does not ask whether another collider lies in front, as At does.
bool Collider::IsUnder(Vector2 screenPoint) const {
    const std::optional<Ray> ray = PointerRay(screenPoint);
    return ray && Raycast(*ray);
}

void Collider::OnEnable() {
    s_colliders->Add(*this);
}

void Collider::OnDisable() {
    s_colliders->Remove(*this);
}

} // namespace Velmor
