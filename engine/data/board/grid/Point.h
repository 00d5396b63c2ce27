#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Numbers.h"
#include "core/serial/Codecs.h"

namespace Velmor {

/// A position or an offset on the merge board or the shop floor. It is stored as its text, "3,-2".
struct Point {
    constexpr Point() = default;
    constexpr Point(int x, int y) : x(x), y(y) {}

    /// Parts after the second are ignored.
    static Point Parse(std::string_view text);
    /// The SQUARED Euclidean distance.
    static double Distance(Point a, Point b);

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {SaturatingAdd(x, other.x), SaturatingAdd(y, other.y)}; }
    constexpr Point operator-(Point other) const { return {ToInt(int64_t{x} - other.x), ToInt(int64_t{y} - other.y)}; }
    /// Truncates toward zero.
    Point operator/(int divisor) const;

    constexpr int GetHashCode() const { return x ^ static_cast<int>(static_cast<unsigned>(y) << 16); }
    std::string ToString() const;
    std::string ToStringVerbose() const;

    int x = 0;
    int y = 0;
};

/// A list of points is one text, "1,2;3,4".
struct PointListJsonConverter {
    static constexpr char delimiter = ';';

    static void Write(Writer& writer, const std::vector<Point>& points);
    static void Read(Reader& reader, Node node, std::vector<Point>& points);
};

template <>
struct Codec<std::vector<Point>> : PointListJsonConverter {};

} // namespace Velmor
