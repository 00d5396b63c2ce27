/*
 * Turns Euler angles and directions into quaternions and back. Both ways use the same order of
 * turns, so the angles read from a rotation build the same rotation again, to within rounding.
 */
#include "platform/math/Rotations.h"

#include "platform/math/Interpolation.h"

namespace Velmor {
namespace {

/// Rounded, so that an angle a hair below zero reads as 0 and not as nearly 360.
float ToDegreesInTurn(double radians) {
    const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
    // -90 reads as 270; the abs turns a rounded negative zero into plain 0.
    return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

} // namespace

Quaternion FromEulerAngles(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    // A product of quaternions applies its rightmost turn first.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEulerAngles(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // `level` is never negative, so the tilt stays within 90 degrees either way.
    const float tilt = ToDegreesInTurn(std::atan2(-axes[2].y, level));
    // Facing straight up or down, yaw and roll are the same turn.
    if (level < 1e-5) {
        return {tilt, ToDegreesInTurn(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {tilt, ToDegreesInTurn(std::atan2(axes[2].x, axes[2].z)), ToDegreesInTurn(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    constexpr float Tiny = 1e-6f;
    if (!(glm::length(forward) > Tiny)) {
        return {};
    }
    forward = glm::normalize(forward);
    Vector3 right = glm::cross(up, forward);
    // `up` lies along `forward`, so another sideways direction is taken: x less its part along
    // `forward`, unless `forward` itself runs close to x.
    if (glm::length(right) < Tiny) {
        right = std::abs(forward.x) < 0.9f ? Vector3(1, 0, 0) - forward * forward.x : glm::cross({0, 1, 0}, forward);
    }
    right = glm::normalize(right);
    // The columns are where x, y and z end up.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

} // namespace Velmor
