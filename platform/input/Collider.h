#pragma once

#include "core/Enums.h"
#include "platform/math/Ray.h"
#include "platform/scene/Component.h"
#include "platform/world/Roster.h"

namespace Velmor {

/// Ellipse and Diamond are flat, in the object's x and y.
enum class ColliderShape { Box, Ellipse, Diamond };
BOOST_DESCRIBE_ENUM(ColliderShape, Box, Ellipse, Diamond)

class Collider;

/// Where a ray meets a collider.
struct RaycastHit {
    Handle<Collider> collider;
    /// Along the ray, in lengths of its direction.
    float distance = 0;
    Vector3 point;
};

/// The part of an object in the world that can be touched, or that a ray can find. An object may have several, each
/// switched on and off apart from the object. See ColliderHandler.
class Collider : public Component, public Enrolled {
public:
    static void Describe(Type<Collider>& type);

    /// Every collider that is switched on and that the ray, which is in the world, meets: the nearest first. With a
    /// layer, only those on it.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, std::string_view layer = {});

    /// The one that a press there goes to, seen through the main camera: that of the highest priority, then the one
    /// whose object is drawn in the frontmost layer and order, then the nearest.
    static Handle<Collider> At(Vector2 screenPoint);

    /// In the object's own space.
    const Box& Bounds() const { return m_box; }
    void SetBounds(const Box& box) { m_box = box; }
    void SetPriority(int priority) { m_priority = priority; }
    /// What RaycastAll sorts colliders by. Those that name none are on "Default".
    const std::string& Layer() const { return m_layer; }
    void SetLayer(std::string layer) { m_layer = std::move(layer); }
    /// The box along the world's axes that holds its bounds where they are now.
    Box WorldBounds() const;

    /// How far along the ray, which is in the world, it is hit.
    std::optional<float> Raycast(const Ray& ray) const;
    bool IsUnder(Vector2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Box m_box{.size = {1, 1, 0}};
    ColliderShape m_shape = ColliderShape::Box;
    int m_priority = 0;
    std::string m_layer = "Default";
};

} // namespace Velmor
