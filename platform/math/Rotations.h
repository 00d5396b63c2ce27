#pragma once

#include "platform/math/Vectors.h"

namespace Velmor {

/// Degrees about z, then x, then y.
Quaternion FromEulerAngles(Vector3 degrees);
/// Each from 0 to 360, with the tilt within a quarter turn of level.
Vector3 ToEulerAngles(Quaternion rotation);
/// Turns +z to `forward`. A direction of no length gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
/// The short way round; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

} // namespace Velmor
