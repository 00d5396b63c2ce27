#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/math/Vectors.h"

namespace Velmor {

/// What is not a number counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// For numbers and vectors.
template <class V>
V LerpUnclamped(const V& from, const V& to, float t) {
    return from * (1 - t) + to * t;
}
inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
    const Vector4 mixed = LerpUnclamped(Vector4(from.r, from.g, from.b, from.a), Vector4(to.r, to.g, to.b, to.a), t);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

template <class V>
V Lerp(const V& from, const V& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 if they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

} // namespace Velmor
