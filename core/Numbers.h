#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Velmor {

/// Converts without overflow: toward zero, held at the ends of the range, and 0 for what is not a number.
template <std::integral To, class From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (value != value) {
            return 0;
        }
        if (value >= static_cast<From>(Limits::max())) {
            return Limits::max();
        }
        return value <= static_cast<From>(Limits::min()) ? Limits::min() : static_cast<To>(value);
    } else {
        if (std::in_range<To>(value)) {
            return static_cast<To>(value);
        }
        return value > 0 ? Limits::max() : Limits::min();
    }
}

template <class From>
constexpr int ToInt(From value) {
    return Saturate<int>(value);
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// A half goes to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

} // namespace Velmor
