#pragma once

#include "core/Enums.h"
#include "platform/math/Ray.h"
#include "platform/scene/Component.h"
#include "platform/world/Roster.h"

namespace Velmor {

/// Ellipse and Diamond are flat, in the object's x and y.
enum class ColliderShape { Box, Ellipse, Diamond };
BOOST_DESCRIBE_ENUM(ColliderShape, Box, Ellipse, Diamond)

/// The part of an object in the world that can be touched. See ColliderHandler.
class Collider : public Component, public Enrolled {
public:
    static void Describe(Type<Collider>& type);

    /// The one that a press there goes to, seen through the main camera: that of the highest priority, then the one
    /// whose object is drawn in the frontmost layer and order, then the nearest.
    static Handle<Collider> At(Vector2 screenPoint);

    /// In the object's own space.
    const Box& Bounds() const { return m_box; }
    void SetBounds(const Box& box) { m_box = box; }
    void SetPriority(int priority) { m_priority = priority; }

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
};

} // namespace Velmor
