/*
 * Converts anchors to and from their names through the order of one table, which runs from left to
 * right and from the bottom row up.
 */
#include "platform/ui/Anchor.h"

#include <array>

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Numbers.h"

namespace Velmor {
namespace {

constexpr std::array<std::string_view, 9> Names{"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                "right",       "top-left", "top",          "top-right"};

} // namespace

Anchor Anchor::Parse(std::string_view name) {
    const int index = IndexOf(Names, name);
    if (index < 0) {
        throw FormatException(Format("\"{0}\" is no point such as center, top or bottom-left", name));
    }
    // The remainder is the column and the quotient the row: "top" is 7, so it becomes (0.5, 1).
    return {Vector2(index % 3, index / 3) / 2.0f};
}

std::string Anchor::ToString() const {
    // Reverses Parse; an index outside the table makes `at` throw.
    return std::string(Names.at(RoundToInt(point.y * 2) * 3 + RoundToInt(point.x * 2)));
}

} // namespace Velmor
