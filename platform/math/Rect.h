#pragma once

#include <algorithm>

#include "platform/math/Vectors.h"

namespace Velmor {

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// What they take of a width and of a height.
    Vector2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

/// An upright rectangle, given by its lower left corner; y is up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// (0,0) is the lower left corner and (1,1) the upper right.
    Vector2 PointAt(Vector2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
    /// The part of this rectangle that `fraction` is of the unit square.
    Rect PartAt(const Rect& fraction) const {
        return {x + width * fraction.x, y + height * fraction.y, width * fraction.width, height * fraction.height};
    }

    /// The left and bottom edges are inside, the right and top edges are not.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(XMax(), other.XMax()) - left),
                std::max(0.0f, std::min(YMax(), other.YMax()) - bottom)};
    }
    Rect Union(const Rect& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    Rect Moved(Vector2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    Rect Shrunk(const Insets& by) const {
        return {x + by.left, y + by.bottom, width - by.left - by.right, height - by.top - by.bottom};
    }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect UnitRect{0, 0, 1, 1};

} // namespace Velmor
