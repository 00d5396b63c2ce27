/*
 * Turns points and lists of points into their stored text and back, and does the point arithmetic
 * that needs a check or a wider type.
 */
#include "engine/data/board/grid/Point.h"

#include "engine/base/Sequences.h"

namespace Velmor {

Point Point::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    const int x = Velmor::Parse<int>(parts.front());
    if (parts.size() < 2) {
        throw IndexOutOfRangeException("A point needs two coordinates.");
    }
    return {x, Velmor::Parse<int>(parts[1])};
}

double Point::Distance(Point a, Point b) {
    // Widening before the subtraction keeps far-apart coordinates from overflowing int. From (0,0)
    // to (3,4) the result is 9 + 16 = 25.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

Point Point::operator/(int divisor) const {
    if (divisor == 0) {
        throw ArgumentException("Attempted to divide by zero.");
    }
    // In int, the lowest value divided by -1 would overflow, so int64_t holds the quotient until
    // ToInt narrows it. -7 / 2 gives -3.
    return {ToInt(int64_t{x} / divisor), ToInt(int64_t{y} / divisor)};
}

std::string Point::ToString() const {
    return Format("{0},{1}", x, y);
}

std::string Point::ToStringVerbose() const {
    return Format("X=({0}),Y=({1})", x, y);
}

void PointListJsonConverter::Write(Writer& writer, const std::vector<Point>& points) {
    // The view is given its length of 1 because a single char has no terminating zero.
    writer.String(JoinStrings(points, &Point::ToString, {&delimiter, 1}));
}

void PointListJsonConverter::Read(Reader&, Node node, std::vector<Point>& points) {
    points = SplitIntoElements(node.AsString(), Point::Parse, delimiter);
}

} // namespace Velmor
