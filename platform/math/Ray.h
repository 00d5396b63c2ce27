#pragma once

#include <optional>

#include "platform/math/Vectors.h"

namespace Velmor {

/// A half-line. Distances along it are in lengths of its direction.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
    /// The same ray in another space, with the same distances.
    Ray Transformed(const Matrix4& matrix) const {
        return {matrix * Vector4(origin, 1), matrix * Vector4(direction, 0)};
    }
    /// Where its line meets the x,y plane that `transform` carries into the world: x and y on that plane, and the
    /// distance along the ray as z. None if the plane is seen edge on, or has no extent.
    std::optional<Vector3> OnPlane(const Matrix4& transform) const;
};

struct Plane {
    Vector3 normal{0, 1, 0};
    /// Any point on the plane.
    Vector3 point;

    /// How far along the ray the plane is met. None if the ray runs beside it or away from it.
    std::optional<float> Raycast(const Ray& ray) const;
    /// Like Raycast, but the plane may also lie behind the ray's origin.
    std::optional<float> Linecast(const Ray& ray) const;
};

/// A box whose sides follow the axes. It may be flat.
struct Box {
    Vector3 center;
    Vector3 size{1, 1, 1};

    /// How far along the ray the box is entered: 0 from inside it.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace Velmor
