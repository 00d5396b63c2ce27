#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vectors.h"

namespace Velmor {

/// One of the nine named points of a rectangle: "center", "top", "left", "bottom-right" and so on.
struct Anchor {
    /// As a fraction of the rectangle, from its lower left.
    Vector2 point{0.5f, 0.5f};

    /// Throws FormatException.
    static Anchor Parse(std::string_view name);
    std::string ToString() const;

    bool operator==(const Anchor&) const = default;
};

} // namespace Velmor
