/*
 * Solves for the distance at which a ray meets a plane or a box. Near-parallel cases are sorted
 * out before the division, by tests written so that a NaN also ends in no hit.
 */
#include "platform/math/Ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmor {
namespace {

constexpr float Parallel = 1e-9f;

} // namespace

std::optional<Vector3> Ray::OnPlane(const Matrix4& transform) const {
    // Solves origin + distance * direction = corner + x * first axis + y * second axis, which is
    // why the direction is negated.
    const glm::mat3 axes(Vector3(transform[0]), Vector3(transform[1]), -direction);
    if (!(std::abs(glm::determinant(axes)) > 1e-6f * glm::length(axes[0]) * glm::length(axes[1]))) {
        return std::nullopt;
    }
    return glm::inverse(axes) * (origin - Vector3(transform[3]));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const std::optional<float> distance = Linecast(ray);
    return distance && *distance >= 0 ? distance : std::nullopt;
}

std::optional<float> Plane::Linecast(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    // Scaled by both lengths, so that a short normal or direction is not taken for a parallel one.
    if (!(std::abs(approach) > 1e-6f * glm::length(normal) * glm::length(ray.direction))) {
        return std::nullopt;
    }
    return glm::dot(normal, point - ray.origin) / approach;
}

std::optional<float> Box::Raycast(const Ray& ray) const {
    // Starting at 0 gives the answer from inside, and rules out a box behind the origin, whose
    // exit is negative.
    float entry = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2;
        const float toCenter = center[axis] - ray.origin[axis];
        if (!(std::abs(ray.direction[axis]) > Parallel)) {
            if (!(std::abs(toCenter) <= half)) {
                return std::nullopt;
            }
            continue;
        }
        // With center 0, size 2, origin -3 and direction 1, this axis is entered at 2 and left at
        // 4.
        const float first = (toCenter - half) / ray.direction[axis];
        const float second = (toCenter + half) / ray.direction[axis];
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace Velmor
